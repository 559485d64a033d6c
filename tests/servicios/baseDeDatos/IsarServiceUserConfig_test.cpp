// The session and settings record: its constructor values, how it is stored and read back
// (missing properties included), and the three operations.
#include <gtest/gtest.h>

#include "servicios/baseDeDatos/BaseDatosTemporal.h"
#include "servicios/baseDeDatos/CatalogoDePrueba.h"
#include "servicios/baseDeDatos/SesionPrueba.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

using IsarServiceUserConfigTest = BaseDatosTemporal;

// A new UserConfig has the automatic id, and the store would give it the next free one.
// getUserConfig reads only the session's id, so the tests must set it to find their record again.
UserConfig sesion() {
    UserConfig c;
    c.id = UserConfig::kIdSesion;
    return c;
}

// These values belong to a newly built object, not to a stored record that lacks a property.
// tipoUsuario starts as "free" and databaseUpdated as true here, but they read back as "" and
// false when the record has no such property.
TEST(UserConfigTest, UnRegistroNuevoLlevaLosValoresDelConstructor) {
    const UserConfig c;
    EXPECT_EQ(c.id, kIdAutomatico);
    EXPECT_EQ(c.idFirebase, std::nullopt);
    EXPECT_EQ(c.name, std::nullopt);
    EXPECT_EQ(c.mail, std::nullopt);
    EXPECT_EQ(c.phone, std::nullopt);
    EXPECT_TRUE(c.ocupation.empty());
    EXPECT_EQ(c.espInteres, "");
    EXPECT_EQ(c.languageSelect, 0);
    EXPECT_FALSE(c.themeSelect);
    EXPECT_EQ(c.rotacionAutomatica, std::nullopt);
    EXPECT_EQ(c.isLogin, std::nullopt);
    EXPECT_EQ(c.firstIntoApp, std::nullopt);
    EXPECT_FALSE(c.primeraEntrada);
    EXPECT_EQ(c.status, "");
    EXPECT_EQ(c.databaseVersion, 0);
    EXPECT_EQ(c.contadorVersionesRev, 5);
    EXPECT_TRUE(c.databaseUpdated);
    EXPECT_TRUE(c.appUpdated);
    EXPECT_FALSE(c.appUpdateRequered);
    EXPECT_EQ(c.url_App_iOS, "");
    EXPECT_EQ(c.url_App_Android, "");
    EXPECT_EQ(c.dietasRecibidas, 0);
    EXPECT_EQ(c.tipoUsuario, "free");
    EXPECT_EQ(c.fechaActualizacionAlimentos, std::nullopt);
    EXPECT_EQ(c.fechaActualizacionRequerimientos, std::nullopt);
}

// The test above checks 25 fields, and without id they are 24. A new property has to raise this
// count and take its place by name. std::string compares by character code, so capitals sort
// before small letters.
TEST(UserConfigTest, SeGuardaConSusVeinticuatroPropiedadesEnOrdenDeNombre) {
    std::vector<std::string> nombres;
    for (const auto& p : coleccionUserConfig().esquema().propiedades) nombres.push_back(p.nombre);
    EXPECT_EQ(nombres.size(), 24u);
    EXPECT_TRUE(std::is_sorted(nombres.begin(), nombres.end()));
}

TEST_F(IsarServiceUserConfigTest, UnRegistroCompletoSeLeeIgual) {
    const UserConfig c = sesionIniciadaCompleta();
    esperarTarea(servicio().createUserConfig(c));

    const std::optional<UserConfig> leido = esperarTarea(servicio().getUserConfig());
    ASSERT_TRUE(leido);
    // Dates come back as the same instant, in local time.
    const UserConfig esperado = comoSeLee(c);
    EXPECT_EQ(*leido, esperado);
}

// A null must not come back as false or zero, nor a false as null. Comparing the whole record
// covers every field that takes part in its equality; the three checks after it single out one of
// each kind.
TEST_F(IsarServiceUserConfigTest, LosNulosYLosFalsosSeLeenIgual) {
    esperarTarea(servicio().createUserConfig(sesion()));
    const UserConfig leido = *esperarTarea(servicio().getUserConfig());
    EXPECT_EQ(leido, sesion());
    EXPECT_EQ(leido.rotacionAutomatica, std::nullopt);
    EXPECT_FALSE(leido.themeSelect);
    EXPECT_EQ(leido.fechaActualizacionAlimentos, std::nullopt);
}

