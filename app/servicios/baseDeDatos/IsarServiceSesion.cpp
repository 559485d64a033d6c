// Emptying the local collections: at logout, and before a restore that replaces the
// local data. Neither touches the cloud.
#include <string>
#include <vector>

#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/OperacionesLocales.h"
#include "servicios/baseDeDatos/VaciadoLocal.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix {
namespace {

// What a logout empties, in this order; the shared catalogues and the session record stay.
const std::vector<std::string> kVaciadasAlCerrarSesion = {
    "Productor",           "UserDieta",          "AlimentosDietas",        "RequerimentsDietas", "Alimentos",
    "Requeriments",        "AnalisisDeDigestion", "SeparadorDeParticulas3", "SeparadorDeParticulas4",
    "Rumia",               "ScoreHeces",         "CondicionCorporal",      "ModeloDieta",
};

// One transaction per collection: a failure leaves the earlier ones emptied, the later
// ones as they were.
QCoro::Task<> vaciar(const AperturaCompartida& apertura, const std::vector<std::string>& colecciones) {
    auto bd = co_await apertura.baseDatos();
    for (const std::string& nombre : colecciones) {
        auto vaciarUna = [nombre](plugins::IEscritura& e) { e.vaciar(nombre); };
        co_await escribirAsincrono(*bd, std::move(vaciarUna));
    }
}

}  // namespace

QCoro::Task<> IsarService::cerrarSesion() {
    SincronizadorDatosUsuario::detener();
    co_await vaciar(*apertura_, kVaciadasAlCerrarSesion);
    co_await restablecerSesionCerrada();
}

// One transaction: a wipe that fails leaves everything as it was.
QCoro::Task<bool> IsarService::deleteData() {
    auto bd = co_await db();
    co_await escribirAsincrono(*bd, vaciarLoQueTraeUnaCopia);
    co_return true;
}

}  // namespace ralvenix
