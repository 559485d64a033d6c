// The cloud mirror on the real local database: the adapter's reads and its one-transaction
// writes, and two machines (two local stores, one cloud) kept in step through each one's
// store service, the session state and the logout.
#include "servicios/sincronizacion/AlmacenEspejoLocal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarFinDelEspejo.h"
#include "apoyo/EsperarTarea.h"
#include "apoyo/TerminarPendientes.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "apoyo/DietaClasicaDeMuestra.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/baseDeDatos/CopiaDeSeguridad.h"
#include "servicios/baseDeDatos/CuentaLocal.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/EspejoDelProceso.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/MaquinaLocal.h"
#include "servicios/sincronizacion/MuestrasEspejo.h"
#include "servicios/sincronizacion/NubeIntermitente.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix {
namespace {

using pruebas::AvisosALaMaquina;
using pruebas::BaseLocal;
using pruebas::esperarQue;
using pruebas::esperarFinDelEspejo;
using pruebas::esperarTarea;
using pruebas::Muestra;
using pruebas::productor;
using pruebas::uidDe;
using std::chrono::milliseconds;

template <class R>
std::optional<R> conUid(PuertoAlmacenEspejo& local, const std::string& uid) {
    for (R& r : esperarTarea(local.listar(Clase<R>{})))
        if (uidDe(r) == uid) return r;
    return std::nullopt;
}

template <class R>
LoteLocal lote(std::vector<R> guardar, std::vector<std::int64_t> eliminar = {}) {
    LoteLocal l;
    l.de<R>().guardar = std::move(guardar);
    l.de<R>().eliminar = std::move(eliminar);
    return l;
}

// ---- the adapter on one local database ---------------------------------------------------

class AlmacenEspejoLocalTest : public ::testing::Test {
protected:
    ~AlmacenEspejoLocalTest() override { pruebas::terminarPendientes(); }

