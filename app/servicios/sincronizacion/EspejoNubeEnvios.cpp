// The mirror's pushes and its tray: each write goes at once, or waits in the tray for the
// cloud and is sent, in order, when it can be.
#include <algorithm>
#include <exception>
#include <optional>
#include <variant>

#include "documentosNube/RutaNube.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/AvisoEspejo.h"
#include "servicios/sincronizacion/EliminacionLocal.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {
namespace {

using espejo::avisar;
using espejo::contenido;
using espejo::marcadoEliminado;
using espejo::TipoEspejo;
using espejo::uidDe;

}  // namespace

QCoro::Task<std::optional<espejo::SubidaFusionada>> EspejoNube::enviar(const EscrituraPendiente& e) {
    auto ref = nube_.documento(e.ruta);
    if (e.fusionar || e.revivir) {
        if (e.fusionar) co_await ref.fusionar(e.datos);
        else co_await ref.establecer(e.datos);
        espejo::SubidaFusionada enviada;
        enviada.datos = e.datos;
        co_return enviada;
    }
    // An edit's whole set never turns a document marked deleted back into a live one, and
    // never drops what another machine wrote since this one's base.
    auto establecer = [ref, e](plugins::Transaccion& t) -> QCoro::Task<std::optional<espejo::SubidaFusionada>> {
        auto actual = co_await t.obtener(ref);
        if (actual.existe && marcadoEliminado(actual.datos)) co_return std::nullopt;
        espejo::SubidaFusionada subida;
        if (actual.existe) subida = espejo::fusionarSubida(e.ruta, e.datos, e.base, actual.datos);
        else subida.datos = e.datos;
        t.establecer(ref, subida.datos);
        co_return subida;
    };
    auto escrita = co_await nube_.ejecutarTransaccion(std::move(establecer));
    co_return escrita;
}

QCoro::Task<EspejoNube::Resultado> EspejoNube::escribir(EscrituraPendiente e) {
    auto yo = shared_from_this();
    std::optional<plugins::ErrorNube> fallo;
    std::optional<espejo::SubidaFusionada> escrita;
    try {
        escrita = co_await enviar(e);
        if (!escrita) co_return Resultado::eliminadoEnNube;
    } catch (const plugins::ErrorNube& error) {
        fallo = error;
    }
    if (fallo) {
        // Without the cloud the write waits. So does one refused once its account is no
        // longer the signed-in one: the refusal speaks of the other account's rights, and
        // the write goes out when its own account is back.
        if (fallo->codigo() != plugins::codigoNube::kNoDisponible) {
            const auto cuenta = co_await cuentaQueEnvia();
            if (cuenta && e.ruta.starts_with(prefijoDeCuenta(*cuenta))) throw *fallo;
        }
        bandeja_.poner(std::move(e));
        programarReintento();
        co_return Resultado::pendiente;
    }
    co_await asentar(std::move(e), std::move(*escrita));
    if (!bandeja_.vacia() && !enviando_) iniciarSinEsperar(enviarPendientes());
    co_return Resultado::escrito;
}

std::string EspejoNube::prefijoDeCuenta(const std::string& uidUsuario) { return "user/" + uidUsuario + "/"; }

std::optional<std::string> EspejoNube::cuentaDeRuta(std::string_view ruta) {
    constexpr std::string_view kAreas = "user/";
    if (!ruta.starts_with(kAreas)) return std::nullopt;
    ruta.remove_prefix(kAreas.size());
    const auto fin = ruta.find('/');
    if (fin == 0 || fin == std::string_view::npos) return std::nullopt;
    return std::string(ruta.substr(0, fin));
}

// The account whose waiting writes may go: the one the mirror was started for, or (before
// any start) the signed-in one. Another account's writes wait for their own account.
QCoro::Task<std::optional<std::string>> EspejoNube::cuentaQueEnvia() {
    std::optional<std::string> cuenta = cuenta_;
    if (!cuenta) cuenta = co_await uidUsuario();
    co_return cuenta;
}

