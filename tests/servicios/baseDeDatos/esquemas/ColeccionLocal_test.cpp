// Typed records through the real local database: what goes in comes back, ids are written
// back, queries and uid lookups give records, and asynchronous transactions resume the
// caller with their result or their failure.
#include <gtest/gtest.h>

#include <QThread>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "baseDatosLocal/FormatoDocumento.h"
#include "servicios/baseDeDatos/EscrituraAsincrona.h"
#include "servicios/baseDeDatos/RegistrosPrueba.h"

using namespace ralvenix::pruebas;
using plugins::IEscritura;

namespace {

// Each test gets its own SQLite file in a temporary folder and drives the Granja collection
// through it, with writes inside bd->escribir and reads straight from the database. The fixture's
// abrir serves both the first opening and a later reopening of the same path. Records are compared
// as document text or by uid, because a complete farm holds a NaN that would make a plain
// comparison fail.
class ColeccionLocalTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::string ruta = carpeta.archivo("default.sqlite");
    // Members are initialised in declaration order, and abrir reads ruta, which is built from
    // carpeta; moving bd above either would use an unconstructed member. Destruction runs
    // backwards, so bd is released before the folder.
    std::shared_ptr<plugins::IBaseDatos> bd = abrir();
    const ColeccionLocal<Granja>& granjas = coleccionGranja();

    std::shared_ptr<plugins::IBaseDatos> abrir() {
        return plugins::FabricaBaseDatosSqlite().abrir(ruta, {coleccionGranja().esquema()});
    }

    // Takes a non-const reference because poner writes the assigned id into the record, which the
    // tests then read from g.
    void guardar(Granja& g) {
        bd->escribir([&](IEscritura& e) { granjas.poner(e, g); });
    }

    static std::string texto(const Granja& g) { return plugins::escribirDocumento(coleccionGranja().aMapa(g)); }

    static std::vector<std::string> uids(const std::vector<Granja>& lista) {
        std::vector<std::string> r;
        for (const Granja& g : lista) r.push_back(g.uid);
        return r;
    }
};

}  // namespace

TEST_F(ColeccionLocalTest, UnRegistroCompletoVuelveIgualYRecibeSuId) {
    Granja g = granjaCompleta();
    guardar(g);
    EXPECT_EQ(g.id, 1);
    std::optional<Granja> leida = granjas.obtener(*bd, 1);
    ASSERT_TRUE(leida);
    EXPECT_EQ(leida->id, 1);
    EXPECT_EQ(texto(*leida), texto(g));
    EXPECT_TRUE(std::isnan(leida->pesos[1]));
    EXPECT_EQ(leida->pesos[2], -HUGE_VAL);
    // Compared as an instant, since a date written in UTC is read back as local time.
    EXPECT_EQ(leida->fechaActualizacion.microsegundosDesdeEpoca(), g.fechaActualizacion.microsegundosDesdeEpoca());
    // The same record stored again replaces itself.
    leida->nombre = std::nullopt;
    guardar(*leida);
    EXPECT_EQ(granjas.contar(*bd), 1);
    EXPECT_FALSE(granjas.obtener(*bd, 1)->nombre);
    EXPECT_FALSE(granjas.obtener(*bd, 2));
}

