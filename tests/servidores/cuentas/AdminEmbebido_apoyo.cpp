/*
 * Serves account and document administration from one embedded database connection. Calls take the
 * same mutex, so threads may share an object, and changes run inside a transaction. Document
 * writes go through escribir, which is where the requested failures are raised; reads and account
 * changes are not affected by them.
 */
#include "servidores/cuentas/AdminEmbebido_apoyo.h"

#include <chrono>

#include "comunNube/ErrorNube.h"
#include "nucleoNube/embebido/ConexionEmbebida.h"

namespace ralvenix::pruebas {
namespace {

// Microseconds since the epoch, used both for the accounts' clock and for the time given with each
// saved document.
std::int64_t relojAdminEmbebido() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

AdminEmbebido::AdminEmbebido(const std::string& archivo)
    : db_(plugins::embebido::abrirConexionEmbebida(archivo)),
      almacen_(db_, true, 0x5e5e),
      cuentas_(db_, relojAdminEmbebido) {}

AdminEmbebido::~AdminEmbebido() = default;

std::string AdminEmbebido::crear(const std::string& correo, const std::string& contrasena) {
    // Hashed before taking the lock, so other calls don't wait for it; the minimum cost keeps
    // tests quick.
    const std::string hash = plugins::embebido::hashContrasena(contrasena, plugins::embebido::CosteHash::minimo());
    std::lock_guard cerrojo(m_);
    // The number is used up even if the transaction then throws, so a uid is not handed out twice
    // by one object.
    const std::string uid = "uid-servicio-" + std::to_string(siguienteUid_++);
    db_.transaccion([&] { cuentas_.crear(correo, hash, uid); });
    return uid;
}

bool AdminEmbebido::existe(const std::string& uid) {
    std::lock_guard cerrojo(m_);
    return cuentas_.porUid(uid).has_value();
}

void AdminEmbebido::cambiarCorreo(const std::string& uid, const std::string& correo) {
    std::lock_guard cerrojo(m_);
    db_.transaccion([&] { cuentas_.cambiarCorreo(uid, correo); });
}

void AdminEmbebido::eliminar(const std::string& uid) {
    std::lock_guard cerrojo(m_);
    db_.transaccion([&] { cuentas_.eliminar(uid); });
}

std::optional<Mapa> AdminEmbebido::leer(const std::string& ruta) {
    std::lock_guard cerrojo(m_);
    auto d = almacen_.leer(ruta);
    // A missing document gives nullopt, while one that exists without fields gives an empty map.
    return d.existe ? std::optional<Mapa>(std::move(d.datos)) : std::nullopt;
}

template <class F>
void AdminEmbebido::escribir(const std::string& ruta, F&& trabajo) {
    // The mutex is not recursive: the work passed in must use almacen_ directly, not this class's
    // public methods.
    std::lock_guard cerrojo(m_);
    // Matches only at the start of the path. The empty check is needed because an empty prefix
    // would match every path. Throwing before the transaction leaves the document untouched.
    if (!prefijoFallido_.empty() && ruta.rfind(prefijoFallido_, 0) == 0)
        throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "escritura fallida a propósito");
    db_.transaccion(trabajo);
    almacen_.tomarCambios();
}

void AdminEmbebido::establecer(const std::string& ruta, const Mapa& datos) {
    escribir(ruta, [&] { almacen_.guardar(ruta, datos, relojAdminEmbebido()); });
}

void AdminEmbebido::borrarArbol(const std::string& ruta) {
    escribir(ruta, [&] { almacen_.borrarArbol(ruta); });
}

std::vector<std::pair<std::string, Mapa>> AdminEmbebido::listar(const std::string& coleccion) {
    std::lock_guard cerrojo(m_);
    std::vector<std::pair<std::string, Mapa>> r;
    for (auto& d : almacen_.consultar(plugins::Consulta{coleccion, {}, {}, {}, {}, {}}))
        r.emplace_back(d.id, std::move(d.datos));
    return r;
}

void AdminEmbebido::fallarEscriturasEn(std::string prefijo) {
    std::lock_guard cerrojo(m_);
    prefijoFallido_ = std::move(prefijo);
}

}  // namespace ralvenix::pruebas
