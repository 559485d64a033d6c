#pragma once
// The six farm-record kinds as the local store handles them alike: each kind's collection,
// its cloud push and its cloud kind; and the steps every kind shares (link to the
// producer, store, list, delete), each on the opening of the store service that calls it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "modelos/Productores/productor.h"
#include "servicios/baseDeDatos/OperacionesLocales.h"
#include "servicios/baseDeDatos/IdDocumentoNube.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAnalisisDeDigestion.h"
#include "servicios/baseDeDatos/esquemas/EsquemaCondicionCorporal.h"
#include "servicios/baseDeDatos/esquemas/EsquemaProductor.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRumia.h"
#include "servicios/baseDeDatos/esquemas/EsquemaScoreHeces.h"
#include "servicios/baseDeDatos/esquemas/EsquemaSeparadorDeParticulas3.h"
#include "servicios/baseDeDatos/esquemas/EsquemaSeparadorDeParticulas4.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/baseDeDatos/EdicionSobreVersion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

template <class R>
struct RegistroDeCampoLocal;

#define RALVENIX_REGISTRO_DE_CAMPO(R, TIPO)                                                                  \
    template <>                                                                                              \
    struct RegistroDeCampoLocal<R> {                                                                         \
        static const ColeccionLocal<R>& coleccion() { return esquemas::coleccion##R(); }                     \
        static QCoro::Task<> subir(std::string cuenta, const R& r, OrigenSubida o = OrigenSubida::edicion,   \
                                   std::optional<FechaHora> versionInicial = std::nullopt) {                 \
            return anunciarGuardado(std::move(cuenta), r, o, versionInicial);                                \
        }                                                                                                    \
        static constexpr const char* tipoNube = TIPO;                                                        \
    };

RALVENIX_REGISTRO_DE_CAMPO(CondicionCorporal, "mediciones_condicion_corporal")
RALVENIX_REGISTRO_DE_CAMPO(AnalisisDeDigestion, "mediciones_digestion")
RALVENIX_REGISTRO_DE_CAMPO(ScoreHeces, "mediciones_score_heces")
RALVENIX_REGISTRO_DE_CAMPO(Rumia, "mediciones_rumia")
RALVENIX_REGISTRO_DE_CAMPO(SeparadorDeParticulas3, "mediciones_separador3")
RALVENIX_REGISTRO_DE_CAMPO(SeparadorDeParticulas4, "mediciones_separador4")
#undef RALVENIX_REGISTRO_DE_CAMPO

// A record whose producer has a cloud uid is linked to it and stamped; any other record is
// left as it is. The stamp the record had, which names the version the save started from.
inline FechaHora vincularAlProductor(RegistroDeCampo& registro, const std::optional<Productor>& productor) {
    if (!productor || !productor->uid || productor->uid->empty()) return registro.fechaActualizacion;
    registro.uidProductor = *productor->uid;
    if (registro.uid.empty()) registro.uid = nuevoIdDocumentoNube();
    registro.eliminado = false;
    return sellarGuardado(registro.fechaActualizacion);
}

// Links (above) and stores a record; `versionInicial` is the stamp it had before.
template <class R>
QCoro::Task<DeCuenta<R>> vincularYGuardar(const AperturaCompartida& apertura, R registro, FechaHora& versionInicial) {
    versionInicial = registro.fechaActualizacion;
    if (registro.idProductor)
        versionInicial = vincularAlProductor(
            registro, co_await obtenerLocal(apertura, esquemas::coleccionProductor(), *registro.idProductor));
    CambioPorHacer cambio{RegistroDeCampoLocal<R>::tipoNube, registro.uid, false, OrigenSubida::edicion, versionInicial};
    DeCuenta<R> guardado = co_await guardarLocalDeCuenta(apertura, RegistroDeCampoLocal<R>::coleccion(),
                                                         std::move(registro), std::move(cambio));
    co_return guardado;
}

// Links, stores (a uid another record of the kind holds is refused: nothing stored, no
// push), then pushes and waits for the push.
template <class R>
QCoro::Task<R> guardarRegistroDeCampo(const AperturaCompartida& apertura, R registro) {
    FechaHora versionInicial;
    DeCuenta<R> guardado = co_await vincularYGuardar(apertura, std::move(registro), versionInicial);
    co_await RegistroDeCampoLocal<R>::subir(guardado.cuenta, guardado.valor, OrigenSubida::edicion, versionInicial);
    co_return std::move(guardado.valor);
}

// Links and stores as above, but completes once the local write is done: the push is
// handed to the mirror and not waited for, so a screen never waits on the network.
template <class R>
QCoro::Task<R> guardarRegistroDeCampoSinEsperarSubida(const AperturaCompartida& apertura, R registro) {
    FechaHora versionInicial;
    DeCuenta<R> guardado = co_await vincularYGuardar(apertura, std::move(registro), versionInicial);
    iniciarSinEsperar(
        RegistroDeCampoLocal<R>::subir(guardado.cuenta, guardado.valor, OrigenSubida::edicion, versionInicial));
    co_return std::move(guardado.valor);
}

template <class R>
QCoro::Task<std::vector<R>> registrosDeCampoDelProductor(const AperturaCompartida& apertura, std::int64_t idProductor) {
    return listarLocal(apertura, RegistroDeCampoLocal<R>::coleccion(), igualA("idProductor", Valor(idProductor)));
}

// The cloud copy is marked first and waited for; when that fails the local record stays.
template <class R>
QCoro::Task<> eliminarRegistroDeCampo(const AperturaCompartida& apertura, std::int64_t id) {
    using K = RegistroDeCampoLocal<R>;
    const DeCuenta<std::optional<R>> leido = co_await obtenerLocalDeCuenta(apertura, K::coleccion(), id);
    const std::optional<R>& registro = leido.valor;
    if (registro && !registro->uid.empty()) {
        anunciarPorEliminar(leido.cuenta, K::tipoNube, registro->uid, *registro);
        co_await anunciarEliminado(leido.cuenta, K::tipoNube, registro->uid);
    }
    co_await eliminarLocal(apertura, K::coleccion(), id);
}

// A screen's save of a record it loaded: in one write transaction, the record merged into
// the stored one against the version the screen loaded or stored last
// (EdicionSobreVersion.h), linked to its producer and stored; the push goes on without a
// wait. A record whose producer is gone is gone with it: refused like a deleted record.
template <class R>
QCoro::Task<R> guardarEdicionDeCampo(const AperturaCompartida& apertura, EdicionDe<R> edicion) {
    struct Guardado {
        R registro;
        FechaHora versionInicial;
    };
    auto bd = co_await apertura.baseDatos();
    const std::string cuenta = bd->cuenta();
    anunciarPorGuardar(cuenta, RegistroDeCampoLocal<R>::tipoNube, edicion.editado.uid, versionCargada(edicion));
    auto guardar = [edicion = std::move(edicion)](plugins::IEscritura& e) {
        const auto& coleccion = RegistroDeCampoLocal<R>::coleccion();
        std::optional<Productor> productor;
        if (edicion.editado.idProductor)
            productor = esquemas::coleccionProductor().obtener(e, *edicion.editado.idProductor);
        std::optional<R> actual;
        if (edicion.cargado) {
            actual = coleccion.obtener(e, edicion.editado.id);
            if (edicion.editado.idProductor && !productor) actual.reset();
        }
        Guardado g{registroParaGuardar(coleccion, edicion, actual), {}};
        g.versionInicial = g.registro.fechaActualizacion;
        if (g.registro.idProductor) g.versionInicial = vincularAlProductor(g.registro, productor);
        coleccion.poner(e, g.registro);
        return g;
    };
    Guardado guardado = co_await escribirAsincrono(*bd, std::move(guardar));
    iniciarSinEsperar(
        RegistroDeCampoLocal<R>::subir(cuenta, guardado.registro, OrigenSubida::edicion, guardado.versionInicial));
    co_return std::move(guardado.registro);
}

}  // namespace ralvenix