    AperturaCompartida apertura;
    BaseLocal base{apertura};
    AlmacenEspejoLocal& local = *base.local;
};

TEST_F(AlmacenEspejoLocalTest, ElUsuarioEsElIdFirebaseDeLaSesionGuardada) {
    EXPECT_EQ(esperarTarea(local.uidUsuario()), std::nullopt);
    base.iniciarSesion("u-1");
    EXPECT_EQ(esperarTarea(local.uidUsuario()), "u-1");
}

// A batch of an account (what the cloud took of a push that ended after a logout) is kept
// only while the store works for that account.
TEST_F(AlmacenEspejoLocalTest, UnLoteDeOtraCuentaNoEscribeNada) {
    base.iniciarSesion("ana");
    auto version = [](const char* cuenta) {
        LoteLocal l;
        l.cuenta = cuenta;
        VersionEnNube v;
        v.uid = VersionEnNube::claveDe("productores", "p1");
        v.tipo = "productores";
        v.datos = Mapa{{"nombre", std::string("Rancho")}};
        l.versiones.push_back(v);
        return l;
    };
    esperarTarea(local.escribir(version("beto")));
    EXPECT_TRUE(esperarTarea(local.versionesEnNube("productores", std::nullopt)).empty());
    esperarTarea(local.escribir(version("ana")));
    EXPECT_EQ(esperarTarea(local.versionesEnNube("productores", std::nullopt)).size(), 1u);
}

TEST_F(AlmacenEspejoLocalTest, ListaPorIdLocalYDeLosAlimentosSoloLosPropiosAunBorrados) {
    ModeloAlimentoBase catalogo, propio, propioBorrado;
    catalogo.uid = "cat";
    propio.uid = "propio";
    propio.creacionUsuario = true;
    propioBorrado.uid = "borrado";
    propioBorrado.creacionUsuario = true;
    propioBorrado.eliminado = true;
    esperarTarea(local.escribir(lote<ModeloAlimentoBase>({propioBorrado, catalogo, propio})));
    ModeloDieta d1, d2;
    d1.uid = "d1";
    d2.uid = "d2";
    esperarTarea(local.escribir(lote<ModeloDieta>({d2, d1})));

    std::vector<std::string> alimentos, dietas;
    for (const auto& a : esperarTarea(local.listar(Clase<ModeloAlimentoBase>{}))) alimentos.push_back(a.uid);
    for (const auto& d : esperarTarea(local.listar(Clase<ModeloDieta>{}))) dietas.push_back(d.uid);
    EXPECT_EQ(alimentos, (std::vector<std::string>{"borrado", "propio"}));
    EXPECT_EQ(dietas, (std::vector<std::string>{"d2", "d1"}));
}

TEST_F(AlmacenEspejoLocalTest, UnLoteQueChocaConElUidDeOtroRegistroNoEscribeNada) {
    Rumia r1, r2;
    r1.uid = "r1";
    r2.uid = "r2";
    esperarTarea(local.escribir(lote<Rumia>({r1, r2})));
    Rumia choca = *conUid<Rumia>(local, "r2");
    choca.uid = "r1";  // under its own local id, with the uid another record holds

    ModeloDieta nueva;
    nueva.uid = "d-nueva";
    LoteLocal malo = lote<ModeloDieta>({nueva});  // diets are written before farm records
    malo.de<Productor>().guardar.push_back(productor("p1", "Nueva"));
    malo.de<Rumia>().guardar.push_back(choca);
    EXPECT_ANY_THROW(esperarTarea(local.escribir(malo)));

    EXPECT_FALSE(conUid<ModeloDieta>(local, "d-nueva"));
    EXPECT_TRUE(esperarTarea(local.listar(Clase<Productor>{})).empty());
    EXPECT_TRUE(conUid<Rumia>(local, "r2"));
}

// A store with the automatic id whose uid is already stored settles by the dates, as the
// listeners do, and the stored record keeps its local id.
template <class R>
void comprobarUidYaGuardado(AlmacenEspejoLocal& local, const R& muestra) {
    struct Caso {
        const char* que;
        FechaHora delGuardado;
        bool reemplaza;
    };
    const FechaHora llega = FechaHora::utc(2024, 5, 1, 12, 0);
    int n = 0;
    for (const Caso& c : {Caso{"older stored", FechaHora::utc(2024, 5, 1, 11, 59), true},
                          Caso{"same instant", llega, false}, Caso{"newer stored", FechaHora::utc(2024, 5, 1, 12, 1), false}}) {
        SCOPED_TRACE(c.que);
        const std::string uid = "u" + std::to_string(++n);
        R guardado = muestra;
        guardado.uid = uid;
        guardado.fechaActualizacion = c.delGuardado;
        Muestra<R>::editar(guardado, 1);
        esperarTarea(local.escribir(lote<R>({guardado})));
        const std::int64_t id = conUid<R>(local, uid)->id;

        R entrante = guardado;
        entrante.id = kIdAutomatico;
        entrante.fechaActualizacion = llega;
        Muestra<R>::editar(entrante, 2);
        esperarTarea(local.escribir(lote<R>({entrante})));

        const auto tras = esperarTarea(local.listar(Clase<R>{}));
        EXPECT_EQ(std::count_if(tras.begin(), tras.end(), [&](const R& r) { return uidDe(r) == uid; }), 1);
        const R queda = *conUid<R>(local, uid);
        EXPECT_EQ(queda.id, id);
        EXPECT_EQ(Muestra<R>::marca(queda), Muestra<R>::marca(c.reemplaza ? entrante : guardado));
    }
}

TEST_F(AlmacenEspejoLocalTest, GuardarConIdAutomaticoUnUidYaGuardadoGanaElMasReciente) {
    const Productor dueno = productor("dueno", "Dueño");
    {
        SCOPED_TRACE("diet (uid index)");
        comprobarUidYaGuardado(local, Muestra<ModeloDieta>::nuevo(1, dueno));
    }
    {
        SCOPED_TRACE("producer (no uid index)");
        comprobarUidYaGuardado(local, Muestra<Productor>::nuevo(1, dueno));
    }
}

TEST_F(AlmacenEspejoLocalTest, LosRegistrosSinUidSonCadaUnoElSuyo) {
    Rumia sinUid;
    esperarTarea(local.escribir(lote<Rumia>({sinUid, sinUid})));
    esperarTarea(local.escribir(lote<Rumia>({sinUid})));
    EXPECT_EQ(esperarTarea(local.listar(Clase<Rumia>{})).size(), 3u);
}

// ---- two machines, one cloud -------------------------------------------------------------

EspejoNube::Opciones opcionesDePrueba() { return {"", milliseconds(5), milliseconds(20)}; }

// The store service's store and delete of each farm-record kind.
template <auto Guardar, auto Eliminar>
struct OperacionesDeCampo {
    static constexpr auto guardar = Guardar;
    static constexpr auto eliminar = Eliminar;
};
template <class R>
struct ServicioDeCampo;
template <>
struct ServicioDeCampo<SeparadorDeParticulas3>
    : OperacionesDeCampo<&IsarService::createSeparadorDeParticulas3, &IsarService::deleteSeparador3> {};
template <>
struct ServicioDeCampo<SeparadorDeParticulas4>
    : OperacionesDeCampo<&IsarService::createSeparadorDeParticulas4, &IsarService::deleteSeparador4> {};
template <>
struct ServicioDeCampo<Rumia> : OperacionesDeCampo<&IsarService::createRumia, &IsarService::deleteRumia> {};
template <>
struct ServicioDeCampo<ScoreHeces> : OperacionesDeCampo<&IsarService::createScoreHeces, &IsarService::deleteScoreDeHeces> {};
template <>
struct ServicioDeCampo<AnalisisDeDigestion>
    : OperacionesDeCampo<&IsarService::createAnalisisDigestion, &IsarService::deleteAnalisisDeDigestion> {};
template <>
struct ServicioDeCampo<CondicionCorporal>
    : OperacionesDeCampo<&IsarService::createCondicionCorporal, &IsarService::deleteAnalisisCondicionCorporal> {};

// How a screen saves a record through the store service, which pushes it.
template <class R>
QCoro::Task<> guardarConElServicio(IsarService& s, R r) {
    if constexpr (std::is_same_v<R, ModeloDieta>) {
        auto error = co_await s.guardarModeloDieta(r);
        if (error) throw std::runtime_error(*error);
    } else if constexpr (std::is_same_v<R, Productor>) {
        if (r.id == kIdAutomatico)
            co_await s.createProductor(r);
        else
            co_await s.editProductor(r);
    } else if constexpr (std::is_same_v<R, ModeloAlimentoBase>) {
        const bool guardado = co_await s.guardarAlimentoBase(r);
        if (!guardado) throw std::runtime_error("no se guardó el alimento");
    } else {
        constexpr auto guardar = ServicioDeCampo<R>::guardar;
        co_await (s.*guardar)(r);
    }
}

// How a screen deletes one; a feed is only marked locally, and its cloud mark's echo
// removes it.
template <class R>
QCoro::Task<> eliminarConElServicio(IsarService& s, R r) {
    if constexpr (std::is_same_v<R, ModeloDieta>) {
        co_await s.eliminarModeloDieta(r);
    } else if constexpr (std::is_same_v<R, Productor>) {
        co_await s.deleteProductor(r.id);
    } else if constexpr (std::is_same_v<R, ModeloAlimentoBase>) {
        const bool eliminado = co_await s.eliminarAlimentoBase(r);
        if (!eliminado) throw std::runtime_error("no se eliminó el alimento");
    } else {
        constexpr auto eliminar = ServicioDeCampo<R>::eliminar;
        co_await (s.*eliminar)(r.id);
    }
}

// One machine: its local store, its connection to the one cloud and its mirror. The store
// service announces through the one port registered in the process; so that both machines
// can save through their store services in one process, each registers a port of its own
// while it acts, which hands its announcements to its own mirror.
struct MaquinaConvergencia {
    MaquinaConvergencia(AperturaCompartida& apertura, const pruebas::CuentaNubeDePrueba& cuenta)
        : base(apertura), cliente(cuenta.cliente()) {
        base.iniciarSesion(cuenta.uid);
    }

