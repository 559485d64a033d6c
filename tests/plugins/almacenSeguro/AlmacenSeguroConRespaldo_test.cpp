// Secrets in the secret service when one answers, in the owner-only file otherwise, never in
// both: what the file held moves into the service once one answers.
#include <sys/stat.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "almacenSeguro/AlmacenSeguroArchivo.h"
#include "almacenSeguro/AlmacenSeguroConRespaldo.h"
#include "almacenSeguro/AlmacenSeguroLlavero.h"
#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "base/Consola.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

// A secret service that answers, or (responde false) one that is not there.
class ServicioDePrueba : public AlmacenSeguroMemoria {
public:
    bool responde = true;
    int usos = 0;

    QCoro::Task<std::optional<std::string>> leer(std::string clave) override {
        comprobar();
        return AlmacenSeguroMemoria::leer(std::move(clave));
    }
    QCoro::Task<> escribir(std::string clave, std::string valor) override {
        comprobar();
        return AlmacenSeguroMemoria::escribir(std::move(clave), std::move(valor));
    }
    QCoro::Task<> borrar(std::string clave) override {
        comprobar();
        return AlmacenSeguroMemoria::borrar(std::move(clave));
    }

private:
    void comprobar() {
        ++usos;
        if (!responde) throw ErrorLlavero("no hay servicio");
    }
};

class AlmacenSeguroConRespaldoTest : public ::testing::Test {
protected:
    QTemporaryDir carpeta;
    std::string ruta = carpeta.filePath("almacen.json").toStdString();
    std::shared_ptr<ServicioDePrueba> servicio = std::make_shared<ServicioDePrueba>();
    std::shared_ptr<AlmacenSeguroArchivo> archivo = std::make_shared<AlmacenSeguroArchivo>(ruta);
    AlmacenSeguroConRespaldo almacen{servicio, archivo};
};

TEST_F(AlmacenSeguroConRespaldoTest, ConServicioElSecretoVaAlServicioYNuncaAlArchivo) {
    esperar(almacen.escribir("sesion", "token"));
    EXPECT_EQ(almacen.usaPreferido(), true);
    EXPECT_EQ(esperar(servicio->AlmacenSeguroMemoria::leer("sesion")), "token");
    EXPECT_EQ(esperar(archivo->leer("sesion")), std::nullopt);
    EXPECT_EQ(esperar(almacen.leer("sesion")), "token");
    esperar(almacen.borrar("sesion"));
    EXPECT_EQ(esperar(almacen.leer("sesion")), std::nullopt);
}

TEST_F(AlmacenSeguroConRespaldoTest, SinServicioQuedaEnElArchivoPrivadoYSeDiceUnaVezSinElSecreto) {
    servicio->responde = false;
    CapturaConsola consola;
    esperar(almacen.escribir("sesion", "token-secreto"));
    EXPECT_EQ(almacen.usaPreferido(), false);
    EXPECT_EQ(esperar(almacen.leer("sesion")), "token-secreto");
    EXPECT_EQ(esperar(archivo->leer("sesion")), "token-secreto");
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
    // The missing service is asked once per run, and the console never shows the secret.
    EXPECT_EQ(servicio->usos, 1);
    const std::string dicho = consola.texto();
    EXPECT_NE(dicho.find("archivo privado"), std::string::npos);
    EXPECT_EQ(dicho.find("token-secreto"), std::string::npos);
}

// From a run without a service; the service's own copy, if any, is older.
TEST_F(AlmacenSeguroConRespaldoTest, LoQueGuardabaElArchivoPasaAlServicioCuandoHayUno) {
    esperar(servicio->AlmacenSeguroMemoria::escribir("sesion", "mas-viejo"));
    esperar(archivo->escribir("sesion", "de-antes"));
    EXPECT_EQ(esperar(almacen.leer("sesion")), "de-antes");
    EXPECT_EQ(esperar(servicio->AlmacenSeguroMemoria::leer("sesion")), "de-antes");
    EXPECT_EQ(esperar(archivo->leer("sesion")), std::nullopt);
}

TEST_F(AlmacenSeguroConRespaldoTest, UnServicioQueDejaDeResponderPasaElRestoAlArchivoSinPerderNada) {
    esperar(archivo->escribir("otra", "del-archivo"));
    esperar(almacen.escribir("sesion", "uno"));
    servicio->responde = false;
    EXPECT_EQ(esperar(almacen.leer("otra")), "del-archivo");
    esperar(almacen.escribir("sesion", "dos"));
    EXPECT_EQ(almacen.usaPreferido(), false);
    EXPECT_EQ(esperar(almacen.leer("sesion")), "dos");
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
