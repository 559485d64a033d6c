#include "servicios/sincronizacion/EspejoNube.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPromise>
#include <algorithm>
#include <chrono>
#include <deque>

#include <qcoro/qcorofuture.h>

#include "apoyo/EsperarTarea.h"
#include "servicios/sincronizacion/AlmacenEspejoMemoria.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/NubeIntermitente.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/MuestrasEspejo.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix {
namespace {

using pruebas::AlmacenEspejoMemoria;
using pruebas::esperarQue;
using pruebas::Muestra;
using pruebas::productor;
using pruebas::NubeIntermitente;

// One machine: its local records, its connection to the cloud and its mirror.
struct Maquina {
    std::shared_ptr<AlmacenEspejoMemoria> local = std::make_shared<AlmacenEspejoMemoria>();
    std::shared_ptr<NubeIntermitente> red;
    std::shared_ptr<EspejoNube> espejo;
    plugins::ClienteNube cliente;
    std::string archivoPendientes;
    CambiosDeRegistros avisos;  // what its mirror tells its screens

    void nuevoEspejo() {
        espejo = std::make_shared<EspejoNube>(local, plugins::BaseDatosNube(red),
                                              EspejoNube::Opciones{archivoPendientes, std::chrono::milliseconds(5),
                                                                   std::chrono::milliseconds(20), {}, &avisos});
    }
    plugins::BaseDatosNube nube() const { return plugins::BaseDatosNube(red); }
};

class EspejoNubeTest : public ::testing::Test {
protected:
    void SetUp() override {
        uid = cuenta.uid;
        preparar(a, "a");
        preparar(b, "b");
    }
    void TearDown() override {
        for (Maquina* m : {&a, &b}) {
            m->red->caida = false;
            if (m->espejo) m->espejo->detener();
        }
        // A sender still waiting to retry holds its mirror, and with it the machine's
        // store: it ends before they go.
        esperarQue([&] { return a.espejo.use_count() <= 1 && b.espejo.use_count() <= 1; });
    }