QCoro::Task<> EspejoNube::enviarPendientes() {
    auto yo = shared_from_this();
    if (enviando_) co_return;
    enviando_ = true;
    std::string prefijo;
    try {
        const auto cuenta = co_await cuentaQueEnvia();
        if (cuenta) {
            prefijo = prefijoDeCuenta(*cuenta);
            while (const EscrituraPendiente* primera = bandeja_.primera(prefijo)) {
                EscrituraPendiente e = *primera;
                bool sinRed = false;
                std::optional<plugins::ErrorNube> rechazo;
                std::optional<espejo::SubidaFusionada> escrita;
                try {
                    escrita = co_await enviar(e);
                } catch (const plugins::ErrorNube& error) {
                    sinRed = error.codigo() == plugins::codigoNube::kNoDisponible;
                    if (!sinRed) rechazo = error;
                }
                if (sinRed) break;
                // Another account signed in meanwhile: a refusal may be that account's
                // rights, not this write's; the write waits for its own account.
                const auto cuentaAhora = co_await cuentaQueEnvia();
                if (cuentaAhora != cuenta) break;
                if (rechazo) {
                    // Refused for good (rights, a bad value): waiting would block the
                    // others, so it is kept aside with the error instead.
                    avisar("escritura pendiente rechazada " + e.ruta, *rechazo);
                    bandeja_.apartar(e, rechazo->what());
                }
                bandeja_.quitar(e);
                if (escrita) co_await asentar(e, std::move(*escrita));
            }
        }
    } catch (...) {
        enviando_ = false;
        throw;
    }
    enviando_ = false;
    if (!prefijo.empty() && bandeja_.cuantas(prefijo) > 0) programarReintento();
}

QCoro::Task<> EspejoNube::esperar(std::chrono::milliseconds retraso) {
    if (opciones_.esperar) {
        auto espera = opciones_.esperar;
        co_await espera(retraso);
    } else {
        co_await esperarDurante(retraso);
    }
}

void EspejoNube::programarReintento() {
    if (reintentando_) return;
    reintentando_ = true;
    iniciarSinEsperar(reintentarConEspera());
}

QCoro::Task<> EspejoNube::reintentarConEspera() {
    auto yo = shared_from_this();
    auto retraso = opciones_.retrasoInicial;
    while (true) {
        const auto cuenta = co_await cuentaQueEnvia();
        if (!cuenta || bandeja_.cuantas(prefijoDeCuenta(*cuenta)) == 0) break;
        co_await esperar(retraso);
        const std::size_t antes = bandeja_.cuantas();
        co_await enviarPendientes();
        if (bandeja_.cuantas() >= antes) retraso = siguienteRetraso(retraso);
    }
    reintentando_ = false;
}

// ---- pushes ------------------------------------------------------------------------------

// The record was deleted on another machine before this one's edit reached the cloud: it
// goes here too, and the screens hear it as they hear a delete the listeners bring, so an
// open list drops it and a screen open on it closes. Nothing after a stop: the store may
// hold another account's records by then, and the next start's reconciliation removes it.
template <class R>
QCoro::Task<> EspejoNube::quitarLocal(std::string uid) {
    auto almacen = almacen_;
    const std::uint64_t generacion = generacion_;
    std::vector<std::string> uids;
    uids.push_back(uid);
    const std::vector<R> locales = co_await almacen->listar(Clase<R>{}, std::move(uids));
    if (generacion != generacion_ || locales.empty()) co_return;
    LoteLocal lote;
    Mapa marca;
    marca.poner("fechaActualizacion", espejo::marcaNube(FechaHora::ahoraUtc()));
    if (!espejo::eliminarAqui(lote.de<R>(), &locales.front(), uid, marca)) co_return;
    co_await almacen->escribir(std::move(lote));
    if (generacion != generacion_) co_return;
    CambiosDeRegistros::Cambio cambio;
    cambio.tipo = TipoEspejo<R>::tipo;
    cambio.eliminados.push_back(std::move(uid));
    cambios().anunciar(cambio);
}

