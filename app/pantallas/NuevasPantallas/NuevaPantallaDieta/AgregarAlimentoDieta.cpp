#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AgregarAlimentoDieta.h"

namespace ralvenix::editorDieta {

QCoro::Task<bool> agregarAlimentoADieta(std::shared_ptr<ProviderDietaNuevo> proveedor, ModeloAlimentoBase alimento) {
    try {
        auto linea = co_await proveedor->agregarAlimento(std::move(alimento));
        (void)linea;
    } catch (const std::exception&) {
        co_return false;
    }
    co_return true;
}

QString avisoNoSeAgrego(const std::string& nombre) {
    return QStringLiteral("No se pudo agregar %1.").arg(QString::fromStdString(nombre));
}

}  // namespace ralvenix::editorDieta
