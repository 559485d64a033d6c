// The session and settings record.
#include "servicios/baseDeDatos/EscrituraAsincrona.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"

namespace ralvenix {

QCoro::Task<std::optional<UserConfig>> IsarService::getUserConfig() {
    auto bd = co_await db();
    co_return coleccionUserConfig().obtener(*bd, UserConfig::kIdSesion);
}

QCoro::Task<> IsarService::createUserConfig(UserConfig config) {
    auto bd = co_await db();
    bd->escribir([&](plugins::IEscritura& e) { coleccionUserConfig().poner(e, config); });
}

QCoro::Task<> IsarService::saveUserConfiguration(UserConfig& config) {
    auto bd = co_await db();
    auto guardar = [copia = config](plugins::IEscritura& e) mutable { return coleccionUserConfig().poner(e, copia); };
    const std::int64_t id = co_await escribirAsincrono(*bd, std::move(guardar));
    config.id = id;
}

}  // namespace ralvenix
