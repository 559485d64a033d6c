// One account on two machines, the first on the real local store, which it closes and starts
// again: what it last saw of the cloud is kept beside each record, so its first push after a
// restart (offline, or before the listeners' first delivery) merges against it and keeps the
// other machine's changes made meanwhile. A start without the cloud tries again and listens
// once it can, whatever passing error the cloud gave it, and tells what no retry mends; a
// recipe changed on a line on each machine keeps both lines; the start's reconciliation
// stores nothing over a save made here while it ran; a push the cloud takes after the mirror
// stopped still leaves its base; a save made when the cloud is back, before the write that
// waited for it is retried, is the one that stays. On every backend of the cloud contract.
#include <gtest/gtest.h>

#include <functional>

#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/EquipoRealYOtro.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/MuestrasEspejo.h"
#include "servicios/sincronizacion/NubeIntermitente.h"
#include "servicios/sincronizacion/TiposEspejo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

using pruebas::esperarTarea;

class EquipoQueVuelve : public pruebas::EquipoRealYOtro {
protected:
    void TearDown() override {
        if (red) red->caida = false;
        if (red && red->lecturasRetenidas) red->soltarLecturas();
        EquipoRealYOtro::TearDown();
    }
    // This machine reaches the cloud through a connection the tests cut or hold.
    std::shared_ptr<plugins::IDocumentosNube> nubeAqui() override {
        if (!red) red = std::make_shared<pruebas::NubeIntermitente>(cliente.documentos);
        return red;
    }
    // Its retries wait while `reintentosRetenidos` holds. With `retrasosDelPrograma`, it
    // asks for the program's own delays, which are noted in `esperasPedidas` and not waited.
    EspejoNube::Opciones opcionesAqui() override {
        EspejoNube::Opciones o = retrasosDelPrograma ? EspejoNube::Opciones{} : opciones(nullptr);
        o.esperar = [retenidos = reintentosRetenidos, pedidas = esperasPedidas,
                     delPrograma = retrasosDelPrograma](std::chrono::milliseconds retraso) -> QCoro::Task<> {
            if (delPrograma) {
                pedidas->push_back(retraso);
                retraso = std::chrono::milliseconds(1);
            }
            do co_await esperarDurante(retraso);
            while (*retenidos);
        };
        return o;
    }

    // The program ends: its mirror stops and its work ends.
    void cerrar() {
        espejo->detener();
        ASSERT_TRUE(esperarLaNube([&] { return espejo.use_count() <= 1; }));
        espejo.reset();
    }

    Productor productorAqui(const std::string& uid) {
        for (const Productor& p : esperarTarea(isar().getAllProductores()))
            if (p.uid == uid) return p;
        throw std::runtime_error("sin productor " + uid);
    }
    std::optional<Productor> productorAlla(const std::string& uid) {
        for (const Productor& p : otro.local->de<Productor>())
            if (p.uid == uid) return p;
        return std::nullopt;
    }
    std::optional<Mapa> documento(std::string_view tipo, const std::string& id) {
        const std::string ruta = EspejoNube::coleccion(cuenta.uid, tipo) + "/" + id;
        auto d = esperarTarea(plugins::BaseDatosNube(otro.cliente.documentos).documento(ruta).obtener());
        if (!d.existe) return std::nullopt;
        return d.datos;
    }
    // The other machine saves its copy as the local store does and pushes it.
    template <class R>
    void guardarAlla(R r, const std::function<void(R&)>& cambia) {
        cambia(r);
        const FechaHora versionInicial = sellarGuardado(r.fechaActualizacion);
        r = otro.local->guardar(r);
        esperarTarea(otro.espejo->subir(cuenta.uid, r, OrigenSubida::edicion, versionInicial));
    }

