// The journal of the mirror's writes as the program lives it. The program is killed right after the local store committed a change of a mirrored record
// and before the step that follows the commit ran (the continuation on the UI thread that
// used to put the change in the journal): a diet's deletion, a wiping restore, a diet's save
// while another machine saves another field, an account's deletion. At the next start the
// change still reaches every machine (the deletion everywhere, both fields everywhere), and
// a deleted account leaves nothing in the journal. The killed program is this test program
// run again as a child process on the same documents folder and cloud, on every backend of
// the cloud contract; its UI thread stops dead once the store holds the change, so nothing
// queued for it after the commit runs before the kill.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "apoyo/FilasDeLaCuenta.h"
#include "apoyo/TerminarPendientes.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/baseDeDatos/CopiaDeSeguridad.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"
#include "servicios/baseDeDatos/esquemas/EsquemaProductor.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRumia.h"
#include "servicios/dietaNueva/ProviderDietaNuevo.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/AvisoDeRechazo.h"
#include "servicios/sincronizacion/BandejaSalida.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/EjecucionDelPrograma.h"
#include "servicios/sincronizacion/EsteEquipoYOtro.h"
#include "servicios/sincronizacion/MaquinaLocal.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/MuestrasEspejo.h"
#include "servicios/sincronizacion/NubeIntermitente.h"

