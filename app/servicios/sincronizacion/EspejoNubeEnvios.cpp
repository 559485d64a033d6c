// The mirror's pushes and its tray: each write is put in the tray first (written ahead),
// then sent through its document's queue, and leaves the tray once the cloud took it; one
// the cloud cannot take yet waits there and is sent, in order, when it can be.
#include <algorithm>
#include <exception>
#include <functional>
#include <set>
#include <optional>
#include <variant>

#include "documentosNube/RutaNube.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/AvisoDeReemplazo.h"
#include "servicios/sincronizacion/AvisoEspejo.h"
#include "servicios/sincronizacion/EliminacionLocal.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/TiposEspejo.h"
#include "servicios/baseDeDatos/ValoresDeRecetaLocal.h"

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
    // never drops what another machine wrote since this one's base. A document that holds
    // a record this machine pushed earlier is where this push's record came from: nobody
    // else wrote since, whatever base the push names. (A merge it wrote is not: the record
    // saved here since may not hold the other machine's changes.)
    std::vector<Mapa> propios;
    if (auto it = escritosPropios_.find(e.ruta); it != escritosPropios_.end())
        for (const EscritoPropio& p : it->second)
            if (p.registro) propios.push_back(p.datos);
    auto almacen = almacen_;
    auto marcaDeFusion = nube_.documento(espejo::rutaMarcaDeFusion(e.ruta));
    auto establecer = [ref, marcaDeFusion, e, propios,
                       almacen](plugins::Transaccion& t) -> QCoro::Task<std::optional<espejo::SubidaFusionada>> {
        auto actual = co_await t.obtener(ref);
        if (actual.existe && marcadoEliminado(actual.datos)) co_return std::nullopt;
        espejo::SubidaFusionada subida;
        const bool propio = std::find(propios.begin(), propios.end(), actual.datos) != propios.end();
        // Two machines' recipes of a concentrate merged by line carry the merged mix's values,
        // computed from the feeds held here.
        espejo::ValoresDeReceta valoresDeReceta;
        if (actual.existe && !propio && espejo::tipoDeRuta(e.ruta) == TipoEspejo<ModeloAlimentoBase>::tipo)
            if (auto uids = espejo::alimentosDeRecetas({&e.datos, &actual.datos}); !uids.empty())
                valoresDeReceta = espejo::valoresDeRecetaCon(co_await almacen->alimentos(std::move(uids)));
        if (actual.existe)
            subida = espejo::fusionarSubida(e.ruta, e.datos, propio ? std::optional(actual.datos) : e.base, actual.datos,
                                            valoresDeReceta);
        else subida.datos = e.datos;
        t.establecer(ref, subida.datos);
        if (subida.cedieronOtros)
            if (const Valor* sello = subida.datos.buscar("fechaActualizacion"))
                t.establecer(marcaDeFusion, Mapa{{"fechaActualizacion", *sello}});
        co_return subida;
    };
    auto escrita = co_await nube_.ejecutarTransaccion(std::move(establecer));
    co_return escrita;
}

bool EspejoNube::pasajero(const plugins::ErrorNube& error) {
    namespace c = plugins::codigoNube;
    static const std::set<std::string, std::less<>> kPasajeros{
        c::kNoDisponible, c::kPlazoVencido, c::kInterno, c::kAbortado, c::kRecursoAgotado, c::kCancelado, c::kDesconocido};
    return kPasajeros.contains(error.codigo());
}

bool EspejoNube::esPropio(const std::string& ruta, const Mapa& datos) const {
    const auto it = escritosPropios_.find(ruta);
    return it != escritosPropios_.end() &&
           std::any_of(it->second.begin(), it->second.end(), [&](const EscritoPropio& p) { return p.datos == datos; });
}

