// The process's one database: opened once in "<documents>/Ralvenix", shared by every
// later and overlapping opening.
#include "servicios/baseDeDatos/AperturaCompartida.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/RegistrosPrueba.h"

using namespace ralvenix::pruebas;

namespace {

// The real plug-in, counting the databases it is asked to open.
class FabricaContada : public plugins::IBaseDatosLocal {
public:
    std::atomic<int> aperturas = 0;
    std::shared_ptr<plugins::IBaseDatos> abrir(const std::string& ruta,
                                               const std::vector<plugins::EsquemaColeccion>& colecciones) override {
        ++aperturas;
        return plugins::FabricaBaseDatosSqlite().abrir(ruta, colecciones);
    }
};

class AperturaCompartidaTest : public ::testing::Test {
protected:
    CarpetaTemporal temporal;
    std::string documentos = (temporal.ruta() / "usuario" / "Documentos").string();
    std::shared_ptr<FabricaContada> fabrica = std::make_shared<FabricaContada>();
    AperturaCompartida apertura;

    void SetUp() override {
        apertura.configurar({fabrica, {coleccionGranja().esquema()}, [this] { return documentos; }});
    }

    std::shared_ptr<plugins::IBaseDatos> esperar() { return esperarTarea(apertura.baseDatos()); }
};

}  // namespace

TEST_F(AperturaCompartidaTest, LaPrimeraAperturaCreaLaCarpetaYAbreLasColeccionesVacias) {
    testing::internal::CaptureStdout();
    apertura.abrir();
    auto bd = esperar();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(bd->ruta(), documentos + "/Ralvenix/default.sqlite");
    EXPECT_TRUE(std::filesystem::is_directory(documentos + "/Ralvenix"));
    EXPECT_EQ(coleccionGranja().contar(*bd), 0);
}

TEST_F(AperturaCompartidaTest, LasAperturasSolapadasYLasPosterioresDanLaMismaBaseDeDatos) {
    apertura.abrir();
    auto primera = apertura.baseDatos();  // waits on the first opening
    apertura.abrir();                      // before the first has completed
    auto bd = esperarTarea(std::move(primera));
    EXPECT_EQ(esperar(), bd);
    EXPECT_EQ(fabrica->aperturas, 1);

    testing::internal::CaptureStdout();
    apertura.abrir();
    EXPECT_EQ(esperar(), bd);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), documentos + "/Ralvenix\n");
    EXPECT_EQ(fabrica->aperturas, 1);
}

TEST_F(AperturaCompartidaTest, SinAperturaNoHayBaseDeDatos) {
    EXPECT_THROW(esperar(), plugins::ErrorBaseDatos);
    AperturaCompartida sinConfigurar;
    sinConfigurar.abrir();
    EXPECT_THROW(esperarTarea(sinConfigurar.baseDatos()), plugins::ErrorBaseDatos);
}

TEST_F(AperturaCompartidaTest, UnaAperturaFallidaFallaAQuienLaEsperaYLaSiguienteReintenta) {
    bool sinDocumentos = true;
    apertura.configurar({fabrica, {coleccionGranja().esquema()}, [&] {
                             if (sinDocumentos) throw plugins::ErrorBaseDatos("sin carpeta de documentos");
                             return documentos;
                         }});
    apertura.abrir();
    EXPECT_THROW(esperar(), plugins::ErrorBaseDatos);
    sinDocumentos = false;
    apertura.abrir();
    EXPECT_EQ(coleccionGranja().contar(*esperar()), 0);
}

TEST_F(AperturaCompartidaTest, LosDatosSiguenAhiTrasUnReinicio) {
    {
        AperturaCompartida antes;
        antes.configurar({fabrica, {coleccionGranja().esquema()}, [this] { return documentos; }});
        antes.abrir();
        auto bd = esperarTarea(antes.baseDatos());
        Granja g = granjaCompleta();
        bd->escribir([&](plugins::IEscritura& e) { coleccionGranja().poner(e, g); });
    }  // the process ends: nothing holds the database any more
    apertura.abrir();
    EXPECT_EQ(coleccionGranja().obtenerPorUid(*esperar(), "g-1")->nombre, "La Loma");
    EXPECT_EQ(fabrica->aperturas, 2);
}

TEST(CarpetaDocumentos, SigueAXdgDocumentsDir) {
    const char* antes = std::getenv("XDG_DOCUMENTS_DIR");
    const std::string guardado = antes ? antes : "";
    setenv("XDG_DOCUMENTS_DIR", "/tmp/mis documentos", 1);
    EXPECT_EQ(carpetaDocumentosDelUsuario(), "/tmp/mis documentos");
    unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_FALSE(carpetaDocumentosDelUsuario().empty());
    if (antes) setenv("XDG_DOCUMENTS_DIR", guardado.c_str(), 1);
}
