#include "base/AjustesDespliegue.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/Json.h"
#include "base/LecturaAjustes.h"

namespace ralvenix {
namespace {

const std::set<std::string> kClaves = {
    "proyectoNube",          "urlServicioOptimizacion",    "urlFuncionesCuenta", "correoSuperAdministrador",
    "archivoBackendEmbebido", "paginasWeb", "segundosEsperaOptimizacion", "segundosEsperaRed"};
const std::set<std::string> kClavesProyecto = {"apiKey",     "appId",      "messagingSenderId", "projectId",
                                               "authDomain", "databaseURL", "storageBucket",    "measurementId",
                                               "emuladorDocumentos", "emuladorAutenticacion", "tenantId"};
constexpr std::string_view kMarcaOrden = "\xEF\xBB\xBF";  // UTF-8 byte-order mark

// Reads one map's keys, noting every bad one instead of stopping at the first.
class LectorClaves {
public:
    LectorClaves(const Mapa& mapa, std::string prefijo, std::vector<std::string>& errores)
        : mapa_(mapa), prefijo_(std::move(prefijo)), errores_(errores) {}

    std::string texto(const std::string& clave) {
        const Valor* v = mapa_.buscar(clave);
        if (!v || v->esNulo()) return {};
        if (v->esTexto()) return v->comoTexto();
        fallo(clave, "se esperaba texto");
        return {};
    }

    int segundos(const std::string& clave, int porDefecto) {
        const Valor* v = mapa_.buscar(clave);
        if (!v || v->esNulo()) return porDefecto;
        if (v->esNumero() && v->comoNumero() > 0 && v->comoNumero() <= 86400) return static_cast<int>(v->comoNumero());
        fallo(clave, "se esperaba un número de segundos positivo (hasta 86400)");
        return porDefecto;
    }

    const Mapa* mapa(const std::string& clave) {
        const Valor* v = mapa_.buscar(clave);
        if (!v || v->esNulo()) return nullptr;
        if (v->esMapa()) return &v->comoMapa();
        fallo(clave, "se esperaba un objeto");
        return nullptr;
    }

    // An emulator is spoken to in clear: one off this machine is refused (and forgotten).
    void exigirEmuladorLocal(const std::string& clave, std::string& direccion) {
        if (direccion.empty() || AjustesDespliegue::esEmuladorLocal(direccion)) return;
        fallo(clave, "se esperaba \"127.0.0.1:puerto\" (un emulador solo en este equipo)");
        direccion.clear();
    }

    void desconocidas(const std::set<std::string>& conocidas, std::vector<std::string>* avisos) const {
        if (!avisos) return;
        for (const auto& [clave, valor] : mapa_)
            if (!conocidas.count(clave)) avisos->push_back("ajuste \"" + prefijo_ + clave + "\" desconocido; se ignora");
    }

