// What a push leaves behind once the cloud took it: the base of the record's next push,
// and, when the push merged another machine's changes in, the merged record stored here
// and the fields that gave way told to the user.
#include <algorithm>
#include <functional>

#include "servicios/sincronizacion/AvisoDeReemplazo.h"
#include "servicios/sincronizacion/AvisoEspejo.h"
#include "servicios/baseDeDatos/FusionTresVias.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {

std::optional<Mapa> EspejoNube::baseDe(const std::string& ruta, const Mapa& datos,
                                       const std::optional<FechaHora>& versionInicial) const {
    auto it = versiones_.find(ruta);
    if (it == versiones_.end()) return std::nullopt;
    const Mapa* origen = it->second.baseDe(datos, versionInicial);
    if (!origen) return std::nullopt;
    return *origen;
}

bool EspejoNube::recordar(const std::string& ruta, const FechaHora& sello, const Mapa& datos) {
    return versiones_[ruta].recordar(sello, datos);
}

void EspejoNube::recordarEn(LoteLocal& lote, const std::string& ruta, const FechaHora& sello, const Mapa& datos) {
    if (!recordar(ruta, sello, datos)) return;
    const std::string clave = VersionEnNube::claveDe(espejo::tipoDeRuta(ruta), espejo::idDeRuta(ruta));
    std::erase_if(lote.versiones, [&](const VersionEnNube& v) { return v.uid == clave; });
    VersionEnNube version;
    version.uid = clave;
    version.tipo = std::string(espejo::tipoDeRuta(ruta));
    version.sello = sello;
    version.datos = datos;
    lote.versiones.push_back(std::move(version));
}

QCoro::Task<> EspejoNube::traerVersiones(std::string cuenta, std::string tipo,
                                         std::optional<std::vector<std::string>> ids) {
    auto yo = shared_from_this();
    if (tiposLeidos_.contains(tipo)) co_return;
    const std::string prefijo = coleccion(cuenta, tipo) + "/";
    if (ids) {
        std::erase_if(*ids, [&](const std::string& id) { return !versionesLeidas_.insert(prefijo + id).second; });
        if (ids->empty()) co_return;
    } else {
        tiposLeidos_.insert(tipo);
    }
    const std::uint64_t generacion = generacion_;
    auto almacen = almacen_;
    std::vector<VersionEnNube> guardadas;
    try {
        guardadas = co_await almacen->versionesEnNube(tipo, std::move(ids));
    } catch (const std::exception& error) {
        espejo::avisar("no se leyeron las versiones guardadas de " + tipo, error);
    }
    if (generacion != generacion_ || cuenta_ != cuenta) co_return;
    for (VersionEnNube& v : guardadas) {
        const std::string ruta = prefijo + std::string(espejo::idDeRuta(v.uid));
        // A version held since the start is newer than the one kept from before.
        if (versiones_[ruta].vacia()) recordar(ruta, v.sello, v.datos);
    }
}

QCoro::Task<> EspejoNube::guardarVersiones(LoteLocal lote) {
    auto yo = shared_from_this();
    auto almacen = almacen_;
    if (lote.empty()) co_return;
    try {
        co_await almacen->escribir(std::move(lote));
    } catch (const std::exception& error) {
        espejo::avisar("no se guardaron las versiones de la nube", error);
    }
}

