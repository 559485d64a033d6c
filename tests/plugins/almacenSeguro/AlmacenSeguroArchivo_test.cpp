// Secure storage in a file: kept between instances, readable by its owner only, and an
// unreadable file reads as empty (the user just signs in again).
#include <sys/stat.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

#include "almacenSeguro/AlmacenSeguroArchivo.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

TEST(AlmacenSeguroArchivo, GuardaLeeYBorra) {
    QTemporaryDir carpeta;
    const std::string ruta = carpeta.filePath("sub/almacen.json").toStdString();
    AlmacenSeguroArchivo uno(ruta);
    esperar(uno.escribir("sesion", "secreto"));
    esperar(uno.escribir("otra", "x"));
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);

    AlmacenSeguroArchivo dos(ruta);
    EXPECT_EQ(esperar(dos.leer("sesion")), "secreto");
    esperar(dos.borrar("sesion"));
    EXPECT_EQ(esperar(uno.leer("sesion")), std::nullopt);
    EXPECT_EQ(esperar(uno.leer("otra")), "x");
}

TEST(AlmacenSeguroArchivo, UnArchivoIlegibleNoTieneNada) {
    QTemporaryDir carpeta;
    const std::string ruta = carpeta.filePath("almacen.json").toStdString();
    std::ofstream(ruta) << "{roto";
    AlmacenSeguroArchivo a(ruta);
    EXPECT_EQ(esperar(a.leer("sesion")), std::nullopt);
    esperar(a.escribir("sesion", "nuevo"));
    EXPECT_EQ(esperar(a.leer("sesion")), "nuevo");
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