template <class R>
QCoro::Task<> EspejoNube::subirRegistro(R registro, OrigenSubida origen, std::string cuenta,
                                        std::optional<FechaHora> versionInicial) {
    auto yo = shared_from_this();
    // Decided at once: a stop or another start after this only changes what the cloud
    // takes (escribir), never which area the record goes to.
    if (cuenta_ != cuenta) co_return;
    const std::string uid = uidDe(registro);
    if (!plugins::rutaNube::idValido(uid)) co_return;
    auto datos = contenido(registro);
    if (!datos) co_return;
    EscrituraPendiente e;
    e.ruta = coleccion(cuenta, TipoEspejo<R>::tipo) + "/" + uid;
    e.datos = std::move(*datos);
    e.revivir = origen == OrigenSubida::restauracion;
    e.sello = registro.fechaActualizacion;
    const std::string ruta = e.ruta;
    // After the pushes of this document asked for before it: the version this save started
    // from may be the one the push before it is writing.
    auto& enCurso = subidasEnCurso_[ruta];
    if (!enCurso) enCurso = std::make_shared<ColaEscrituras>();
    auto cola = enCurso;
    auto resultado = Resultado::pendiente;
    std::exception_ptr fallo;
    try {
        co_await cola->ejecutar([&]() -> QCoro::Task<> {
            // A write of the document still waits for the cloud: the cloud never had the
            // versions saved since its base, so this one merges from there too.
            if (const EscrituraPendiente* esperando = bandeja_.de(ruta)) {
                e.base = esperando->base;
            } else {
                // The version kept beside the record since an earlier run, when none is held yet.
                std::vector<std::string> ids;
                ids.push_back(uid);
                co_await traerVersiones(cuenta, std::string(TipoEspejo<R>::tipo), std::move(ids));
                e.base = baseDe(ruta, e.datos, versionInicial);
            }
            resultado = co_await escribir(std::move(e));
        });
    } catch (...) {
        fallo = std::current_exception();
    }
    if (auto it = subidasEnCurso_.find(ruta); it != subidasEnCurso_.end() && it->second == cola && cola->vacia())
        subidasEnCurso_.erase(it);
    if (fallo) std::rethrow_exception(fallo);
    if (resultado == Resultado::eliminadoEnNube) co_await quitarLocal<R>(uid);
}

QCoro::Task<> EspejoNube::subir(std::string cuenta, RegistroEspejado registro, OrigenSubida origen,
                                std::optional<FechaHora> versionInicial) {
    return std::visit(
        [&](auto& r) { return subirRegistro(std::move(r), origen, std::move(cuenta), versionInicial); }, registro);
}

template <class R>
QCoro::Task<> EspejoNube::subirSiSigue(std::string cuenta, R registro) {
    auto yo = shared_from_this();
    auto almacen = almacen_;
    std::vector<std::string> uids;
    uids.push_back(uidDe(registro));
    const std::vector<R> guardados = co_await almacen->listar(Clase<R>{}, std::move(uids));
    const bool sigueIgual = std::any_of(guardados.begin(), guardados.end(), [&](const R& g) {
        return g.id == registro.id && g.fechaActualizacion.mismoInstante(registro.fechaActualizacion);
    });
    if (!sigueIgual) co_return;
    co_await subirRegistro(std::move(registro), OrigenSubida::edicion, std::move(cuenta), std::nullopt);
}

QCoro::Task<> EspejoNube::subirA(std::string cuenta, RegistroEspejado registro) {
    return std::visit([&](auto& r) { return subirSiSigue(std::move(cuenta), std::move(r)); }, registro);
}

void EspejoNube::descartarPendientesDe(const std::string& cuenta) {
    if (!cuenta.empty()) bandeja_.descartar(prefijoDeCuenta(cuenta));
}

QCoro::Task<> EspejoNube::subirEliminacion(std::string cuenta, std::string tipo, std::string uid) {
    auto yo = shared_from_this();
    // The account becomes a path segment: one that is not a plain id reaches no path.
    for (const std::string* id : {&cuenta, &tipo, &uid})
        if (!plugins::rutaNube::idValido(*id)) co_return;
    // Built key by key: GCC 12 frees an initializer list's array across a suspension.
    EscrituraPendiente e;
    e.ruta = coleccion(cuenta, tipo) + "/" + uid;
    e.fusionar = true;
    e.datos.poner("eliminado", true);
    e.datos.poner("fechaActualizacion", espejo::marcaNube(FechaHora::ahoraUtc()));
    if (cuenta_ != cuenta) {
        bandeja_.poner(std::move(e));  // sent by its account's next start (iniciar)
        co_return;
    }
    co_await escribir(std::move(e));
}

}  // namespace ralvenix
