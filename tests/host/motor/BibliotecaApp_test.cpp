#include "motor/BibliotecaApp.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace ralvenix::host;

namespace {

QString bibliotecaDelPrograma() { return QFileInfo(RALVENIX_PROGRAMA).absolutePath() + "/data/app"; }

}  // namespace

TEST(BibliotecaApp, CargaLaAppConstruidaYSuPuntoDeEntrada) {
    const CargaApp carga = cargarBibliotecaApp(bibliotecaDelPrograma(), "");
    EXPECT_NE(carga.puntoEntrada, nullptr) << carga.error;
}

TEST(BibliotecaApp, DiceQueFallaSinBibliotecaOSinPuntoDeEntrada) {
    const CargaApp sinArchivo = cargarBibliotecaApp("/no/existe/data/app", "");
    EXPECT_EQ(sinArchivo.puntoEntrada, nullptr);
    EXPECT_NE(sinArchivo.error.find("/no/existe/data/"), std::string::npos) << sinArchivo.error;

    const CargaApp sinSimbolo = cargarBibliotecaApp(bibliotecaDelPrograma(), "no_es_un_punto_de_entrada");
    EXPECT_EQ(sinSimbolo.puntoEntrada, nullptr);
    EXPECT_FALSE(sinSimbolo.error.empty());
}
