// The optimisation server on the loopback, through the program's own HTTP client and
// optimisation service: what the diet editor would show for each answer.

#include "optimizador/ServidorOptimizacion.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <functional>

#include "servicios/dietaNueva/RespuestaSolver.h"
#include "servicios/dietaNueva/ServicioSolver.h"
#include "apoyo/EsperarTarea.h"
#include "base/Json.h"
#include "servidores/optimizador/ServidorEnHilo_apoyo.h"
#include "servicios/dietaNueva/SolicitudPrueba_apoyo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;
using namespace std::chrono_literals;
using optimizacion::ServidorOptimizacion;

namespace {

RespuestaHttp enviar(const std::string& url, std::string cuerpo) {
    return esperarTarea(
        ClienteHttp::crear()->post(url, {{"Content-Type", "application/json"}}, std::move(cuerpo), 30s));
}

// The text the diet editor shows for an answer to the maize-and-soya request.
std::string textoDelEditor(const RespuestaHttp& r) {
    ResultadoSolver resultado = leerRespuestaSolver(r.estado, r.cuerpo, {"maiz", "soya"});
    const auto* mensaje = std::get_if<MensajeSolver>(&resultado);
    return mensaje ? mensaje->texto : "";
}

std::string cuerpoCon(const std::function<void(Mapa&)>& cambiar) {
    Mapa m = solicitudMaizYSoya().toMap();
    cambiar(m);
    return escribirJson(m);
}

Mapa& alimento(Mapa& m, std::size_t i) { return m["alimentos"].comoLista()[i].comoMapa(); }

struct CasoMalo {
    const char* nombre;
    std::function<std::string()> cuerpo;
    int estado;
    std::string mensaje;  // the editor's text, or its beginning when `comienzo`
    bool comienzo = false;
};

const std::string kNoPudo = "El solver no pudo completar la optimización: ";
// The editor names what the optimiser refused in words; the request's key paths never reach it.
const std::string kKgTotales = kNoPudo + "el optimizador no aceptó la cantidad total; ingresa una cantidad de 0.001 a 100,000 kg.";
const std::string kSinKgTotales = kKgTotales;
const std::string kPrecio = kNoPudo + "el optimizador no aceptó los datos del alimento 1 de la dieta (sus valores nutricionales, su precio o su restricción de inclusión).";
const std::string kSinPrecio = kPrecio;
const std::string kRestriccion1 = kNoPudo + "el optimizador no aceptó la restricción 1 del requerimiento.";

const CasoMalo kCasosMalos[] = {
    {"NoEsJson", [] { return std::string("{no"); }, 400, kNoPudo + "La solicitud no es JSON: ", true},
    {"NoEsObjeto", [] { return std::string("[1,2]"); }, 400, kNoPudo + "La solicitud no es un objeto JSON."},
    {"RequerimientoMalo",
     [] {
         return cuerpoCon([](Mapa& m) {
             m["requerimiento"].comoMapa()["restricciones"].comoLista()[0].comoMapa()["minimo"].comoMapa().poner(
                 "cantidad", "16");
         });
     },
     400, kRestriccion1},
    {"SinRequerimiento", [] { return cuerpoCon([](Mapa& m) { m.quitar("requerimiento"); }); }, 400,
     kNoPudo + "el optimizador no aceptó el requerimiento de la dieta."},
    {"AlimentoMalo", [] { return cuerpoCon([](Mapa& m) { alimento(m, 1).poner("componentesNutricionales", 3); }); },
     400, kNoPudo + "el optimizador no aceptó los datos del alimento 2 de la dieta", true},
    {"SinKgTotales", [] { return cuerpoCon([](Mapa& m) { m.quitar("kgTotales"); }); }, 400, kSinKgTotales},
    {"KgTotalesNulo", [] { return cuerpoCon([](Mapa& m) { m.poner("kgTotales", nullptr); }); }, 400, kSinKgTotales},
    {"KgTotalesCero", [] { return cuerpoCon([](Mapa& m) { m.poner("kgTotales", 0.0); }); }, 400, kKgTotales},
    {"KgTotalesNegativo", [] { return cuerpoCon([](Mapa& m) { m.poner("kgTotales", -5); }); }, 400, kKgTotales},
    {"KgTotalesTexto", [] { return cuerpoCon([](Mapa& m) { m.poner("kgTotales", "10"); }); }, 400, kKgTotales},
    {"OtraBase", [] { return cuerpoCon([](Mapa& m) { m.poner("baseKgTotales", "kg"); }); }, 400,
     kNoPudo + "el optimizador no aceptó la base de la cantidad total (base húmeda o materia seca)."},
    {"PrecioNulo", [] { return cuerpoCon([](Mapa& m) { alimento(m, 0).poner("precio", nullptr); }); }, 400, kSinPrecio},
    {"PrecioNegativo", [] { return cuerpoCon([](Mapa& m) { alimento(m, 0).poner("precio", -1.0); }); }, 400, kPrecio},
    {"PenalizacionNegativa",
     [] { return escribirJson(solicitudMaizYSoya({sobre(202, minimo(cota(16, -1)))}).toMap()); }, 400,
     kRestriccion1},
    {"SinAlimentos", [] { return cuerpoCon([](Mapa& m) { m.poner("alimentos", Lista{}); }); }, 400,
     kNoPudo + "La dieta no tiene alimentos."},
    {"SinMateriaSeca",
     [] {
         SolicitudSolver s = solicitudMaizYSoya({});
         s.lineas = {{linea("agua", 1), agua(), std::nullopt}};
         return escribirJson(s.toMap());
     },
     400, kNoPudo + "Ningún alimento de la dieta tiene materia seca."},
    {"CuerpoDemasiadoGrande", [] { return std::string(ServidorOptimizacion::kCuerpoMaximo + 1, ' '); }, 413,
     kNoPudo + "el cuerpo pasa de 8 MiB"},
};

class EntradaMala : public testing::TestWithParam<CasoMalo> {};

TEST_P(EntradaMala, RespondeConElErrorQueVeElEditor) {
    ServidorEnHilo servidor;
    const CasoMalo& caso = GetParam();
    RespuestaHttp r = enviar(servidor.url("/cualquier/ruta"), caso.cuerpo());
    EXPECT_EQ(r.estado, caso.estado) << r.cuerpo;
    std::string texto = textoDelEditor(r);
    if (caso.comienzo)
        EXPECT_EQ(texto.substr(0, caso.mensaje.size()), caso.mensaje) << texto;
    else
        EXPECT_EQ(texto, caso.mensaje);
}

INSTANTIATE_TEST_SUITE_P(ServidorOptimizacion, EntradaMala, testing::ValuesIn(kCasosMalos),
                         [](const auto& info) { return std::string(info.param.nombre); });



TEST(ServidorOptimizacion, OtroMetodoQuePostEs405) {
    ServidorEnHilo servidor;
    RespuestaHttp r = esperarTarea(ClienteHttp::crear()->get(servidor.url(), {}, 10s));
    EXPECT_EQ(r.estado, 405);
    EXPECT_EQ(textoDelEditor(r), kNoPudo + "solo se admite POST");
}

TEST(ServidorOptimizacion, TiempoAgotado) {
    auto configuracion = ServidorEnHilo::local();
    configuracion.limite = std::chrono::duration<double>(1e-9);
    ServidorEnHilo servidor(configuracion);
    RespuestaHttp r = enviar(servidor.url(), escribirJson(solicitudMaizYSoya().toMap()));
    EXPECT_EQ(textoDelEditor(r), kNoPudo + "tiempo agotado");
}

// The program's optimisation service against the server: a feasible diet and an
// infeasible one, several requests at once.
TEST(ServidorOptimizacion, ServicioSolverContraElServidor) {
    ServidorEnHilo servidor;
    ServicioSolver servicio(ClienteHttp::crear(), servidor.url("/optimizar"), 30s);
    SolicitudSolver factible = solicitudMaizYSoya();
    SolicitudSolver inviable = solicitudMaizYSoya({sobre(204, minimo(cota(1000)))});
    inviable.lineas.pop_back();

    std::vector<QCoro::Task<ResultadoSolver>> tareas;
    for (int i = 0; i < 4; ++i) tareas.push_back(servicio.optimizar(i % 2 ? inviable : factible));
    for (std::size_t i = 0; i < tareas.size(); ++i) {
        ResultadoSolver r = esperarTarea(std::move(tareas[i]));
        if (i % 2) {
            ASSERT_TRUE(std::holds_alternative<MensajeSolver>(r));
            EXPECT_EQ(std::get<MensajeSolver>(r).texto.rfind("No se encontró una dieta", 0), 0u);
        } else {
            ASSERT_TRUE(std::holds_alternative<SolucionSolver>(r));
            const auto& kg = std::get<SolucionSolver>(r).kgPorLinea;
            ASSERT_EQ(kg.size(), 2u);
            EXPECT_NEAR(kg[0] + kg[1], 10, 1e-6);
            EXPECT_NEAR(kg[1], 10 * 6.16 / 34.64, 1e-6);
        }
    }
}

// The built program serves on the loopback and stops cleanly on SIGTERM.
TEST(ServidorOptimizacion, ProgramaSeDetieneConSigterm) {
    QProcess programa;
    programa.start(RALVENIX_OPTIMIZADOR, {"--puerto", "0"});
    ASSERT_TRUE(programa.waitForStarted(10000));
    ASSERT_TRUE(programa.waitForReadyRead(10000));
    const std::string linea = programa.readLine().trimmed().toStdString();
    const std::string prefijo = "ralvenix-optimizador: escuchando en ";
    ASSERT_EQ(linea.rfind(prefijo, 0), 0u) << linea;
    RespuestaHttp r = enviar(linea.substr(prefijo.size()) + "/", escribirJson(solicitudMaizYSoya().toMap()));
    EXPECT_EQ(r.estado, 200);
    EXPECT_EQ(r.cuerpo.rfind(R"({"status":"Optimal")", 0), 0u) << r.cuerpo;
    programa.terminate();
    ASSERT_TRUE(programa.waitForFinished(10000));
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);
}

