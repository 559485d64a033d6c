/*
 * Carries out one HTTP exchange per call: splits the URL, sends the request with a client of its
 * own and copies the answer into plain types. Since no client is shared, calls from several
 * threads do not touch each other. Any HTTP status is returned as it came, so callers must check
 * it; only a bad address or a missing answer raises.
 */
#include "cuentas/ClienteSaliente.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

#include "comunNube/ErrorNube.h"

namespace ralvenix::cuentas {
namespace {

using plugins::ErrorNube;

struct Direccion {
    std::string origen;  // "https://host:port"
    std::string ruta;    // "/path?query"
    std::string anfitrion;
};

Direccion partir(const std::string& url) {
    const auto esquema = url.find("://");
    if (esquema == std::string::npos || (url.compare(0, esquema, "http") != 0 && url.compare(0, esquema, "https") != 0))
        throw ErrorNube(plugins::codigoNube::kArgumentoInvalido, "dirección de servicio no válida");
    const auto barra = url.find('/', esquema + 3);
    Direccion d;
    d.origen = url.substr(0, barra);
    d.ruta = barra == std::string::npos ? "/" : url.substr(barra);
    d.anfitrion = d.origen.substr(esquema + 3);
    return d;
}

}  // namespace

RespuestaSaliente enviarSaliente(const PeticionSaliente& p) {
    const Direccion d = partir(p.url);
    httplib::Client cliente(d.origen);
    cliente.enable_server_certificate_verification(true);
    // The same limit applies to connecting, reading and writing separately, so a whole exchange
    // can outlast `espera`.
    cliente.set_connection_timeout(p.espera);
    cliente.set_read_timeout(p.espera);
    cliente.set_write_timeout(p.espera);
    httplib::Headers cabeceras(p.cabeceras.begin(), p.cabeceras.end());
    httplib::Result r = [&] {
        // A method other than these three goes out as POST.
        if (p.metodo == "GET") return cliente.Get(d.ruta, cabeceras);
        if (p.metodo == "DELETE") return cliente.Delete(d.ruta, cabeceras, p.cuerpo, p.tipo);
        if (p.metodo == "PATCH") return cliente.Patch(d.ruta, cabeceras, p.cuerpo, p.tipo);
        return cliente.Post(d.ruta, cabeceras, p.cuerpo, p.tipo);
    }();
    // The address may carry a key: only the host goes into the text.
    if (!r) throw ErrorNube(plugins::codigoNube::kNoDisponible, "sin respuesta de " + d.anfitrion + " (" +
                                                                    httplib::to_string(r.error()) + ")");
    RespuestaSaliente s{r->status, r->body, {}};
    // When a header comes more than once, the last value stays.
    for (const auto& [nombre, valor] : r->headers) {
        std::string n = nombre;
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        s.cabeceras[n] = valor;
    }
    return s;
}

// Works byte by byte: "é" in UTF-8 is C3 A9 and becomes "%C3%A9", the high four bits picking the
// first digit and the low four the second.
std::string codificarUrl(const std::string& texto) {
    static const char* hex = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : texto) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

}  // namespace ralvenix::cuentas