QCoro::Task<> EspejoNube::asentar(EscrituraPendiente e, espejo::SubidaFusionada subida) {
    auto yo = shared_from_this();
    // What the cloud took is kept for the write's own account, even when the mirror stopped
    // while the push was under way (the program closing): the next start's first push of the
    // record merges against it. A store working for another account by then keeps none.
    LoteLocal versiones;
    versiones.cuenta = cuentaDeRuta(e.ruta);
    const bool deLaCuentaDelEspejo = cuenta_ && versiones.cuenta == cuenta_;
    if (e.fusionar) {
        versiones_.erase(e.ruta);  // a delete mark: the record is gone everywhere
        subidasPropias_.erase(e.ruta);
        versiones.versionesQuitadas.push_back(VersionEnNube::claveDe(espejo::tipoDeRuta(e.ruta), espejo::idDeRuta(e.ruta)));
        if (versiones.cuenta) co_await guardarVersiones(std::move(versiones));
        co_return;
    }
    if (!subida.fusionada && e.base)
        subidasPropias_[e.ruta] = SubidaPropia{*e.base, e.datos};
    else
        subidasPropias_.erase(e.ruta);
    // The record pushed stays the start of the saves made from it here until the merge is
    // stored; the merge, dated after it, is the start of those made from it. The newest is
    // kept beside the record.
    recordarEn(versiones, e.ruta, e.sello ? *e.sello : espejo::fechaDocumento(e.datos.buscar("fechaActualizacion")),
               e.datos);
    if (subida.fusionada)
        recordarEn(versiones, e.ruta, espejo::fechaDocumento(subida.datos.buscar("fechaActualizacion")), subida.datos);
    if (versiones.cuenta) co_await guardarVersiones(std::move(versiones));
    // The merge itself is stored only while the mirror still works for that account.
    if (!subida.fusionada || !deLaCuentaDelEspejo) co_return;
    const std::string tipo(espejo::tipoDeRuta(e.ruta));
    std::function<QCoro::Task<>()> guardar;
    TiposEspejados::paraCada([&](auto clase) {
        using R = typename decltype(clase)::Tipo;
        if (espejo::TipoEspejo<R>::tipo == tipo)
            guardar = [this, ruta = e.ruta, datos = subida.datos] { return guardarFusion<R>(ruta, datos); };
    });
    if (guardar) co_await guardar();
    if (!subida.reemplazadas.empty())
        cambios().anunciar(espejo::reemplazoPorConflictos(tipo, std::string(espejo::idDeRuta(e.ruta)), subida.datos,
                                                          subida.reemplazadas));
}

QCoro::Task<bool> EspejoNube::esFusionQueCedioLoPropio(std::string ruta, Valor sello) {
    auto yo = shared_from_this();
    const plugins::RefDocumento marca = nube_.documento(espejo::rutaMarcaDeFusion(ruta));
    try {
        const plugins::InstantaneaDocumento leida = co_await marca.obtener();
        const Valor* selloDeLaFusion = leida.existe ? leida.datos.buscar("fechaActualizacion") : nullptr;
        co_return selloDeLaFusion && *selloDeLaFusion == sello;
    } catch (const plugins::ErrorNube&) {
        co_return true;
    }
}

// The merge replaces the local record it started from; a record deleted here since stays
// deleted, and one saved again since keeps its newer save (whose own push merges).
template <class R>
QCoro::Task<> EspejoNube::guardarFusion(std::string ruta, Mapa datos) {
    auto yo = shared_from_this();
    auto almacen = almacen_;
    const std::uint64_t generacion = generacion_;
    plugins::InstantaneaDocumento documento;
    documento.ruta = ruta;
    documento.id = std::string(espejo::idDeRuta(ruta));
    documento.existe = true;
    documento.datos = std::move(datos);
    // Lists built item by item: GCC 12 frees an initializer list's array across a suspension.
    std::vector<std::string> ids;
    ids.push_back(documento.id);
    const std::vector<R> locales = co_await almacen->listar(Clase<R>{}, std::move(ids));
    if (generacion != generacion_ || locales.empty()) co_return;
    std::vector<Productor> productores;
    if constexpr (espejo::RegistroCampo<R>) {
        std::vector<std::string> uids;
        uids.push_back(espejo::uidProductorDe(documento));
        productores = co_await almacen->listar(Clase<Productor>{}, std::move(uids));
    }
    std::optional<R> fusionado;
    try {
        fusionado = espejo::desdeDocumento(Clase<R>{}, documento, espejo::porUid(productores));
    } catch (const std::exception& error) {
        espejo::avisar("registro fusionado ilegible " + ruta, error);
    }
    if (!fusionado || fusionado->fechaActualizacion < locales.front().fechaActualizacion) co_return;
    LoteLocal lote;
    lote.de<R>().guardarSiSigue(std::move(*fusionado), locales.front());
    if (generacion != generacion_) co_return;
    co_await almacen->escribir(std::move(lote));
    CambiosDeRegistros::Cambio cambio;
    cambio.tipo = espejo::TipoEspejo<R>::tipo;
    cambio.guardados.push_back(documento.id);
    cambios().anunciar(cambio);
}

}  // namespace ralvenix