    template <class R>
    void guardar(const R& r) {
        actuar(guardarConElServicio<R>, r);
    }
    template <class R>
    void eliminar(const R& r) {
        actuar(eliminarConElServicio<R>, r);
    }

    // The mirrors' work still under way ends (a write waiting for the cloud goes out), so
    // that none of it outlives the machine's store.
    void apagar() {
        red->caida = false;
        espejo->detener();
        esperarFinDelEspejo(espejo);
    }

    plugins::BaseDatosNube nube() const { return plugins::BaseDatosNube(red); }

    BaseLocal base;
    plugins::ClienteNube cliente;
    std::shared_ptr<pruebas::NubeIntermitente> red = std::make_shared<pruebas::NubeIntermitente>(cliente.documentos);
    std::shared_ptr<EspejoNube> espejo = std::make_shared<EspejoNube>(base.local, nube(), opcionesDePrueba());
    std::shared_ptr<AvisosALaMaquina> avisos = std::make_shared<AvisosALaMaquina>(espejo);

private:
    template <class F, class R>
    void actuar(F operacion, const R& r) {
        AvisosDeEscritura::registrar(avisos);
        IsarService servicio = base.servicio();
        esperarTarea(operacion(servicio, r));
    }
};

// Two machines, each with a store of its own: an operation that reached the process's
// store instead would fail, as nothing opens that one.
class DosMaquinasTest : public ::testing::Test {
protected:
    DosMaquinasTest() = default;
    explicit DosMaquinasTest(AperturaCompartida& deA) : aperturaA(deA) {}

