#include "pantallas/dietaEditv3/AlimentosDialog.h"

#include <algorithm>

#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "modelos/ordenNombreClasico.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

AlimentosDialog::AlimentosDialog(std::shared_ptr<ProviderDieta> estado, int alto)
    : DialogoListaClasica({QStringLiteral("Alimentos"), 400, alto, QStringLiteral("Filtrar alimentos"), true},
                          [this](int i) { elegir(i); }),
      estado_(std::move(estado)) {
    iniciarSinEsperar(getAlim());
}

QCoro::Task<> AlimentosDialog::getAlim() {
    GuardiaPantalla vivo(this);
    std::vector<Alimentos> leidos;
    try {
        leidos = co_await puertosPantallas().isar().getAllAlimentos();
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error alimentos clásicos: ") + e.what());
    }
    if (!vivo) co_return;
    ordenarPorNombreClasico(leidos);
    QStringList nombres;
    nombres.reserve(static_cast<qsizetype>(leidos.size()));
    for (const Alimentos& a : leidos) nombres.push_back(QString::fromStdString(a.nombre.value_or("")));
    alimentos_ = std::move(leidos);
    fijarTextos(std::move(nombres));
}

void AlimentosDialog::elegir(int indice) {
    const std::int64_t version = puertosPantallas().sistema ? sistemaPantallas().userConfig.databaseVersion : 0;
    iniciarSinEsperar(estado_->agregarAlimento(alimentos_[static_cast<std::size_t>(indice)], version));
    cerrarSinValor();
}

void abrirAlimentosDialog(QWidget* contexto, std::shared_ptr<ProviderDieta> estado) {
    const int alto = std::max(200, contexto->window()->height() / 2);
    mostrarEnVentana(contexto, std::make_unique<AlimentosDialog>(std::move(estado), alto));
}

}  // namespace ralvenix