    // A producer made here, known to both machines and pushed from here as it is stored.
    void productorEnAmbos() {
        esperarTarea(isar().createProductor(pruebas::productor("prod1", "Rancho")));
        ASSERT_TRUE(esperarLaNube([&] { return productorAlla("prod1").has_value(); }));
    }
    // True once this machine, the other and the cloud hold a producer that `cumple`; else
    // what each of them holds.
    ::testing::AssertionResult productoresConvergen(const std::function<bool(const Productor&)>& cumple) {
        const bool convergen = esperarLaNube([&] {
            const auto alla = productorAlla("prod1");
            const auto d = documento("productores", "prod1");
            return alla && d && cumple(productorAqui("prod1")) && cumple(*alla) &&
                   cumple(espejo::productorDesdeMapa(*d, "prod1"));
        });
        if (convergen) return ::testing::AssertionSuccess();
        const auto describir = [](const std::optional<Productor>& p) {
            return p ? "correo '" + p->correo.value_or("") + "', teléfono '" + p->noTelefono.value_or("") + "'" : std::string("nada");
        };
        const auto d = documento("productores", "prod1");
        return ::testing::AssertionFailure()
               << "aquí " << describir(productorAqui("prod1")) << "; allá " << describir(productorAlla("prod1"))
               << "; nube " << describir(d ? std::optional(espejo::productorDesdeMapa(*d, "prod1")) : std::nullopt)
               << (espejo->sinConexion() ? "; sin conexión" : "");
    }
    // This machine's user changes the phone of the producer as stored here.
    void cambiarTelefonoAqui() {
        Productor p = productorAqui("prod1");
        p.noTelefono = "555-1234";
        esperarTarea(isar().editProductor(p));
    }
    // The e-mail of the other machine and the phone of this one.
    static bool ambosCampos(const Productor& p) {
        return p.correo == "otro@ejemplo.com" && p.noTelefono == "555-1234";
    }

    std::shared_ptr<pruebas::NubeIntermitente> red;
    std::shared_ptr<bool> reintentosRetenidos = std::make_shared<bool>(false);
    bool retrasosDelPrograma = false;
    std::shared_ptr<std::vector<std::chrono::milliseconds>> esperasPedidas =
        std::make_shared<std::vector<std::chrono::milliseconds>>();
};

TEST_P(EquipoQueVuelve, CerradoCambioAllaArranqueSinRedYGuardadoAquiConservanAmbosCampos) {
    productorEnAmbos();
    cerrar();
    guardarAlla<Productor>(*productorAlla("prod1"), [](Productor& p) { p.correo = "otro@ejemplo.com"; });

    red->caida = true;
    arrancar();
    esperarTarea(espejo->iniciar(cuenta.uid));
    EXPECT_TRUE(espejo->sinConexion());
    cambiarTelefonoAqui();
    red->caida = false;

    EXPECT_TRUE(productoresConvergen(&EquipoQueVuelve::ambosCampos));
}

// The program closes while the producer's first push is under way: the cloud takes it after
// the mirror stopped, and what it took is still the base of the next start's first push.
TEST_P(EquipoQueVuelve, CerradoConLaSubidaEnCursoLaBaseQuedaParaElArranque) {
    red->escriturasRetenidas = true;
    esperarTarea(isar().createProductor(pruebas::productor("prod1", "Rancho")));
    espejo->detener();
    red->soltarEscrituras();
    ASSERT_TRUE(esperarLaNube([&] { return productorAlla("prod1").has_value(); }));
    cerrar();
    guardarAlla<Productor>(*productorAlla("prod1"), [](Productor& p) { p.correo = "otro@ejemplo.com"; });

    red->caida = true;
    arrancar();
    esperarTarea(espejo->iniciar(cuenta.uid));
    cambiarTelefonoAqui();
    red->caida = false;

    EXPECT_TRUE(productoresConvergen(&EquipoQueVuelve::ambosCampos));
}

// A save stored here whose push never reached the cloud (a store written before pushes were
// written ahead): the next start's reconciliation finds it later than its document and
// uploads it.
TEST_P(EquipoQueVuelve, UnGuardadoQueNoLlegoALaNubeSeSubeAlArrancar) {
    productorEnAmbos();
    cerrar();
    AvisosDeEscritura::registrar(nullptr);
    cambiarTelefonoAqui();
    AvisosDeEscritura::registrar(std::make_shared<pruebas::AvisosALaMaquina>(espejo));
    arrancar();
    esperarTarea(espejo->iniciar(cuenta.uid));
    EXPECT_TRUE(productoresConvergen([](const Productor& p) { return p.noTelefono == "555-1234"; }));
}

TEST_P(EquipoQueVuelve, UnGuardadoAntesDeLaPrimeraEntregaConservaElCampoDelOtroEquipo) {
    productorEnAmbos();
    cerrar();
    guardarAlla<Productor>(*productorAlla("prod1"), [](Productor& p) { p.correo = "otro@ejemplo.com"; });

    // A slow link: the start's reads wait, so nothing has arrived when the user saves.
    red->lecturasRetenidas = true;
    arrancar();
    auto inicio = espejo->iniciar(cuenta.uid);
    cambiarTelefonoAqui();
    red->soltarLecturas();
    esperarTarea(std::move(inicio));

    EXPECT_TRUE(productoresConvergen(&EquipoQueVuelve::ambosCampos));
}

