/*
 * Reads the service's JSON settings into a ConfiguracionCuentas and checks them as a whole. Text
 * that is not a JSON object stops it at once; after that, problems are collected in one list and
 * raised together, one per line, so an administrator sees them all in one run. The checks across
 * keys come last because they need the values already read.
 */
#include "cuentas/ConfiguracionCuentas.h"

#include <stdexcept>
#include <vector>

#include "base/AjustesDespliegue.h"
#include "base/Json.h"

namespace ralvenix::cuentas {

ConfiguracionCuentas ConfiguracionCuentas::desdeJson(const std::string& texto) {
    Valor raiz;
    try {
        raiz = leerJson(texto);
    } catch (const std::exception& e) {
        throw std::invalid_argument(std::string("la configuración no es JSON: ") + e.what());
    }
    if (!raiz.esMapa()) throw std::invalid_argument("la configuración debe ser un objeto JSON");
    std::vector<std::string> errores;
    // A missing key and a null both give empty text with no complaint. A wrong type is noted and
    // also gives empty text, so "projectId": 5 is reported twice: once as not being text and once
    // as missing.
    const auto textoDe = [&](const Mapa& m, const std::string& clave) -> std::string {
        const Valor* v = m.buscar(clave);
        if (!v || v->esNulo()) return {};
        if (v->esTexto()) return v->comoTexto();
        errores.push_back("\"" + clave + "\": se esperaba texto");
        return {};
    };
    const Mapa& m = raiz.comoMapa();
    ConfiguracionCuentas c;
    c.projectId = textoDe(m, "projectId");
    c.inquilino = textoDe(m, "tenantId");
    c.servicio.correoSuperAdministrador = textoDe(m, "correoSuperAdministrador");
    c.archivoCuentaServicio = textoDe(m, "archivoCuentaServicio");
    c.emuladorAutenticacion = textoDe(m, "emuladorAutenticacion");
    c.emuladorDocumentos = textoDe(m, "emuladorDocumentos");
    // Read only when the key is there, since textoDe would otherwise replace the default loopback
    // address with empty text.
    if (const Valor* d = m.buscar("direccion"); d) c.escucha.direccion = textoDe(m, "direccion");
    c.escucha.certificado = textoDe(m, "certificado");
    c.escucha.clave = textoDe(m, "clave");
    // 0 and 65535 pass and 65536 is refused; without the key the default port stays.
    if (const Valor* p = m.buscar("puerto")) {
        if (p->esEntero() && p->comoEntero() >= 0 && p->comoEntero() <= 65535)
            c.escucha.puerto = static_cast<int>(p->comoEntero());
        else
            errores.push_back("\"puerto\": se esperaba un número de 0 a 65535");
    }
    // A "version" that is not an object is skipped here and shows up below as a missing
    // appVersion. databaseVersion stays 1 unless a whole number is given.
    if (const Valor* v = m.buscar("version"); v && v->esMapa()) {
        const Mapa& vm = v->comoMapa();
        c.servicio.version = {textoDe(vm, "minAppVersion"), textoDe(vm, "appVersion"), textoDe(vm, "appStoreLink"),
                              textoDe(vm, "playStoreLink"), 1};
        if (const Valor* b = vm.buscar("databaseVersion"); b && b->esEntero()) c.servicio.version.databaseVersion = b->comoEntero();
    }
    if (c.servicio.version.appVersion.empty()) errores.push_back("\"version.appVersion\": falta");
    if (c.projectId.empty()) errores.push_back("\"projectId\": falta");
    // Both emulator addresses must be on this machine, as requests to them travel over plain HTTP.
    for (const auto& [clave, direccion] : {std::pair{"emuladorAutenticacion", c.emuladorAutenticacion},
                                           std::pair{"emuladorDocumentos", c.emuladorDocumentos}})
        if (!direccion.empty() && !AjustesDespliegue::esEmuladorLocal(direccion))
            errores.push_back(std::string("\"") + clave + "\": se esperaba \"127.0.0.1:puerto\" (un emulador solo en este equipo)");
    // Emulator mode depends on emuladorAutenticacion alone: with only emuladorDocumentos set, the
    // key file is still required.
    if (!c.modoEmulador() && c.archivoCuentaServicio.empty())
        errores.push_back("\"archivoCuentaServicio\": falta (fuera de los emuladores)");
    if (c.escucha.usaTls() && (c.escucha.certificado.empty() || c.escucha.clave.empty()))
        errores.push_back("HTTPS necesita \"certificado\" y \"clave\"");
    // Requests carry passwords and tokens: they cross no network in clear.
    if (!c.escucha.esLocal() && !c.escucha.usaTls())
        errores.push_back("la dirección " + c.escucha.direccion + " no es local: use \"certificado\" y \"clave\" (HTTPS)");
    if (!errores.empty()) {
        std::string t;
        for (const auto& e : errores) t += (t.empty() ? "" : "\n") + e;
        throw std::invalid_argument(t);
    }
    return c;
}

}  // namespace ralvenix::cuentas
