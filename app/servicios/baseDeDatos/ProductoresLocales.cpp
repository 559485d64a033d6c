#include "servicios/baseDeDatos/ProductoresLocales.h"

#include "base/Consola.h"
#include "modelos/Productores/copiaProductor.h"
#include "servicios/baseDeDatos/DietaClasicaLeida.h"
#include "servicios/baseDeDatos/CadaTipoDeRegistro.h"
#include "servicios/baseDeDatos/RegistrosDeCampoLocales.h"
#include "servicios/baseDeDatos/RestauracionAnunciada.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentosDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRequerimentsDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserDieta.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

using esquemas::coleccionProductor;

namespace {

// Deletes every record of kind R of the producer in one transaction, after marking the
// cloud copy of each linked one deleted (without waiting: the local delete goes on).
template <class R>
QCoro::Task<> eliminarRegistrosDelProductor(const AperturaCompartida& apertura, std::int64_t idProductor) {
    using K = RegistroDeCampoLocal<R>;
    auto bd = co_await apertura.baseDatos();
    const std::string cuenta = bd->cuenta();
    const std::vector<R> registros = K::coleccion().buscar(*bd, igualA("idProductor", Valor(idProductor)));
    std::vector<CambioPorHacer> cambios;
    for (const R& r : registros)
        if (!r.uid.empty()) cambios.push_back({K::tipoNube, r.uid, true, OrigenSubida::edicion, std::nullopt, r});
    anunciarPorCambiar(cuenta, std::move(cambios));
    for (const R& r : registros)
        if (!r.uid.empty()) iniciarSinEsperar(anunciarEliminado(cuenta, K::tipoNube, r.uid));
    auto eliminar = [registros](plugins::IEscritura& e) {
        for (const R& r : registros) K::coleccion().eliminar(e, r.id);
    };
    co_await escribirAsincrono(*bd, std::move(eliminar));
}

void eliminarDietasDelProductor(plugins::IEscritura& e, std::int64_t idProductor) {
    const auto& dietas = esquemas::coleccionUserDieta();
    for (const UserDieta& dieta : dietas.buscar(e, igualA("idProductor", Valor(idProductor))))
        eliminarDietaClasica(e, dieta.id);
}

// The records, linked to their producer already, stored as new records of it.
template <class R>
void ponerRegistrosRestaurados(plugins::IEscritura& e, std::vector<R>& registros, const Productor& productor) {
    for (R& r : registros) {
        r.id = kIdAutomatico;
        r.idProductor = productor.id;
        RegistroDeCampoLocal<R>::coleccion().poner(e, r);
    }
}

}  // namespace

QCoro::Task<std::vector<Productor>> ProductoresLocales::getAllProductores() { return listarLocal(*apertura_, coleccionProductor()); }

QCoro::Task<std::optional<Productor>> ProductoresLocales::getProductorByID(std::int64_t idProductor) {
    return obtenerLocal(*apertura_, coleccionProductor(), idProductor);
}

QCoro::Task<Productor> ProductoresLocales::createProductor(Productor productor) {
    productor.fechaActualizacion = FechaHora::ahoraUtc();
    CambioPorHacer cambio{"productores", productor.uid.value_or("")};
    DeCuenta<Productor> guardado =
        co_await guardarLocalDeCuenta(*apertura_, coleccionProductor(), std::move(productor), std::move(cambio));
    iniciarSinEsperar(anunciarGuardado(guardado.cuenta, guardado.valor));
    co_return std::move(guardado.valor);
}

QCoro::Task<> ProductoresLocales::editProductor(Productor productor) {
    if (!productor.uid) {
        const std::optional<Productor> guardado = co_await getProductorByID(productor.id);
        if (guardado) productor.uid = guardado->uid;
    }
    const FechaHora versionInicial = sellarGuardado(productor.fechaActualizacion);
    CambioPorHacer cambio{"productores", productor.uid.value_or(""), false, OrigenSubida::edicion, versionInicial};
    DeCuenta<Productor> guardado =
        co_await guardarLocalDeCuenta(*apertura_, coleccionProductor(), std::move(productor), std::move(cambio));
    iniciarSinEsperar(anunciarGuardado(guardado.cuenta, guardado.valor, OrigenSubida::edicion, versionInicial));
}

QCoro::Task<Productor> ProductoresLocales::guardarEdicionProductor(EdicionDe<Productor> edicion) {
    struct Guardado {
        Productor productor;
        FechaHora versionInicial;
    };
    auto bd = co_await apertura_->baseDatos();
    const std::string cuenta = bd->cuenta();
    if (edicion.editado.uid) anunciarPorGuardar(cuenta, "productores", *edicion.editado.uid, versionCargada(edicion));
    auto guardar = [edicion = std::move(edicion)](plugins::IEscritura& e) {
        const auto& coleccion = coleccionProductor();
        Guardado g{registroParaGuardar(coleccion, edicion, coleccion.obtener(e, edicion.editado.id)), {}};
        g.versionInicial = sellarGuardado(g.productor.fechaActualizacion);
        coleccion.poner(e, g.productor);
        return g;
    };
    Guardado guardado = co_await escribirAsincrono(*bd, std::move(guardar));
    iniciarSinEsperar(anunciarGuardado(cuenta, guardado.productor, OrigenSubida::edicion, guardado.versionInicial));
    co_return std::move(guardado.productor);
}

