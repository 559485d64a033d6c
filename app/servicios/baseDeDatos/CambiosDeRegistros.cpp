#include "servicios/baseDeDatos/CambiosDeRegistros.h"

#include <algorithm>

namespace ralvenix {
namespace {

// Calls the listeners present when the call began that are still there when their turn comes.
template <class Oyentes, class Aviso>
void llamar(const Oyentes& oyentes, const Aviso& aviso) {
    std::vector<typename Oyentes::key_type> ids;
    ids.reserve(oyentes.size());
    for (const auto& [id, f] : oyentes) ids.push_back(id);
    for (auto id : ids) {
        auto it = oyentes.find(id);
        if (it == oyentes.end()) continue;
        auto f = it->second;  // a listener may remove itself while it runs
        f(aviso);
    }
}

}  // namespace

bool CambiosDeRegistros::Cambio::eliminado(const std::string& uid) const {
    return std::find(eliminados.begin(), eliminados.end(), uid) != eliminados.end();
}

bool CambiosDeRegistros::Cambio::guardado(const std::string& uid) const {
    return tipo == kTodos || std::find(guardados.begin(), guardados.end(), uid) != guardados.end();
}

CambiosDeRegistros::IdOyente CambiosDeRegistros::alCambiar(std::function<void(const Cambio&)> oyente) {
    cambios_.emplace(siguiente_, std::move(oyente));
    return siguiente_++;
}

CambiosDeRegistros::IdOyente CambiosDeRegistros::alReemplazar(std::function<void(const Reemplazo&)> oyente) {
    reemplazos_.emplace(siguiente_, std::move(oyente));
    return siguiente_++;
}

CambiosDeRegistros::IdOyente CambiosDeRegistros::alFallarEspejo(std::function<void(const FalloDelEspejo&)> oyente) {
    fallos_.emplace(siguiente_, std::move(oyente));
    return siguiente_++;
}

CambiosDeRegistros::IdOyente CambiosDeRegistros::alCambiarConexion(std::function<void(bool)> oyente) {
    conexion_.emplace(siguiente_, std::move(oyente));
    return siguiente_++;
}

CambiosDeRegistros::IdOyente CambiosDeRegistros::alCambiarRechazadas(
    std::function<void(const std::vector<EscrituraRechazada>&)> oyente) {
    rechazos_.emplace(siguiente_, std::move(oyente));
    return siguiente_++;
}

std::string CambiosDeRegistros::FalloDelEspejo::aviso() const {
    const std::string motivo = codigo == "unauthenticated" ? "la sesión ya no es válida" : "la cuenta no tiene acceso";
    return "No se pudo sincronizar con la nube (" + motivo +
           "): los cambios de otros equipos no llegarán hasta que vuelvas a iniciar sesión.";
}

void CambiosDeRegistros::quitar(IdOyente id) {
    cambios_.erase(id);
    reemplazos_.erase(id);
    fallos_.erase(id);
    conexion_.erase(id);
    rechazos_.erase(id);
}

void CambiosDeRegistros::anunciar(const Cambio& cambio) { llamar(cambios_, cambio); }
void CambiosDeRegistros::anunciar(const Reemplazo& reemplazo) { llamar(reemplazos_, reemplazo); }
void CambiosDeRegistros::anunciar(const FalloDelEspejo& fallo) { llamar(fallos_, fallo); }

void CambiosDeRegistros::anunciarConexion(bool sinConexion) {
    if (sinConexion == sinConexion_) return;
    sinConexion_ = sinConexion;
    llamar(conexion_, sinConexion);
}

void CambiosDeRegistros::anunciarRechazadas(std::vector<EscrituraRechazada> rechazadas) {
    if (rechazadas == rechazadas_) return;
    rechazadas_ = std::move(rechazadas);
    // A copy: a listener may act on the list (and change it) while it is told.
    const std::vector<EscrituraRechazada> aviso = rechazadas_;
    llamar(rechazos_, aviso);
}

CambiosDeRegistros& CambiosDeRegistros::delProceso() {
    static CambiosDeRegistros cambios;
    return cambios;
}

}  // namespace ralvenix