// The requests carry the user's data: away from the loopback only over HTTPS.
TEST(ServidorOptimizacion, OtraDireccionSoloConHttps) {
    QProcess programa;
    programa.start(RALVENIX_OPTIMIZADOR, {"--direccion", "0.0.0.0", "--puerto", "0"});
    ASSERT_TRUE(programa.waitForFinished(10000));
    EXPECT_EQ(programa.exitCode(), 2);
    EXPECT_NE(programa.readAllStandardError().indexOf("--certificado"), -1);

    using optimizacion::ConfiguracionServidor;
    EXPECT_THROW(ConfiguracionServidor::desdeArgumentos({"--certificado", "c.pem"}), std::invalid_argument);
    auto https = ConfiguracionServidor::desdeArgumentos(
        {"--direccion", "0.0.0.0", "--certificado", "c.pem", "--clave", "k.pem", "--puerto", "8443"});
    EXPECT_TRUE(https.usaTls());
    EXPECT_EQ(https.puerto, 8443);
    EXPECT_THROW(optimizacion::ServidorOptimizacion{https}, std::runtime_error);  // no such files
}

// The memory budget is given in MiB, with room for at least the largest request.
TEST(ServidorOptimizacion, ElPresupuestoDeMemoriaSeDaEnMiB) {
    using optimizacion::ConfiguracionServidor;
    EXPECT_EQ(ConfiguracionServidor{}.memoriaPeticiones, std::size_t{1024} << 20);
    EXPECT_EQ(ConfiguracionServidor::desdeArgumentos({"--memoria-mib", "512"}).memoriaPeticiones, std::size_t{512} << 20);
    const ConfiguracionServidor c;
    EXPECT_LE(c.memoriaPeticion(optimizacion::ServidorOptimizacion::kCuerpoMaximo), std::size_t{160} << 20);
    for (const char* malo : {"100", "0", "-5", "1.5", "mucha"}) {
        SCOPED_TRACE(malo);
        EXPECT_THROW(ConfiguracionServidor::desdeArgumentos({"--memoria-mib", malo}), std::invalid_argument);
    }
}

}  // namespace
