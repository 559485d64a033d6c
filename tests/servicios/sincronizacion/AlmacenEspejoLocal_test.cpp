// The cloud mirror on the real local database: the adapter's reads and its one-transaction
// writes, and two machines (two local stores, one cloud) kept in step through the store
// service's saves, the session state and the logout.
#include "servicios/sincronizacion/AlmacenEspejoLocal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "apoyo/TerminarPendientes.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/EspejoDelProceso.h"
#include "servicios/sincronizacion/MuestrasEspejo.h"
#include "servicios/sincronizacion/NubeIntermitente.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix {
namespace {

using pruebas::esperarQue;
using pruebas::esperarTarea;
using pruebas::Muestra;
using pruebas::productor;
using pruebas::uidDe;
using std::chrono::milliseconds;

// A local database of its own in a temporary documents folder, opened with every
// collection, on `apertura` (the process's one or another).
struct BaseLocal {
    explicit BaseLocal(AperturaCompartida& a) : apertura(a) {
        apertura.configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(), coleccionesLocales(),
                             [ruta = documentos.ruta().string()] { return ruta; }});
        esperarTarea(servicio().openDB());
    }
    IsarService servicio() { return IsarService(apertura); }
    void iniciarSesion(const std::string& uid) {
        UserConfig sesion;
        sesion.id = UserConfig::kIdSesion;
        sesion.idFirebase = uid;
        esperarTarea(servicio().saveUserConfiguration(sesion));
    }

    CarpetaTemporal documentos;
    AperturaCompartida& apertura;
    std::shared_ptr<AlmacenEspejoLocal> local = std::make_shared<AlmacenEspejoLocal>(apertura);
};

template <class R>
std::optional<R> conUid(AlmacenLocalEspejo& local, const std::string& uid) {
    for (R& r : esperarTarea(local.listar(Clase<R>{})))
        if (uidDe(r) == uid) return r;
    return std::nullopt;
}

template <class R>
LoteLocal lote(std::vector<R> guardar, std::vector<std::int64_t> eliminar = {}) {
    LoteLocal l;
    l.de<R>() = {std::move(guardar), std::move(eliminar)};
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

// Machine A is the process: its store is the process's, its mirror the installed one, and
// the store service's saves push through it. Machine B has a store and a mirror of its own.
class DosMaquinasTest : public ::testing::Test {
protected:
    void SetUp() override {
        AperturaCompartida::delProceso() = AperturaCompartida();
        baseA.emplace(AperturaCompartida::delProceso());
        baseB.emplace(aperturaB);
        baseA->iniciarSesion(cuenta.uid);
        baseB->iniciarSesion(cuenta.uid);
        redA = std::make_shared<pruebas::NubeIntermitente>(clienteA.documentos);
        redB = std::make_shared<pruebas::NubeIntermitente>(clienteB.documentos);
        instalarEspejoDelProceso(plugins::BaseDatosNube(redA), opciones());
        espejoA = SincronizadorDatosUsuario::espejo();
        espejoB = std::make_shared<EspejoNube>(baseB->local, plugins::BaseDatosNube(redB), opciones());
        SincronizadorDatosUsuario::registroDeSubidas().clear();
    }
    void TearDown() override {
        SincronizadorDatosUsuario::instalar(nullptr);
        espejoB->detener();
        pruebas::terminarPendientes();
        baseA.reset();
        AperturaCompartida::delProceso() = AperturaCompartida();
    }

    static EspejoNube::Opciones opciones() { return {"", milliseconds(5), milliseconds(20)}; }
    void iniciarAmbas() {
        esperarTarea(SincronizadorDatosUsuario::iniciar(cuenta.uid));
        esperarTarea(espejoB->iniciar(cuenta.uid));
    }
    std::string ruta(std::string_view tipo, const std::string& id) const {
        return EspejoNube::coleccion(cuenta.uid, tipo) + "/" + id;
    }

    pruebas::CuentaNubeDePrueba cuenta;
    plugins::ClienteNube clienteA = cuenta.cliente(), clienteB = cuenta.cliente();
    std::shared_ptr<pruebas::NubeIntermitente> redA, redB;
    AperturaCompartida aperturaB;
    std::optional<BaseLocal> baseA, baseB;
    std::shared_ptr<EspejoNube> espejoA, espejoB;
};

// How machine A changes a record: through the store service, which pushes.
template <class R>
QCoro::Task<> guardarEnElServicio(R r) {
    IsarService s;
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
        co_await s.createRumia(r);
    }
}

// A feed is only marked on A; the echo of its cloud mark removes it.
template <class R>
QCoro::Task<> eliminarEnElServicio(R r) {
    IsarService s;
    if constexpr (std::is_same_v<R, ModeloDieta>)
        co_await s.eliminarModeloDieta(r);
    else if constexpr (std::is_same_v<R, Productor>)
        co_await s.deleteProductor(r.id);
    else if constexpr (std::is_same_v<R, ModeloAlimentoBase>)
        co_await s.eliminarAlimentoBase(r);
    else
        co_await s.deleteRumia(r.id);
}

template <class R>
class DosMaquinasConvergenTest : public DosMaquinasTest {
protected:
    using M = Muestra<R>;

