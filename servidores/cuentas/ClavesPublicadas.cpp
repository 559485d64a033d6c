/*
 * Answers key lookups from a cached map and refreshes it over HTTP when it has expired or lacks
 * the id. One mutex covers the lookup and the fetch, so other callers wait while one thread
 * downloads. A failed fetch is only logged, and keys past their expiry are still handed out.
 */
#include "cuentas/ClavesPublicadas.h"

#include "base/Consola.h"
#include "base/Json.h"
#include "cuentas/ClienteSaliente.h"

namespace ralvenix::cuentas {
namespace {

constexpr auto kEsperaEntreIntentos = std::chrono::seconds(30);
constexpr auto kVidaPredeterminada = std::chrono::hours(1);

// The name is sought in lower case, as enviarSaliente stores it. In "public, max-age=600,
// immutable" stoll stops at the comma and gives 600; a value without digits or too large raises
// and falls back to the hour.
std::chrono::seconds vidaDe(const std::map<std::string, std::string>& cabeceras) {
    const auto it = cabeceras.find("cache-control");
    if (it == cabeceras.end()) return kVidaPredeterminada;
    const auto pos = it->second.find("max-age=");
    if (pos == std::string::npos) return kVidaPredeterminada;
    try {
        return std::chrono::seconds(std::stoll(it->second.substr(pos + 8)));
    } catch (const std::exception&) {
        return kVidaPredeterminada;
    }
}

}  // namespace

ClavesPublicadas::ClavesPublicadas(std::string url) : url_(std::move(url)) {}

void ClavesPublicadas::traer(std::chrono::steady_clock::time_point ahora) {
    // Noted before the request, so that a failed attempt also starts the 30-second pause.
    intentado_ = true;
    ultimoIntento_ = ahora;
    try {
        PeticionSaliente peticion;
        peticion.url = url_;
        const RespuestaSaliente r = enviarSaliente(peticion);
        if (r.estado != 200) throw std::runtime_error("estado " + std::to_string(r.estado));
        const Valor v = leerJson(r.cuerpo);
        // Filled aside and moved in only once the whole body is read; a bad answer leaves claves_
        // and vence_ untouched.
        std::map<std::string, std::string> nuevas;
        for (const auto& [kid, pem] : v.comoMapa())
            if (pem.esTexto()) nuevas[kid] = pem.comoTexto();
        claves_ = std::move(nuevas);
        vence_ = ahora + vidaDe(r.cabeceras);
    } catch (const std::exception& e) {
        // The keys held so far stay in use until fresh ones come.
        escribirEnConsola(std::string("ralvenix-cuentas: no se pudieron traer las claves de los tokens: ") + e.what(),
                          NivelConsola::aviso);
    }
}

std::optional<std::string> ClavesPublicadas::clave(const std::string& kid) {
    std::lock_guard cerrojo(m_);
    const auto ahora = std::chrono::steady_clock::now();
    // After a fetch at second 0, an unknown id at second 10 gets nullopt without a request, and at
    // second 30 fetches again.
    const bool puedeIntentar = !intentado_ || ahora - ultimoIntento_ >= kEsperaEntreIntentos;
    if (puedeIntentar && (ahora >= vence_ || !claves_.count(kid))) traer(ahora);
    const auto it = claves_.find(kid);
    return it == claves_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace ralvenix::cuentas
