// Collections of accounts' own documents: each account reaches only its own and the shared
// ones, another account's stay untouched until it is back, documents of no account are
// adopted once, and a store file older than accounts is taken over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>

#include "apoyo/CarpetaTemporal.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "plugins/baseDatosLocal/EsquemasPrueba.h"

using namespace ralvenix::pruebas;

namespace {

// The feeds hold the shared catalogue (propio false) beside the accounts' own.
std::vector<EsquemaColeccion> coleccionesDeCuentas() {
    EsquemaColeccion piensos = esquemaPienso();
    piensos.propiedades.push_back({"propio", TipoPropiedad::booleano, false, nullptr});
    piensos.porCuenta = true;
    piensos.propiedadPropia = "propio";
    EsquemaColeccion granjas = esquemaGranja();
    granjas.porCuenta = true;
    return {piensos, granjas};
}

Mapa propio(std::string uid, std::string nombre) {
    Mapa p = pienso(std::move(uid), std::move(nombre));
    p.poner("propio", true);
    return p;
}

class CuentasTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::string ruta = carpeta.archivo("cuentas.sqlite");
    std::shared_ptr<IBaseDatos> bd = FabricaBaseDatosSqlite().abrir(ruta, coleccionesDeCuentas());

    std::int64_t guardar(const std::string& coleccion, Mapa documento) {
        std::int64_t id = 0;
        bd->escribir([&](IEscritura& e) { id = e.poner(coleccion, documento); });
        return id;
    }
    std::int64_t adoptar() {
        std::int64_t n = 0;
        bd->escribir([&](IEscritura& e) { n = e.adoptarSinCuenta(); });
        return n;
    }
    std::vector<std::string> uids(const std::string& coleccion) {
        std::vector<std::string> u;
        for (const Mapa& d : bd->buscar(coleccion, {{}, "uid"})) u.push_back(d.buscar("uid")->aTexto());
        return u;
    }
};

}  // namespace

TEST_F(CuentasTest, CadaCuentaAlcanzaSoloLoSuyoYLoCompartido) {
    bd->usarCuenta("ana");
    const std::int64_t granjaDeAna = guardar("Granja", Mapa{{"uid", "g-ana"}, {"nombre", "La Loma"}});
    const std::int64_t piensoDeAna = guardar("Pienso", propio("p-ana", "Mezcla de Ana"));
    guardar("Pienso", pienso("cat", "Alfalfa"));  // shared, whoever stores it

    bd->usarCuenta("beto");
    EXPECT_EQ(bd->contar("Granja"), 0);
    EXPECT_TRUE(bd->buscar("Granja", {}).empty());
    EXPECT_FALSE(bd->buscarPrimero("Granja", {}));
    EXPECT_FALSE(bd->obtener("Granja", granjaDeAna));
    EXPECT_FALSE(bd->obtenerPorUid("Pienso", "p-ana"));
    EXPECT_FALSE(bd->idPorUid("Pienso", "p-ana"));
    EXPECT_FALSE(bd->obtenerPorUids("Pienso", {"p-ana", "cat"})[0].has_value());
    EXPECT_EQ(uids("Pienso"), (std::vector<std::string>{"cat"}));

    // Beto's changes never reach Ana's documents: a uid of hers is his to hold too, her ids
    // are not his to remove or replace, and emptying empties his own.
    guardar("Pienso", propio("p-ana", "Mezcla de Beto"));
    guardar("Granja", Mapa{{"uid", "g-beto"}});
    bd->escribir([&](IEscritura& e) { EXPECT_FALSE(e.eliminar("Granja", granjaDeAna)); });
    Mapa encima{{"id", piensoDeAna}, {"uid", "p-beto"}, {"propio", true}};
    EXPECT_THROW(bd->escribir([&](IEscritura& e) { e.poner("Pienso", encima); }), ErrorBaseDatos);
    bd->escribir([&](IEscritura& e) { EXPECT_EQ(e.vaciar("Granja"), 1); });
    EXPECT_EQ(uids("Pienso"), (std::vector<std::string>{"cat", "p-ana"}));
    EXPECT_EQ(bd->obtenerPorUid("Pienso", "p-ana")->buscar("nombre")->aTexto(), "Mezcla de Beto");

    bd->usarCuenta("ana");
    EXPECT_EQ(uids("Granja"), (std::vector<std::string>{"g-ana"}));
    EXPECT_EQ(uids("Pienso"), (std::vector<std::string>{"cat", "p-ana"}));
    EXPECT_EQ(bd->obtener("Pienso", piensoDeAna)->buscar("nombre")->aTexto(), "Mezcla de Ana");
    EXPECT_EQ(bd->contar("Pienso"), 2);
}

