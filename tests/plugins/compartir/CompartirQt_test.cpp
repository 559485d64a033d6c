/*
 * Exercises CompartirQt with its two ways out of the program replaced by lambdas: the first
 * constructor argument opens a URL and says whether that worked, the second gives the destination
 * folder. Each test calls one compartir method, then compares the returned estado and detalle with
 * what really reached the URL, the clipboard or a temporary folder. The last test registers the
 * plugin in a table and looks it up by its id.
 */
#include "compartir/CompartirQt.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "compartir/RegistroCompartir.h"
#include "plugins/ArchivosPrueba.h"

using namespace ralvenix::plugins;
using EstadoCompartir = ResultadoCompartir::Estado;
using prueba::escribirArchivo;
using prueba::leerArchivo;

TEST(CompartirQt, ElTextoVaAlCorreoConSuAsunto) {
    QUrl abierta;
    CompartirQt compartir([&](const QUrl& url) {
        abierta = url;
        return true;
    });
    // Each odd character tests the encoding: a raw & would end the body item early, + is read as a
    // space by some mail programs, and the line break and accents need percent-encoding.
    const QString texto = "Código: AB12&CD=34 + más\nVálido 7 días";
    const auto resultado = compartir.compartirTexto(texto, "Dieta de Ralvenix");
    EXPECT_EQ(resultado.estado, EstadoCompartir::compartido);
    EXPECT_EQ(abierta.scheme(), "mailto");
    const QUrlQuery consulta(abierta);
    EXPECT_EQ(consulta.queryItemValue("subject", QUrl::FullyDecoded), "Dieta de Ralvenix");
    EXPECT_EQ(consulta.queryItemValue("body", QUrl::FullyDecoded), texto);
}

TEST(CompartirQt, SinProgramaDeCorreoElTextoQuedaEnElPortapapeles) {
    // The opener reports failure, yet the share still counts as done; detalle says where the text
    // ended up.
    CompartirQt compartir([](const QUrl&) { return false; });
    const auto resultado = compartir.compartirTexto("Código: XYZ", "Ingrediente de Ralvenix");
    EXPECT_EQ(resultado.estado, EstadoCompartir::compartido);
    EXPECT_EQ(resultado.detalle, "portapapeles");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Código: XYZ");
}

TEST(CompartirQt, LosArchivosSeCopianEnLaCarpetaElegida) {
    QTemporaryDir origen, destino;
    ASSERT_TRUE(escribirArchivo(origen.filePath("dieta_vaca.pdf"), "nuevo"));
    ASSERT_TRUE(escribirArchivo(destino.filePath("dieta_vaca.pdf"), "viejo"));
    CompartirQt compartir({}, [&] { return destino.path(); });

    const auto resultado = compartir.compartirArchivos({origen.filePath("dieta_vaca.pdf")});
    EXPECT_EQ(resultado.estado, EstadoCompartir::compartido);
    EXPECT_EQ(resultado.detalle, destino.path());
    EXPECT_EQ(leerArchivo(destino.filePath("dieta_vaca.pdf")), "nuevo") << "a file of that name is replaced";
    EXPECT_EQ(leerArchivo(origen.filePath("dieta_vaca.pdf")), "nuevo");

    // The chooser still returns a valid folder, so this failure can come only from the missing
    // source file.
    const auto faltante = compartir.compartirArchivos({origen.filePath("no_existe.pdf")});
    EXPECT_EQ(faltante.estado, EstadoCompartir::fallido);
}

TEST(CompartirQt, LosDatosLleganComoUnArchivoDeSuTipo) {
    QTemporaryDir destino;
    CompartirQt compartir({}, [&] { return destino.path(); });
    const auto resultado = compartir.compartirDatos("%PDF-1.4 bytes", "application/pdf");
    EXPECT_EQ(resultado.estado, EstadoCompartir::compartido);
    // The bytes carry no name, so the file gets a fixed one with the extension of its type.
    // Comparing the whole listing also catches any stray file.
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files), QStringList{"compartido.pdf"});
    EXPECT_EQ(leerArchivo(destino.filePath("compartido.pdf")), "%PDF-1.4 bytes");
}

TEST(CompartirQt, CancelarNoCopiaNada) {
    QTemporaryDir origen;
    ASSERT_TRUE(escribirArchivo(origen.filePath("carro.pdf"), "x"));
    // A null QString from the chooser stands for a closed dialog.
    CompartirQt compartir({}, [] { return QString(); });
    EXPECT_EQ(compartir.compartirArchivos({origen.filePath("carro.pdf")}).estado, EstadoCompartir::cancelado);
    EXPECT_EQ(compartir.compartirDatos("x", "application/pdf").estado, EstadoCompartir::cancelado);
}

TEST(CompartirQt, ElPluginPublicaCompartir) {
    TablaPlugins tabla;
    RegistradorPlugin registrador(tabla, kIdPluginCompartir);
    registrarPluginCompartir(registrador);
    EXPECT_NE(tabla.obtener<ICompartir>(kIdPluginCompartir), nullptr);
}
