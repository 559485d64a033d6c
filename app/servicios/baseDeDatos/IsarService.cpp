#include "servicios/baseDeDatos/IsarService.h"

namespace ralvenix {

IsarService::IsarService(AperturaCompartida& apertura) : apertura_(&apertura) { apertura_->abrir(); }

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
