// Logout clean-up and the wipe before a restore: what each puts out of sight or empties.
#include "servicios/baseDeDatos/AlmacenLocalDePrueba.h"
#include "servicios/baseDeDatos/SesionPrueba.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"

using namespace ralvenix::pruebas;

namespace {

const std::vector<std::string> kColecciones = {
    "Productor",   "UserDieta",  "AlimentosDietas",   "RequerimentsDietas",
    "Alimentos",   "Requeriments", "AnalisisDeDigestion", "SeparadorDeParticulas3",
    "SeparadorDeParticulas4", "Rumia", "ScoreHeces", "CondicionCorporal", "ModeloDieta"};

class IsarServiceSesionTest : public AlmacenLocalDePrueba {
protected:
    IsarService s;

    // One record in every collection, plus a classic feed that is the user's own.
    void llenar() {
        bd->escribir([](plugins::IEscritura& e) {
            for (const std::string& c : kColecciones) {
                Mapa d;
                e.poner(c, d);
            }
            Mapa propio{{"creadaUsuario", true}};
            e.poner("Alimentos", propio);
        });
    }
    void guardarSesion() {
        bd->escribir([](plugins::IEscritura& e) {
            UserConfig c = ralvenix::pruebas::sesionIniciadaCompleta();
            coleccionUserConfig().poner(e, c);
        });
    }
    std::map<std::string, std::int64_t> cuentas() {
        std::map<std::string, std::int64_t> n;
        for (const std::string& c : kColecciones) n[c] = bd->contar(c);
        return n;
    }
};

}  // namespace

// The signed-out account's records leave the store's sight, untouched: they are all back
// when that account signs in again.
TEST_F(IsarServiceSesionTest, CerrarSesionDetieneElEspejoApartaLoDeLaCuentaYDejaLaSesionCerrada) {
    bd->usarCuenta("u-1");
    llenar();
    guardarSesion();
    const std::map<std::string, std::int64_t> antes = cuentas();
    esperar(s.cerrarSesion());
    EXPECT_EQ(bd->cuenta(), "");
    for (const auto& [coleccion, n] : cuentas()) EXPECT_EQ(n, 0) << coleccion;
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"detener", ""}}));
    bd->usarCuenta("u-1");
    EXPECT_EQ(cuentas(), antes);
    bd->usarCuenta("");

    // Only the account's fields and the catalogue and version state are reset; the user's
    // settings, the version-check counter and the store links stay.
    UserConfig esperada = ralvenix::pruebas::sesionIniciadaCompleta();
    esperada.isLogin = false;
    esperada.name = esperada.mail = esperada.phone = esperada.idFirebase = "";
    esperada.espInteres = esperada.status = esperada.tipoUsuario = "";
    esperada.appUpdateRequered = false;
    esperada.appUpdated = esperada.databaseUpdated = true;
    esperada.databaseVersion = 0;
    esperada.fechaActualizacionAlimentos = esperada.fechaActualizacionRequerimientos = std::nullopt;
    EXPECT_EQ(esperar(s.getUserConfig()), esperada);
    EXPECT_EQ(bd->contar("UserConfig"), 1);
}

// A deleted account's records leave the store for good, in the reset's transaction; other
// accounts' records and those of no account stay.
TEST_F(IsarServiceSesionTest, EliminarLaCuentaQuitaTodoLoSuyoYDejaLoDeLasDemas) {
    bd->usarCuenta("u-2");
    llenar();
    bd->usarCuenta("");
    llenar();
    const std::map<std::string, std::int64_t> deNadie = cuentas();
    bd->usarCuenta("u-1");
    llenar();
    guardarSesion();
    EXPECT_EQ(esperar(s.eliminarCuentaYCerrarSesion()).isLogin, false);
    EXPECT_EQ(bd->cuenta(), "");
    EXPECT_EQ(esperar(s.getUserConfig())->idFirebase, "");
    EXPECT_EQ(cuentas(), deNadie);
    bd->usarCuenta("u-1");
    for (const auto& [coleccion, n] : cuentas()) EXPECT_EQ(n, 0) << coleccion;
    bd->usarCuenta("u-2");
    EXPECT_EQ(cuentas(), deNadie);
}

TEST_F(IsarServiceSesionTest, CerrarSesionSinRegistrosSoloRestableceLaSesion) {
    guardarSesion();
    esperar(s.cerrarSesion());
    EXPECT_EQ(esperar(s.getUserConfig())->isLogin, false);
}

TEST_F(IsarServiceSesionTest, CerrarSesionSinRegistroDeSesionFallaSinCrearlo) {
    EXPECT_THROW(esperar(s.cerrarSesion()), plugins::ErrorBaseDatos);
    EXPECT_EQ(bd->contar("UserConfig"), 0);
}

TEST_F(IsarServiceSesionTest, DeleteDataVaciaLoQueTraeUnaCopiaYGuardaLoDemas) {
    llenar();
    guardarSesion();
    EXPECT_TRUE(esperar(s.deleteData()));
    std::map<std::string, std::int64_t> esperadas;
    for (const std::string& c : kColecciones) esperadas[c] = 0;
    esperadas["Alimentos"] = 1;  // only the feed not created by the user stays
    esperadas["Requeriments"] = 1;
    esperadas["ModeloDieta"] = 1;
    esperadas["UserDieta"] = 1;  // a classic diet of no producer is in no backup of this format
    EXPECT_EQ(cuentas(), esperadas);
    EXPECT_FALSE(esperar(s.getAllAlimentos())[0].creadaUsuario);
    EXPECT_EQ(esperar(s.getUserConfig()),
              ralvenix::pruebas::comoSeLee(ralvenix::pruebas::sesionIniciadaCompleta()));
    EXPECT_TRUE(subidas().empty());
    EXPECT_TRUE(esperar(s.deleteData()));  // nothing left to delete
}