namespace ralvenix {
namespace {

using pruebas::esperarQue;
using pruebas::esperarTarea;
using namespace std::chrono_literals;

// What the parent hands the child, besides what EsteEquipoYOtro hands it (the mark is made
// once the store holds the change).
using pruebas::kVariableCarpeta;
constexpr const char* kVariableUid = "RALVENIX_PRUEBA_UID";        // the record to change
constexpr const char* kVariableCambio = "RALVENIX_PRUEBA_CAMBIO";  // which change (Cambio below)
constexpr const char* kCasoHijo = "DiarioDelEspejo.DISABLED_CambiaYQuedaDetenido";

constexpr const char* kNombreAqui = "Lactancia aquí";
constexpr const char* kDescripcionAlla = "de la otra máquina";
constexpr const char* kTelefonoAqui = "555-1234";
constexpr const char* kCorreoAlla = "otro@ejemplo.com";

// A backup of a producer with two rumination records, dated the 1st and the 2nd of March;
// since it was made, the cloud deleted the producer and the first record and changed the
// second one's date.
constexpr const char* kProductorCopia = "prodCopia";
constexpr const char* kRumiaBorrada = "rumiaBorrada";
constexpr const char* kRumiaCambiada = "rumiaCambiada";
constexpr int kDiaCambiadoAlla = 20;

Rumia rumiaDeLaCopia(const char* uid, int dia) {
    Productor p = pruebas::productor(kProductorCopia, "Rancho de la copia");
    Rumia r = pruebas::Muestra<Rumia>::nuevo(dia, p);
    r.uid = uid;
    r.idProductor.reset();
    return r;
}

Mapa copiaConProductorYRumias() {
    copiaSeguridad::DatosLocales datos;
    copiaSeguridad::ProductorConSusDatos p{pruebas::productor(kProductorCopia, "Rancho de la copia"), {}, {}};
    p.registros.rumia = {rumiaDeLaCopia(kRumiaBorrada, 1), rumiaDeLaCopia(kRumiaCambiada, 2)};
    datos.productores.push_back(std::move(p));
    return copiaSeguridad::documento(datos, FechaHora::ahoraUtc());
}

// One run of the program, with what the cases read of its store.
struct Ejecucion : pruebas::EjecucionDelPrograma {
    using EjecucionDelPrograma::EjecucionDelPrograma;
    // Read straight from the store, without running the event loop.
    std::optional<ModeloDieta> dieta(const std::string& uid) {
        return coleccionModeloDieta().obtenerPorUid(*bd, uid);
    }
    bool hayProductores() { return !esquemas::coleccionProductor().buscar(*bd).empty(); }
    std::optional<Rumia> rumia(const std::string& uid) { return esquemas::coleccionRumia().obtenerPorUid(*bd, uid); }
    std::optional<Productor> productorGuardado(const std::string& uid) {
        for (Productor& p : esquemas::coleccionProductor().buscar(*bd))
            if (p.uid == uid) return std::move(p);
        return std::nullopt;
    }
};

template <class T>
QCoro::Task<> sinResultado(QCoro::Task<T> tarea) {
    co_await std::move(tarea);
}

// The changes the child makes; the value travels as its number.
enum class Cambio {
    eliminarDieta,
    guardarDieta,
    restaurarVaciando,
    eliminarCuenta,
    editarProductor,
    restaurarCopia,
    restaurarCopiaVaciando
};

// The child: the program started again on the machine's store, signed in; it starts the
// change and, without running its event loop again, waits until the store holds it, says
// so and waits to be killed.
TEST(DiarioDelEspejo, DISABLED_CambiaYQuedaDetenido) {
    const QString carpeta = qEnvironmentVariable(kVariableCarpeta);
    if (carpeta.isEmpty()) GTEST_SKIP() << "solo como proceso hijo de DiarioDelEspejo";
    std::optional<plugins::ClienteNube> cliente = plugins::pruebas::clienteDelProcesoPadre();
    ASSERT_TRUE(cliente.has_value()) << "el padre no dijo qué nube usar";
    const std::string cuenta = pruebas::iniciarSesionComoElPadre(*cliente);
    Ejecucion aqui(carpeta.toStdString(), cuenta, cliente->documentos);
    // The start settles first: its listeners' first snapshots are applied.
    esperarQue([&] { return aqui.espejo->suscripciones() == TiposEspejados::cuantos; }, 30s);
    esperarQue([] { return false; }, 500ms);
    const std::string uid = qEnvironmentVariable(kVariableUid).toStdString();
    const auto cambio = static_cast<Cambio>(qEnvironmentVariable(kVariableCambio).toInt());
    // The operations hold both until they end, which they never do.
    static ModeloDieta dieta;
    static std::optional<IsarService> servicio;
    servicio.emplace(aqui.isar());
    std::function<bool()> hecho;
    // The writer is held while the change runs up to its write transaction (which may take
    // the event loop); once the change is queued, the UI thread stops dead and the writer
    // goes on: the commit happens, what follows it on the UI thread never does.
    static std::atomic<bool> soltar{false};
    auto retenerEscritor = [&] {
        aqui.bd->escribirAsincrono(
            [](plugins::IEscritura&) {
                while (!soltar) std::this_thread::sleep_for(1ms);
            },
            [](std::exception_ptr) {});
    };
    std::function<bool()> anotado = [&] { return !aqui.espejo->bandeja().previstos().empty(); };
    switch (cambio) {
        case Cambio::eliminarDieta:
            ASSERT_TRUE(aqui.dieta(uid).has_value());
            retenerEscritor();
            iniciarSinEsperar(servicio->eliminarModeloDieta(*aqui.dieta(uid)));
            hecho = [&] { return !aqui.dieta(uid).has_value(); };
            break;
        case Cambio::guardarDieta:
            ASSERT_TRUE(aqui.dieta(uid).has_value());
            dieta = *aqui.dieta(uid);
            dieta.nombre = kNombreAqui;
            retenerEscritor();
            iniciarSinEsperar(sinResultado(servicio->actualizarModeloDieta(dieta)));
            hecho = [&] { return aqui.dieta(uid)->nombre == kNombreAqui; };
            break;
        case Cambio::restaurarVaciando:
            ASSERT_TRUE(aqui.hayProductores());
            retenerEscritor();
            iniciarSinEsperar(sinResultado(servicio->restaurarCopiasDeSeguridadDeleteAll(
                copiaSeguridad::documento({}, FechaHora::ahoraUtc()))));
            hecho = [&] { return !aqui.hayProductores(); };
            break;
        case Cambio::restaurarCopia:
        case Cambio::restaurarCopiaVaciando: {
            // The cloud's deletion of the producer reached this machine at the start.
            ASSERT_TRUE(esperarQue([&] { return !aqui.productorGuardado(kProductorCopia).has_value(); }, 30s));
            retenerEscritor();
            // A restore that wrote nothing ahead has queued its write well within a while.
            anotado = [&, desde = std::chrono::steady_clock::now()] {
                return !aqui.espejo->bandeja().previstos().empty() || std::chrono::steady_clock::now() - desde > 3s;
            };
            Mapa copia = copiaConProductorYRumias();
            if (cambio == Cambio::restaurarCopia)
                iniciarSinEsperar(sinResultado(servicio->restaurarCopiasDeSeguridadNotDeleteAll(std::move(copia))));
            else
                iniciarSinEsperar(sinResultado(servicio->restaurarCopiasDeSeguridadDeleteAll(std::move(copia))));
            hecho = [&] { return aqui.productorGuardado(kProductorCopia).has_value(); };
            break;
        }
        case Cambio::editarProductor: {
            // A producer dialog's save, merged against the version the dialog loaded.
            static Productor cargado;
            cargado = *aqui.productor(uid);
            Productor editado = cargado;
            editado.noTelefono = kTelefonoAqui;
            retenerEscritor();
            iniciarSinEsperar(sinResultado(servicio->guardarEdicionProductor({editado, cargado})));
            hecho = [&] { return aqui.productorGuardado(uid)->noTelefono == kTelefonoAqui; };
            break;
        }
        case Cambio::eliminarCuenta:
            // A save that waits for the cloud, then the deletion.
            aqui.red->caida = true;
            dieta = *aqui.dieta(uid);
            dieta.nombre = kNombreAqui;
            ASSERT_EQ(esperarTarea(servicio->actualizarModeloDieta(dieta)), std::nullopt);
            ASSERT_GT(aqui.espejo->bandeja().cuantas(), 0u);
            retenerEscritor();
            iniciarSinEsperar(sinResultado(servicio->eliminarCuentaYCerrarSesion()));
            anotado = [&] { return aqui.espejo->bandeja().vacia(); };
            hecho = [&] { return !aqui.dieta(uid).has_value(); };
            break;
    }
    // The change's own step before its write: the journal noted it.
    ASSERT_TRUE(esperarQue(anotado, 60s)) << "el cambio no llegó a su escritura";
    soltar = true;
    const auto limite = std::chrono::steady_clock::now() + 60s;
    while (!hecho() && std::chrono::steady_clock::now() < limite) std::this_thread::sleep_for(2ms);
    ASSERT_TRUE(hecho()) << "el almacén nunca tuvo el cambio";
    pruebas::crearMarca();
    std::this_thread::sleep_for(120s);  // killed here; bounded, should the parent never kill
    std::_Exit(1);
}

class DiarioDelEspejo : public pruebas::EsteEquipoYOtro<Ejecucion> {
protected:
    // A diet made here and known to both machines.
    void dietaEnAmbos(const std::string& uid) {
        auto aqui = arrancarAqui();
        ModeloDieta d = pruebas::Muestra<ModeloDieta>::nuevo(1, Productor{});
        d.uid = uid;
        ASSERT_EQ(esperarTarea(aqui->isar().guardarModeloDieta(d)), std::nullopt);
        ASSERT_TRUE(esperarQue([&] { return dietaAlla(uid).has_value(); }, 30s));
    }
    ::testing::AssertionResult cambiarYMorirEnOtroProceso(Cambio cambio, const std::string& uid) {
        return enOtroProceso(kCasoHijo,
                             {{kVariableUid, QString::fromStdString(uid)},
                              {kVariableCambio, QString::number(static_cast<int>(cambio))}},
                             true);
    }
    std::optional<ModeloDieta> dietaAlla(const std::string& uid) {
        for (const ModeloDieta& d : otro.local->de<ModeloDieta>())
            if (d.uid == uid) return d;
        return std::nullopt;
    }
    std::optional<Mapa> enLaNube(std::string_view tipo, const std::string& uid) {
        const std::string ruta = EspejoNube::coleccion(cuenta.uid, tipo) + "/" + uid;
        const auto d = esperarTarea(plugins::BaseDatosNube(otro.cliente.documentos).documento(ruta).obtener());
        if (!d.existe) return std::nullopt;
        return d.datos;
    }
    bool eliminadoEnLaNube(std::string_view tipo, const std::string& uid) {
        const auto d = enLaNube(tipo, uid);
        return d && espejo::marcadoEliminado(*d);
    }
};

TEST_P(DiarioDelEspejo, UnaDietaEliminadaNoVuelveTrasElArranque) {
    dietaEnAmbos("dietaBorrada");
    ASSERT_TRUE(cambiarYMorirEnOtroProceso(Cambio::eliminarDieta, "dietaBorrada"));
    auto aqui = arrancarAqui();
    EXPECT_TRUE(esperarQue([&] { return eliminadoEnLaNube("dietas", "dietaBorrada") && !dietaAlla("dietaBorrada"); },
                           30s));
    // Whatever the listener delivers meanwhile, the diet stays gone here.
    EXPECT_TRUE(esperarQue([&] { return aqui->espejo->suscripciones() > 0 && aqui->espejo->bandeja().vacia(); }, 30s));
    EXPECT_FALSE(aqui->dieta("dietaBorrada").has_value());
}

TEST_P(DiarioDelEspejo, UnaRestauracionQueVaciaNoDejaVolverLoVaciado) {
    {
        auto aqui = arrancarAqui();
        esperarTarea(aqui->isar().createProductor(pruebas::productor("prodVaciado", "Rancho")));
        ASSERT_TRUE(esperarQue([&] { return !otro.local->de<Productor>().empty(); }, 30s));
    }
    ASSERT_TRUE(cambiarYMorirEnOtroProceso(Cambio::restaurarVaciando, "prodVaciado"));
    auto aqui = arrancarAqui();
    EXPECT_TRUE(esperarQue(
        [&] { return eliminadoEnLaNube("productores", "prodVaciado") && otro.local->de<Productor>().empty(); }, 30s));
    EXPECT_TRUE(esperarQue([&] { return aqui->espejo->suscripciones() > 0 && aqui->espejo->bandeja().vacia(); }, 30s));
    EXPECT_FALSE(aqui->hayProductores());
}

// A backup restored here, with or without the wipe, by a program killed right after the
// restore's commit: the producer and the record the cloud deleted since the backup, and the
// record it changed since, are back after the next start as the backup holds them, here,
// in the cloud and on the other machine.
TEST_P(DiarioDelEspejo, UnaRestauracionCortadaTrasGuardarTraeDeVueltaLoQueRestauro) {
    for (const Cambio cambio : {Cambio::restaurarCopia, Cambio::restaurarCopiaVaciando}) {
        SCOPED_TRACE(cambio == Cambio::restaurarCopia ? "sin vaciar" : "vaciando");
        auto rumiaAlla = [&](const std::string& uid) -> std::optional<Rumia> {
            for (const Rumia& r : otro.local->de<Rumia>())
                if (r.uid == uid) return r;
            return std::nullopt;
        };
        auto productorAlla = [&]() -> std::optional<Productor> {
            for (const Productor& p : otro.local->de<Productor>())
                if (p.uid == kProductorCopia) return p;
            return std::nullopt;
        };
        {
            // The backup's records, on both machines and in the cloud.
            auto aqui = arrancarAqui();
            ASSERT_TRUE(esperarTarea(aqui->isar().restaurarCopiasDeSeguridadNotDeleteAll(copiaConProductorYRumias())));
            ASSERT_TRUE(esperarQue([&] { return productorAlla() && rumiaAlla(kRumiaBorrada) && rumiaAlla(kRumiaCambiada); },
                                   30s));
        }
        // Since then, the other machine deleted the producer and a record and changed the other.
        esperarTarea(otro.espejo->subirEliminacion(cuenta.uid, "productores", kProductorCopia));
        esperarTarea(otro.espejo->subirEliminacion(cuenta.uid, "mediciones_rumia", kRumiaBorrada));
        Rumia cambiada = *rumiaAlla(kRumiaCambiada);
        pruebas::Muestra<Rumia>::editar(cambiada, kDiaCambiadoAlla);
        guardarAlla(cambiada);
        ASSERT_TRUE(eliminadoEnLaNube("productores", kProductorCopia));

        ASSERT_TRUE(cambiarYMorirEnOtroProceso(cambio, kProductorCopia));
        auto aqui = arrancarAqui();
        auto comoLaCopia = [](const std::optional<Rumia>& r, int dia) {
            return r && pruebas::Muestra<Rumia>::marca(*r) == std::to_string(dia);
        };
        auto vivoEnLaNube = [&](std::string_view tipo, const std::string& uid) {
            const auto d = enLaNube(tipo, uid);
            return d && !espejo::marcadoEliminado(*d);
        };
        EXPECT_TRUE(esperarQue(
            [&] {
                return aqui->productorGuardado(kProductorCopia) && comoLaCopia(aqui->rumia(kRumiaBorrada), 1) &&
                       comoLaCopia(aqui->rumia(kRumiaCambiada), 2) && vivoEnLaNube("productores", kProductorCopia) &&
                       vivoEnLaNube("mediciones_rumia", kRumiaBorrada) &&
                       vivoEnLaNube("mediciones_rumia", kRumiaCambiada) && productorAlla() &&
                       comoLaCopia(rumiaAlla(kRumiaBorrada), 1) && comoLaCopia(rumiaAlla(kRumiaCambiada), 2);
            },
            30s))
            << "aquí: productor " << aqui->productorGuardado(kProductorCopia).has_value() << ", rumias "
            << aqui->rumia(kRumiaBorrada).has_value() << " " << aqui->rumia(kRumiaCambiada).has_value()
            << "; nube: productor " << vivoEnLaNube("productores", kProductorCopia) << ", rumias "
            << vivoEnLaNube("mediciones_rumia", kRumiaBorrada) << " " << vivoEnLaNube("mediciones_rumia", kRumiaCambiada)
            << "; allá: productor " << productorAlla().has_value();
        // Whatever the listeners deliver meanwhile, they stay.
        EXPECT_TRUE(esperarQue([&] { return aqui->espejo->suscripciones() > 0 && aqui->espejo->bandeja().vacia(); }, 30s));
        EXPECT_TRUE(aqui->productorGuardado(kProductorCopia).has_value());
        EXPECT_TRUE(comoLaCopia(aqui->rumia(kRumiaBorrada), 1));
    }
}

TEST_P(DiarioDelEspejo, UnGuardadoSeFusionaConElCampoQueOtroEquipoGuardoDespues) {
    dietaEnAmbos("dietaEditada");
    ASSERT_TRUE(cambiarYMorirEnOtroProceso(Cambio::guardarDieta, "dietaEditada"));
    // The other machine saves the description afterwards, from the version it had.
    ModeloDieta alla = *dietaAlla("dietaEditada");
    ASSERT_NE(alla.nombre, kNombreAqui);
    alla.descripcion = kDescripcionAlla;
    guardarAlla(alla);

    auto aqui = arrancarAqui();
    auto ambos = [](const std::optional<ModeloDieta>& d) {
        return d && d->nombre == kNombreAqui && d->descripcion == kDescripcionAlla;
    };
    auto describir = [](const std::optional<ModeloDieta>& d) {
        return d ? "nombre '" + d->nombre + "', descripción '" + d->descripcion + "'" : std::string("nada");
    };
    auto enLaNubeLeida = [&] {
        const auto d = enLaNube("dietas", "dietaEditada");
        return d ? std::optional(espejo::dietaDesdeMapa(*d, "dietaEditada")) : std::nullopt;
    };
    EXPECT_TRUE(esperarQue(
        [&] { return ambos(aqui->dieta("dietaEditada")) && ambos(dietaAlla("dietaEditada")) && ambos(enLaNubeLeida()); },
        30s))
        << "aquí " << describir(aqui->dieta("dietaEditada")) << "; allá " << describir(dietaAlla("dietaEditada"))
        << "; nube " << describir(enLaNubeLeida());
}

// The same with a producer dialog's save (an edit merged against the version it loaded),
// which names that version before its write.
TEST_P(DiarioDelEspejo, UnaEdicionConFusionSeFusionaConElCampoQueOtroEquipoGuardoDespues) {
    {
        auto aqui = arrancarAqui();
        esperarTarea(aqui->isar().createProductor(pruebas::productor("prodEditado", "Rancho")));
        ASSERT_TRUE(esperarQue([&] { return !otro.local->de<Productor>().empty(); }, 30s));
    }
    ASSERT_TRUE(cambiarYMorirEnOtroProceso(Cambio::editarProductor, "prodEditado"));
    Productor alla = otro.local->de<Productor>().front();
    alla.correo = kCorreoAlla;
    guardarAlla(alla);

    auto aqui = arrancarAqui();
    auto ambos = [](const std::optional<Productor>& p) {
        return p && p->noTelefono == kTelefonoAqui && p->correo == kCorreoAlla;
    };
    auto enLaNubeLeido = [&] {
        const auto d = enLaNube("productores", "prodEditado");
        return d ? std::optional(espejo::productorDesdeMapa(*d, "prodEditado")) : std::nullopt;
    };
    EXPECT_TRUE(esperarQue(
        [&] {
            return ambos(aqui->productorGuardado("prodEditado")) && ambos(otro.local->de<Productor>().front()) &&
                   ambos(enLaNubeLeido());
        },
        30s));
}

TEST_P(DiarioDelEspejo, UnaCuentaEliminadaNoDejaEscriturasEnElDiario) {
    dietaEnAmbos("dietaDeLaCuenta");
    ASSERT_TRUE(cambiarYMorirEnOtroProceso(Cambio::eliminarCuenta, "dietaDeLaCuenta"));
    // What the next start reads of the journal and of the store.
    AperturaCompartida apertura;
    pruebas::BaseLocal base(apertura, documentos.ruta().string());
    const BandejaSalida diario(base.archivoPendientes());
    const std::string prefijo = "user/" + cuenta.uid + "/";
    EXPECT_EQ(diario.cuantas(prefijo), 0u);
    EXPECT_TRUE(diario.previstos(prefijo).empty());
    EXPECT_EQ(pruebas::filasDeLaCuenta(esperarTarea(apertura.baseDatos())->ruta(), cuenta.uid), 0);
}

// Diets saved while the cloud was out of reach wait in the journal; once it is back, one of
// them keeps failing on its own (transiently, as a contended or slow document does): the
// others arrive, and it keeps waiting.
TEST_P(DiarioDelEspejo, UnDocumentoQueFallaSinCesarNoRetieneALosDemas) {
    auto aqui = arrancarAqui();
    for (const char* codigo : {plugins::codigoNube::kAbortado, plugins::codigoNube::kPlazoVencido}) {
        SCOPED_TRACE(codigo);
        const std::string terco = std::string("terco-") + codigo;
        const std::vector<std::string> otras{std::string("segunda-") + codigo, std::string("tercera-") + codigo};
        aqui->red->caida = true;
        for (const std::string& uid : {terco, otras[0], otras[1]}) {
            ModeloDieta d = pruebas::Muestra<ModeloDieta>::nuevo(1, Productor{});
            d.uid = uid;
            ASSERT_EQ(esperarTarea(aqui->isar().guardarModeloDieta(d)), std::nullopt);
        }
        const std::string rutaTerca = EspejoNube::coleccion(cuenta.uid, "dietas") + "/" + terco;
        aqui->red->escriturasQueFallan[rutaTerca] = codigo;
        aqui->red->caida = false;
        EXPECT_TRUE(esperarQue([&] { return enLaNube("dietas", otras[0]) && enLaNube("dietas", otras[1]); }, 30s));
        EXPECT_FALSE(enLaNube("dietas", terco).has_value());
        EXPECT_TRUE(aqui->espejo->bandeja().espera(rutaTerca));
        aqui->red->escriturasQueFallan.clear();
        EXPECT_TRUE(esperarQue([&] { return enLaNube("dietas", terco).has_value(); }, 30s)) << "it goes once it can";
    }
}

// A readable journal entry whose path is not one of the mirror's records (here, under the
// account's backups) is never sent; the mirror's own entries beside it are.
TEST_P(DiarioDelEspejo, UnaEntradaFueraDeLosRegistrosEspejadosNoSeEnvia) {
    const std::string intrusa = "user/" + cuenta.uid + "/CopiaSeguridad/intrusa";
    const std::string propia = EspejoNube::coleccion(cuenta.uid, "dietas") + "/propia";
    {
        AperturaCompartida apertura;
        pruebas::BaseLocal base(apertura, documentos.ruta().string());
        BandejaSalida diario(base.archivoPendientes());
        diario.poner({intrusa, false, false, {{"nombre", "intrusa"}}});
        Mapa marca;
        marca.poner("eliminado", true);
        marca.poner("fechaActualizacion", espejo::marcaNube(FechaHora::ahoraUtc()));
        diario.poner({propia, true, false, marca});
    }
    auto aqui = arrancarAqui();
    EXPECT_TRUE(esperarQue([&] { return eliminadoEnLaNube("dietas", "propia"); }, 30s));
    EXPECT_TRUE(esperarQue([&] { return aqui->espejo->bandeja().vacia(); }, 30s));
    const auto copia = esperarTarea(plugins::BaseDatosNube(otro.cliente.documentos).documento(intrusa).obtener());
    EXPECT_FALSE(copia.existe);
}

// Saves whose push the cloud refuses for good are told as saved: a concentrate made in a
// diet is stored with the diet that holds it, and an own feed's edit is stored; the refused
// changes' bar names both.
TEST_P(DiarioDelEspejo, UnGuardadoQueLaNubeRechazaSeDaPorGuardadoYSeNombraEnLaBarra) {
    auto aqui = arrancarAqui();
    ModeloDieta d;
    d.uid = "dietaConConcentrado";
    d.nombre = "Lote con concentrado";
    ASSERT_EQ(esperarTarea(aqui->isar().guardarModeloDieta(d)), std::nullopt);
    ModeloAlimentoBase propio = pruebas::Muestra<ModeloAlimentoBase>::nuevo(1, Productor{});
    propio.nombre = "Heno propio";
    ASSERT_TRUE(esperarTarea(aqui->isar().guardarAlimentoBase(propio)));
    ASSERT_TRUE(esperarQue([&] { return aqui->espejo->bandeja().vacia(); }, 30s));

    const GeneradorUidConcentrado generador([] { return std::int64_t{1741356309123456}; },
                                            [] { return std::int64_t{42}; });
    const std::string uidConcentrado = generador.uidPara(d.uid);
    const std::string rutaConcentrado = EspejoNube::coleccion(cuenta.uid, "alimentos") + "/" + uidConcentrado;
    const std::string rutaPropio = EspejoNube::coleccion(cuenta.uid, "alimentos") + "/" + propio.uid;
    aqui->red->escriturasRechazadas = {rutaConcentrado, rutaPropio};

    auto estado = std::make_shared<ProviderDietaNuevo>(std::make_shared<ModeloDieta>(d.copia()),
                                                       std::make_shared<ModeloRequerimiento>(),
                                                       std::make_shared<IsarService>(aqui->isar()), generador);
    esperarTarea(estado->cargarValoresIniciales());
    EXPECT_NO_THROW(esperarTarea(estado->crearConcentradoEnDieta("Concentrado rechazado")));
    const std::optional<ModeloDieta> guardada = aqui->dieta(d.uid);
    ASSERT_TRUE(guardada.has_value());
    EXPECT_TRUE(std::any_of(guardada->ingredientes.begin(), guardada->ingredientes.end(),
                            [&](const auto& l) { return l->uidAlimento == uidConcentrado; }))
        << "the diet is stored with the concentrate's line";
    EXPECT_TRUE(coleccionModeloAlimentoBase().obtenerPorUid(*aqui->bd, uidConcentrado).has_value());

    // The own feed's editor saves its edit over the version it loaded.
    ModeloAlimentoBase editado = *coleccionModeloAlimentoBase().obtenerPorUid(*aqui->bd, propio.uid);
    const ModeloAlimentoBase cargado = editado;
    editado.descripcion = "editado aquí";
    EXPECT_NO_THROW(esperarTarea(aqui->isar().guardarEdicionAlimento({editado, cargado})));
    EXPECT_EQ(coleccionModeloAlimentoBase().obtenerPorUid(*aqui->bd, propio.uid)->descripcion, "editado aquí");

    auto nombradas = [] {
        std::set<std::string> r;
        for (const auto& a : CambiosDeRegistros::delProceso().rechazadas()) r.insert(a.registro);
        return r;
    };
    const std::set<std::string> esperadas{"el alimento «Concentrado rechazado»", "el alimento «Heno propio»"};
    EXPECT_TRUE(esperarQue([&] { return nombradas() == esperadas; }, 30s));
}

// Deletions the cloud refuses for good, of a diet and of a farm record (which stays here, as
// its deletion waits for the cloud first): the bar names each record, also after the
// program starts again, and says that they are still in the cloud.
TEST_P(DiarioDelEspejo, UnaEliminacionRechazadaSeNombraEnLaBarra) {
    dietaEnAmbos("dietaNoBorrada");
    const std::string rutaDieta = EspejoNube::coleccion(cuenta.uid, "dietas") + "/dietaNoBorrada";
    const std::string rutaRumia = EspejoNube::coleccion(cuenta.uid, "mediciones_rumia") + "/rumiaNoBorrada";
    auto nombradas = [] {
        std::set<std::string> r;
        for (const auto& a : CambiosDeRegistros::delProceso().rechazadas())
            if (a.eliminacion) r.insert(a.registro);
        return r;
    };
    const std::set<std::string> esperadas{"la dieta «v1»", "la rumia del 1 de marzo de 2024"};
    {
        auto aqui = arrancarAqui();
        const Productor productor =
            esperarTarea(aqui->isar().createProductor(pruebas::productor("prodDeLaRumia", "Rancho")));
        Rumia rumia = pruebas::Muestra<Rumia>::nuevo(1, productor);
        rumia.uid = "rumiaNoBorrada";
        rumia = esperarTarea(aqui->isar().createRumia(rumia));
        aqui->red->escriturasRechazadas = {rutaDieta, rutaRumia};
        esperarTarea(aqui->isar().eliminarModeloDieta(*aqui->dieta("dietaNoBorrada")));
        EXPECT_ANY_THROW(esperarTarea(aqui->isar().deleteRumia(rumia.id))) << "the record stays here";
        EXPECT_TRUE(esperarQue([&] { return nombradas() == esperadas; }, 30s));
        EXPECT_NE(espejo::textoDeRechazadas(CambiosDeRegistros::delProceso().rechazadas()).find("sigue en la nube"),
                  std::string::npos);
    }
    plugins::ClienteNube cliente = fabrica->cliente();
    esperarTarea(cliente.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
    auto rechazo = std::make_shared<pruebas::NubeIntermitente>(cliente.documentos);
    rechazo->escriturasRechazadas = {rutaDieta, rutaRumia};
    Ejecucion aqui(documentos.ruta().string(), cuenta.uid, rechazo);
    EXPECT_EQ(nombradas(), esperadas) << "named after the start too";
}

// The journal holds a diet's save whose record the store does not hold: the start sends it,
// and its reconciliation does not take what it just sent for a deletion made here; the
// diet stays live in the cloud and comes to this machine.
TEST_P(DiarioDelEspejo, LoQueElDiarioEnviaSinRegistroAquiNoSeMarcaEliminado) {
    ModeloDieta d = pruebas::Muestra<ModeloDieta>::nuevo(1, Productor{});
    d.uid = "dietaDelDiario";
    d.fechaActualizacion = FechaHora::ahoraUtc();
    {
        AperturaCompartida apertura;
        pruebas::BaseLocal base(apertura, documentos.ruta().string());
        BandejaSalida diario(base.archivoPendientes());
        diario.poner({EspejoNube::coleccion(cuenta.uid, "dietas") + "/" + d.uid, false, false, *espejo::contenido(d)});
    }
    auto aqui = arrancarAqui();
    EXPECT_TRUE(esperarQue([&] { return aqui->espejo->suscripciones() > 0 && aqui->espejo->bandeja().vacia(); }, 30s));
    EXPECT_TRUE(esperarQue([&] { return aqui->dieta(d.uid).has_value() && dietaAlla(d.uid).has_value(); }, 30s));
    EXPECT_FALSE(eliminadoEnLaNube("dietas", d.uid));
}

// A reader of the journal that, on its worker, waits until the UI thread lets it go.
class LecturaRetenida {
public:
    std::function<LecturaBandeja(const std::string&, std::size_t)> lector() {
        return [this](const std::string& archivo, std::size_t hasta) {
            std::unique_lock<std::mutex> cierre(m_);
            entro_ = true;
            cambio_.notify_all();
            // Never let go when it runs on the UI thread itself (the journal read there, as it
            // was): it goes on after a while so that the case fails instead of hanging.
            cambio_.wait_for(cierre, std::chrono::seconds(60), [&] { return suelta_; });
            cierre.unlock();
            LecturaBandeja leida = BandejaSalida::leer(archivo, hasta);
            cierre.lock();
            termino_ = true;
            return leida;
        };
    }
    // On the UI thread, once the read began: whether it still waits; then it is let go.
    bool soltar() {
        std::unique_lock<std::mutex> cierre(m_);
        cambio_.wait(cierre, [&] { return entro_; });
        const bool esperaba = !termino_;
        suelta_ = true;
        cambio_.notify_all();
        return esperaba;
    }

private:
    std::mutex m_;
    std::condition_variable cambio_;
    bool entro_ = false, suelta_ = false, termino_ = false;
};

// A diet deleted while its mark could not be sent; the journal that held the mark is then
// damaged (8 MiB of lines that are no JSON). The next start reads it off the UI thread (the
// start's event loop turns while the read is held), sets the file aside whole, in one step
// (nothing set aside line by line), and its reconciliation sends the deletion: this machine
// held the diet in step with the cloud, and the cloud has not changed it since.
TEST_P(DiarioDelEspejo, UnDiarioIlegibleSeApartaEnteroYLaEliminacionQueGuardabaSeRecupera) {
    dietaEnAmbos("dietaSinConexion");
    const std::string ruta = EspejoNube::coleccion(cuenta.uid, "dietas") + "/dietaSinConexion";
    std::string archivo, apartadasAntes;
    {
        auto aqui = arrancarAqui();
        archivo = aqui->base.archivoPendientes();
        // The mark waits (the listeners put the live document off meanwhile); once the
        // mirror stops it is given up, so that nothing of this run sends it.
        aqui->red->escriturasQueFallan[ruta] = plugins::codigoNube::kPlazoVencido;
        esperarTarea(aqui->isar().eliminarModeloDieta(*aqui->dieta("dietaSinConexion")));
        ASSERT_TRUE(aqui->espejo->bandeja().espera(ruta));
        aqui->espejo->detener();
        aqui->red->escriturasQueFallan[ruta] = plugins::codigoNube::kPermisoDenegado;
        ASSERT_TRUE(esperarQue([&] { return !aqui->espejo->bandeja().espera(ruta); }, 30s));
        ASSERT_FALSE(eliminadoEnLaNube("dietas", "dietaSinConexion"));
    }
    QFile apartadas(QString::fromStdString(archivo + ".apartadas"));
    if (apartadas.open(QIODevice::ReadOnly)) apartadasAntes = apartadas.readAll().toStdString();
    apartadas.close();
    ASSERT_NE(apartadasAntes.find(ruta), std::string::npos) << "the refused deletion was set aside";
    const std::string linea(4095, '#');
    std::string basura;
    while (basura.size() < 8u * 1024 * 1024) basura += linea + "\n";
    {
        QFile diario(QString::fromStdString(archivo));
        ASSERT_TRUE(diario.open(QIODevice::WriteOnly));
        diario.write(basura.data(), static_cast<qint64>(basura.size()));
    }

    LecturaRetenida lectura;
    std::optional<bool> ventanaLibre;  // whether the UI thread turned while the read waited
    auto aqui = arrancarAqui([&](EspejoNube::Opciones& o) {
        o.leerPendientes = lectura.lector();
        // The first turn of the event loop after the mirror is made.
        QTimer::singleShot(0, [&] { ventanaLibre = lectura.soltar(); });
    });
    EXPECT_EQ(ventanaLibre, std::optional(true)) << "the journal was read on the UI thread";
    QFile danado(QString::fromStdString(archivo + ".danado"));
    EXPECT_EQ(danado.size(), static_cast<qint64>(basura.size())) << "set aside whole";
    std::string apartadasDespues;
    if (apartadas.open(QIODevice::ReadOnly)) apartadasDespues = apartadas.readAll().toStdString();
    EXPECT_EQ(apartadasDespues.find('#'), std::string::npos) << "nothing set aside line by line";
    EXPECT_TRUE(esperarQue(
        [&] { return eliminadoEnLaNube("dietas", "dietaSinConexion") && !dietaAlla("dietaSinConexion"); }, 30s));
    EXPECT_TRUE(esperarQue([&] { return aqui->espejo->suscripciones() > 0 && aqui->espejo->bandeja().vacia(); }, 30s));
    EXPECT_FALSE(aqui->dieta("dietaSinConexion").has_value());
    EXPECT_TRUE(aqui->espejo->apartadas().empty()) << "the deletion refused before reached the cloud since";
}

// Two diets saved while the cloud refuses them for good (the account's rights): both are
// listed, named as the user knows them and with the cloud's code, and announced to the
// window; sent again while still refused, one comes back to the list. They stay listed
// after the program starts again. Once the refusal is lifted, sending one again puts it in
// the cloud; discarding the other takes it off the disk, and the local diet stays as saved.
TEST_P(DiarioDelEspejo, UnaEscrituraRechazadaSeMuestraSigueTrasArrancarYSeReenviaODescarta) {
    const std::vector<std::string> uids{"rechazadaUna", "rechazadaOtra"};
    std::vector<std::string> rutas;
    for (const std::string& uid : uids) rutas.push_back(EspejoNube::coleccion(cuenta.uid, "dietas") + "/" + uid);
    // In the order refused, which is not the order saved: both pushes go at once.
    auto listadas = [](const EspejoNube& espejo) {
        std::multiset<std::string> r;
        for (const EscrituraApartada& a : espejo.apartadas()) r.insert(a.escritura.ruta);
        return r;
    };
    auto anunciadas = [] {
        std::multiset<std::string> r;
        for (const auto& a : CambiosDeRegistros::delProceso().rechazadas()) r.insert(a.registro + " " + a.codigo);
        return r;
    };
    const std::multiset<std::string> todas(rutas.begin(), rutas.end());
    const std::multiset<std::string> avisadas{"la dieta «Dieta rechazadaUna» permission-denied",
                                              "la dieta «Dieta rechazadaOtra» permission-denied"};
    std::string apartadas;
    {
        auto aqui = arrancarAqui();
        apartadas = aqui->espejo->bandeja().archivoApartadas();
        aqui->red->escriturasRechazadas = {rutas.begin(), rutas.end()};
        for (const std::string& uid : uids) {
            ModeloDieta d = pruebas::Muestra<ModeloDieta>::nuevo(1, Productor{});
            d.uid = uid;
            d.nombre = "Dieta " + uid;
            ASSERT_EQ(esperarTarea(aqui->isar().guardarModeloDieta(d)), std::nullopt);
        }
        ASSERT_TRUE(esperarQue([&] { return listadas(*aqui->espejo) == todas; }, 30s));
        EXPECT_EQ(aqui->espejo->apartadas().front().codigo, plugins::codigoNube::kPermisoDenegado);
        EXPECT_EQ(anunciadas(), avisadas);
        esperarTarea(aqui->espejo->reintentarApartada(rutas[0]));
        EXPECT_TRUE(esperarQue([&] { return listadas(*aqui->espejo).size() == 2; }, 30s)) << "refused again: back";
        EXPECT_FALSE(enLaNube("dietas", uids[0]).has_value());
        EXPECT_TRUE(aqui->espejo->bandeja().vacia());
    }
    EXPECT_TRUE(CambiosDeRegistros::delProceso().rechazadas().empty()) << "none told once the mirror stopped";

    // Started again with the cloud still refusing them (its reconciliation finds the diets
    // newer than the cloud's and tries them again).
    plugins::ClienteNube cliente = fabrica->cliente();
    esperarTarea(cliente.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
    auto rechazo = std::make_shared<pruebas::NubeIntermitente>(cliente.documentos);
    rechazo->escriturasRechazadas = {rutas.begin(), rutas.end()};
    auto aqui = std::make_unique<Ejecucion>(documentos.ruta().string(), cuenta.uid, rechazo);
    EXPECT_EQ(listadas(*aqui->espejo), todas) << "kept across the start, once each";
    EXPECT_EQ(anunciadas(), avisadas);
    rechazo->escriturasRechazadas.clear();
    esperarTarea(aqui->espejo->reintentarApartada(rutas[0]));
    EXPECT_TRUE(esperarQue([&] { return enLaNube("dietas", uids[0]).has_value(); }, 30s));
    EXPECT_TRUE(esperarQue([&] { return listadas(*aqui->espejo) == std::multiset{rutas[1]}; }, 30s));
    aqui->espejo->descartarApartada(rutas[1]);
    EXPECT_TRUE(aqui->espejo->apartadas().empty());
    EXPECT_TRUE(CambiosDeRegistros::delProceso().rechazadas().empty());
    QFile archivo(QString::fromStdString(apartadas));
    if (archivo.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(archivo.readAll().contains(QByteArray::fromStdString(rutas[1]))) << "gone from the disk";
    }
    EXPECT_FALSE(enLaNube("dietas", uids[1]).has_value());
    ASSERT_TRUE(aqui->dieta(uids[1]).has_value());
    EXPECT_EQ(aqui->dieta(uids[1])->nombre, "Dieta " + uids[1]);
}

INSTANTIATE_TEST_SUITE_P(Nube, DiarioDelEspejo, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

}  // namespace
}  // namespace ralvenix