    // Machine B's own change, as its store service would make it: stored, then pushed.
    void guardarEnB(R r) {
        r.fechaActualizacion = FechaHora::ahoraUtc();
        esperarTarea(baseB->local->escribir(lote<R>({r})));
        esperarTarea(espejoB->subir(r));
    }
    void eliminarEnB(const R& r) {
        esperarTarea(baseB->local->escribir(lote<R>({}, {r.id})));
        esperarTarea(espejoB->subirEliminacion(std::string(espejo::TipoEspejo<R>::tipo), uidDe(r)));
    }
    std::optional<R> en(BaseLocal& base, const std::string& uid) { return conUid<R>(*base.local, uid); }
    bool llego(BaseLocal& base, const std::string& uid, const R& como) {
        auto r = en(base, uid);
        return r && M::marca(*r) == M::marca(como);
    }
    bool noEsta(BaseLocal& base, const std::string& uid) { return !en(base, uid); }
};

using Representativos = ::testing::Types<ModeloDieta, Productor, ModeloAlimentoBase, Rumia>;
TYPED_TEST_SUITE(DosMaquinasConvergenTest, Representativos);

TYPED_TEST(DosMaquinasConvergenTest, AlCrearEditarYBorrarEnAmbosSentidos) {
    using R = TypeParam;
    using M = Muestra<R>;
    auto& a = *this->baseA;
    auto& b = *this->baseB;
    this->iniciarAmbas();
    // Both machines know the owner producer.
    const Productor duenoA = esperarTarea(a.servicio().createProductor(productor("dueno", "Dueño")));
    ASSERT_TRUE(esperarQue([&] { return conUid<Productor>(*b.local, "dueno").has_value(); }));
    const Productor duenoB = *conUid<Productor>(*b.local, "dueno");

    // Created on A through the store service: it reaches B, whose listener stores it
    // without pushing anything back.
    const R nuevo = M::nuevo(1, duenoA);
    const std::string id = uidDe(nuevo);
    esperarTarea(guardarEnElServicio(nuevo));
    const auto subidasDeA = SincronizadorDatosUsuario::registroDeSubidas();
    ASSERT_TRUE(esperarQue([&] { return this->llego(b, id, nuevo); }));
    EXPECT_EQ(this->redB->escrituras, 0);
    EXPECT_EQ(SincronizadorDatosUsuario::registroDeSubidas(), subidasDeA);

    // Edited on B: reaches A, where the record keeps its local id.
    const std::int64_t idEnA = this->en(a, id)->id;
    R enB = *this->en(b, id);
    M::editar(enB, 2);
    this->guardarEnB(enB);
    ASSERT_TRUE(esperarQue([&] { return this->llego(a, id, enB); }));
    EXPECT_EQ(this->en(a, id)->id, idEnA);

    // Edited again on A.
    R enA = *this->en(a, id);
    M::editar(enA, 3);
    esperarTarea(guardarEnElServicio(enA));
    ASSERT_TRUE(esperarQue([&] { return this->llego(b, id, enA); }));

    // Deleted on A: gone on both (a feed, only marked on A, goes with its mark's echo).
    esperarTarea(eliminarEnElServicio(*this->en(a, id)));
    ASSERT_TRUE(esperarQue([&] { return this->noEsta(a, id) && this->noEsta(b, id); }));

    // Created and deleted on B.
    R deB = M::nuevo(4, duenoB);
    deB.uid = id + "b";
    this->guardarEnB(deB);
    ASSERT_TRUE(esperarQue([&] { return this->llego(a, id + "b", deB); }));
    this->eliminarEnB(*this->en(b, id + "b"));
    EXPECT_TRUE(esperarQue([&] { return this->noEsta(a, id + "b"); }));
}

TEST_F(DosMaquinasTest, ElEstadoDeSesionArrancaElEspejoInstaladoYUnIdVacioLoPara) {
    ProviderSystem sesion;
    UserConfig registro = *esperarTarea(baseA->servicio().getUserConfig());
    sesion.set_User(registro);
    ASSERT_TRUE(esperarQue([&] { return redA->escuchasVivas() == 9; }));

    registro.idFirebase = "";
    sesion.set_User(registro);
    EXPECT_TRUE(esperarQue([&] { return redA->escuchasVivas() == 0; }));
}

TEST_F(DosMaquinasTest, CerrarSesionParaElEspejoYLasSubidasSinUsuarioNoLleganALaNube) {
    iniciarAmbas();
    ASSERT_EQ(redA->escuchasVivas(), 9);

    esperarTarea(IsarService().cerrarSesion());

    EXPECT_EQ(redA->escuchasVivas(), 0);
    EXPECT_EQ(espejoA->suscripciones(), 0u);
    ModeloDieta d = Muestra<ModeloDieta>::nuevo(1, {});
    EXPECT_EQ(esperarTarea(IsarService().guardarModeloDieta(d)), std::nullopt);
    esperarTarea(SincronizadorDatosUsuario::subirDieta(d));  // as the save's own push does
    EXPECT_EQ(redA->escrituras, 0);
    EXPECT_FALSE(esperarTarea(plugins::BaseDatosNube(redB).documento(ruta("dietas", d.uid)).obtener()).existe);
}

}  // namespace
}  // namespace ralvenix