QCoro::Task<> ProductoresLocales::deleteProductor(std::int64_t idProductor) {
    const DeCuenta<std::optional<Productor>> leido = co_await obtenerLocalDeCuenta(*apertura_, coleccionProductor(), idProductor);
    const std::optional<Productor>& productor = leido.valor;
    if (productor && productor->uid) {
        anunciarPorEliminar(leido.cuenta, "productores", *productor->uid, *productor);
        iniciarSinEsperar(anunciarEliminado(leido.cuenta, "productores", *productor->uid));
    }

    auto bd = co_await apertura_->baseDatos();
    auto dietas = [idProductor](plugins::IEscritura& e) { eliminarDietasDelProductor(e, idProductor); };
    co_await escribirAsincrono(*bd, std::move(dietas));
    co_await eliminarRegistrosDelProductor<SeparadorDeParticulas3>(*apertura_, idProductor);
    co_await eliminarRegistrosDelProductor<SeparadorDeParticulas4>(*apertura_, idProductor);
    co_await eliminarRegistrosDelProductor<Rumia>(*apertura_, idProductor);
    co_await eliminarRegistrosDelProductor<ScoreHeces>(*apertura_, idProductor);
    co_await eliminarRegistrosDelProductor<AnalisisDeDigestion>(*apertura_, idProductor);
    co_await eliminarRegistrosDelProductor<CondicionCorporal>(*apertura_, idProductor);
    co_await eliminarLocal(*apertura_, coleccionProductor(), idProductor);
}

QCoro::Task<> ProductoresLocales::comprobarDatosProductor() {
    const std::vector<Productor> productores = co_await getAllProductores();
    for (const Productor& p : productores)
        escribirEnConsola("Productor " + std::to_string(p.id) + ": " + p.nombre.value_or("null") + " uid " +
                          p.uid.value_or("null"));
}

QCoro::Task<bool> ProductoresLocales::fromFirestore(Mapa copia) {
    CopiaProductor::Leida leida = CopiaProductor::leer(copia);
    leida.productor.fechaActualizacion = FechaHora::ahoraUtc();
    // Linked before the write, so that every cloud id it stores is written ahead.
    const std::optional<Productor> productor = leida.productor;
    paraCadaTipo(
        [&](auto& registros) {
            for (auto& r : registros) vincularAlProductor(r, productor);
        },
        leida.registros);
    auto bd = co_await apertura_->baseDatos();
    const std::string cuenta = bd->cuenta();
    std::vector<CopiaProductor::Leida> restaurados{leida};
    anunciarPorCambiar(cuenta, cambiosDeRestauracion(restaurados));
    auto poner = [leida = std::move(leida)](plugins::IEscritura& e) mutable {
        coleccionProductor().poner(e, leida.productor);
        for (UserDietaResult& dieta : leida.dietas) {
            dieta.dieta.idProductor = leida.productor.id;
            ponerDietaClasica(e, std::move(dieta));
        }
        paraCadaTipo([&](auto& registros) { ponerRegistrosRestaurados(e, registros, leida.productor); },
                     leida.registros);
        return std::move(leida);
    };
    CopiaProductor::Leida guardada = co_await escribirAsincrono(*bd, std::move(poner));
    restaurados.clear();
    restaurados.push_back(std::move(guardada));
    co_await subirRestaurados(cuenta, std::move(restaurados));
    co_return true;
}

template <class Registro>
QCoro::Task<Registro> ProductoresLocales::guardarRegistro(Registro registro) {
    return guardarRegistroDeCampo(*apertura_, std::move(registro));
}

template <class Registro>
QCoro::Task<Registro> ProductoresLocales::guardarRegistroSinEsperarSubida(Registro registro) {
    return guardarRegistroDeCampoSinEsperarSubida(*apertura_, std::move(registro));
}

template <class Registro>
QCoro::Task<Registro> ProductoresLocales::guardarEdicionRegistro(EdicionDe<Registro> edicion) {
    return guardarEdicionDeCampo(*apertura_, std::move(edicion));
}

template <class Registro>
QCoro::Task<std::vector<Registro>> ProductoresLocales::registrosDelProductor(std::int64_t idProductor) {
    return registrosDeCampoDelProductor<Registro>(*apertura_, idProductor);
}

template <class Registro>
QCoro::Task<> ProductoresLocales::eliminarRegistro(std::int64_t id) {
    return eliminarRegistroDeCampo<Registro>(*apertura_, id);
}

#define RALVENIX_REGISTROS_DE(R)                                                                        \
    template QCoro::Task<R> ProductoresLocales::guardarRegistro<R>(R);                                  \
    template QCoro::Task<R> ProductoresLocales::guardarRegistroSinEsperarSubida<R>(R);                  \
    template QCoro::Task<R> ProductoresLocales::guardarEdicionRegistro<R>(EdicionDe<R>);                 \
    template QCoro::Task<std::vector<R>> ProductoresLocales::registrosDelProductor<R>(std::int64_t);     \
    template QCoro::Task<> ProductoresLocales::eliminarRegistro<R>(std::int64_t);
RALVENIX_REGISTROS_DE(CondicionCorporal)
RALVENIX_REGISTROS_DE(AnalisisDeDigestion)
RALVENIX_REGISTROS_DE(ScoreHeces)
RALVENIX_REGISTROS_DE(Rumia)
RALVENIX_REGISTROS_DE(SeparadorDeParticulas3)
RALVENIX_REGISTROS_DE(SeparadorDeParticulas4)
#undef RALVENIX_REGISTROS_DE

}  // namespace ralvenix