TEST_F(ColeccionLocalTest, ConsultasYBusquedasPorUid) {
    for (const char* uid : {"c", "a", "d", "b"}) {
        Granja g = granjaCompleta(uid);
        g.eliminado = std::string(uid) == "d";
        guardar(g);
    }
    // With no sort key the records come in id order, here the order of insertion, not by uid.
    EXPECT_EQ(uids(granjas.buscar(*bd)), (std::vector<std::string>{"c", "a", "d", "b"}));
    EXPECT_EQ(uids(granjas.buscar(*bd, {{{"eliminado", false}}, "uid"})), (std::vector<std::string>{"a", "b", "c"}));
    // Both conditions must hold. totalAnimales is computed as 10 + 25 = 35 but can be queried
    // because it is stored, and zEspecie is 2 because caprino is third in the declared list.
    EXPECT_EQ(uids(granjas.buscar(*bd, {{{"totalAnimales", 35}, {"zEspecie", 2}}, ""})).size(), 4u);
    EXPECT_EQ(granjas.buscarPrimero(*bd, {{}, "uid"})->uid, "a");
    EXPECT_FALSE(granjas.buscarPrimero(*bd, {{{"uid", "z"}}, ""}));
    EXPECT_EQ(granjas.obtenerPorUid(*bd, "d")->id, 3);
    // The answer has one slot per requested uid, in the order asked; an unknown uid leaves its
    // slot empty instead of shortening the list.
    std::vector<std::optional<Granja>> varias = granjas.obtenerPorUids(*bd, {"x", "b"});
    ASSERT_EQ(varias.size(), 2u);
    EXPECT_FALSE(varias[0]);
    EXPECT_EQ(varias[1]->uid, "b");
}

TEST_F(ColeccionLocalTest, UnUidRepetidoSeRechazaYElRegistroConservaSuId) {
    Granja a = granjaCompleta("u");
    guardar(a);
    Granja b = granjaCompleta("u");
    EXPECT_THROW(guardar(b), plugins::ErrorUidDuplicado);
    // A failed write leaves kIdAutomatico in place, so the record does not pass for a stored one.
    EXPECT_EQ(b.id, kIdAutomatico);
    EXPECT_EQ(granjas.contar(*bd), 1);
}

TEST_F(ColeccionLocalTest, EliminarVaciarYReiniciar) {
    for (const char* uid : {"a", "b", "c"}) {
        Granja g = granjaCompleta(uid);
        guardar(g);
    }
    bd->escribir([&](IEscritura& e) { EXPECT_TRUE(granjas.eliminar(e, 2)); });
    // The pointer is dropped before reopening, so the list below is read through a new handle and
    // shows that the deletion reached the file.
    bd.reset();
    bd = abrir();
    EXPECT_EQ(uids(granjas.buscar(*bd)), (std::vector<std::string>{"a", "c"}));
    bd->escribir([&](IEscritura& e) { EXPECT_EQ(granjas.vaciar(e), 2); });
    EXPECT_EQ(granjas.contar(*bd), 0);
}

TEST_F(ColeccionLocalTest, LaEscrituraAsincronaVuelveAlHiloDelLlamadorConSuResultado) {
    QThread* hilo = QThread::currentThread();
    auto guardarDos = [&]() -> QCoro::Task<std::int64_t> {
        // The function runs as one transaction on another thread, and its return value, the id of
        // b, becomes the result of co_await. The references it captures stay valid because
        // esperarTarea waits for the task to finish.
        const std::int64_t id = co_await escribirAsincrono(*bd, [&](IEscritura& e) {
            EXPECT_NE(QThread::currentThread(), hilo);
            Granja a = granjaCompleta("a");
            granjas.poner(e, a);
            Granja b = granjaCompleta("b");
            return granjas.poner(e, b);
        });
        EXPECT_EQ(QThread::currentThread(), hilo);
        co_return id;
    };
    EXPECT_EQ(esperarTarea(guardarDos()), 2);

    auto fallar = [&]() -> QCoro::Task<> {
        // Farm c is stored before the repeated uid throws. The exception passes through co_await
        // to the caller and the transaction is undone as a whole, so the count below stays at 2,
        // not 3.
        co_await escribirAsincrono(*bd, [&](IEscritura& e) {
            Granja c = granjaCompleta("c");
            granjas.poner(e, c);
            Granja repetida = granjaCompleta("a");
            granjas.poner(e, repetida);
        });
    };
    EXPECT_THROW(esperarTarea(fallar()), plugins::ErrorUidDuplicado);
    EXPECT_EQ(granjas.contar(*bd), 2);
    // Once it has finished, a synchronous transaction may begin.
    Granja d = granjaCompleta("d");
    EXPECT_NO_THROW(guardar(d));
}