TEST_F(IsarServiceUserConfigTest, UnaPropiedadQueElRegistroNoTieneSeLeeComoVaciaFalsaONula) {
    // A record stored before most properties existed.
    Mapa antiguo;
    // Written as a bare map beneath the service, because createUserConfig would store the full set
    // of properties. The id is 1 so that getUserConfig finds the record.
    antiguo.poner("id", std::int64_t{1});
    antiguo.poner("status", "userLogin");
    bd()->escribir([&](plugins::IEscritura& e) { e.poner("UserConfig", antiguo); });

    const UserConfig leido = *esperarTarea(servicio().getUserConfig());
    EXPECT_EQ(leido.status, "userLogin");
    EXPECT_EQ(leido.tipoUsuario, "");           // texts that cannot be null
    EXPECT_EQ(leido.espInteres, "");
    EXPECT_TRUE(leido.ocupation.empty());
    EXPECT_FALSE(leido.databaseUpdated);        // booleans that cannot be null
    EXPECT_FALSE(leido.appUpdated);
    EXPECT_EQ(leido.languageSelect, std::nullopt);  // fields that may be null
    EXPECT_EQ(leido.idFirebase, std::nullopt);
    EXPECT_EQ(leido.isLogin, std::nullopt);
    EXPECT_EQ(leido.rotacionAutomatica, std::nullopt);
    EXPECT_EQ(leido.fechaActualizacionRequerimientos, std::nullopt);
}

TEST_F(IsarServiceUserConfigTest, SinRegistroNoHayConfiguracionYSoloSeLeeElDeIdUno) {
    EXPECT_EQ(esperarTarea(servicio().getUserConfig()), std::nullopt);

    UserConfig segundo;  // the session state's record without an id becomes a second record
    segundo.status = "segundo";
    UserConfig primero = sesion();
    primero.status = kEstadoFirstIntoApp;
    esperarTarea(servicio().createUserConfig(primero));
    esperarTarea(servicio().saveUserConfiguration(segundo));
    // The save writes the assigned id back into the caller's object. The session record was stored
    // first and holds 1, so the next free id is 2, and getUserConfig still returns the first
    // record.
    EXPECT_EQ(segundo.id, 2);
    EXPECT_EQ(esperarTarea(servicio().getUserConfig())->status, "firstIntoApp");
}

TEST_F(IsarServiceUserConfigTest, GuardarDosVecesElRegistroUnoDejaUnoSolo) {
    UserConfig c = sesion();
    esperarTarea(servicio().saveUserConfiguration(c));
    c.themeSelect = true;
    // c keeps its id between the saves, so this one replaces the record: the count stays at 1 and
    // the new theme value is the one read.
    esperarTarea(servicio().saveUserConfiguration(c));
    EXPECT_EQ(coleccionUserConfig().contar(*bd()), 1);
    EXPECT_TRUE(esperarTarea(servicio().getUserConfig())->themeSelect);
}

// The opening is broken before the first operation. Each of the three must report that through its
// own awaited result, the reads as well as the writes.
TEST_F(IsarServiceUserConfigTest, UnaBaseDeDatosQueNoAbreFallaLasTresOperaciones) {
    romperApertura();
    UserConfig c = sesion();
    EXPECT_THROW(esperarTarea(servicio().getUserConfig()), plugins::ErrorBaseDatos);
    EXPECT_THROW(esperarTarea(servicio().createUserConfig(c)), plugins::ErrorBaseDatos);
    EXPECT_THROW(esperarTarea(servicio().saveUserConfiguration(c)), plugins::ErrorBaseDatos);
}

// The session state holds its record from before a download of the shared catalogue; its
// saves keep the download's dates, so the next download asks only for what came after.
TEST_F(IsarServiceUserConfigTest, LaSesionDelEstadoGuardadaConservaLasFechasDeLaUltimaDescarga) {
    // The dates go from day 1 in memory to days 5 and 7 in the store, taken from the newest feed
    // and requirement downloaded. This object is not told of the download and still says day 1, so
    // a plain save of it would move the stored dates back.
    UserConfig enMemoria = sesion();
    enMemoria.fechaActualizacionAlimentos = diaDeCatalogo(1);
    enMemoria.fechaActualizacionRequerimientos = diaDeCatalogo(1);
    esperarTarea(servicio().saveUserConfiguration(enMemoria));
    esperarTarea(servicio().actualizarAlimentosYReq({alimentoDeCatalogo("a1", 5)}, {requerimientoDeCatalogo("r1", 7)}));

    enMemoria.themeSelect = true;  // a setting changed after the download
    // Saves the changed setting but takes both dates from the stored record.
    esperarTarea(servicio().guardarSesionConservandoFechasCatalogo(enMemoria));

    // Dates come back from the store in local time.
    const UserConfig guardada = *esperarTarea(servicio().getUserConfig());
    EXPECT_TRUE(guardada.themeSelect);
    EXPECT_EQ(guardada.fechaActualizacionAlimentos, diaDeCatalogo(5).aLocal());
    EXPECT_EQ(guardada.fechaActualizacionRequerimientos, diaDeCatalogo(7).aLocal());
    // The caller's object receives the stored date too, so a later save of it no longer carries
    // day 1.
    EXPECT_EQ(enMemoria.fechaActualizacionRequerimientos, diaDeCatalogo(7).aLocal());
}

}  // namespace
