#include "main/arranque/VerificacionVersion.h"

#include <exception>

#include "base/Consola.h"
#include "base/Json.h"
#include "base/Versiones.h"

namespace ralvenix {
namespace {

const Valor& clave(const Mapa& m, const char* nombre) {
    static const Valor nulo;
    const Valor* v = m.buscar(nombre);
    return v ? *v : nulo;
}

// Versions are compared by their numeric components: 2.10.0 is newer than 2.9.0.
bool esMenor(const std::string& instalada, const std::string& otra) { return compararVersiones(instalada, otra) < 0; }

QCoro::Task<> bloqueActualizacionRequerida(UserConfig& r, const PuertosVersion& p) {
    RespuestaVersion respuesta = co_await p.pedirVersion();
    if (respuesta.estado != 200) co_return;
    std::string instalada = versionSinMetadatos(p.versionInstalada);
    escribirEnConsola(instalada);
    Valor cuerpo = leerJson(respuesta.cuerpo);
    const Mapa& m = cuerpo.comoMapa();
    r.appUpdateRequered = esMenor(instalada, clave(m, "minAppVersion").comoTexto());
    co_await p.guardarSesion(r);
}

QCoro::Task<> bloqueContador(UserConfig& r, const PuertosVersion& p) {
    if (r.contadorVersionesRev > 0) {
        r.contadorVersionesRev -= 1;
        co_await p.guardarSesion(r);
        co_return;
    }
    RespuestaVersion respuesta = co_await p.pedirVersion();
    if (respuesta.estado != 200) {
        escribirEnConsola("Error: " + std::to_string(respuesta.estado));
        co_return;
    }
    std::string instalada = versionSinMetadatos(p.versionInstalada);
    escribirEnConsola(instalada);
    Valor cuerpo = leerJson(respuesta.cuerpo);
    const Mapa& m = cuerpo.comoMapa();
    if (esMenor(instalada, clave(m, "minAppVersion").comoTexto())) {
        r.appUpdateRequered = true;
        r.url_App_iOS = clave(m, "appStoreLink").comoTexto();
        r.url_App_Android = clave(m, "playStoreLink").comoTexto();
    }
    int frenteAApp = compararVersiones(instalada, clave(m, "appVersion").comoTexto());
    if (frenteAApp < 0) r.appUpdated = false;
    if (frenteAApp == 0) r.appUpdated = true;
    if (r.isLogin.value_or(false)) {
        std::int64_t version = clave(m, "databaseVersion").comoEntero();
        if (r.databaseVersion < version) r.databaseUpdated = false;
        if (r.databaseVersion == version) r.databaseUpdated = true;
    }
    r.contadorVersionesRev = 5;
    co_await p.guardarSesion(r);
}

QCoro::Task<> sinEscapar(QCoro::Task<> bloque) {
    try {
        co_await std::move(bloque);
    } catch (const std::exception&) {
        // The block ends here; start-up goes on.
    }
}

}  // namespace

QCoro::Task<> verificarVersion(UserConfig& registro, PuertosVersion puertos) {
    if (registro.appUpdateRequered) {
        QCoro::Task<> bloque = bloqueActualizacionRequerida(registro, puertos);
        co_await sinEscapar(std::move(bloque));
    }
    QCoro::Task<> bloque = bloqueContador(registro, puertos);
    co_await sinEscapar(std::move(bloque));
}

}  // namespace ralvenix