TEST_P(EquipoQueVuelve, UnArranqueQueLaNubeNoAtiendeEscuchaCuandoResponde) {
    productorEnAmbos();
    namespace c = plugins::codigoNube;
    for (const char* codigo : {c::kNoDisponible, c::kPlazoVencido, c::kInterno, c::kAbortado, c::kRecursoAgotado}) {
        SCOPED_TRACE(codigo);
        cerrar();
        red->codigoCaida = codigo;
        red->caida = true;
        arrancar();
        esperarTarea(espejo->iniciar(cuenta.uid));
        EXPECT_TRUE(espejo->sinConexion());
        const std::string correo = std::string(codigo) + "@ejemplo.com";
        guardarAlla<Productor>(*productorAlla("prod1"), [&](Productor& p) { p.correo = correo; });

        red->caida = false;
        EXPECT_TRUE(esperarLaNube([&] { return productorAqui("prod1").correo == correo; }));
        EXPECT_FALSE(espejo->sinConexion());
    }
}

// A push the cloud does not serve for a passing reason waits in the tray and goes once the
// cloud answers.
TEST_P(EquipoQueVuelve, UnaSubidaQueLaNubeNoAtiendeSeEnviaCuandoResponde) {
    productorEnAmbos();
    namespace c = plugins::codigoNube;
    for (const char* codigo : {c::kPlazoVencido, c::kInterno, c::kAbortado}) {
        SCOPED_TRACE(codigo);
        red->codigoCaida = codigo;
        red->caida = true;
        Productor p = productorAqui("prod1");
        p.nombre = std::string("Rancho ") + codigo;
        esperarTarea(isar().editProductor(p));
        plugins::pruebas::dejarPasar();  // its push failed
        red->caida = false;
        EXPECT_TRUE(productoresConvergen([&](const Productor& x) { return x.nombre == p.nombre; }));
    }
}

// An idle machine that started without the cloud, out of reach for long: the other
// machine's change arrives within 2 s of the cloud coming back, counting the wait under way
// then and those asked for after it (the program's own delays, noted and not waited).
TEST_P(EquipoQueVuelve, QuietoTrasArrancarSinRedTraeLosCambiosEnCuantoVuelveLaNube) {
    productorEnAmbos();
    cerrar();
    retrasosDelPrograma = true;
    red->caida = true;
    arrancar();
    esperarTarea(espejo->iniciar(cuenta.uid));
    EXPECT_TRUE(espejo->sinConexion());
    EXPECT_TRUE(CambiosDeRegistros::delProceso().sinConexion());  // the window marks it
    ASSERT_TRUE(esperarLaNube([&] { return esperasPedidas->size() >= 12; }));  // minutes of tries
    guardarAlla<Productor>(*productorAlla("prod1"), [](Productor& p) { p.correo = "otro@ejemplo.com"; });

    red->caida = false;
    const std::size_t enCurso = esperasPedidas->size() - 1;
    EXPECT_TRUE(esperarLaNube([&] { return productorAqui("prod1").correo == "otro@ejemplo.com"; }));
    std::chrono::milliseconds hastaElCambio{0};
    for (std::size_t i = enCurso; i < esperasPedidas->size(); ++i) hastaElCambio += (*esperasPedidas)[i];
    EXPECT_LE(hastaElCambio, std::chrono::seconds(2));
    EXPECT_FALSE(espejo->sinConexion());
    EXPECT_FALSE(CambiosDeRegistros::delProceso().sinConexion());
}

// A started session loses the cloud for long (writes fail, listens drop and cannot start
// again), and the user saves meanwhile: while the cloud is out of reach every retry, the
// tray's and the listeners', comes within 2 s (the program's own delays, noted and not
// waited), so once it is back the waiting write goes and the other machine's change is
// heard within that bound, the user working or idle.
TEST_P(EquipoQueVuelve, TrasPerderLaNubeEnUnaSesionSeReintentaCadaPocoYTodoLlegaAlVolver) {
    productorEnAmbos();
    cerrar();
    retrasosDelPrograma = true;
    arrancar();
    esperarTarea(espejo->iniciar(cuenta.uid));
    ASSERT_FALSE(espejo->sinConexion());

    const std::size_t desde = esperasPedidas->size();
    const int lecturas = red->documentosPedidos, escuchas = red->escuchas;
    red->caida = true;
    std::vector<std::string> colecciones;
    TiposEspejados::paraCada([&](auto clase) {
        using R = typename decltype(clase)::Tipo;
        colecciones.push_back(EspejoNube::coleccion(cuenta.uid, espejo::TipoEspejo<R>::tipo));
    });
    red->escuchasQueFallan.insert(colecciones.begin(), colecciones.end());
    for (const std::string& c : colecciones) red->interrumpir(c);
    cambiarTelefonoAqui();
    // Minutes of tries, had they grown: the write tried again 8 times (each try reads the
    // document first), each listen 8 times.
    ASSERT_TRUE(esperarLaNube([&] {
        return red->documentosPedidos - lecturas >= 8 &&
               red->escuchas - escuchas >= 8 * static_cast<int>(colecciones.size());
    })) << red->documentosPedidos - lecturas << " tries of the write, " << red->escuchas - escuchas << " listens";
    guardarAlla<Productor>(*productorAlla("prod1"), [](Productor& p) { p.correo = "otro@ejemplo.com"; });

    red->escuchasQueFallan.clear();
    red->caida = false;
    EXPECT_TRUE(productoresConvergen(&EquipoQueVuelve::ambosCampos));
    std::chrono::milliseconds mayor{0};
    for (std::size_t i = desde; i < esperasPedidas->size(); ++i) mayor = std::max(mayor, (*esperasPedidas)[i]);
    EXPECT_LE(mayor, std::chrono::seconds(2)) << "the longest wait asked for while the cloud was out of reach";
}

