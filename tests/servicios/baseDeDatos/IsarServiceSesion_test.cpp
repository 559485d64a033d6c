// Logout clean-up and the wipe before a restore: exactly which collections each empties.
#include "servicios/baseDeDatos/AlmacenLocalDePrueba.h"

using namespace pruebas;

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
            Mapa sesion{{"id", std::int64_t{1}}, {"isLogin", true}, {"name", "Ana"}, {"idFirebase", "u1"},
                        {"status", "userLogin"}, {"themeSelect", true}, {"databaseVersion", std::int64_t{4}},
                        {"fechaActualizacionAlimentos", FechaHora::utc(2025, 1, 1)}};
            e.poner("UserConfig", sesion);
        });
    }
    std::map<std::string, std::int64_t> cuentas() {
        std::map<std::string, std::int64_t> n;
        for (const std::string& c : kColecciones) n[c] = bd->contar(c);
        return n;
    }
};

}  // namespace

TEST_F(IsarServiceSesionTest, CerrarSesionDetieneElEspejoVaciaTodoYDejaLaSesionCerrada) {
    llenar();
    guardarSesion();
    esperar(s.cerrarSesion());
    for (const auto& [coleccion, n] : cuentas()) EXPECT_EQ(n, 0) << coleccion;
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"detener", ""}}));

    const Mapa sesion = *bd->obtener("UserConfig", 1);
    EXPECT_EQ(sesion.buscar("isLogin")->comoBooleano(), false);
    EXPECT_EQ(sesion.buscar("name")->comoTexto(), "");
    EXPECT_EQ(sesion.buscar("idFirebase")->comoTexto(), "");
    EXPECT_EQ(sesion.buscar("status")->comoTexto(), "");
    EXPECT_EQ(sesion.buscar("databaseVersion")->comoEntero(), 0);
    EXPECT_TRUE(sesion.buscar("fechaActualizacionAlimentos")->esNulo());
    EXPECT_EQ(sesion.buscar("themeSelect")->comoBooleano(), true);  // the user's settings stay
}

TEST_F(IsarServiceSesionTest, CerrarSesionSinRegistrosSoloRestableceLaSesion) {
    guardarSesion();
    esperar(s.cerrarSesion());
    EXPECT_EQ(bd->obtener("UserConfig", 1)->buscar("isLogin")->comoBooleano(), false);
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
    EXPECT_EQ(cuentas(), esperadas);
    EXPECT_FALSE(esperar(s.getAllAlimentos())[0].creadaUsuario);
    EXPECT_EQ(bd->obtener("UserConfig", 1)->buscar("isLogin")->comoBooleano(), true);
    EXPECT_TRUE(subidas().empty());
    EXPECT_TRUE(esperar(s.deleteData()));  // nothing left to delete
}