TEST_F(CuentasTest, LoGuardadoSinCuentaLoAdoptaSoloLaPrimeraCuentaQueEntra) {
    guardar("Granja", Mapa{{"uid", "g0"}});
    guardar("Pienso", propio("p0", "Propio"));
    guardar("Pienso", pienso("cat", "Alfalfa"));
    EXPECT_EQ(bd->contar("Pienso"), 2);  // nobody signed in sees what was stored so

    bd->usarCuenta("ana");
    EXPECT_EQ(bd->contar("Granja"), 0);  // not hers before the adoption
    EXPECT_EQ(adoptar(), 2);
    EXPECT_EQ(uids("Granja"), (std::vector<std::string>{"g0"}));
    EXPECT_EQ(uids("Pienso"), (std::vector<std::string>{"cat", "p0"}));

    for (const std::string otra : {"", "beto"}) {
        bd->usarCuenta(otra);
        EXPECT_EQ(adoptar(), 0) << otra;
        EXPECT_EQ(bd->contar("Granja"), 0) << otra;
        EXPECT_EQ(uids("Pienso"), (std::vector<std::string>{"cat"})) << otra;
    }
    EXPECT_THROW(bd->usarCuenta("*"), ErrorBaseDatos);
}

TEST_F(CuentasTest, UnaTransaccionEncoladaTrabajaParaLaCuentaDeCuandoSeEncolo) {
    bd->usarCuenta("ana");
    std::promise<void> soltar;
    std::shared_future<void> suelto = soltar.get_future().share();
    bd->escribirAsincrono([suelto](IEscritura&) { suelto.wait(); }, {});
    std::promise<void> hecho;
    bd->escribirAsincrono(
        [](IEscritura& e) {
            Mapa g{{"uid", "g-ana"}};
            e.poner("Granja", g);
        },
        [&](std::exception_ptr) { hecho.set_value(); });
    bd->usarCuenta("beto");  // a logout and another sign-in while it waits
    soltar.set_value();
    hecho.get_future().wait();

    EXPECT_EQ(bd->contar("Granja"), 0);
    bd->usarCuenta("ana");
    EXPECT_EQ(uids("Granja"), (std::vector<std::string>{"g-ana"}));
}

TEST_F(CuentasTest, UnArchivoAnteriorALasCuentasLoAdoptaLaPrimeraCuentaMenosLoCompartido) {
    const std::string vieja = carpeta.archivo("anterior.sqlite");
    std::vector<EsquemaColeccion> sinCuentas = coleccionesDeCuentas();
    for (EsquemaColeccion& e : sinCuentas) {
        e.porCuenta = false;
        e.propiedadPropia.clear();
    }
    {
        auto antigua = FabricaBaseDatosSqlite().abrir(vieja, sinCuentas);
        antigua->escribir([](IEscritura& e) {
            Mapa g{{"uid", "g-vieja"}}, p = propio("p-viejo", "Propio"), c = pienso("cat", "Alfalfa");
            e.poner("Granja", g);
            e.poner("Pienso", p);
            e.poner("Pienso", c);
        });
    }
    bd = FabricaBaseDatosSqlite().abrir(vieja, coleccionesDeCuentas());
    bd->usarCuenta("ana");
    EXPECT_EQ(adoptar(), 2);
    EXPECT_EQ(uids("Granja"), (std::vector<std::string>{"g-vieja"}));
    EXPECT_EQ(uids("Pienso"), (std::vector<std::string>{"cat", "p-viejo"}));
    bd->usarCuenta("beto");
    EXPECT_EQ(uids("Pienso"), (std::vector<std::string>{"cat"}));
    // Its uid index is now one per account.
    guardar("Pienso", propio("p-viejo", "De Beto"));
    EXPECT_THROW(guardar("Pienso", propio("p-viejo", "Otra vez")), ErrorUidDuplicado);
}

