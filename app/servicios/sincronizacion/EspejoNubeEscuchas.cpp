// The mirror's live listeners: the changes heard on each per-user collection applied to
// the local records, one batch at a time; a failed listener listened to again.
#include <set>
#include <type_traits>
#include <unordered_map>

#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/AvisoDeReemplazo.h"
#include "servicios/sincronizacion/AvisoEspejo.h"
#include "servicios/sincronizacion/EliminacionLocal.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/FusionDeSubida.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {
namespace {

using plugins::InstantaneaDocumento;
using espejo::avisar;
using espejo::buscado;
using espejo::desdeDocumento;
using espejo::ProductoresPorUid;
using espejo::uidProductorDe;
using espejo::marcadoEliminado;
using espejo::porUid;
using espejo::TipoEspejo;

}  // namespace

void EspejoNube::escucharTodo(const std::string& usuario) {
    TiposEspejados::paraCada([&](auto clase) {
        using R = typename decltype(clase)::Tipo;
        escuchar<R>(usuario, kPosicionEspejada<R>);
    });
}

template <class R>
void EspejoNube::escuchar(std::string usuario, std::size_t indice) {
    if (suscripciones_.size() <= indice) suscripciones_.resize(indice + 1);
    if (!suscripciones_[indice]) {
        suscripciones_[indice] = std::make_unique<Escucha>();
        suscripciones_[indice]->retraso = opciones_.retrasoInicial;
    }
    // A listener started again takes its first event whole, as a new one does.
    suscripciones_[indice]->porAplicar.olvidar();
    std::weak_ptr<EspejoNube> debil = weak_from_this();
    const std::uint64_t generacion = generacion_;
    auto alCambiar = [debil, indice](const plugins::InstantaneaConsulta& i) {
        if (auto yo = debil.lock()) yo->recibir<R>(indice, i.cambios);
    };
    auto alFallar = [debil, usuario, indice, generacion](const plugins::ErrorNube& e) {
        avisar("escucha interrumpida", e);
        if (auto yo = debil.lock()) iniciarSinEsperar(yo->reescuchar<R>(usuario, indice, generacion, inalcanzable(e)));
    };
    suscripciones_[indice]->suscripcion =
        nube_.coleccion(coleccion(usuario, TipoEspejo<R>::tipo)).escucharCambios(std::move(alCambiar), std::move(alFallar));
}

// A listener that keeps failing waits longer each time, up to the maximum (while the cloud
// cannot be reached, up to the short one, however long the wait had grown before); one that
// has delivered again starts from the first delay at its next failure.
template <class R>
QCoro::Task<> EspejoNube::reescuchar(std::string usuario, std::size_t indice, std::uint64_t generacion,
                                     bool inalcanzable) {
    auto yo = shared_from_this();
    if (generacion != generacion_ || indice >= suscripciones_.size() || !suscripciones_[indice]) co_return;
    if (inalcanzable) marcarSinConexion(true);
    const auto retraso = std::min(suscripciones_[indice]->retraso, topeDeRetraso(inalcanzable));
    suscripciones_[indice]->retraso = siguienteRetraso(retraso, inalcanzable);
    co_await esperar(retraso);
    if (generacion != generacion_) co_return;  // stopped (or started again) meanwhile
    escuchar<R>(usuario, indice);
}

template <class R>
void EspejoNube::recibir(std::size_t indice, const std::vector<plugins::CambioDocumento>& cambios) {
    if (indice >= suscripciones_.size() || !suscripciones_[indice]) return;
    Escucha& e = *suscripciones_[indice];
    e.retraso = opciones_.retrasoInicial;
    marcarSinConexion(false);
    e.porAplicar.recibir(cambios);
    if (!e.aplicando && !e.porAplicar.vacio()) iniciarSinEsperar(aplicarEnOrden<R>(indice, generacion_));
}

// One batch of a collection at a time, each with the latest versions heard: an older
// version never lands after a newer one.
template <class R>
QCoro::Task<> EspejoNube::aplicarEnOrden(std::size_t indice, std::uint64_t generacion) {
    auto yo = shared_from_this();
    auto escucha = [&]() -> Escucha* {
        return generacion == generacion_ && indice < suscripciones_.size() ? suscripciones_[indice].get() : nullptr;
    };
    if (Escucha* e = escucha()) e->aplicando = true;
    while (Escucha* e = escucha()) {
        if (e->porAplicar.vacio()) {
            e->aplicando = false;
            break;
        }
        std::vector<InstantaneaDocumento> documentos = e->porAplicar.tomar();
        std::set<std::string> aplazados;
        bool fallo = false;
        try {
            aplazados = co_await aplicar<R>(documentos, generacion);
        } catch (const std::exception& error) {
            avisar("no se aplicaron los cambios de " + std::string(TipoEspejo<R>::tipo), error);
            fallo = true;
        }
        // What was not applied is tried again with the next event.
        if (Escucha* despues = escucha()) {
            std::erase_if(documentos, [&](const InstantaneaDocumento& d) { return !fallo && !aplazados.contains(d.id); });
            despues->porAplicar.aplazar(std::move(documentos));
        }
        if constexpr (std::is_same_v<R, Productor>) reintentarRegistrosSinProductor(generacion);
    }
}

void EspejoNube::reintentarRegistrosSinProductor(std::uint64_t generacion) {
    if (generacion != generacion_) return;
    TiposEspejados::paraCada([&](auto clase) {
        using R = typename decltype(clase)::Tipo;
        if constexpr (espejo::RegistroCampo<R>) reintentarAplazados(TipoEspejo<R>::tipo);
    });
}

