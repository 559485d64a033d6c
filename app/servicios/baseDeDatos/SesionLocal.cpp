#include "servicios/baseDeDatos/SesionLocal.h"

#include <string>
#include <vector>

#include "baseDatosLocal/ErrorBaseDatos.h"
#include "servicios/baseDeDatos/OperacionesLocales.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"

namespace ralvenix {
namespace {

// What a logout empties, in this order; the shared catalogues and the session record stay.
const std::vector<std::string> kVaciadasAlCerrarSesion = {
    "Productor",           "UserDieta",          "AlimentosDietas",        "RequerimentsDietas", "Alimentos",
    "Requeriments",        "AnalisisDeDigestion", "SeparadorDeParticulas3", "SeparadorDeParticulas4",
    "Rumia",               "ScoreHeces",         "CondicionCorporal",      "ModeloDieta",
};

// One transaction per collection: a failure leaves the earlier ones emptied, the later
// ones as they were. Neither this nor the record's reset touches the cloud.
QCoro::Task<> vaciar(const AperturaCompartida& apertura, const std::vector<std::string>& colecciones) {
    auto bd = co_await apertura.baseDatos();
    for (const std::string& nombre : colecciones) {
        auto vaciarUna = [nombre](plugins::IEscritura& e) { e.vaciar(nombre); };
        co_await escribirAsincrono(*bd, std::move(vaciarUna));
    }
}

// The stored record becomes a signed-out one; the user's settings, the version-check
// counter and the store links stay. It is read and stored whole as the typed record, in
// one transaction, so that a renamed field cannot quietly drop out of the reset.
void cerrarEnElRegistro(UserConfig& sesion) {
    sesion.isLogin = false;
    sesion.name = sesion.mail = sesion.phone = sesion.idFirebase = std::string();
    sesion.espInteres.clear();
    sesion.status.clear();
    sesion.tipoUsuario.clear();
    sesion.appUpdateRequered = false;
    sesion.appUpdated = true;
    sesion.databaseUpdated = true;
    sesion.databaseVersion = 0;
    sesion.fechaActualizacionAlimentos.reset();
    sesion.fechaActualizacionRequerimientos.reset();
}

}  // namespace

QCoro::Task<std::optional<UserConfig>> SesionLocal::getUserConfig() {
    auto bd = co_await apertura_->baseDatos();
    co_return coleccionUserConfig().obtener(*bd, UserConfig::kIdSesion);
}

QCoro::Task<> SesionLocal::createUserConfig(UserConfig config) {
    auto bd = co_await apertura_->baseDatos();
    bd->escribir([&](plugins::IEscritura& e) { coleccionUserConfig().poner(e, config); });
}

QCoro::Task<> SesionLocal::saveUserConfiguration(UserConfig& config) {
    auto bd = co_await apertura_->baseDatos();
    auto guardar = [copia = config](plugins::IEscritura& e) mutable { return coleccionUserConfig().poner(e, copia); };
    const std::int64_t id = co_await escribirAsincrono(*bd, std::move(guardar));
    config.id = id;
}

QCoro::Task<> SesionLocal::cerrarSesion() {
    anunciarCierreDeSesion();
    co_await vaciar(*apertura_, kVaciadasAlCerrarSesion);
    co_await restablecerSesionCerrada();
}

QCoro::Task<> SesionLocal::restablecerSesionCerrada() {
    auto bd = co_await apertura_->baseDatos();
    auto restablecer = [](plugins::IEscritura& e) {
        std::optional<UserConfig> sesion = coleccionUserConfig().obtener(e, UserConfig::kIdSesion);
        if (!sesion) throw plugins::ErrorBaseDatos("No session record to sign out");
        cerrarEnElRegistro(*sesion);
        coleccionUserConfig().poner(e, *sesion);
    };
    co_await escribirAsincrono(*bd, std::move(restablecer));
}

}  // namespace ralvenix
