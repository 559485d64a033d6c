#include "pantallas/dietaEditv3/DialogoRequerimientoClasico.h"

#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

DialogoRequerimientoClasico::DialogoRequerimientoClasico(std::shared_ptr<ProviderDieta> estado, int ancho,
                                                         QString avisoFallo)
    : DialogoListaClasica({QStringLiteral("Requerimiento"), ancho, 400, QString(), false},
                          [this](int i) {
                              iniciarSinEsperar(estado_->set_req(requerimientos_[static_cast<std::size_t>(i)]));
                              cerrarSinValor();
                          }),
      estado_(std::move(estado)),
      avisoFallo_(std::move(avisoFallo)) {
    iniciarSinEsperar(cargar(estado_->dieta.tipo));
}

QCoro::Task<> DialogoRequerimientoClasico::cargar(std::string tipo) {
    GuardiaPantalla vivo(this);
    std::vector<Requeriments> leidos;
    bool fallo = false;
    try {
        leidos = co_await puertosPantallas().isar().getReqbyTipe(std::move(tipo));
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error requerimientos clásicos: ") + e.what());
        fallo = true;
    }
    if (!vivo) co_return;
    if (fallo && !avisoFallo_.isEmpty()) {
        fijarAviso(avisoFallo_);
        co_return;
    }
    QStringList nombres;
    for (const Requeriments& r : leidos) nombres.push_back(QString::fromStdString(r.nombre));
    requerimientos_ = std::move(leidos);
    fijarTextos(std::move(nombres));
}

}  // namespace ralvenix
