// The process's one database: opened once in "<documents>/Ralvenix", shared by every
// later and overlapping opening.
#include "servicios/baseDeDatos/AperturaCompartida.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>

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

// What the user reads when the store cannot open (the start-up shows it): in Spanish, the
// file, why, and what to do; never the system's or SQLite's English.
TEST_F(AperturaCompartidaTest, UnaAperturaFallidaDiceEnEspanolQueArchivoPorQueYQueHacer) {
    const std::string carpeta = documentos + "/Ralvenix";
    const std::string archivo = carpeta + "/default.sqlite";
    struct Caso {
        const char* que;
        std::function<void()> preparar;
        std::string archivo;  // empty: the documents folder was not found
        std::string motivo;
    };
    const Caso casos[] = {
        {"a file where the folder goes",
         [&] {
             std::filesystem::create_directories(documentos);
             std::ofstream(carpeta) << "x";
         },
         archivo, "en la ruta de la carpeta \"" + carpeta + "\" hay un archivo en lugar de una carpeta"},
        {"a folder where the file goes", [&] { std::filesystem::create_directories(archivo); }, archivo,
         "el sistema no deja abrir ni crear el archivo"},
        {"a file that is no database",
         [&] {
             std::filesystem::create_directories(carpeta);
             std::ofstream(archivo) << std::string(4096, 'x');
         },
         archivo, "el archivo no es una base de datos"},
        {"no documents folder",
         [&] {
             apertura.configurar({fabrica, {coleccionGranja().esquema()}, []() -> std::string {
                                      throw plugins::ErrorBaseDatos("no se encontró la carpeta de documentos del usuario");
                                  }});
         },
         "", "no se encontró la carpeta de documentos del usuario"},
    };
    for (const Caso& c : casos) {
        std::filesystem::remove_all(temporal.ruta() / "usuario");
        apertura = AperturaCompartida();
        apertura.configurar({fabrica, {coleccionGranja().esquema()}, [this] { return documentos; }});
        c.preparar();
        apertura.abrir();
        try {
            esperar();
            ADD_FAILURE() << c.que << ": opened";
        } catch (const plugins::ErrorBaseDatos& e) {
            const std::string texto = e.what();
            const std::string inicio = c.archivo.empty() ? "No se pudo abrir la base de datos local: "
                                                         : "No se pudo abrir la base de datos local \"" + c.archivo + "\": ";
            EXPECT_TRUE(texto.starts_with(inicio)) << c.que << ": " << texto;
            EXPECT_NE(texto.find(c.motivo), std::string::npos) << c.que << ": " << texto;
            EXPECT_NE(texto.find("vuelva a abrir Ralvenix."), std::string::npos) << c.que << ": " << texto;
            for (const char* ingles : {"Cannot", "unable", "database file", "filesystem error"})
                EXPECT_EQ(texto.find(ingles), std::string::npos) << c.que << ": " << texto;
        }
    }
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
