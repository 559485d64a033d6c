// The deployment settings file, read as a user writes it: every bad key named, unknown keys
// and a missing named file warned about, a relative backend file taken from the file's folder.
#include "base/AjustesDespliegue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "apoyo/CarpetaTemporal.h"
#include "base/FormasTexto.h"
#include "base/LecturaAjustes.h"

using namespace ralvenix;

// An empty object is valid and leaves the defaults: no cloud project and 120 seconds for the
// optimization. A project with only a projectId is accepted here too, because desdeJson does not
// ask for a complete one; that check shows up in leerArchivo.
TEST(AjustesDespliegue, ClavesYValoresPorDefecto) {
    auto vacio = AjustesDespliegue::desdeJson("{}");
    EXPECT_FALSE(vacio.proyectoNube.has_value());
    EXPECT_EQ(vacio.segundosEsperaOptimizacion, 120);

    auto a = AjustesDespliegue::desdeJson(R"({"proyectoNube":{"projectId":"p"},"urlServicioOptimizacion":"http://127.0.0.1:1/x",
        "correoSuperAdministrador":"a@b.c","paginasWeb":{"ayuda":"https://e/h"},"segundosEsperaOptimizacion":30})");
    ASSERT_TRUE(a.proyectoNube.has_value());
    EXPECT_EQ(a.proyectoNube->projectId, "p");
    EXPECT_EQ(a.urlServicioOptimizacion, "http://127.0.0.1:1/x");
    EXPECT_EQ(a.paginasWeb.at("ayuda"), "https://e/h");
    EXPECT_EQ(a.segundosEsperaOptimizacion, 30);

    // Four ways to fail: a top level that is not an object, a value of the wrong type, a number
    // out of range, and JSON cut short. desdeJson throws for them, while leerArchivo returns such
    // problems as messages.
    for (const char* malo : {"[]", R"({"urlFuncionesCuenta":5})", R"({"segundosEsperaRed":-1})", "{"})
        EXPECT_THROW(AjustesDespliegue::desdeJson(malo), ErrorFormato) << malo;
}

// One settings file and what leerArchivo must report about it. Errors and warnings must match in
// number and in order, not only be present. `nombre` becomes part of the test's name, so it can
// hold only letters, digits and underscores.
struct CasoArchivo {
    const char* nombre;
    std::string contenido;  // written to <folder>/conf/ajustes.json
    std::vector<std::string> errores;  // each expected message holds this text, in order
    std::vector<std::string> avisos;
    std::string backend;  // expected archivoBackendEmbebido, "<carpeta>" for the file's folder
    std::string urlFunciones;
};

class AjustesArchivo : public ::testing::TestWithParam<CasoArchivo> {};

TEST_P(AjustesArchivo, SeLeeComoLoEscribeUnUsuario) {
    const CasoArchivo& c = GetParam();
    CarpetaTemporal carpeta;
    // The stream below does not create folders, so `conf` has to exist first. Having the file one
    // level down also tells its own folder apart from the temporary one when a relative backend
    // path is resolved.
    std::filesystem::create_directories(carpeta.ruta() / "conf");
    const std::string ruta = carpeta.archivo("conf/ajustes.json");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // leerArchivo opens the file.
    std::ofstream(ruta, std::ios::binary) << c.contenido;

    const auto lectura = AjustesDespliegue::leerArchivo(ruta, true);
    // Settings are present even when the file has errors: they are then the defaults. Only an
    // unreadable file or an incomplete hosted project gives a text in `ilegible`, so it must be
    // empty in these cases.
    ASSERT_TRUE(lectura.ajustes.has_value());
    EXPECT_TRUE(lectura.ilegible.empty());
    // The sizes are asserted, not just expected, because the loop below indexes both lists with
    // the same `i`.
    ASSERT_EQ(lectura.errores.size(), c.errores.size()) << ::testing::PrintToString(lectura.errores);
    for (std::size_t i = 0; i < c.errores.size(); ++i) {
        EXPECT_NE(lectura.errores[i].find(c.errores[i]), std::string::npos) << lectura.errores[i];
        // rfind with position 0 can only match at the start, so this checks that the message
        // begins with the file's path.
        EXPECT_EQ(lectura.errores[i].rfind(ruta, 0), 0u) << "names the file: " << lectura.errores[i];
    }
    ASSERT_EQ(lectura.avisos.size(), c.avisos.size()) << ::testing::PrintToString(lectura.avisos);
    for (std::size_t i = 0; i < c.avisos.size(); ++i)
        EXPECT_NE(lectura.avisos[i].find(c.avisos[i]), std::string::npos) << lectura.avisos[i];
    std::string backend = c.backend;
    // The folder's name is known only at run time, so the table holds a mark for it. The mark is 9
    // characters long: "<carpeta>/nube.sqlite" keeps "/nube.sqlite" and gets the real `conf` path
    // in front.
    if (backend.rfind("<carpeta>", 0) == 0) backend = (carpeta.ruta() / "conf").string() + backend.substr(9);
    EXPECT_EQ(lectura.ajustes->archivoBackendEmbebido, backend);
    EXPECT_EQ(lectura.ajustes->urlFuncionesCuenta, c.urlFunciones);
}

