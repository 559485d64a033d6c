// The SQLite wrapper: kept statements reused also when one is still stepping, transactions
// that commit or roll back whole, reads that join the transaction in progress, and each
// failure handed to the owner's function with its class.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "apoyo/CarpetaTemporal.h"
#include "sqlite/ConexionSqlite.h"

using ralvenix::plugins::ConexionSqlite;
using ralvenix::plugins::FalloSqlite;

namespace {

// Carries the failure's class through the throw, which a plain runtime_error would lose.
struct FalloCapturado : std::runtime_error {
    explicit FalloCapturado(const FalloSqlite& f) : std::runtime_error(f.mensaje), clase(f.clase) {}
    FalloSqlite::Clase clase;
};

void lanzarCapturado(const FalloSqlite& fallo) { throw FalloCapturado(fallo); }

// A step that does not throw is recorded as a failure before otra is returned, so it cannot pass
// for a case that expects otra.
FalloSqlite::Clase claseDelFallo(const std::function<void()>& paso) {
    try {
        paso();
    } catch (const FalloCapturado& f) {
        return f.clase;
    }
    ADD_FAILURE() << "no failure";
    return FalloSqlite::Clase::otra;
}

class ConexionSqliteTest : public ::testing::Test {
protected:
    // Declared before the connection, which needs its path on construction and is destroyed first.
    CarpetaTemporal carpeta;
    ConexionSqlite bd{carpeta.archivo("c.sqlite"), lanzarCapturado};

    void SetUp() override { bd.ejecutar("CREATE TABLE t(k TEXT UNIQUE, v INTEGER)"); }

    std::int64_t filas() {
        auto s = bd.preparar("SELECT count(*) FROM t");
        s.paso();
        return s.entero(0);
    }
    void poner(std::string_view k, std::int64_t v) {
        bd.preparar("INSERT INTO t(k, v) VALUES (?1, ?2)").enlazar(1, k).enlazar(2, v).ejecutar();
    }
};

// Both loops prepare the same SQL while the outer one is halfway. Sharing one statement would
// disturb the outer position; apart, the passes add "a" + "ab" and "b" + "ab", giving aabbab.
TEST_F(ConexionSqliteTest, UnaSentenciaGuardadaSeUsaDosVecesALaVez) {
    poner("a", 1);
    poner("b", 2);
    auto fuera = bd.preparar("SELECT k FROM t ORDER BY k");
    std::string visto;
    while (fuera.paso()) {
        visto += fuera.texto(0);
        auto dentro = bd.preparar("SELECT k FROM t ORDER BY k");
        while (dentro.paso()) visto += dentro.vista(0);
    }
    EXPECT_EQ(visto, "aabbab");
}

TEST_F(ConexionSqliteTest, LaTransaccionGuardaTodoONada) {
    EXPECT_EQ(bd.transaccion([&] {
        poner("a", 1);
        return 7;
    }),
              7);
    // The exception must come out unchanged, and row b must go with it.
    EXPECT_THROW(bd.transaccion([&] {
        poner("b", 2);
        throw std::logic_error("corte");
    }),
                 std::logic_error);
    EXPECT_EQ(filas(), 1);
    EXPECT_FALSE(bd.enTransaccion());
}

// The inner read sees the row before it is committed and must not close the transaction it joined.
TEST_F(ConexionSqliteTest, LaLecturaSeUneALaTransaccionEnCurso) {
    bd.transaccion([&] {
        poner("a", 1);
        EXPECT_EQ(bd.lectura([&] { return filas(); }), 1);
        EXPECT_TRUE(bd.enTransaccion());
    });
    EXPECT_EQ(bd.lectura([&] { return filas(); }), 1);
}

TEST_F(ConexionSqliteTest, CadaFalloLlegaConSuClase) {
    poner("a", 1);
    EXPECT_EQ(claseDelFallo([&] { poner("a", 2); }), FalloSqlite::Clase::unicidad);
    EXPECT_EQ(claseDelFallo([&] { bd.ejecutar("SELECT * FROM nada"); }), FalloSqlite::Clase::otra);
    EXPECT_EQ(claseDelFallo([&] { bd.preparar("SELEC 1"); }), FalloSqlite::Clase::otra);
    EXPECT_EQ(claseDelFallo([&] { ConexionSqlite(carpeta.archivo("no/existe.sqlite"), lanzarCapturado); }),
              FalloSqlite::Clase::apertura);
    // The refused duplicate left no row behind.
    EXPECT_EQ(filas(), 1);
}

TEST_F(ConexionSqliteTest, UnaEscrituraBloqueadaFallaOcupada) {
    ConexionSqlite otra(carpeta.archivo("c.sqlite"), lanzarCapturado);
    // With no waiting time, the lock is reported at once.
    otra.ejecutar("PRAGMA busy_timeout = 0");
    bd.transaccion([&] {
        poner("a", 1);
        // The insert above gave bd the write lock, and BEGIN IMMEDIATE asks for that same lock
        // straight away.
        EXPECT_EQ(claseDelFallo([&] { otra.ejecutar("BEGIN IMMEDIATE"); }), FalloSqlite::Clase::ocupada);
    });
}

void noLanza(const FalloSqlite&) {}

// The owner's function returns here, so the wrapper must throw by itself; otherwise the caller
// would go on as if the statement had run.
TEST(ConexionSqliteSinLanzar, UnDuenoQueNoLanzaNoHaceDelFalloUnExito) {
    CarpetaTemporal carpeta;
    ConexionSqlite bd(carpeta.archivo("c.sqlite"), noLanza);
    EXPECT_THROW(bd.ejecutar("SELECT * FROM nada"), std::runtime_error);
}

}  // namespace