void EspejoNube::anotarPropio(const std::string& ruta, const Mapa& datos, bool registro) {
    auto& propios = escritosPropios_[ruta];
    if (!propios.empty() && propios.back().datos == datos) return;
    if (propios.size() == kPropiosRecordados) propios.erase(propios.begin());
    propios.push_back({datos, registro});
}

QCoro::Task<EspejoNube::Resultado> EspejoNube::enviarEnOrden(std::string ruta) {
    auto yo = shared_from_this();
    co_await bandejaCargada();
    auto& enCurso = subidasEnCurso_[ruta];
    if (!enCurso) enCurso = std::make_shared<ColaEscrituras>();
    auto cola = enCurso;
    auto resultado = Resultado::escrito;
    std::exception_ptr fallo;
    try {
        co_await cola->ejecutar([&]() -> QCoro::Task<> { resultado = co_await enviarLoQueEspera(ruta); });
    } catch (...) {
        fallo = std::current_exception();
    }
    if (auto it = subidasEnCurso_.find(ruta); it != subidasEnCurso_.end() && it->second == cola && cola->vacia())
        subidasEnCurso_.erase(it);
    if (fallo) std::rethrow_exception(fallo);
    co_return resultado;
}

QCoro::Task<EspejoNube::Resultado> EspejoNube::enviarLoQueEspera(std::string ruta) {
    auto yo = shared_from_this();
    const EscrituraPendiente* espera = bandeja_.de(ruta);
    if (!espera) co_return Resultado::escrito;  // an earlier push of the document sent it
    if (!espera->fusionar && !espera->revivir && !espera->base) {
        // The version the first of the saves waiting started from: one held since the start,
        // or the one kept beside the record since an earlier run. Kept with the write, so a
        // push cut short merges against it at the next start too.
        if (const auto cuenta = cuentaDeRuta(ruta); cuenta && cuenta == cuenta_) {
            std::vector<std::string> ids;
            ids.emplace_back(espejo::idDeRuta(ruta));
            co_await traerVersiones(*cuenta, std::string(espejo::tipoDeRuta(ruta)), std::move(ids));
        }
        espera = bandeja_.de(ruta);
        if (!espera) co_return Resultado::escrito;
        if (!espera->base)
            if (std::optional<Mapa> base = baseDe(ruta, espera->datos, espera->versionInicial))
                bandeja_.cambiarBase(ruta, std::move(*base));
        espera = bandeja_.de(ruta);
    }
    const EscrituraPendiente e = *espera;
    std::optional<plugins::ErrorNube> fallo;
    std::optional<espejo::SubidaFusionada> escrita;
    try {
        escrita = co_await enviar(e);
    } catch (const plugins::ErrorNube& error) {
        fallo = error;
    }
    if (fallo) {
        // It waits while trying again may mend it: a cloud out of reach or slow to answer, a
        // session to renew, and a refusal once its account is no longer the signed-in one
        // (the refusal speaks of the other account's rights; the write goes out when its own
        // account is back).
        const auto cuenta = co_await cuentaQueEnvia();
        const bool deSuCuenta = cuenta && e.ruta.starts_with(prefijoDeCuenta(*cuenta));
        if (fallo->codigo() == plugins::codigoNube::kNoDisponible ||
            fallo->codigo() == plugins::codigoNube::kNoAutenticado || !deSuCuenta) {
            envioInalcanzable_ = inalcanzable(*fallo);
            if (fallo->codigo() == plugins::codigoNube::kNoDisponible && deSuCuenta) marcarSinConexion(true);
            programarReintento();
            co_return Resultado::pendiente;
        }
        // A failure of this document's write (a conflict, a deadline, the server's own
        // trouble): it waits, and the documents after it go meanwhile.
        if (pasajero(*fallo)) {
            programarReintento();
            co_return Resultado::aplazado;
        }
        // Refused for good (rights, a bad value): waiting would block the others, so it is
        // kept aside with the error instead.
        avisar("escritura rechazada " + e.ruta, *fallo);
        bandeja_.apartarRechazada(e, fallo->codigo(), fallo->what());
        bandeja_.quitar(e);
        anunciarApartadas();
        if (!bandeja_.espera(ruta)) reintentarAplazados(espejo::tipoDeRuta(ruta));
        throw *fallo;
    }
    envioInalcanzable_ = false;
    if (cuenta_ && ruta.starts_with(prefijoDeCuenta(*cuenta_))) marcarSinConexion(false);
    escritasDesdeElInicio_.insert(ruta);
    bandeja_.quitar(e);
    // A write of the document taken by the cloud holds what an earlier refused one changed.
    if (rutasApartadas_.contains(ruta) && bandeja_.descartarApartada(ruta)) anunciarApartadas();
    if (!escrita) {
        if (!bandeja_.espera(ruta)) reintentarAplazados(espejo::tipoDeRuta(ruta));
        co_return Resultado::eliminadoEnNube;
    }
    // A later save joined the write while it went: it started from the record just sent.
    if (const EscrituraPendiente* despues = bandeja_.de(ruta); despues && !despues->fusionar && !e.fusionar)
        bandeja_.cambiarBase(ruta, e.datos);
    if (!e.fusionar) {
        anotarPropio(ruta, e.datos, true);
        if (escrita->fusionada) anotarPropio(ruta, escrita->datos, false);
    }
    co_await asentar(e, std::move(*escrita));
    // What the listener put off while the write waited (another machine's version arriving
    // meanwhile) is applied now, over what the write left here.
    if (!bandeja_.espera(ruta)) reintentarAplazados(espejo::tipoDeRuta(ruta));
    // The cloud answers again: what waited for it goes now rather than at its next retry.
    if (reintentando_ && !enviando_) iniciarSinEsperar(enviarPendientes());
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
        co_await bandejaCargada();
        const auto cuenta = co_await cuentaQueEnvia();
        if (cuenta) {
            prefijo = prefijoDeCuenta(*cuenta);
            std::vector<std::string> rutas;
            for (const EscrituraPendiente& p : bandeja_.pendientes())
                if (p.ruta.starts_with(prefijo)) rutas.push_back(p.ruta);
            for (const std::string& ruta : rutas) {
                Resultado resultado = Resultado::escrito;
                try {
                    resultado = co_await enviarEnOrden(ruta);
                } catch (const plugins::ErrorNube&) {
                    continue;  // set aside and told: the next one goes
                }
                // Out of reach: the others would fail alike. One document that keeps failing
                // on its own holds none of the others.
                if (resultado == Resultado::pendiente) break;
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

// A write that keeps failing on its own waits longer each time, up to the maximum; while
// the cloud cannot be reached at all, up to the short wait, so that what waited goes soon
// after the cloud is back.
QCoro::Task<> EspejoNube::reintentarConEspera() {
    auto yo = shared_from_this();
    auto retraso = opciones_.retrasoInicial;
    while (true) {
        const auto cuenta = co_await cuentaQueEnvia();
        if (!cuenta || bandeja_.cuantas(prefijoDeCuenta(*cuenta)) == 0) break;
        co_await esperar(retraso);
        const std::size_t antes = bandeja_.cuantas();
        co_await enviarPendientes();
        if (bandeja_.cuantas() >= antes) retraso = siguienteRetraso(retraso, envioInalcanzable_);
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
std::optional<EscrituraPendiente> EspejoNube::escrituraDe(const R& registro, OrigenSubida origen,
                                                         const std::string& cuenta,
                                                         std::optional<FechaHora> versionInicial) {
    const std::string uid = uidDe(registro);
    if (!plugins::rutaNube::idValido(uid) || !plugins::rutaNube::idValido(cuenta)) return std::nullopt;
    auto datos = contenido(registro);
    if (!datos) return std::nullopt;
    EscrituraPendiente e;
    e.ruta = coleccion(cuenta, TipoEspejo<R>::tipo) + "/" + uid;
    e.datos = std::move(*datos);
    e.revivir = origen == OrigenSubida::restauracion;
    e.sello = registro.fechaActualizacion;
    e.versionInicial = versionInicial;
    return e;
}

EscrituraPendiente EspejoNube::marcaDeEliminado(const std::string& ruta, std::string nombre) {
    // Built key by key: GCC 12 frees an initializer list's array across a suspension.
    EscrituraPendiente e;
    e.ruta = ruta;
    e.nombre = std::move(nombre);
    e.fusionar = true;
    e.datos.poner("eliminado", true);
    e.datos.poner("fechaActualizacion", espejo::marcaNube(FechaHora::ahoraUtc()));
    return e;
}

void EspejoNube::porCambiar(const std::string& cuenta, const std::vector<CambioPorHacer>& cambios) {
    if (!plugins::rutaNube::idValido(cuenta)) return;
    for (const CambioPorHacer& c : cambios) {
        if (!plugins::rutaNube::idValido(c.tipo) || !plugins::rutaNube::idValido(c.uid)) continue;
        CambioPrevisto previsto;
        previsto.ruta = coleccion(cuenta, c.tipo) + "/" + c.uid;
        previsto.eliminar = c.eliminar;
        previsto.restauracion = c.origen == OrigenSubida::restauracion;
        previsto.versionInicial = c.versionInicial;
        // A mark holds nothing of its record: the name it is told by goes with it.
        if (c.eliminar && c.registro)
            previsto.nombre = std::visit(
                [&](const auto& r) { return espejo::nombreDeRegistro(c.tipo, contenido(r).value_or(Mapa{})); },
                *c.registro);
        bandeja_.prever(std::move(previsto));
    }
}

QCoro::Task<> EspejoNube::resolverPrevistos(Pasada pasada) {
    auto yo = shared_from_this();
    for (CambioPrevisto cambio : bandeja_.previstos(prefijoDeCuenta(pasada.cuenta))) {
        if (!sigue(pasada)) co_return;
        const std::string_view tipo = espejo::tipoDeRuta(cambio.ruta);
        std::function<QCoro::Task<>()> resolver;
        TiposEspejados::paraCada([&](auto clase) {
            using R = typename decltype(clase)::Tipo;
            if (TipoEspejo<R>::tipo == tipo)
                resolver = [this, pasada, cambio] { return resolverPrevisto<R>(pasada, cambio); };
        });
        if (!resolver) {
            bandeja_.olvidarPrevisto(cambio.ruta);
            continue;
        }
        try {
            co_await resolver();
        } catch (const std::exception& error) {
            // It stays foreseen: the next start checks it again.
            espejo::avisar("no se comprobó un cambio previsto de " + cambio.ruta, error);
        }
    }
}

template <class R>
QCoro::Task<> EspejoNube::resolverPrevisto(Pasada pasada, CambioPrevisto cambio) {
    auto almacen = almacen_;
    std::vector<std::string> ids;
    ids.emplace_back(espejo::idDeRuta(cambio.ruta));
    const std::vector<R> locales = co_await almacen->listar(Clase<R>{}, std::move(ids));
    if (!sigue(pasada)) co_return;
    // Re-checked: a push of this run may have settled it while the store was read.
    const std::vector<CambioPrevisto> siguen = bandeja_.previstos(cambio.ruta);
    if (std::find(siguen.begin(), siguen.end(), cambio) == siguen.end()) co_return;
    const R* local = locales.empty() ? nullptr : &locales.front();
    bool borrado = !local;
    if constexpr (std::is_same_v<R, ModeloAlimentoBase>) borrado = borrado || local->eliminado;
    if (cambio.eliminar && borrado) {
        bandeja_.poner(marcaDeEliminado(cambio.ruta, cambio.nombre));
        co_return;
    }
    if (!cambio.eliminar && local) {
        const OrigenSubida origen = cambio.restauracion ? OrigenSubida::restauracion : OrigenSubida::edicion;
        if (auto e = escrituraDe(*local, origen, pasada.cuenta, cambio.versionInicial)) {
            bandeja_.poner(std::move(*e));
            co_return;
        }
    }
    // The store does not hold the change (the program ended before its commit): nothing is owed.
    bandeja_.olvidarPrevisto(cambio.ruta);
}

template <class R>
QCoro::Task<> EspejoNube::subirRegistro(R registro, OrigenSubida origen, std::string cuenta,
                                        std::optional<FechaHora> versionInicial) {
    auto yo = shared_from_this();
    // Decided at once: a stop or another start after this only changes what the cloud
    // takes (escribir), never which area the record goes to. The change foreseen for it
    // then waits for its account's next start.
    if (cuenta_ != cuenta) co_return;
    const std::string uid = uidDe(registro);
    std::optional<EscrituraPendiente> e = escrituraDe(registro, origen, cuenta, versionInicial);
    if (!e) {
        if (plugins::rutaNube::idValido(uid) && plugins::rutaNube::idValido(cuenta))
            bandeja_.olvidarPrevisto(coleccion(cuenta, TipoEspejo<R>::tipo) + "/" + uid);
        co_return;
    }
    const std::string ruta = e->ruta;
    // Written ahead: from here the push survives the program's end, and a save made while
    // an earlier one of the document waits joins it.
    bandeja_.poner(std::move(*e));
    const Resultado resultado = co_await enviarEnOrden(ruta);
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
    try {
        co_await subirRegistro(std::move(registro), OrigenSubida::edicion, std::move(cuenta), std::nullopt);
    } catch (const plugins::ErrorNube&) {
        // This record's write was refused for good: it is set aside and told, and the
        // reconciliation goes on with the others rather than ending the start.
    }
}

QCoro::Task<> EspejoNube::subirA(std::string cuenta, RegistroEspejado registro) {
    return std::visit([&](auto& r) { return subirSiSigue(std::move(cuenta), std::move(r)); }, registro);
}

void EspejoNube::descartarPendientesDe(const std::string& cuenta) {
    if (cuenta.empty()) return;
    // The account's entries leave the file in the same step as its records: the file is
    // rewritten without them, so a read still under way is waited for here (it has run
    // since the mirror was made; an account's deletion comes long after).
    if (!bandeja_.cargada() && lecturaBandeja_.isValid()) {
        lecturaBandeja_.waitForFinished();
        bandeja_.cargar(lecturaBandeja_.result());
        lecturaBandeja_ = {};
    }
    bandeja_.descartar(prefijoDeCuenta(cuenta));
    anunciarApartadas();
}

QCoro::Task<> EspejoNube::subirEliminacion(std::string cuenta, std::string tipo, std::string uid) {
    return marcarEliminado(std::move(cuenta), std::move(tipo), std::move(uid), std::nullopt);
}

QCoro::Task<> EspejoNube::marcarEliminado(std::string cuenta, std::string tipo, std::string uid,
                                          std::optional<std::string> nombre) {
    auto yo = shared_from_this();
    // The account becomes a path segment: one that is not a plain id reaches no path.
    for (const std::string* id : {&cuenta, &tipo, &uid})
        if (!plugins::rutaNube::idValido(*id)) co_return;
    const std::string ruta = coleccion(cuenta, tipo) + "/" + uid;
    // The store's deletion named its record when it was foreseen.
    if (!nombre)
        for (const CambioPrevisto& c : bandeja_.previstos(ruta))
            if (c.ruta == ruta) nombre = c.nombre;
    bandeja_.poner(marcaDeEliminado(ruta, nombre.value_or("")));
    // Sent now while the mirror works for its account; otherwise by that account's next
    // start (iniciar).
    if (cuenta_ == cuenta) co_await enviarEnOrden(ruta);
}

}  // namespace ralvenix
