// The desktop's secret service through QtKeychain, against a real one: only where a
// throwaway one runs for the test (conServicioDeSecretos.sh starts GNOME Keyring in a D-Bus
// session of its own), never the user's own keyring; skipped with the reason elsewhere.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

#include "almacenSeguro/AlmacenSeguroArchivo.h"
#include "almacenSeguro/AlmacenSeguroConRespaldo.h"
#include "almacenSeguro/AlmacenSeguroLlavero.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

class AlmacenSeguroLlaveroTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("RALVENIX_SERVICIO_SECRETOS_DE_PRUEBA"))
            GTEST_SKIP() << "no throwaway secret service here (tests/plugins/almacenSeguro/conServicioDeSecretos.sh "
                            "starts one); the user's own keyring is left alone";
        try {
            esperar(llavero->borrar("sesion"));
        } catch (const ErrorLlavero& e) {
            GTEST_SKIP() << "the secret service does not answer: " << e.what();
        }
    }

    std::shared_ptr<AlmacenSeguroLlavero> llavero =
        std::make_shared<AlmacenSeguroLlavero>("RalvenixPruebas", std::chrono::seconds(10));
};

TEST_F(AlmacenSeguroLlaveroTest, GuardaLeeReemplazaYBorra) {
    EXPECT_EQ(esperar(llavero->leer("sesion")), std::nullopt);
    esperar(llavero->escribir("sesion", std::string("uno\0dos", 7)));
    EXPECT_EQ(esperar(llavero->leer("sesion")), std::string("uno\0dos", 7));
    esperar(llavero->escribir("sesion", "tres"));
    EXPECT_EQ(esperar(llavero->leer("sesion")), "tres");
    esperar(llavero->borrar("sesion"));
    EXPECT_EQ(esperar(llavero->leer("sesion")), std::nullopt);
    esperar(llavero->borrar("sesion"));  // nothing left: no error
}

TEST_F(AlmacenSeguroLlaveroTest, LoQueGuardabaElArchivoPasaAlServicioYSaleDelArchivo) {
    QTemporaryDir carpeta;
    auto archivo = std::make_shared<AlmacenSeguroArchivo>(carpeta.filePath("almacen.json").toStdString());
    esperar(archivo->escribir("sesion", "de-antes"));
    AlmacenSeguroConRespaldo almacen(llavero, archivo);

    EXPECT_EQ(esperar(almacen.leer("sesion")), "de-antes");
    EXPECT_EQ(almacen.usaPreferido(), true);
    EXPECT_EQ(esperar(llavero->leer("sesion")), "de-antes");
    EXPECT_EQ(esperar(archivo->leer("sesion")), std::nullopt);
    esperar(almacen.borrar("sesion"));
    EXPECT_EQ(esperar(llavero->leer("sesion")), std::nullopt);
}

// Without a session bus at all (a headless machine) the service is absent at once, well
// within the time limit: start-up does not wait on it.
TEST(AlmacenSeguroLlaveroSinBus, SinServicioFallaEnseguidaConSuMotivo) {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") || std::getenv("DISPLAY"))
        GTEST_SKIP() << "a session bus is or may be present";
    AlmacenSeguroLlavero llavero("RalvenixPruebas", std::chrono::seconds(30));
    const auto antes = std::chrono::steady_clock::now();
    EXPECT_THROW(esperar(llavero.leer("sesion")), ErrorLlavero);
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(10));
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