// The errors expected for several bad keys follow the reader's order, not the file's: proyectoNube
// comes first although the JSON has it last. Changing the order of the reader's checks breaks
// these cases. Key names are case-sensitive, so "projectID" draws a warning beside a valid
// "projectId". In the relative backend case the folder `datos` does not exist, and the expected
// path has "datos/.." already folded away.
INSTANTIATE_TEST_SUITE_P(
    Casos, AjustesArchivo,
    ::testing::Values(
        CasoArchivo{"ConMarcaDeOrden", "\xEF\xBB\xBF{\"urlFuncionesCuenta\":\"https://f\"}", {}, {}, "", "https://f"},
        // Every bad key is named, and then none of the file is used.
        CasoArchivo{"VariasClavesMalas",
                    R"({"urlFuncionesCuenta":5,"segundosEsperaRed":0,"paginasWeb":{"ayuda":1},"proyectoNube":{"apiKey":[]}})",
                    {"\"proyectoNube.apiKey\": se esperaba texto", "\"urlFuncionesCuenta\": se esperaba texto",
                     "\"paginasWeb.ayuda\": se esperaba texto", "\"segundosEsperaRed\": se esperaba un número"},
                    {},
                    "",
                    ""},
        CasoArchivo{"ClavesDesconocidas",
                    R"({"urlFuncionesCuenta":"https://f","urlFuncionCuenta":"x","proyectoNube":{"projectID":"p","projectId":"p","apiKey":"k"}})",
                    {},
                    {"ajuste \"proyectoNube.projectID\" desconocido", "ajuste \"urlFuncionCuenta\" desconocido"},
                    "",
                    "https://f"},
        CasoArchivo{"BackendRelativoAlArchivo", R"({"archivoBackendEmbebido":"datos/../nube.sqlite"})", {}, {},
                    "<carpeta>/nube.sqlite", ""},
        CasoArchivo{"BackendAbsoluto", R"({"archivoBackendEmbebido":"/srv/nube.sqlite"})", {}, {}, "/srv/nube.sqlite",
                    ""},
        // An emulator is spoken to in clear: only one on this machine is taken.
        CasoArchivo{"EmuladoresEnEsteEquipo",
                    R"({"proyectoNube":{"projectId":"p","apiKey":"k","emuladorDocumentos":"127.0.0.1:8080","emuladorAutenticacion":"[::1]:9099"},"urlFuncionesCuenta":"https://f"})",
                    {}, {}, "", "https://f"},
        CasoArchivo{"EmuladoresFueraDeEsteEquipo",
                    R"({"proyectoNube":{"projectId":"p","apiKey":"k","emuladorDocumentos":"10.0.0.5:8080","emuladorAutenticacion":"127.0.0.1"},"urlFuncionesCuenta":"https://f"})",
                    {"\"proyectoNube.emuladorDocumentos\": se esperaba \"127.0.0.1:puerto\"",
                     "\"proyectoNube.emuladorAutenticacion\": se esperaba"},
                    {},
                    "",
                    ""},
        CasoArchivo{"JsonRoto", "{\"urlFuncionesCuenta\":", {"JSON"}, {}, "", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A missing file is never an error, since running on the defaults is normal. It earns a warning
// only if the user named it, as a mistyped path would otherwise go unnoticed.
TEST(AjustesDespliegue, UnArchivoAusenteDaLosPredeterminadosYSoloSeAvisaSiSeNombro) {
    for (bool nombrado : {false, true}) {
        const auto lectura = AjustesDespliegue::leerArchivo("/nonexistent/ajustes.json", nombrado);
        ASSERT_TRUE(lectura.ajustes.has_value());
        EXPECT_TRUE(lectura.ajustes->urlFuncionesCuenta.empty());
        EXPECT_TRUE(lectura.errores.empty());
        EXPECT_TRUE(lectura.ilegible.empty());
        ASSERT_EQ(lectura.avisos.size(), nombrado ? 1u : 0u);
        if (nombrado) {
            EXPECT_NE(lectura.avisos[0].find("/nonexistent/ajustes.json (RALVENIX_AJUSTES) no existe"), std::string::npos);
        }
    }
}

// Unlike a file with bad keys, one that cannot be read gives no settings at all, and the reason
// goes to `ilegible` instead of `errores`.
TEST(AjustesDespliegue, UnArchivoQueNoSePuedeLeerDetieneElArranque) {
    CarpetaTemporal carpeta;  // a folder where the file should be
    const auto lectura = AjustesDespliegue::leerArchivo(carpeta.ruta().string(), true);
    EXPECT_FALSE(lectura.ajustes.has_value());
    EXPECT_EQ(lectura.ilegible, "no se puede leer el archivo de ajustes " + carpeta.ruta().string() + ": es una carpeta");
}

// The variable belongs to the whole process, so it is removed again before the default path is
// asked for. `nombrada` is true by then, so the second call must set it back to false itself.
TEST(AjustesDespliegue, LaRutaLaNombraRalvenixAjustes) {
    setenv("RALVENIX_AJUSTES", "/tmp/otros ajustes.json", 1);
    bool nombrada = false;
    EXPECT_EQ(AjustesDespliegue::rutaArchivo(&nombrada), "/tmp/otros ajustes.json");
    EXPECT_TRUE(nombrada);
    unsetenv("RALVENIX_AJUSTES");
    EXPECT_NE(AjustesDespliegue::rutaArchivo(&nombrada).find("/ralvenix/ajustes.json"), std::string::npos);
    EXPECT_FALSE(nombrada);
}

TEST(AjustesDespliegue, EmuladoresSoloEnEsteEquipo) {
    const struct {
        const char* direccion;
        bool aceptada;
    } casos[] = {
        {"127.0.0.1:9099", true},  {"localhost:1", true},       {"[::1]:65535", true},
        {"127.0.0.1:0", false},    {"127.0.0.1:65536", false},  {"127.0.0.1:", false},
        {"127.0.0.1", false},      {"127.0.0.2:9099", false},   {"192.168.1.4:9099", false},
        {"ejemplo.com:9099", false}, {"http://127.0.0.1:9099", false}, {"127.0.0.1:90a9", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.direccion);
        const std::string json = std::string(R"({"proyectoNube":{"emuladorAutenticacion":")") + c.direccion + "\"}}";
        if (c.aceptada)
            EXPECT_EQ(AjustesDespliegue::desdeJson(json).proyectoNube->emuladorAutenticacion, c.direccion);
        else
            EXPECT_THROW(AjustesDespliegue::desdeJson(json), ErrorFormato);
    }
}

// Each key is well formed here, so `errores` stays empty and the gap is reported in `ilegible`,
// after the file's path. The message lists just the missing keys: with projectId and apiKey given
// it names urlFuncionesCuenta alone.
TEST(AjustesDespliegue, UnProyectoAlojadoIncompletoDetieneElArranque) {
    const struct {
        const char* json;
        const char* falta;  // "" when start-up goes on
    } casos[] = {
        {R"({})", ""},
        {R"({"proyectoNube":{"projectId":"p","apiKey":"k"},"urlFuncionesCuenta":"https://f"})", ""},
        {R"({"proyectoNube":{"projectId":"p","apiKey":"k"}})",
         "el proyecto de nube alojado necesita \"urlFuncionesCuenta\""},
        {R"({"proyectoNube":{}})",
         "el proyecto de nube alojado necesita \"proyectoNube.projectId\", \"proyectoNube.apiKey\", "
         "\"urlFuncionesCuenta\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.json);
        CarpetaTemporal carpeta;
        const std::string ruta = carpeta.archivo("ajustes.json");
        std::ofstream(ruta, std::ios::binary) << c.json;
        const auto lectura = AjustesDespliegue::leerArchivo(ruta, true);
        EXPECT_TRUE(lectura.errores.empty());
        // An empty `falta` starts with the terminating zero, so the condition is false and
        // `ilegible` must be empty.
        EXPECT_EQ(lectura.ilegible, *c.falta ? ruta + ": " + c.falta : "");
    }
}
