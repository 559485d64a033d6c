#include "main/arranque/SecuenciaArranque.h"

#include "base/Consola.h"
#include "servicios/api/LimiteTiempo.h"

namespace ralvenix {
namespace {

// The catalogue fetches yield an empty list on any failure, a time-out included.
template <class T>
QCoro::Task<std::vector<T>> pendientes(QCoro::Task<std::vector<T>> carga, std::chrono::milliseconds limite) {
    try {
        std::vector<T> lista = co_await conLimiteDeTiempo(std::move(carga), limite);
        co_return lista;
    } catch (const std::exception&) {
        co_return std::vector<T>{};
    }
}

}  // namespace

PantallaInicial screensLogin(const std::string& status) {
    return status == kEstadoUserLogin ? PantallaInicial::menuScreen : PantallaInicial::pantalla_inicarSesion;
}

QCoro::Task<ResultadoArranque> arrancar(PuertosArranque p) {
    escribirEnConsola("Inicio main");
    escribirEnConsola("Inicio main");
    escribirEnConsola("Inicio main");
    co_await p.inicializarNube();
    p.abrirBaseDatos();

    ResultadoArranque r;
    if (p.sinNube) r.avisoSinNube = p.sinNube();
    bool guardadaSinSesion = false;
    bool cuentaSinSoltar = false;  // a deleted account whose records could not be cleared
    std::optional<UserConfig> guardada = co_await p.getUserConfig();
    if (guardada && guardada->isLogin.value_or(false)) {
        const std::string uid = guardada->idFirebase.value_or("");
        if (!uid.empty() && p.cuentaEliminada && p.cuentaEliminada() == uid) {
            escribirEnConsola("La cuenta de la sesión guardada ya no existe; se borran sus datos de este equipo");
            try {
                UserConfig soltada = co_await p.soltarCuentaEliminada(uid);
                guardada = std::move(soltada);
            } catch (const std::exception& e) {
                // Its records stay, unseen by any other account; this start still goes to sign-in.
                escribirEnConsola(std::string("No se pudieron borrar los datos de la cuenta eliminada: ") + e.what(),
                                  NivelConsola::aviso);
                cuentaSinSoltar = true;
                guardada->isLogin = false;
                guardada->status.clear();
            }
        }
    }
    if (!guardada) {
        r.sesion.id = UserConfig::kIdSesion;
        r.sesion.languageSelect = 0;
        r.sesion.themeSelect = false;
        r.sesion.rotacionAutomatica = true;
        r.sesion.isLogin = false;
        r.sesion.firstIntoApp = false;
        r.sesion.primeraEntrada = false;
        r.sesion.status = kEstadoFirstIntoApp;
        co_await p.createUserConfig(r.sesion);
    } else {
        UserConfig& registro = *guardada;
        auto pedirConLimite = [&]() -> QCoro::Task<RespuestaVersion> {
            RespuestaVersion respuesta = co_await conLimiteDeTiempo(p.pedirVersion(), p.limiteRed);
            co_return respuesta;
        };
        // Named, not a temporary inside the co_await: GCC 12 copies such temporaries bytewise.
        PuertosVersion puertosVersion{pedirConLimite, p.saveUserConfiguration, p.versionInstalada};
        co_await verificarVersion(registro, std::move(puertosVersion));
        if (registro.isLogin.value_or(false)) {
            registro.status = kEstadoUserLogin;
            registro.themeSelect = false;
            r.sesion = registro;
        } else {
            guardadaSinSesion = true;
        }
    }

    std::optional<UserConfig> copia = co_await p.getUserConfig();
    if (copia && cuentaSinSoltar) {
        copia->isLogin = false;
        copia->status.clear();
        copia->idFirebase = "";
    }
    if (copia) {
        if (!copia->rotacionAutomatica) copia->rotacionAutomatica = true;
        co_await p.saveUserConfiguration(*copia);
        // Nobody signed in: the session state gets the stored record as it now stands (in the
        // light theme, as every start), so that its saves update that one record instead of
        // adding a record of no id beside it at each theme switch.
        if (guardadaSinSesion) {
            r.sesion = *copia;
            r.sesion.themeSelect = false;
        }
        if (copia->isLogin.value_or(false)) {
            bool faltaba = !copia->fechaActualizacionAlimentos || !copia->fechaActualizacionRequerimientos;
            FechaHora inicio = FechaHora::utc(2000, 1, 1);
            if (!copia->fechaActualizacionAlimentos) copia->fechaActualizacionAlimentos = inicio;
            if (!copia->fechaActualizacionRequerimientos) copia->fechaActualizacionRequerimientos = inicio;
            if (faltaba) co_await p.saveUserConfiguration(*copia);
            auto alimentos = co_await pendientes(p.cargarAlimentosBase(*copia->fechaActualizacionAlimentos), p.limiteRed);
            r.alimentosPendientes = std::move(alimentos);
            auto requerimientos =
                co_await pendientes(p.cargarRequerimientos(*copia->fechaActualizacionRequerimientos), p.limiteRed);
            r.requerimientosPendientes = std::move(requerimientos);
        }
    }
    escribirEnConsola("Datos de la base de datos cargados:");
    r.primeraPantalla = guardadaSinSesion ? PantallaInicial::pantalla_inicarSesion : screensLogin(r.sesion.status);
    co_return r;
}

}  // namespace ralvenix