// A started session loses the cloud: the window's mark shows within a few seconds once the
// listeners, or a write alone, find it out of reach, and goes once one gets through again.
TEST_P(EquipoQueVuelve, UnaSesionQuePierdeLaNubeLoMarcaMientrasDuraYLoQuitaAlVolver) {
    using namespace std::chrono_literals;
    productorEnAmbos();
    const auto marcada = [] { return CambiosDeRegistros::delProceso().sinConexion(); };
    ASSERT_FALSE(marcada());

    // The listeners drop and cannot listen again.
    std::vector<std::string> colecciones;
    TiposEspejados::paraCada([&](auto clase) {
        using R = typename decltype(clase)::Tipo;
        colecciones.push_back(EspejoNube::coleccion(cuenta.uid, espejo::TipoEspejo<R>::tipo));
    });
    red->caida = true;
    red->escuchasQueFallan.insert(colecciones.begin(), colecciones.end());
    for (const std::string& c : colecciones) red->interrumpir(c);
    EXPECT_TRUE(pruebas::esperarQue(marcada, 5s)) << "the listeners found the cloud out of reach";
    EXPECT_TRUE(espejo->sinConexion());
    red->escuchasQueFallan.clear();
    red->caida = false;
    EXPECT_TRUE(pruebas::esperarQue([&] { return !marcada(); }, 5s)) << "a listener got through";

    // A write alone, the listeners still up: the user's save finds the cloud out of reach.
    red->caida = true;
    cambiarTelefonoAqui();
    EXPECT_TRUE(pruebas::esperarQue(marcada, 5s)) << "the save's write found the cloud out of reach";
    red->caida = false;
    EXPECT_TRUE(productoresConvergen([](const Productor& p) { return p.noTelefono == "555-1234"; }));
    EXPECT_FALSE(marcada());
    EXPECT_FALSE(espejo->sinConexion());
}

TEST_P(EquipoQueVuelve, UnArranqueQueLaNubeRechazaSeAvisa) {
    productorEnAmbos();
    cerrar();
    std::vector<std::string> avisos;
    OyenteCambios oyente(CambiosDeRegistros::delProceso().alFallarEspejo(
        [&](const CambiosDeRegistros::FalloDelEspejo& f) { avisos.push_back(f.aviso()); }));
    red->codigoCaida = plugins::codigoNube::kPermisoDenegado;
    red->caida = true;
    arrancar();
    EXPECT_THROW(esperarTarea(espejo->iniciar(cuenta.uid)), plugins::ErrorNube);
    EXPECT_FALSE(espejo->sinConexion());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos.front().find("No se pudo sincronizar con la nube"), std::string::npos) << avisos.front();
}

// Offline, the user changes the phone; the cloud is back, and before the write that waited is
// tried again the user sets the phone back: the phone stays as set last, and nobody is told
// that another machine saved after.
TEST_P(EquipoQueVuelve, UnGuardadoTrasOtroQueEsperabaLaNubeEsElQueQueda) {
    productorEnAmbos();
    int reemplazos = 0;
    OyenteCambios oyente(
        CambiosDeRegistros::delProceso().alReemplazar([&](const CambiosDeRegistros::Reemplazo&) { ++reemplazos; }));
    const std::string antes = productorAqui("prod1").noTelefono.value_or("");
    *reintentosRetenidos = true;
    red->caida = true;
    cambiarTelefonoAqui();
    ASSERT_TRUE(esperarLaNube([&] { return espejo->bandeja().cuantas() == 1; }));
    plugins::pruebas::dejarPasar();  // its push failed
    red->caida = false;
    Productor p = productorAqui("prod1");
    p.noTelefono = antes;
    esperarTarea(isar().editProductor(p));
    *reintentosRetenidos = false;

    auto comoAntes = [&](const Productor& x) { return x.noTelefono == antes; };
    ASSERT_TRUE(esperarLaNube([&] { return espejo->bandeja().vacia(); }));
    plugins::pruebas::dejarPasar();
    EXPECT_TRUE(productoresConvergen(comoAntes));
    EXPECT_EQ(reemplazos, 0);
}

