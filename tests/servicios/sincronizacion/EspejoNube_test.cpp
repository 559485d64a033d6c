#include "servicios/sincronizacion/EspejoNube.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/EsperarTarea.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "servicios/sincronizacion/AlmacenEspejoMemoria.h"
#include "servicios/sincronizacion/NubeIntermitente.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {
namespace {

using pruebas::AlmacenEspejoMemoria;
using pruebas::NubeIntermitente;

// Processes events until `condicion` holds; false when it never does.
bool esperarQue(const std::function<bool()>& condicion) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condicion()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// One machine: its local records, its connection to the cloud and its mirror.
struct Maquina {
    std::shared_ptr<AlmacenEspejoMemoria> local = std::make_shared<AlmacenEspejoMemoria>();
    std::shared_ptr<NubeIntermitente> red;
    std::shared_ptr<EspejoNube> espejo;
    plugins::ClienteNube cliente;
    std::string archivoPendientes;

    void nuevoEspejo() {
        espejo = std::make_shared<EspejoNube>(local, plugins::BaseDatosNube(red),
                                              EspejoNube::Opciones{archivoPendientes, std::chrono::milliseconds(5),
                                                                   std::chrono::milliseconds(20)});
    }
    plugins::BaseDatosNube nube() const { return plugins::BaseDatosNube(red); }
};

class EspejoNubeTest : public ::testing::Test {
protected:
    void SetUp() override {
        plugins::embebido::OpcionesBackend o;
        o.archivo = carpeta.filePath("nube.sqlite").toStdString();
        o.costeHash = plugins::embebido::CosteHash::minimo();
        backend = plugins::embebido::BackendEmbebido::abrir(o);
        auto anonimo = esperarTarea(plugins::crearClienteEmbebido(backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
        auto r = esperarTarea(anonimo.funcionesCuenta().createUser(correo, clave, "Ana", "555-0100", "Bovino"));
        ASSERT_EQ(r.estado, 200) << r.cuerpo;
        uid = esperarTarea(anonimo.autenticacion->iniciarSesion(correo, clave)).uid;
        preparar(a, "a");
        preparar(b, "b");
    }
    void TearDown() override {
        if (a.espejo) a.espejo->detener();
        if (b.espejo) b.espejo->detener();
    }

    void preparar(Maquina& m, const std::string& nombre) {
        m.cliente = esperarTarea(plugins::crearClienteEmbebido(backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
        esperarTarea(m.cliente.autenticacion->iniciarSesion(correo, clave));
        m.red = std::make_shared<NubeIntermitente>(m.cliente.documentos);
        m.local->usuario = uid;
        m.archivoPendientes = carpeta.filePath(QString::fromStdString("pendientes-" + nombre + ".json")).toStdString();
        m.nuevoEspejo();
    }
    void iniciarAmbas() {
        esperarTarea(a.espejo->iniciar(uid));
        esperarTarea(b.espejo->iniciar(uid));
    }
    std::string ruta(std::string_view tipo, const std::string& id) const { return EspejoNube::coleccion(uid, tipo) + "/" + id; }
    Mapa documento(std::string_view tipo, const std::string& id) {
        return esperarTarea(a.nube().documento(ruta(tipo, id)).obtener()).datos;
    }

    QTemporaryDir carpeta;
    std::shared_ptr<plugins::embebido::BackendEmbebido> backend;
    std::string correo = "ana@ejemplo.com", clave = "clave-ana", uid;
    Maquina a, b;
};

Productor productor(std::string uid, std::string nombre) {
    Productor p;
    p.uid = std::move(uid);
    p.nombre = std::move(nombre);
    p.correo = "p@ejemplo.com";
    p.noTelefono = "555";
    return p;
}

// ---- every kind converges both ways on create, edit and delete ---------------------------

// Per kind: a new record (tagged by a number), how to read the tag back, how to edit.
template <class R>
struct Muestra;

template <>
struct Muestra<ModeloDieta> {
    static ModeloDieta nuevo(int n, const Productor&) {
        ModeloDieta d;
        d.uid = "dieta1";
        d.nombre = "v" + std::to_string(n);
        d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"alf", 12.5, 3, 11}));
        return d;
    }
    static std::string marca(const ModeloDieta& d) { return d.nombre; }
    static void editar(ModeloDieta& d, int n) { d.nombre = "v" + std::to_string(n); }
};
template <>
struct Muestra<Productor> {
    static Productor nuevo(int n, const Productor&) { return productor("prod2", "v" + std::to_string(n)); }
    static std::string marca(const Productor& p) { return p.nombre.value_or(""); }
    static void editar(Productor& p, int n) { p.nombre = "v" + std::to_string(n); }
};
template <>
struct Muestra<ModeloAlimentoBase> {
    static ModeloAlimentoBase nuevo(int n, const Productor&) {
        ModeloAlimentoBase f;
        f.uid = "alim1";
        f.creacionUsuario = true;
        f.nombre = "v" + std::to_string(n);
        return f;
    }
    static std::string marca(const ModeloAlimentoBase& f) { return f.nombre; }
    static void editar(ModeloAlimentoBase& f, int n) { f.nombre = "v" + std::to_string(n); }
};
// Farm records: tagged by their date's day.
template <espejo::RegistroCampo R>
struct Muestra<R> {
    static R nuevo(int n, const Productor& p) {
        R r;
        r.uid = "reg1";
        r.uidProductor = *p.uid;
        r.idProductor = p.id;
        r.fecha = FechaHora::utc(2024, 3, n);
        // The sieve records read back only the sieves they wrote.
        if constexpr (requires { r.mallaAlta; }) {
            r.corral = "C1";
            r.mallaAlta = 1;
            r.mallaMedia = 2;
            r.mallaBaja = 3;
            r.noAnimales = 30;
        }
        if constexpr (requires { r.mallaMasBaja; }) r.mallaMasBaja = 4;
        return r;
    }
    static std::string marca(const R& r) { return r.fecha ? std::to_string(r.fecha->aUtc().campos().dia) : ""; }
    static void editar(R& r, int n) { r.fecha = FechaHora::utc(2024, 3, n); }
};

template <class R>
class ConvergenciaTest : public EspejoNubeTest {
protected:
    // The one record of the kind on machine `m` (the producer list holds the owner too).
    std::optional<R> registro(Maquina& m, const std::string& uidRegistro) {
        for (const auto& r : m.local->de<R>())
            if (r.uid == uidRegistro) return r;
        return std::nullopt;
    }
};

using Tipos = ::testing::Types<ModeloDieta, Productor, ModeloAlimentoBase, SeparadorDeParticulas3,
                               SeparadorDeParticulas4, Rumia, ScoreHeces, AnalisisDeDigestion, CondicionCorporal>;
TYPED_TEST_SUITE(ConvergenciaTest, Tipos);

TYPED_TEST(ConvergenciaTest, DosMaquinasConvergenAlCrearEditarYBorrarEnAmbosSentidos) {
    using R = TypeParam;
    using M = Muestra<R>;
    auto& a = this->a;
    auto& b = this->b;
    // Both machines know the owner producer.
    const Productor duenoA = a.local->guardar(productor("dueno", "Dueño"));
    esperarTarea(a.espejo->subir(duenoA));
    this->iniciarAmbas();
    ASSERT_TRUE(esperarQue([&] { return b.local->template de<Productor>().size() == 1; }));
    const Productor duenoB = b.local->template de<Productor>().front();

    // Created on A.
    R enA = a.local->guardar(M::nuevo(1, duenoA));
    const std::string id = [&] {
        if constexpr (std::is_same_v<R, Productor>) return *enA.uid;
        else return enA.uid;
    }();
    esperarTarea(a.espejo->subir(enA));
    ASSERT_TRUE(esperarQue([&] { return this->registro(b, id) && M::marca(*this->registro(b, id)) == M::marca(enA); }));

    // Edited on B (later), reaches A.
    R enB = *this->registro(b, id);
    M::editar(enB, 2);
    enB.fechaActualizacion = FechaHora::ahoraUtc();
    b.local->guardar(enB);
    esperarTarea(b.espejo->subir(enB));
    ASSERT_TRUE(esperarQue([&] { return this->registro(a, id) && M::marca(*this->registro(a, id)) == M::marca(enB); }));
    EXPECT_EQ(this->registro(a, id)->id, enA.id) << "keeps its local id";

    // Edited on A while A cannot reach the cloud: sent when it can.
    R sinRed = *this->registro(a, id);
    M::editar(sinRed, 3);
    sinRed.fechaActualizacion = FechaHora::ahoraUtc();
    a.local->guardar(sinRed);
    a.red->caida = true;
    esperarTarea(a.espejo->subir(sinRed));
    EXPECT_FALSE(a.espejo->bandeja().vacia());
    a.red->caida = false;
    ASSERT_TRUE(esperarQue([&] { return this->registro(b, id) && M::marca(*this->registro(b, id)) == M::marca(sinRed); }));
    EXPECT_TRUE(a.espejo->bandeja().vacia());

    // Deleted on B: gone on both (the delete mark's echo removes B's copy of a feed too).
    if constexpr (std::is_same_v<R, ModeloAlimentoBase>) {
        R marcado = *this->registro(b, id);
        marcado.eliminado = true;
        b.local->guardar(marcado);
    } else {
        b.local->template quitar<R>(this->registro(b, id)->id);
    }
    esperarTarea(b.espejo->subirEliminacion(std::string(espejo::TipoEspejo<R>::tipo), id));
    EXPECT_TRUE(esperarQue([&] { return !this->registro(a, id) && !this->registro(b, id); }));
}

}  // namespace
}  // namespace ralvenix