    void SetUp() override {
        AperturaCompartida::delProceso() = AperturaCompartida();
        a.emplace(aperturaA, cuenta);
        b.emplace(aperturaB, cuenta);
        SincronizadorDatosUsuario::registroDeSubidas().clear();
    }
    void TearDown() override {
        SincronizadorDatosUsuario::instalar(nullptr);
        for (auto* m : {&a, &b})
            if (*m) (*m)->apagar();
        pruebas::terminarPendientes();
        a.reset();
        b.reset();
        AperturaCompartida::delProceso() = AperturaCompartida();
    }

    void iniciarAmbas() {
        esperarTarea(a->espejo->iniciar(cuenta.uid));
        esperarTarea(b->espejo->iniciar(cuenta.uid));
    }
    std::string ruta(std::string_view tipo, const std::string& id) const {
        return EspejoNube::coleccion(cuenta.uid, tipo) + "/" + id;
    }

    pruebas::CuentaNubeDePrueba cuenta;
    AperturaCompartida propiaDeA, aperturaB;
    AperturaCompartida& aperturaA = propiaDeA;
    std::optional<MaquinaConvergencia> a, b;
};

// Machine A as the program runs: its store is the process's, and the process's one mirror
// on it both pushes and listens.
class ProgramaEnATest : public DosMaquinasTest {
protected:
    ProgramaEnATest() : DosMaquinasTest(AperturaCompartida::delProceso()) {}
    void SetUp() override {
        DosMaquinasTest::SetUp();
        instalarEspejoDelProceso(a->nube(), opcionesDePrueba());
        a->espejo = SincronizadorDatosUsuario::espejo();
    }
};

template <class R>
class DosMaquinasConvergenTest : public DosMaquinasTest {
protected:
    using M = Muestra<R>;

    std::optional<R> en(MaquinaConvergencia& m, const std::string& uid) { return conUid<R>(*m.base.local, uid); }
    bool llego(MaquinaConvergencia& m, const std::string& uid, const R& como) {
        auto r = en(m, uid);
        return r && M::marca(*r) == M::marca(como);
    }
    // Gone: a user's own feed stays marked deleted, so that a diet naming it tells it from
    // one still on its way.
    bool noEsta(MaquinaConvergencia& m, const std::string& uid) {
        const auto r = en(m, uid);
        if constexpr (std::is_same_v<R, ModeloAlimentoBase>)
            return !r || r->eliminado;
        else
            return !r;
    }