TEST_P(EquipoQueVuelve, LineasDistintasDeUnaRecetaCambiadasEnCadaEquipoQuedanAmbas) {
    ModeloAlimentoBase concentrado;
    concentrado.uid = "conc1";
    concentrado.nombre = "Concentrado";
    concentrado.creacionUsuario = true;
    concentrado.tipoAlimento = EnumTipoAlimentoBase::concentrado;
    concentrado.ingredientesConcentrado = {{"maiz", 60, 2.5}, {"soya", 40, 4}};
    ASSERT_TRUE(esperarTarea(isar().guardarAlimentoBase(concentrado)));
    auto alla = [&]() -> std::optional<ModeloAlimentoBase> {
        for (const auto& a : otro.local->de<ModeloAlimentoBase>())
            if (a.uid == "conc1") return a;
        return std::nullopt;
    };
    ASSERT_TRUE(esperarLaNube([&] { return alla().has_value(); }));
    // This machine's editor loaded the recipe before the other machine's change arrived.
    const ModeloAlimentoBase cargado = *esperarTarea(isar().obtenerAlimentoPorUid("conc1"));

    guardarAlla<ModeloAlimentoBase>(*alla(), [](ModeloAlimentoBase& a) { a.ingredientesConcentrado[1].costoKg = 5; });
    ASSERT_TRUE(esperarLaNube([&] {
        return esperarTarea(isar().obtenerAlimentoPorUid("conc1"))->ingredientesConcentrado[1].costoKg == 5;
    }));
    ModeloAlimentoBase editado = cargado;
    editado.ingredientesConcentrado[0].costoKg = 3;
    esperarTarea(isar().guardarEdicionAlimento({editado, cargado}));

    auto ambasLineas = [](const ModeloAlimentoBase& a) {
        return a.ingredientesConcentrado.size() == 2 && a.ingredientesConcentrado[0].costoKg == 3 &&
               a.ingredientesConcentrado[1].costoKg == 5;
    };
    EXPECT_TRUE(esperarLaNube([&] {
        const auto d = documento("alimentos", "conc1");
        return d && alla() && ambasLineas(*alla()) && ambasLineas(ModeloAlimentoBase::fromMap(*d)) &&
               ambasLineas(*esperarTarea(isar().obtenerAlimentoPorUid("conc1")));
    }));
}

TEST_P(EquipoQueVuelve, LaReconciliacionNoPisaUnGuardadoHechoMientrasCorre) {
    // A producer stored before it had a cloud id: the start's reconciliation gives it one.
    Productor p;
    p.nombre = "Sin id";
    const std::int64_t id = esperarTarea(isar().createProductor(p)).id;
    cerrar();
    red->lecturasRetenidas = true;
    arrancar();
    const int lecturas = red->lecturasPedidas;
    auto inicio = espejo->iniciar(cuenta.uid);
    // The reconciliation read the producer and waits for the cloud; the user saves it then.
    ASSERT_TRUE(esperarLaNube([&] { return red->lecturasPedidas > lecturas; }));
    Productor guardado = *esperarTarea(isar().getProductorByID(id));
    guardado.nombre = "Nombre nuevo";
    esperarTarea(isar().editProductor(guardado));
    red->soltarLecturas();
    esperarTarea(std::move(inicio));

    EXPECT_EQ(esperarTarea(isar().getProductorByID(id))->nombre, "Nombre nuevo");
    for (const auto& d : esperarTarea(plugins::BaseDatosNube(otro.cliente.documentos)
                                          .coleccion(EspejoNube::coleccion(cuenta.uid, "productores"))
                                          .obtener())
                             .documentos)
        EXPECT_NE(espejo::productorDesdeMapa(d.datos, d.id).nombre, "Sin id") << "the copy read was uploaded";
}

INSTANTIATE_TEST_SUITE_P(Nube, EquipoQueVuelve, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

}  // namespace
}  // namespace ralvenix