namespace ralvenix {
namespace {

// ---- reconciliation ----------------------------------------------------------------------

TEST_F(EspejoNubeTest, UnProductorSinUidAdoptaElDocumentoDeSuHuellaYSuGemeloRecibeOtroId) {
    Productor enNube = productor("doc1", "ana ruiz");
    enNube.fechaActualizacion = FechaHora::utc(2024, 1, 2, 3, 4, 5, 6);
    esperarTarea(a.nube().documento(ruta("productores", "doc1")).establecer(espejo::mapaProductor(enNube)));

    Productor sinUid = productor("", "  Ana RUIZ ");
    sinUid.uid.reset();
    sinUid.correo = "P@Ejemplo.com ";
    const Productor primero = a.local->guardar(sinUid);
    const Productor gemelo = a.local->guardar(sinUid);
    Rumia deGemelo;
    deGemelo.idProductor = gemelo.id;
    a.local->guardar(deGemelo);
    esperarTarea(a.espejo->iniciar(uid));

    const auto& ps = a.local->de<Productor>();
    ASSERT_EQ(ps.size(), 2u) << "the twin is kept with its records";
    EXPECT_EQ(ps[0].id, primero.id);
    EXPECT_EQ(ps[0].uid, "doc1");
    EXPECT_EQ(ps[0].fechaActualizacion, enNube.fechaActualizacion);
    ASSERT_TRUE(ps[1].uid && !ps[1].uid->empty());
    EXPECT_NE(ps[1].uid, "doc1");
    // The adopted producer was not uploaded over its document; the twin was.
    EXPECT_EQ(documento("productores", "doc1").buscar("nombre")->comoTexto(), "ana ruiz");
    EXPECT_EQ(documento("productores", *ps[1].uid).buscar("nombre")->comoTexto(), "  Ana RUIZ ");
    // The twin's farm record got its producer link and reached the cloud.
    const Rumia r = a.local->de<Rumia>().front();
    EXPECT_EQ(r.uidProductor, *ps[1].uid);
    EXPECT_FALSE(documento("mediciones_rumia", r.uid).empty());
}

TEST_F(EspejoNubeTest, LaReconciliacionSubeLoQueLaNubeNoTieneYNoPisaLoQueTiene) {
    ModeloDieta falta;
    falta.uid = "d-falta";
    falta.nombre = "nueva";
    a.local->guardar(falta);
    ModeloDieta existe = falta;
    existe.uid = "d-existe";
    existe.nombre = "local";
    a.local->guardar(existe);
    esperarTarea(a.nube().documento(ruta("dietas", "d-existe")).establecer({{"nombre", "nube"}}));
    ModeloAlimentoBase propio;
    propio.uid = "f1";
    propio.creacionUsuario = true;
    propio.eliminado = true;
    a.local->guardar(propio);

    esperarTarea(a.espejo->iniciar(uid));

    EXPECT_EQ(documento("dietas", "d-falta").buscar("nombre")->comoTexto(), "nueva");
    EXPECT_EQ(documento("dietas", "d-existe").buscar("nombre")->comoTexto(), "nube");
    EXPECT_TRUE(documento("alimentos", "f1").buscar("eliminado")->comoBooleano());
    EXPECT_EQ(a.espejo->suscripciones(), 9u);
}

TEST_F(EspejoNubeTest, UnRegistroSinUidAdoptaElDocumentoDeSuHuellaSinSubirse) {
    const Productor p = a.local->guardar(productor("p1", "Ana"));
    esperarTarea(a.espejo->subir(p));
    SeparadorDeParticulas3 s;
    s.idProductor = p.id;
    s.fecha = FechaHora::utc(2024, 5, 1);
    s.corral = "C1";
    s.mallaAlta = 10;
    s.mallaMedia = 20;
    s.mallaBaja = 30;
    s.noAnimales = 30;
    Mapa enNube = s.toMap();
    enNube.poner("uidProductor", "p1");
    enNube.poner("fechaActualizacion", MarcaTiempo::desdeMicrosegundos(1'700'000'000'000'001));
    esperarTarea(a.nube().documento(ruta("mediciones_separador3", "s-doc")).establecer(enNube));
    a.local->guardar(s);

    esperarTarea(a.espejo->iniciar(uid));

    const auto r = a.local->de<SeparadorDeParticulas3>().front();
    EXPECT_EQ(r.uid, "s-doc");
    EXPECT_EQ(r.uidProductor, "p1");
    EXPECT_EQ(r.fechaActualizacion.microsegundosDesdeEpoca(), 1'700'000'000'000'001);
    EXPECT_EQ(documento("mediciones_separador3", "s-doc").buscar("fechaActualizacion")->comoMarcaTiempo(),
              MarcaTiempo::desdeMicrosegundos(1'700'000'000'000'001));
}

// ---- nothing revives a deleted record ----------------------------------------------------

TEST_F(EspejoNubeTest, UnEnvioSobreUnDocumentoBorradoNoLoReviveYBorraLaCopiaLocal) {
    const Productor p = a.local->guardar(productor("p1", "Ana"));
    esperarTarea(a.espejo->subir(p));
    esperarTarea(b.espejo->subirEliminacion("productores", "p1"));

    esperarTarea(a.espejo->subir(p));

    EXPECT_TRUE(documento("productores", "p1").buscar("eliminado")->comoBooleano());
    EXPECT_TRUE(a.local->de<Productor>().empty());
}

TEST_F(EspejoNubeTest, LaReconciliacionNoReviveUnRegistroBorradoEnLaNube) {
    const Productor p = a.local->guardar(productor("p1", "Ana"));
    esperarTarea(a.espejo->subir(p));
    Rumia r;
    r.uid = "r1";
    r.uidProductor = "p1";
    r.idProductor = p.id;
    a.local->guardar(r);
    esperarTarea(a.espejo->subir(r));
    esperarTarea(b.espejo->subirEliminacion("mediciones_rumia", "r1"));

    esperarTarea(a.espejo->iniciar(uid));

    EXPECT_TRUE(documento("mediciones_rumia", "r1").buscar("eliminado")->comoBooleano());
    EXPECT_TRUE(a.local->de<Rumia>().empty());
}

// ---- a malformed document is contained ---------------------------------------------------

TEST_F(EspejoNubeTest, UnDocumentoMalFormadoNoDetieneLosDemasDeSuColeccion) {
    esperarTarea(a.nube().documento(ruta("dietas", "mala")).establecer({{"pesoVivo", "pesado"}}));
    esperarTarea(a.nube().documento(ruta("dietas", "rara")).establecer({{"tipoGanado", "Cabras"}}));
    ModeloDieta buena;
    buena.uid = "buena";
    buena.nombre = "ok";
    esperarTarea(a.nube().documento(ruta("dietas", "buena")).establecer(espejo::mapaDieta(buena)));

    esperarTarea(b.espejo->iniciar(uid));

    ASSERT_TRUE(esperarQue([&] { return b.local->de<ModeloDieta>().size() == 1; }));
    EXPECT_EQ(b.local->de<ModeloDieta>().front().uid, "buena");
}

// ---- waiting writes survive a restart ----------------------------------------------------

TEST_F(EspejoNubeTest, UnaEscrituraSinRedSobreviveAlReinicioYSeEnviaAlIniciar) {
    a.red->caida = true;
    esperarTarea(a.espejo->subirEliminacion("dietas", "d1"));
    a.espejo->detener();
    a.espejo.reset();  // the program ends with the write unsent
    a.red->caida = false;

    a.nuevoEspejo();
    ASSERT_EQ(a.espejo->bandeja().pendientes().size(), 1u);
    esperarTarea(a.espejo->iniciar(uid));

    EXPECT_TRUE(documento("dietas", "d1").buscar("eliminado")->comoBooleano());
    EXPECT_TRUE(a.espejo->bandeja().vacia());
}

TEST_F(EspejoNubeTest, SinUsuarioNadaSeEnviaNiSeEscucha) {
    a.local->usuario.reset();
    const Productor p = a.local->guardar(productor("p1", "Ana"));
    esperarTarea(a.espejo->subir(p));
    esperarTarea(a.espejo->iniciar(std::nullopt));
    EXPECT_TRUE(documento("productores", "p1").empty());
    EXPECT_EQ(a.espejo->suscripciones(), 0u);
}

}  // namespace
}  // namespace ralvenix