    void preparar(Maquina& m, const std::string& nombre) {
        m.cliente = cuenta.cliente();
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

    pruebas::CuentaNubeDePrueba cuenta;
    QTemporaryDir& carpeta = cuenta.carpeta;
    std::string uid;
    Maquina a, b;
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
    this->iniciarAmbas();
    const Productor duenoA = a.local->guardar(productor("dueno", "Dueño"));
    esperarTarea(a.espejo->subir(this->uid, duenoA));
    ASSERT_TRUE(esperarQue([&] { return b.local->template de<Productor>().size() == 1; }));
    const Productor duenoB = b.local->template de<Productor>().front();

    // Created on A.
    R enA = a.local->guardar(M::nuevo(1, duenoA));
    const std::string id = [&] {
        if constexpr (std::is_same_v<R, Productor>) return *enA.uid;
        else return enA.uid;
    }();
    esperarTarea(a.espejo->subir(this->uid, enA));
    ASSERT_TRUE(esperarQue([&] { return this->registro(b, id) && M::marca(*this->registro(b, id)) == M::marca(enA); }));

    // Edited on B (later), reaches A.
    R enB = *this->registro(b, id);
    M::editar(enB, 2);
    enB.fechaActualizacion = FechaHora::ahoraUtc();
    b.local->guardar(enB);
    esperarTarea(b.espejo->subir(this->uid, enB));
    ASSERT_TRUE(esperarQue([&] { return this->registro(a, id) && M::marca(*this->registro(a, id)) == M::marca(enB); }));
    EXPECT_EQ(this->registro(a, id)->id, enA.id) << "keeps its local id";

    // Edited on A while A cannot reach the cloud: sent when it can.
    R sinRed = *this->registro(a, id);
    M::editar(sinRed, 3);
    sinRed.fechaActualizacion = FechaHora::ahoraUtc();
    a.local->guardar(sinRed);
    a.red->caida = true;
    esperarTarea(a.espejo->subir(this->uid, sinRed));
    EXPECT_FALSE(a.espejo->bandeja().vacia());
    a.red->caida = false;
    ASSERT_TRUE(esperarQue([&] { return this->registro(b, id) && M::marca(*this->registro(b, id)) == M::marca(sinRed); }));
    // B's listener may hear the write before A's sender has taken it off its tray.
    EXPECT_TRUE(esperarQue([&] { return a.espejo->bandeja().vacia(); }));

    // Deleted on B: gone on both (a feed stays, marked deleted, on both).
    if constexpr (std::is_same_v<R, ModeloAlimentoBase>) {
        R marcado = *this->registro(b, id);
        marcado.eliminado = true;
        b.local->guardar(marcado);
    } else {
        b.local->template quitar<R>(this->registro(b, id)->id);
    }
    esperarTarea(b.espejo->subirEliminacion(this->uid, std::string(espejo::TipoEspejo<R>::tipo), id));
    const auto fuera = [&](Maquina& m) {
        const auto r = this->registro(m, id);
        if constexpr (std::is_same_v<R, ModeloAlimentoBase>)
            return r && r->eliminado;
        else
            return !r;
    };
    EXPECT_TRUE(esperarQue([&] { return fuera(a) && fuera(b); }));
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
    esperarTarea(a.espejo->iniciar(uid));
    const Productor p = a.local->guardar(productor("p1", "Ana"));
    esperarTarea(a.espejo->subir(uid, p));
    a.espejo->detener();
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

// An edit gives way to the delete mark, and its screens hear the record is gone; a restore
// (the user asking for the record back) makes the document live again, also when its write
// waited for the network.
TEST_F(EspejoNubeTest, UnEnvioSobreUnDocumentoBorradoSoloLoReviveSiEsUnaRestauracion) {
    struct Caso {
        OrigenSubida origen;
        bool sinRed;
        bool quedaBorrado;
    };
    const Caso casos[] = {
        {OrigenSubida::edicion, false, true},
        {OrigenSubida::restauracion, false, false},
        {OrigenSubida::restauracion, true, false},
    };
    a.red->escuchasQueFallan = {EspejoNube::coleccion(uid, "productores")};
    std::vector<std::string> anunciadosEliminados;
    a.avisos.alCambiar([&](const CambiosDeRegistros::Cambio& c) {
        if (c.toca("productores")) anunciadosEliminados.insert(anunciadosEliminados.end(), c.eliminados.begin(), c.eliminados.end());
    });
    iniciarAmbas();
    int n = 0;
    for (const Caso& c : casos) {
        const std::string id = "p" + std::to_string(++n);  // each case on a document of its own
        SCOPED_TRACE(id);
        const Productor p = a.local->guardar(productor(id, "Ana"));
        esperarTarea(a.espejo->subir(uid, p));
        esperarTarea(b.espejo->subirEliminacion(uid, "productores", id));

        a.red->caida = c.sinRed;
        esperarTarea(a.espejo->subir(uid, p, c.origen));
        a.red->caida = false;
        esperarTarea(a.espejo->enviarPendientes());

        EXPECT_EQ(documento("productores", id).buscar("eliminado")->comoBooleano(), c.quedaBorrado);
        const auto& locales = a.local->de<Productor>();
        const bool quitado = std::none_of(locales.begin(), locales.end(), [&](const Productor& x) { return x.uid == id; });
        EXPECT_EQ(quitado, c.quedaBorrado);
        EXPECT_EQ(std::count(anunciadosEliminados.begin(), anunciadosEliminados.end(), id), c.quedaBorrado ? 1 : 0);
    }
}

// ---- each snapshot brings what changed ---------------------------------------------------

// Later snapshots change only some documents: the edited one is updated, the one marked
// deleted removed, the new one added, the rest stay as they were.
TEST_F(EspejoNubeTest, UnaInstantaneaQueCambiaAlgunosDocumentosAplicaSusEdicionesBorradosYAltas) {
    iniciarAmbas();
    auto enB = [&](const std::string& id) -> std::optional<ModeloDieta> {
        for (const auto& d : b.local->de<ModeloDieta>())
            if (d.uid == id) return d;
        return std::nullopt;
    };
    auto crear = [&](const std::string& id, const std::string& nombre) {
        ModeloDieta d;
        d.uid = id;
        d.nombre = nombre;
        d.fechaActualizacion = FechaHora::ahoraUtc();
        esperarTarea(a.espejo->subir(uid, a.local->guardar(d)));
        return d;
    };
    ModeloDieta editada = crear("d1", "uno");
    const ModeloDieta borrada = crear("d2", "dos");
    crear("d3", "tres");
    ASSERT_TRUE(esperarQue([&] { return b.local->de<ModeloDieta>().size() == 3; }));
    const std::int64_t idLocalTres = enB("d3")->id;

    editada.nombre = "uno editada";
    editada.fechaActualizacion = FechaHora::ahoraUtc();
    esperarTarea(a.espejo->subir(uid, a.local->guardar(editada)));
    a.local->quitar<ModeloDieta>(borrada.id);
    esperarTarea(a.espejo->subirEliminacion(uid, "dietas", "d2"));
    crear("d4", "cuatro");

    ASSERT_TRUE(esperarQue([&] { return enB("d4") && !enB("d2") && enB("d1") && enB("d1")->nombre == "uno editada"; }));
    EXPECT_EQ(b.local->de<ModeloDieta>().size(), 3u);
    EXPECT_EQ(enB("d3")->nombre, "tres");
    EXPECT_EQ(enB("d3")->id, idLocalTres);
}

namespace {

// The cloud document of a rumination record `id` of the producer `p`.
Mapa rumiaEnNube(const std::string& id, const Productor& p) {
    Rumia r = Muestra<Rumia>::nuevo(1, p);
    r.uid = id;
    return *espejo::contenido(r);
}

bool tieneRumia(const Maquina& m, const std::string& id) {
    const auto& rs = m.local->de<Rumia>();
    return std::any_of(rs.begin(), rs.end(), [&](const Rumia& r) { return r.uid == id; });
}

Productor tardio() {
    Productor p = productor("p-tardio", "Beto");
    p.fechaActualizacion = FechaHora::ahoraUtc();
    return p;
}

}  // namespace

// A farm record heard before its producer is not stored then, and not forgotten either:
// the collection's next snapshot stores it once the producer is here.
TEST_F(EspejoNubeTest, UnRegistroDeCampoLlegadoAntesQueSuProductorSeGuardaConLaSiguienteInstantanea) {
    iniciarAmbas();
    const Productor conocido = a.local->guardar(productor("p-conocido", "Ana"));
    esperarTarea(a.espejo->subir(uid, conocido));
    ASSERT_TRUE(esperarQue([&] { return b.local->de<Productor>().size() == 1; }));
    const Productor tardio = ralvenix::tardio();
    const auto rumia = rumiaEnNube;
    auto enB = [&](const std::string& id) { return tieneRumia(b, id); };

    // One commit: the snapshot that holds r-sin-productor is applied once r-1 is stored.
    plugins::LoteEscritura lote = a.nube().lote();
    lote.establecer(a.nube().documento(ruta("mediciones_rumia", "r-sin-productor")), rumia("r-sin-productor", tardio));
    lote.establecer(a.nube().documento(ruta("mediciones_rumia", "r-1")), rumia("r-1", conocido));
    esperarTarea(lote.confirmar());
    ASSERT_TRUE(esperarQue([&] { return enB("r-1"); }));
    EXPECT_FALSE(enB("r-sin-productor"));

    esperarTarea(a.nube().documento(ruta("productores", "p-tardio")).establecer(espejo::mapaProductor(tardio)));
    ASSERT_TRUE(esperarQue([&] { return b.local->de<Productor>().size() == 2; }));
    esperarTarea(a.nube().documento(ruta("mediciones_rumia", "r-2")).establecer(rumia("r-2", conocido)));

    EXPECT_TRUE(esperarQue([&] { return enB("r-2") && enB("r-sin-productor"); }));
}

// In a quiet account no later event of the record's own collection may ever come: the
// producer's arrival is what lets it in.
TEST_F(EspejoNubeTest, UnRegistroDeCampoLlegadoAntesQueSuProductorSeGuardaCuandoLlegaElProductor) {
    iniciarAmbas();
    const Productor p = tardio();
    const int leidasAntes = b.local->lecturas;
    esperarTarea(a.nube().documento(ruta("mediciones_rumia", "r-sola")).establecer(rumiaEnNube("r-sola", p)));
    // B has heard the record and looked for its producer (two reads) before the
    // producer's document exists.
    ASSERT_TRUE(esperarQue([&] { return b.local->lecturas >= leidasAntes + 2; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(tieneRumia(b, "r-sola"));

    esperarTarea(a.nube().documento(ruta("productores", "p-tardio")).establecer(espejo::mapaProductor(p)));
    EXPECT_TRUE(esperarQue([&] { return tieneRumia(b, "r-sola"); }));
    ASSERT_EQ(b.local->de<Rumia>().size(), 1u);
    EXPECT_EQ(b.local->de<Rumia>().front().idProductor, b.local->de<Productor>().front().id);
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

// A document stored with a timestamp far outside the calendar (seconds near 2.3e18) is
// unreadable: the listeners leave it out and reconciliation adopts nothing from it, and
// no date conversion overflows.
TEST_F(EspejoNubeTest, UnDocumentoConUnaFechaFueraDelCalendarioSeOmiteSinDesbordar) {
    const MarcaTiempo extrema{2'300'000'000'000'000'000, 0};
    ModeloDieta mala;
    mala.uid = "extrema";
    Mapa dietaExtrema = espejo::mapaDieta(mala);
    dietaExtrema.poner("fechaCreacion", extrema);
    Mapa productorExtremo = espejo::mapaProductor(productor("p-extremo", "Ana"));
    productorExtremo.poner("fechaActualizacion", extrema);
    b.red->anadidos[EspejoNube::coleccion(uid, "dietas")] = {
        {ruta("dietas", "extrema"), "extrema", true, dietaExtrema, 1}};
    b.red->anadidos[EspejoNube::coleccion(uid, "productores")] = {
        {ruta("productores", "p-extremo"), "p-extremo", true, productorExtremo, 1}};
    ModeloDieta buena;
    buena.uid = "buena";
    esperarTarea(a.nube().documento(ruta("dietas", "buena")).establecer(espejo::mapaDieta(buena)));
    Productor sinUid = productor("", "Ana");
    sinUid.uid.reset();
    b.local->guardar(sinUid);

    esperarTarea(b.espejo->iniciar(uid));

    ASSERT_TRUE(esperarQue([&] { return b.local->de<ModeloDieta>().size() == 1; }));
    EXPECT_EQ(b.local->de<ModeloDieta>().front().uid, "buena");
    ASSERT_EQ(b.local->de<Productor>().size(), 1u);
    EXPECT_NE(b.local->de<Productor>().front().uid, "p-extremo");
}

// ---- waiting writes survive a restart ----------------------------------------------------

TEST_F(EspejoNubeTest, UnaEscrituraSinRedSobreviveAlReinicioYSeEnviaAlIniciar) {
    esperarTarea(a.espejo->iniciar(uid));
    a.red->caida = true;
    esperarTarea(a.espejo->subirEliminacion(uid, "dietas", "d1"));
    a.espejo->detener();
    a.espejo.reset();  // the program ends with the write unsent
    a.red->caida = false;

    a.nuevoEspejo();
    ASSERT_EQ(BandejaSalida(a.archivoPendientes).pendientes().size(), 1u);  // the mirror reads it at its start
    esperarTarea(a.espejo->iniciar(uid));

    EXPECT_TRUE(documento("dietas", "d1").buscar("eliminado")->comoBooleano());
    EXPECT_TRUE(a.espejo->bandeja().vacia());
}

// A damaged pending-writes file (an entry without its path) does not stop the start: the
// bad entry is set aside beside it with the reason, the good one is sent.
TEST_F(EspejoNubeTest, UnArchivoDePendientesDanadoApartaLoIlegibleYEnviaLoDemas) {
    a.espejo.reset();
    {
        QFile f(QString::fromStdString(a.archivoPendientes));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string texto = R"([{"fusionar":false,"datos":{}},{"ruta":")" + ruta("dietas", "d1") +
                                  R"(","fusionar":true,"datos":{"eliminado":true}}])";
        f.write(texto.data(), static_cast<qint64>(texto.size()));
    }
    a.nuevoEspejo();
    esperarTarea(a.espejo->iniciar(uid));

    EXPECT_TRUE(documento("dietas", "d1").buscar("eliminado")->comoBooleano());
    EXPECT_TRUE(a.espejo->bandeja().vacia());
    QFile apartadas(QString::fromStdString(a.espejo->bandeja().archivoApartadas()));
    ASSERT_TRUE(apartadas.open(QIODevice::ReadOnly));
    EXPECT_TRUE(apartadas.readAll().contains("ruta"));
}

// Another account signing in on the machine neither sends nor drops the first account's
// waiting writes: they go out when that account signs in again, after a restart too.
TEST_F(EspejoNubeTest, LasEscriturasPendientesEsperanASuCuentaMientrasOtraTieneLaSesion) {
    auto anonimo = esperarTarea(
        plugins::crearClienteEmbebido(cuenta.backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
    esperarTarea(anonimo.funcionesCuenta().createUser("beto@ejemplo.com", "clave-beto", "Beto", "555-0101", "Bovino"));
    auto enNubeDeA = [&](const std::string& id) {
        return esperarTarea(b.nube().documento(ruta("dietas", id)).obtener()).datos;  // b stays signed in as A
    };

    esperarTarea(a.espejo->iniciar(uid));
    a.red->caida = true;
    esperarTarea(a.espejo->subirEliminacion(uid, "dietas", "d1"));
    a.espejo->detener();  // A logs out: nobody is signed in
    a.local->usuario.reset();
    a.red->caida = false;
    const std::string uidB = esperarTarea(a.cliente.autenticacion->iniciarSesion("beto@ejemplo.com", "clave-beto")).uid;
    a.local->usuario = uidB;
    esperarTarea(a.espejo->iniciar(uidB));
    esperarTarea(a.espejo->enviarPendientes());

    EXPECT_EQ(a.espejo->bandeja().cuantas(), 1u);
    EXPECT_TRUE(enNubeDeA("d1").empty());

    // The program ends during B's session; A signs in again after the restart.
    a.espejo->detener();
    a.espejo.reset();
    a.nuevoEspejo();
    esperarTarea(a.cliente.autenticacion->iniciarSesion(cuenta.correo, cuenta.clave));
    a.local->usuario = uid;
    esperarTarea(a.espejo->iniciar(uid));

    EXPECT_TRUE(enNubeDeA("d1").buscar("eliminado")->comoBooleano());
    EXPECT_TRUE(a.espejo->bandeja().vacia());
}

// A push made in A's session that reaches the cloud only after B signed in on the machine is
// refused by B's rights: it waits for A instead of being lost (or sent as B), and goes out
// when A is back.
TEST_F(EspejoNubeTest, UnEnvioDeUnaCuentaRechazadoTrasEntrarOtraEsperaASuCuenta) {
    auto anonimo = esperarTarea(
        plugins::crearClienteEmbebido(cuenta.backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
    esperarTarea(anonimo.funcionesCuenta().createUser("beto@ejemplo.com", "clave-beto", "Beto", "555-0101", "Bovino"));
    esperarTarea(a.espejo->iniciar(uid));
    a.red->escriturasRetenidas = true;
    auto envio = a.espejo->subirEliminacion(uid, "dietas", "d1");  // on its way to the cloud
    a.espejo->detener();
    const std::string uidB = esperarTarea(a.cliente.autenticacion->iniciarSesion("beto@ejemplo.com", "clave-beto")).uid;
    a.local->usuario = uidB;
    esperarTarea(a.espejo->iniciar(uidB));
    a.red->soltarEscrituras();

    EXPECT_NO_THROW(esperarTarea(std::move(envio)));
    ASSERT_EQ(a.espejo->bandeja().cuantas(), 1u);
    EXPECT_EQ(a.espejo->bandeja().primera("user/" + uid + "/")->ruta, ruta("dietas", "d1"));

    a.espejo->detener();
    esperarTarea(a.cliente.autenticacion->iniciarSesion(cuenta.correo, cuenta.clave));
    a.local->usuario = uid;
    esperarTarea(a.espejo->iniciar(uid));
    EXPECT_TRUE(documento("dietas", "d1").buscar("eliminado")->comoBooleano());
    EXPECT_TRUE(a.espejo->bandeja().vacia());
}

// A logout while the reconciliation still runs, and another account's session stored:
// what is left of the reconciliation uploads nothing, into neither account's area.
TEST_F(EspejoNubeTest, UnaReconciliacionDetenidaNoSubeNadaMas) {
    a.local->guardar(productor("p-ana", "Ana"));
    a.local->guardar(Muestra<ModeloDieta>::nuevo(1, {}));
    a.red->lecturasRetenidas = true;
    auto enCurso = a.espejo->iniciar(uid);  // it waits for its first cloud read
    a.espejo->detener();
    a.local->usuario = "cuentaB";
    a.red->soltarLecturas();
    EXPECT_NO_THROW(esperarTarea(std::move(enCurso)));
    EXPECT_EQ(a.red->escrituras, 0);
    EXPECT_TRUE(a.espejo->bandeja().vacia());
    EXPECT_TRUE(documento("productores", "p-ana").empty());
}

// A stopped reconciliation lets its store go: it reads nothing more from it.
TEST_F(EspejoNubeTest, UnaReconciliacionDetenidaNoVuelveALeerElAlmacen) {
    a.local->guardar(productor("p-ana", "Ana"));
    a.red->lecturasRetenidas = true;
    auto enCurso = a.espejo->iniciar(uid);  // it waits for its first cloud read
    a.espejo->detener();
    const int lecturasAlDetener = a.local->lecturas;
    a.red->soltarLecturas();
    esperarTarea(std::move(enCurso));
    EXPECT_EQ(a.local->lecturas, lecturasAlDetener);
}

// Signed out and in again to the same account while the first reconciliation still waits:
// only the second one goes on, so the producer without a cloud id gets one document.
TEST_F(EspejoNubeTest, UnaReconciliacionDetenidaNoSigueAunqueLaMismaCuentaVuelvaAEmpezar) {
    a.local->guardar(productor("", "Ana"));
    a.red->lecturasRetenidas = true;
    auto primera = a.espejo->iniciar(uid);
    a.espejo->detener();
    auto segunda = a.espejo->iniciar(uid);
    a.red->soltarLecturas();
    esperarTarea(std::move(primera));
    esperarTarea(std::move(segunda));

    const auto enNube = esperarTarea(a.nube().coleccion(EspejoNube::coleccion(uid, "productores")).obtener());
    ASSERT_EQ(enNube.documentos.size(), 1u);
    EXPECT_EQ(a.local->de<Productor>().front().uid, enNube.documentos.front().id);
}

TEST_F(EspejoNubeTest, UnaEscrituraPendienteRechazadaQuedaApartadaConElErrorYLasDemasSeEnvian) {
    esperarTarea(a.espejo->iniciar(uid));
    a.red->caida = true;
    esperarTarea(a.espejo->subirEliminacion(uid, "dietas", "d1"));
    esperarTarea(a.espejo->subirEliminacion(uid, "dietas", "d2"));
    a.red->escriturasRechazadas = {ruta("dietas", "d1")};
    a.red->caida = false;
    esperarTarea(a.espejo->enviarPendientes());

    EXPECT_TRUE(a.espejo->bandeja().vacia());
    EXPECT_TRUE(documento("dietas", "d2").buscar("eliminado")->comoBooleano());
    QFile apartadas(QString::fromStdString(a.espejo->bandeja().archivoApartadas()));
    ASSERT_TRUE(apartadas.open(QIODevice::ReadOnly));
    const QByteArray texto = apartadas.readAll();
    EXPECT_TRUE(texto.contains(QByteArray::fromStdString(ruta("dietas", "d1"))));
    EXPECT_TRUE(texto.contains("permission-denied"));
    EXPECT_FALSE(texto.contains(QByteArray::fromStdString(ruta("dietas", "d2"))));
}

TEST_F(EspejoNubeTest, SinUsuarioNadaSeEnviaNiSeEscucha) {
    a.local->usuario.reset();
    const Productor p = a.local->guardar(productor("p1", "Ana"));
    esperarTarea(a.espejo->subir("", p));   // a record of no account
    esperarTarea(a.espejo->subir(uid, p));  // the account's, with the mirror running for nobody
    esperarTarea(a.espejo->subirEliminacion("", "dietas", "d1"));
    esperarTarea(a.espejo->iniciar(std::nullopt));
    EXPECT_TRUE(documento("productores", "p1").empty());
    EXPECT_TRUE(a.espejo->bandeja().vacia());
    EXPECT_EQ(a.espejo->suscripciones(), 0u);
}

// ---- a failed listener is listened to again -----------------------------------------------

using std::chrono::milliseconds;

// The mirror's waits, ended by the test one at a time; it notes each delay asked for.
class EsperasEnMano {
public:
    std::vector<milliseconds> pedidas;
    std::size_t terminadas = 0;  // waits the mirror has resumed from

    std::function<QCoro::Task<>(milliseconds)> funcion() {
        return [this](milliseconds retraso) { return esperar(retraso); };
    }
    // Waits until the mirror asks for its n-th wait.
    bool hayPedidas(std::size_t n) {
        return esperarQue([&] { return pedidas.size() >= n; });
    }
    void terminarLaSiguiente() {
        auto promesa = pendientes_.front();
        pendientes_.pop_front();
        promesa->finish();
    }

private:
    QCoro::Task<> esperar(milliseconds retraso) {
        pedidas.push_back(retraso);
        auto promesa = std::make_shared<QPromise<void>>();
        promesa->start();
        pendientes_.push_back(promesa);
        QFuture<void> fin = promesa->future();
        co_await fin;
        ++terminadas;
    }

    std::deque<std::shared_ptr<QPromise<void>>> pendientes_;
};

class ReescuchaTest : public EspejoNubeTest {
protected:
    void SetUp() override {
        EspejoNubeTest::SetUp();
        a.espejo = std::make_shared<EspejoNube>(
            a.local, a.nube(), EspejoNube::Opciones{"", milliseconds(5), milliseconds(20), esperas.funcion()});
        dietas = EspejoNube::coleccion(uid, "dietas");
    }
    void escribirDieta(const std::string& id) {
        ModeloDieta d;
        d.uid = id;
        esperarTarea(b.nube().documento(ruta("dietas", id)).establecer(espejo::mapaDieta(d)));
    }

    EsperasEnMano esperas;
    std::string dietas;
};

TEST_F(ReescuchaTest, UnaEscuchaQueFallaSeReiniciaConRetrasosCrecientesHastaElMaximo) {
    a.red->escuchasQueFallan = {dietas};
    esperarTarea(a.espejo->iniciar(uid));
    for (std::size_t n = 1; n <= 4; ++n) {
        ASSERT_TRUE(esperas.hayPedidas(n));
        if (n < 4) esperas.terminarLaSiguiente();
    }
    EXPECT_EQ(esperas.pedidas, (std::vector<milliseconds>{milliseconds(5), milliseconds(10), milliseconds(20),
                                                         milliseconds(20)}));

    // The cloud answers again: the next restart listens, and what was written meanwhile arrives.
    a.red->escuchasQueFallan.clear();
    escribirDieta("d1");
    esperas.terminarLaSiguiente();
    ASSERT_TRUE(esperarQue([&] { return a.local->de<ModeloDieta>().size() == 1; }));

    // A listener that delivered again starts over from the first delay.
    a.red->interrumpir(dietas);
    ASSERT_TRUE(esperas.hayPedidas(5));
    EXPECT_EQ(esperas.pedidas.back(), milliseconds(5));
    esperas.terminarLaSiguiente();
    escribirDieta("d2");
    EXPECT_TRUE(esperarQue([&] { return a.local->de<ModeloDieta>().size() == 2; }));
}

TEST_F(ReescuchaTest, UnaParadaCancelaElReinicioPendiente) {
    a.red->escuchasQueFallan = {dietas};
    esperarTarea(a.espejo->iniciar(uid));
    ASSERT_TRUE(esperas.hayPedidas(1));
    a.red->escuchasQueFallan.clear();

    a.espejo->detener();
    const int escuchas = a.red->escuchas;
    esperas.terminarLaSiguiente();
    ASSERT_TRUE(esperarQue([&] { return esperas.terminadas == 1; }));

    EXPECT_EQ(a.red->escuchas, escuchas) << "nothing is listened to after the stop";
    EXPECT_EQ(a.espejo->suscripciones(), 0u);
}

}  // namespace
}  // namespace ralvenix
