#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AgregarAlimentoDieta.h"

#include "base/ErrorRegistroEliminado.h"

namespace ralvenix::editorDieta {

QCoro::Task<ResultadoAgregar> agregarAlimentoADieta(std::shared_ptr<ProviderDietaNuevo> proveedor,
                                                   ModeloAlimentoBase alimento) {
    try {
        auto linea = co_await proveedor->agregarAlimento(std::move(alimento));
        (void)linea;
    } catch (const ErrorRegistroEliminado&) {
        co_return ResultadoAgregar::dietaEliminada;
    } catch (const std::exception&) {
        co_return ResultadoAgregar::fallido;
    }
    co_return ResultadoAgregar::agregado;
}

QString avisoNoSeAgrego(const std::string& nombre) {
    return QStringLiteral("No se pudo agregar %1.").arg(QString::fromStdString(nombre));
}

}  // namespace ralvenix::editorDieta
