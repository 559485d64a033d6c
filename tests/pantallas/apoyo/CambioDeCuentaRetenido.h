#pragma once
// A signed-in start whose local store is slow to turn to the account: the store is made
// nobody's, as when the process starts, and a session state whose switch to the account
// waits until soltar() stands as the screens' session state while this lives, the record
// given already set. Gone, it waits for the switch and puts the earlier state back.

#include <QPromise>
#include <memory>

#include <qcoro/qcorofuture.h>

#include "UI/Puertos/PuertosPantallas.h"
#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/EsperarTarea.h"
#include "servicios/baseDeDatos/CuentaLocal.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix::pruebas {

class CambioDeCuentaRetenido {
public:
    explicit CambioDeCuentaRetenido(const UserConfig& registro) : anterior_(puertosPantallas().sistema) {
        auto bd = esperarTarea(puertosPantallas().isar().openDB());
        esperarTarea(usarCuentaLocal(bd, ""));
        puerta_->start();
        PuertosSesion puertos = puertosSesionInertes();
        puertos.baseDatos = [bd]() -> QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> { co_return bd; };
        puertos.usarCuenta = [puerta = puerta_](std::shared_ptr<plugins::IBaseDatos> base,
                                                std::string id) -> QCoro::Task<> {
            QFuture<void> abierta = puerta->future();
            co_await abierta;
            co_await usarCuentaLocal(std::move(base), std::move(id));
        };
        sistema_ = std::make_unique<ProviderSystem>(std::move(puertos));
        puertosPantallas().sistema = sistema_.get();
        sistema_->set_User(registro);
    }
    ~CambioDeCuentaRetenido() {
        soltar();
        esperarTarea(sistema_->esperarCuentaLocal());
        puertosPantallas().sistema = anterior_;
    }
    CambioDeCuentaRetenido(const CambioDeCuentaRetenido&) = delete;
    CambioDeCuentaRetenido& operator=(const CambioDeCuentaRetenido&) = delete;

    void soltar() {
        if (!puerta_->future().isFinished()) puerta_->finish();
    }

private:
    ProviderSystem* anterior_;
    std::shared_ptr<QPromise<void>> puerta_ = std::make_shared<QPromise<void>>();
    std::unique_ptr<ProviderSystem> sistema_;
};

}  // namespace ralvenix::pruebas
