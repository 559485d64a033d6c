#include "servicios/baseDeDatos/IsarService.h"

#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"

namespace ralvenix {

IsarService::IsarService(AperturaCompartida& apertura) : apertura_(&apertura) { apertura_->abrir(); }

void IsarService::configurarProceso(std::shared_ptr<plugins::IBaseDatosLocal> fabrica) {
    AperturaCompartida::delProceso().configurar({std::move(fabrica), coleccionesLocales()});
}

QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> IsarService::openDB() {
    apertura_->abrir();
    auto bd = co_await apertura_->baseDatos();
    co_return bd;
}

QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> IsarService::db() const {
    auto bd = co_await apertura_->baseDatos();
    co_return bd;
}

}  // namespace ralvenix