void EspejoNube::reintentarAplazados(std::string_view tipo) {
    TiposEspejados::paraCada([&](auto clase) {
        using R = typename decltype(clase)::Tipo;
        constexpr std::size_t indice = kPosicionEspejada<R>;
        if (TipoEspejo<R>::tipo != tipo || indice >= suscripciones_.size() || !suscripciones_[indice]) return;
        Escucha& e = *suscripciones_[indice];
        if (e.porAplicar.reintentarAplazados() && !e.aplicando) iniciarSinEsperar(aplicarEnOrden<R>(indice, generacion_));
    });
}

template <class R>
QCoro::Task<std::set<std::string>> EspejoNube::aplicar(const std::vector<InstantaneaDocumento>& documentos,
                                                       std::uint64_t generacion) {
    auto almacen = almacen_;
    // The local records of these documents, and the farm records' producers, each in one read.
    std::vector<std::string> ids, idsProductores;
    for (const auto& d : documentos) {
        ids.push_back(d.id);
        if constexpr (espejo::RegistroCampo<R>) idsProductores.push_back(uidProductorDe(d));
    }
    const std::vector<R> locales = co_await almacen->listar(Clase<R>{}, ids);
    std::set<std::string> aplazados;  // not to be stored yet: a later event may store them
    // A stop (logout) since the reads: nothing of the signed-out account is read or written.
    if (generacion != generacion_ || !cuenta_) co_return aplazados;
    co_await traerVersiones(*cuenta_, std::string(TipoEspejo<R>::tipo), std::move(ids));
    if (generacion != generacion_) co_return aplazados;
    std::vector<Productor> productores;
    if constexpr (espejo::RegistroCampo<R>)
        productores = co_await almacen->listar(Clase<Productor>{}, std::move(idsProductores));
    const auto localPorUid = porUid(locales);
    const ProductoresPorUid productorPorUid = porUid(productores);
    LoteLocal lote;
    auto& cambios = lote.de<R>();
    CambiosDeRegistros::Cambio anuncio{std::string(TipoEspejo<R>::tipo), {}, {}};
    std::vector<CambiosDeRegistros::Reemplazo> reemplazos;
    for (const auto& d : documentos) {
        const R* local = buscado(localPorUid, d.id);
        if (marcadoEliminado(d.datos)) {
            versiones_.erase(d.ruta);
            subidasPropias_.erase(d.ruta);
            lote.versionesQuitadas.push_back(VersionEnNube::claveDe(TipoEspejo<R>::tipo, d.id));
            if (espejo::eliminarAqui(cambios, local, d.id, d.datos)) anuncio.eliminados.push_back(d.id);
            continue;
        }
        // An edit of this record still waits for the cloud: when it goes it merges what
        // arrived here, and stores the merge; storing this now would drop the edit. It is
        // looked at again with the next event (the echo of that push).
        if (bandeja_.espera(d.ruta)) {
            aplazados.insert(d.id);
            continue;
        }
        // One malformed document is left out; the rest of the collection still arrives.
        try {
            auto nuevo = desdeDocumento(Clase<R>{}, d, productorPorUid);
            if (!nuevo) {
                aplazados.insert(d.id);
                continue;
            }
            if (local && !(local->fechaActualizacion < nuevo->fechaActualizacion)) {
                // In step with the cloud, or first heard: the copy here started from it.
                if (local->fechaActualizacion.mismoInstante(nuevo->fechaActualizacion) || !versiones_.contains(d.ruta))
                    recordarEn(lote, d.ruta, nuevo->fechaActualizacion, d.datos);
                continue;
            }
            recordarEn(lote, d.ruta, nuevo->fechaActualizacion, d.datos);
            // Another machine's version after this machine's own push: what of the push it
            // replaced gave way to that machine's later save, when that save did not start
            // from the push (a merge that kept its own values); a save made over the push
            // changed it on purpose. This machine's own earlier versions (the echo of an
            // earlier push arriving after a later one) gave nothing way.
            if (auto propia = subidasPropias_.find(d.ruta); propia != subidasPropias_.end() &&
                                                            !(d.datos == propia->second.enviado) &&
                                                            !esPropio(d.ruta, d.datos)) {
                const std::vector<espejo::Conflicto> cedidos =
                    espejo::camposCedidos(propia->second.base, propia->second.enviado, d.datos);
                subidasPropias_.erase(propia);
                const Valor* sello = d.datos.buscar("fechaActualizacion");
                if (!cedidos.empty() && sello && co_await esFusionQueCedioLoPropio(d.ruta, *sello))
                    reemplazos.push_back(espejo::reemplazoPorConflictos(TipoEspejo<R>::tipo, d.id, d.datos, cedidos));
                if (generacion != generacion_) co_return aplazados;
            }
            // Only over the local record as read here: a save that lands before this write
            // is newer than what arrived (this machine's own push coming back, or a version
            // that save's push merges with).
            if (local)
                cambios.guardarSiSigue(std::move(*nuevo), *local);
            else
                cambios.guardar.push_back(std::move(*nuevo));
            anuncio.guardados.push_back(d.id);
        } catch (const std::exception& e) {
            avisar("documento ilegible " + d.ruta, e);
        }
    }
    if (generacion != generacion_ || lote.empty()) co_return aplazados;
    co_await almacen->escribir(std::move(lote));
    if (generacion != generacion_) co_return aplazados;
    if (!anuncio.guardados.empty() || !anuncio.eliminados.empty()) this->cambios().anunciar(anuncio);
    for (const auto& r : reemplazos) this->cambios().anunciar(r);
    co_return aplazados;
}

}  // namespace ralvenix