// An account's removal takes its own documents from every collection and leaves the shared
// catalogue, the documents of no account and another account's.
TEST_F(CuentasTest, EliminarLoDeLaCuentaDejaLoCompartidoYLoDeOtros) {
    guardar("Granja", Mapa{{"uid", "g-nadie"}});
    bd->usarCuenta("beto");
    guardar("Granja", Mapa{{"uid", "g-beto"}});
    bd->usarCuenta("ana");
    guardar("Granja", Mapa{{"uid", "g-ana"}});
    guardar("Pienso", propio("p-ana", "Mezcla de Ana"));
    guardar("Pienso", pienso("cat", "Alfalfa"));

    std::int64_t n = -1;
    bd->escribir([&](IEscritura& e) { n = e.eliminarLoDeLaCuenta(); });
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(uids("Granja").empty());
    EXPECT_EQ(uids("Pienso"), (std::vector<std::string>{"cat"}));
    bd->usarCuenta("beto");
    EXPECT_EQ(uids("Granja"), (std::vector<std::string>{"g-beto"}));
    bd->usarCuenta("");
    EXPECT_EQ(uids("Granja"), (std::vector<std::string>{"g-nadie"}));
    bd->escribir([&](IEscritura& e) { EXPECT_EQ(e.eliminarLoDeLaCuenta(), 0) << "no account, nothing"; });
    EXPECT_EQ(uids("Granja"), (std::vector<std::string>{"g-nadie"}));
}

// A record stored again under its id: its uid and its account follow the new document (the
// uid index included), and what the index or the account refuses leaves it as it was.
TEST_F(CuentasTest, UnRegistroGuardadoDeNuevoLlevaSuUidYSuCuentaAlDia) {
    struct Caso {
        const char* que;
        const char* cuenta;  // who stores it again
        std::function<void(Mapa&)> cambio;
        bool rechazado;
        std::vector<std::string> deAna, deBeto;  // the feeds each sees afterwards
        const char* nombre;                      // of the record's id, as Ana reads it
    };
    const std::vector<Caso> casos = {
        {"the same uid", "ana", [](Mapa& p) { p.poner("nombre", "Cambiado"); }, false,
         {"cat", "p-ana", "p-otro"}, {"cat"}, "Cambiado"},
        {"another uid", "ana", [](Mapa& p) { p.poner("uid", "p-nuevo"); }, false,
         {"cat", "p-nuevo", "p-otro"}, {"cat"}, "Mezcla"},
        {"turned shared", "ana", [](Mapa& p) { p.poner("propio", false); }, false,
         {"cat", "p-ana", "p-otro"}, {"cat", "p-ana"}, "Mezcla"},
        {"the uid of another record", "ana", [](Mapa& p) { p.poner("uid", "p-otro"); }, true,
         {"cat", "p-ana", "p-otro"}, {"cat"}, "Mezcla"},
        {"by another account", "beto", [](Mapa& p) { p.poner("nombre", "De Beto"); }, true,
         {"cat", "p-ana", "p-otro"}, {"cat"}, "Mezcla"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        bd.reset();
        std::filesystem::remove(ruta);
        bd = FabricaBaseDatosSqlite().abrir(ruta, coleccionesDeCuentas());
        bd->usarCuenta("ana");
        Mapa registro = propio("p-ana", "Mezcla");
        registro.poner("id", guardar("Pienso", registro));
        guardar("Pienso", propio("p-otro", "Otra"));
        guardar("Pienso", pienso("cat", "Alfalfa"));

        bd->usarCuenta(c.cuenta);
        c.cambio(registro);
        if (c.rechazado)
            EXPECT_THROW(guardar("Pienso", registro), ErrorBaseDatos);
        else
            EXPECT_EQ(guardar("Pienso", registro), registro.buscar("id")->comoEntero());

        bd->usarCuenta("beto");
        EXPECT_EQ(uids("Pienso"), c.deBeto);
        bd->usarCuenta("ana");
        EXPECT_EQ(uids("Pienso"), c.deAna);
        EXPECT_EQ(bd->obtener("Pienso", registro.buscar("id")->comoEntero())->buscar("nombre")->aTexto(), c.nombre);
        // Every uid Ana no longer holds is free for a record of hers.
        for (const char* uid : {"p-ana", "p-nuevo"}) {
            if (std::find(c.deAna.begin(), c.deAna.end(), uid) == c.deAna.end()) {
                EXPECT_NO_THROW(guardar("Pienso", propio(uid, "Nuevo"))) << uid;
            }
        }
    }
}