    void fallo(const std::string& clave, const std::string& que) {
        errores_.push_back("ajuste \"" + prefijo_ + clave + "\": " + que);
    }

private:
    const Mapa& mapa_;
    std::string prefijo_;
    std::vector<std::string>& errores_;
};

std::string unirLineas(const std::vector<std::string>& lineas) {
    std::string r;
    for (const auto& l : lineas) r += (r.empty() ? "" : "\n") + l;
    return r;
}

}  // namespace

std::string AjustesDespliegue::rutaArchivo(bool* nombradaPorEntorno) {
    const char* r = std::getenv("RALVENIX_AJUSTES");
    if (nombradaPorEntorno) *nombradaPorEntorno = r && *r;
    if (r && *r) return r;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/ralvenix/ajustes.json";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.config/ralvenix/ajustes.json";
}

AjustesDespliegue AjustesDespliegue::desdeJson(const std::string& json, std::vector<std::string>* avisos) {
    std::string_view texto = json;
    if (texto.substr(0, kMarcaOrden.size()) == kMarcaOrden) texto.remove_prefix(kMarcaOrden.size());
    Valor raiz = leerJson(texto);
    if (!raiz.esMapa()) throw ErrorFormato("los ajustes deben ser un objeto JSON");
    std::vector<std::string> errores;
    LectorClaves m(raiz.comoMapa(), "", errores);
    AjustesDespliegue a;
    if (const Mapa* p = m.mapa("proyectoNube")) {
        LectorClaves pm(*p, "proyectoNube.", errores);
        a.proyectoNube = OpcionesProyectoNube{pm.texto("apiKey"),        pm.texto("appId"),
                                              pm.texto("messagingSenderId"), pm.texto("projectId"),
                                              pm.texto("authDomain"),    pm.texto("databaseURL"),
                                              pm.texto("storageBucket"), pm.texto("measurementId"),
                                              pm.texto("emuladorDocumentos"), pm.texto("emuladorAutenticacion"),
                                              pm.texto("tenantId")};
        pm.desconocidas(kClavesProyecto, avisos);
        pm.exigirEmuladorLocal("emuladorDocumentos", a.proyectoNube->emuladorDocumentos);
        pm.exigirEmuladorLocal("emuladorAutenticacion", a.proyectoNube->emuladorAutenticacion);
    }
    a.urlServicioOptimizacion = m.texto("urlServicioOptimizacion");
    a.urlFuncionesCuenta = m.texto("urlFuncionesCuenta");
    a.correoSuperAdministrador = m.texto("correoSuperAdministrador");
    a.archivoBackendEmbebido = m.texto("archivoBackendEmbebido");
    if (const Mapa* p = m.mapa("paginasWeb")) {
        for (const auto& [nombre, url] : *p) {
            if (url.esTexto())
                a.paginasWeb[nombre] = url.comoTexto();
            else
                m.fallo("paginasWeb." + nombre, "se esperaba texto");
        }
    }
    a.segundosEsperaOptimizacion = m.segundos("segundosEsperaOptimizacion", a.segundosEsperaOptimizacion);
    a.segundosEsperaRed = m.segundos("segundosEsperaRed", a.segundosEsperaRed);
    m.desconocidas(kClaves, avisos);
    if (!errores.empty()) throw ErrorFormato(unirLineas(errores));
    return a;
}

bool AjustesDespliegue::esEmuladorLocal(const std::string& direccion) {
    const auto dosPuntos = direccion.rfind(':');
    if (dosPuntos == std::string::npos) return false;
    const std::string anfitrion = direccion.substr(0, dosPuntos);
    const std::string puerto = direccion.substr(dosPuntos + 1);
    if (anfitrion != "127.0.0.1" && anfitrion != "localhost" && anfitrion != "[::1]") return false;
    if (puerto.empty() || puerto.size() > 5 || puerto.find_first_not_of("0123456789") != std::string::npos) return false;
    const int numero = std::stoi(puerto);
    return numero >= 1 && numero <= 65535;
}

std::string AjustesDespliegue::faltaParaArrancar() const {
    if (!proyectoNube) return {};
    std::vector<std::string> faltan;
    if (proyectoNube->projectId.empty()) faltan.push_back("\"proyectoNube.projectId\"");
    if (proyectoNube->apiKey.empty()) faltan.push_back("\"proyectoNube.apiKey\"");
    // Accounts are created and changed only by the account service.
    if (urlFuncionesCuenta.empty()) faltan.push_back("\"urlFuncionesCuenta\"");
    if (faltan.empty()) return {};
    std::string lista;
    for (const auto& f : faltan) lista += (lista.empty() ? "" : ", ") + f;
    return "el proyecto de nube alojado necesita " + lista;
}

LecturaAjustes AjustesDespliegue::leer() {
    bool nombrada = false;
    const std::string ruta = rutaArchivo(&nombrada);
    return leerArchivo(ruta, nombrada);
}

LecturaAjustes AjustesDespliegue::leerArchivo(const std::string& ruta, bool exigido) {
    LecturaAjustes r;
    std::error_code e;
    if (!std::filesystem::exists(ruta, e) && !e) {
        if (exigido)
            r.avisos.push_back("el archivo de ajustes " + ruta +
                               " (RALVENIX_AJUSTES) no existe; se usan los ajustes por defecto");
        r.ajustes.emplace();
        return r;
    }
    if (std::filesystem::is_directory(ruta, e)) {
        r.ilegible = "no se puede leer el archivo de ajustes " + ruta + ": es una carpeta";
        return r;
    }
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) {
        r.ilegible = "no se puede leer el archivo de ajustes " + ruta + ": " + std::strerror(errno);
        return r;
    }
    std::stringstream contenido;
    contenido << archivo.rdbuf();
    std::vector<std::string> avisos;
    try {
        r.ajustes = desdeJson(contenido.str(), &avisos);
    } catch (const ErrorFormato& fallo) {
        r.ajustes.emplace();
        std::istringstream lineas(fallo.what());
        for (std::string linea; std::getline(lineas, linea);)
            r.errores.push_back(ruta + ": " + linea);
    }
    for (const auto& aviso : avisos) r.avisos.push_back(ruta + ": " + aviso);
    if (const std::string falta = r.ajustes->faltaParaArrancar(); !falta.empty()) r.ilegible = ruta + ": " + falta;
    std::string& backend = r.ajustes->archivoBackendEmbebido;
    if (!backend.empty() && std::filesystem::path(backend).is_relative())
        backend = (std::filesystem::absolute(ruta, e).parent_path() / backend).lexically_normal().string();
    return r;
}

}  // namespace ralvenix
