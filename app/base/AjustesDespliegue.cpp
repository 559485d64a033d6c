#include "base/AjustesDespliegue.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Json.h"

namespace ralvenix {
namespace {

std::string texto(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    if (!v || v->esNulo()) return {};
    if (!v->esTexto()) throw ErrorFormato(std::string("ajuste \"") + clave + "\": se esperaba texto");
    return v->comoTexto();
}

int segundos(const Mapa& m, const char* clave, int porDefecto) {
    const Valor* v = m.buscar(clave);
    if (!v || v->esNulo()) return porDefecto;
    if (!v->esNumero() || v->comoNumero() <= 0 || v->comoNumero() > 86400)
        throw ErrorFormato(std::string("ajuste \"") + clave + "\": se esperaba un número de segundos positivo");
    return static_cast<int>(v->comoNumero());
}

}  // namespace

std::string AjustesDespliegue::rutaArchivo() {
    if (const char* r = std::getenv("RALVENIX_AJUSTES"); r && *r) return r;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/ralvenix/ajustes.json";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.config/ralvenix/ajustes.json";
}

AjustesDespliegue AjustesDespliegue::desdeJson(const std::string& json) {
    Valor raiz = leerJson(json);
    if (!raiz.esMapa()) throw ErrorFormato("los ajustes deben ser un objeto JSON");
    const Mapa& m = raiz.comoMapa();
    AjustesDespliegue a;
    if (const Valor* p = m.buscar("proyectoNube"); p && !p->esNulo()) {
        if (!p->esMapa()) throw ErrorFormato("ajuste \"proyectoNube\": se esperaba un objeto");
        const Mapa& pm = p->comoMapa();
        a.proyectoNube = OpcionesProyectoNube{texto(pm, "apiKey"),        texto(pm, "appId"),
                                              texto(pm, "messagingSenderId"), texto(pm, "projectId"),
                                              texto(pm, "authDomain"),    texto(pm, "databaseURL"),
                                              texto(pm, "storageBucket"), texto(pm, "measurementId")};
    }
    a.urlServicioOptimizacion = texto(m, "urlServicioOptimizacion");
    a.urlFuncionesCuenta = texto(m, "urlFuncionesCuenta");
    a.correoSuperAdministrador = texto(m, "correoSuperAdministrador");
    a.archivoBackendEmbebido = texto(m, "archivoBackendEmbebido");
    if (const Valor* p = m.buscar("paginasWeb"); p && !p->esNulo()) {
        if (!p->esMapa()) throw ErrorFormato("ajuste \"paginasWeb\": se esperaba un objeto");
        for (const auto& [nombre, url] : p->comoMapa()) {
            if (!url.esTexto()) throw ErrorFormato("ajuste \"paginasWeb." + nombre + "\": se esperaba texto");
            a.paginasWeb[nombre] = url.comoTexto();
        }
    }
    a.segundosEsperaOptimizacion = segundos(m, "segundosEsperaOptimizacion", a.segundosEsperaOptimizacion);
    a.segundosEsperaRed = segundos(m, "segundosEsperaRed", a.segundosEsperaRed);
    return a;
}

AjustesDespliegue AjustesDespliegue::cargar(const std::string& ruta, std::string* error) {
    std::ifstream archivo(ruta);
    if (!archivo) return {};
    std::stringstream contenido;
    contenido << archivo.rdbuf();
    try {
        return desdeJson(contenido.str());
    } catch (const std::exception& e) {
        if (error) *error = ruta + ": " + e.what();
        return {};
    }
}

}  // namespace ralvenix