    // Created on `origen`, it reaches `destino`, whose listener stores it without pushing
    // anything back.
    ::testing::AssertionResult creadoLlegaSinEco(MaquinaConvergencia& origen, MaquinaConvergencia& destino, const R& nuevo) {
        const int escriturasDestino = destino.red->escrituras;
        origen.guardar(nuevo);
        const int oidos = origen.avisos->oidos + destino.avisos->oidos;
        if (!esperarQue([&] { return llego(destino, uidDe(nuevo), nuevo); }))
            return ::testing::AssertionFailure() << "it never arrived";
        if (destino.red->escrituras != escriturasDestino)
            return ::testing::AssertionFailure() << "the stored record went back to the cloud";
        if (origen.avisos->oidos + destino.avisos->oidos != oidos)
            return ::testing::AssertionFailure() << "the stored record was pushed";
        return ::testing::AssertionSuccess();
    }
};

using TiposEspejadosPrueba = ::testing::Types<ModeloDieta, Productor, ModeloAlimentoBase, SeparadorDeParticulas3,
                                        SeparadorDeParticulas4, Rumia, ScoreHeces, AnalisisDeDigestion, CondicionCorporal>;
TYPED_TEST_SUITE(DosMaquinasConvergenTest, TiposEspejadosPrueba);

TYPED_TEST(DosMaquinasConvergenTest, AlCrearEditarYBorrarEnAmbosSentidos) {
    using R = TypeParam;
    using M = Muestra<R>;
    MaquinaConvergencia& a = *this->a;
    MaquinaConvergencia& b = *this->b;
    this->iniciarAmbas();
    // Both machines know the owner producer.
    a.guardar(productor("dueno", "Dueño"));
    ASSERT_TRUE(esperarQue([&] { return conUid<Productor>(*b.base.local, "dueno").has_value(); }));
    const Productor duenoA = *conUid<Productor>(*a.base.local, "dueno");
    const Productor duenoB = *conUid<Productor>(*b.base.local, "dueno");

    const R nuevo = M::nuevo(1, duenoA);
    const std::string id = uidDe(nuevo);
    ASSERT_TRUE(this->creadoLlegaSinEco(a, b, nuevo));

    // Edited on B: reaches A, where the record keeps its local id.
    const std::int64_t idEnA = this->en(a, id)->id;
    R enB = *this->en(b, id);
    M::editar(enB, 2);
    b.guardar(enB);
    ASSERT_TRUE(esperarQue([&] { return this->llego(a, id, enB); }));
    EXPECT_EQ(this->en(a, id)->id, idEnA);

    // Edited on A while A cannot reach the cloud: it waits on A and goes out when it can.
    R sinRed = *this->en(a, id);
    M::editar(sinRed, 3);
    a.red->caida = true;
    a.guardar(sinRed);
    EXPECT_TRUE(esperarQue([&] { return !a.espejo->bandeja().vacia(); }));
    EXPECT_TRUE(this->llego(a, id, sinRed)) << "stored locally all the same";
    a.red->caida = false;
    ASSERT_TRUE(esperarQue([&] { return this->llego(b, id, sinRed); }));
    EXPECT_TRUE(esperarQue([&] { return a.espejo->bandeja().vacia(); }));

    // Deleted on B: gone on both.
    b.eliminar(*this->en(b, id));
    ASSERT_TRUE(esperarQue([&] { return this->noEsta(a, id) && this->noEsta(b, id); }));

    // The other way round: created on B, edited and deleted on A.
    R deB = M::nuevo(4, duenoB);
    deB.uid = id + "b";
    ASSERT_TRUE(this->creadoLlegaSinEco(b, a, deB));
    R enA = *this->en(a, id + "b");
    M::editar(enA, 5);
    a.guardar(enA);
    ASSERT_TRUE(esperarQue([&] { return this->llego(b, id + "b", enA); }));
    a.eliminar(*this->en(a, id + "b"));
    EXPECT_TRUE(esperarQue([&] { return this->noEsta(a, id + "b") && this->noEsta(b, id + "b"); }));
}

TEST_F(ProgramaEnATest, ElEstadoDeSesionArrancaElEspejoInstaladoYUnIdVacioLoPara) {
    ProviderSystem sesion;
    UserConfig registro = *esperarTarea(IsarService().getUserConfig());
    sesion.set_User(registro);
    ASSERT_TRUE(esperarQue([&] { return a->red->escuchasVivas() == 9; }));

    registro.idFirebase = "";
    sesion.set_User(registro);
    EXPECT_TRUE(esperarQue([&] { return a->red->escuchasVivas() == 0; }));
}

TEST_F(ProgramaEnATest, CerrarSesionParaElEspejoYLasSubidasSinUsuarioNoLleganALaNube) {
    iniciarAmbas();
    ASSERT_EQ(a->red->escuchasVivas(), 9);

    esperarTarea(IsarService().cerrarSesion());

    EXPECT_EQ(a->red->escuchasVivas(), 0);
    EXPECT_EQ(a->espejo->suscripciones(), 0u);
    ModeloDieta d = Muestra<ModeloDieta>::nuevo(1, {});
    EXPECT_EQ(esperarTarea(IsarService().guardarModeloDieta(d)), std::nullopt);
    esperarTarea(SincronizadorDatosUsuario::subir(cuenta.uid, d));  // a push of the account's after it left
    EXPECT_EQ(a->red->escrituras, 0);
    EXPECT_FALSE(esperarTarea(b->nube().documento(ruta("dietas", d.uid)).obtener()).existe);
}

// Back up on A, add a producer on B, delete a farm record on B, restore A's backup with the
// wipe on A: once both mirrors settle, both machines and the cloud hold exactly the
// backup's producers and farm records, and A's classic diet of no producer is still there.
TEST_F(ProgramaEnATest, UnaRestauracionConVaciadoDejaEnAmbasMaquinasYEnLaNubeSoloLaCopia) {
    struct Titular : TitularDeCopias {
        std::string uid;
        std::string idFirebaseDelTitular() const override { return uid; }
    } titular;
    titular.uid = cuenta.uid;
    fijarDocumentosNube(a->cliente.documentos);  // where backups are written
    struct SinNubePredeterminada {
        ~SinNubePredeterminada() { fijarDocumentosNube(nullptr); }
    } alTerminar;
    iniciarAmbas();
    a->guardar(productor("p1", "Granja"));
    const Productor p1 = *conUid<Productor>(*a->base.local, "p1");
    a->guardar(Muestra<Rumia>::nuevo(1, p1));
    IsarService enA;
    ASSERT_TRUE(esperarTarea(enA.fromCopyFirestore_Bool(pruebas::mapaDeDietaClasica(pruebas::dietaClasicaDeMuestra("Suelta")),
                                                        std::nullopt)));
    ASSERT_TRUE(esperarQue([&] { return conUid<Rumia>(*b->base.local, "reg1").has_value(); }));
    ASSERT_TRUE(esperarTarea(enA.crearCopiaDeSeguridad(titular)));
    const auto copias = esperarTarea(a->nube().coleccion(copiaSeguridad::rutaCopias(cuenta.uid)).obtener()).documentos;
    ASSERT_EQ(copias.size(), 1u);

    b->guardar(productor("p2", "Nueva"));
    b->eliminar(*conUid<Rumia>(*b->base.local, "reg1"));
    ASSERT_TRUE(esperarQue([&] {
        return conUid<Productor>(*a->base.local, "p2") && !conUid<Rumia>(*a->base.local, "reg1");
    }));

    AvisosDeEscritura::registrar(a->avisos);
    ASSERT_TRUE(esperarTarea(enA.restaurarCopiasDeSeguridadDeleteAll(copias[0].datos)));

    const auto uids = [](const auto& registros) {
        std::set<std::string> u;
        for (const auto& r : registros) u.insert(uidDe(r));
        return u;
    };
    const auto vivos = [&](std::string_view tipo) {
        std::set<std::string> u;
        for (const auto& d : esperarTarea(a->nube().coleccion(EspejoNube::coleccion(cuenta.uid, tipo)).obtener()).documentos)
            if (!espejo::marcadoEliminado(d.datos)) u.insert(d.id);
        return u;
    };
    const std::set<std::string> productores{"p1"}, rumias{"reg1"};
    const auto asentado = [&](MaquinaConvergencia& m) {
        return uids(esperarTarea(m.base.local->listar(Clase<Productor>{}))) == productores &&
               uids(esperarTarea(m.base.local->listar(Clase<Rumia>{}))) == rumias;
    };
    EXPECT_TRUE(esperarQue([&] { return asentado(*a) && asentado(*b); }));
    EXPECT_EQ(vivos("productores"), productores);
    EXPECT_EQ(vivos("mediciones_rumia"), rumias);
    const auto dietas = esperarTarea(enA.getAllDietas());
    ASSERT_EQ(dietas.size(), 1u);
    EXPECT_EQ(dietas[0].nombre, "Suelta");
}

}  // namespace
}  // namespace ralvenix
