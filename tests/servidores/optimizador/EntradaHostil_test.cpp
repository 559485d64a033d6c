// The optimisation server against bodies built to break it, sent beside ordinary requests:
// each hostile one gets its 4xx naming what is wrong, every ordinary one its usual answer,
// and the server keeps serving.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "servicios/dietaNueva/ServicioSolver.h"
#include "apoyo/EsperarTarea.h"
#include "base/Json.h"
#include "servicios/dietaNueva/SolicitudPrueba_apoyo.h"
#include "servidores/http/ClienteCrudo_apoyo.h"
#include "servidores/optimizador/ServidorEnHilo_apoyo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

struct Envio {
    std::string metodo = "POST";
    std::string cuerpo{};
    std::string tipo = "application/json";
};

struct Hostil {
    const char* nombre;
    std::function<Envio()> envio;
    int estado;
    std::string enElError;  // a piece of the answer's "error" text (the key it names)
    // A body that is valid however odd: what its answer must hold (status 200).
    std::function<void(const Mapa&)> comprobar = {};
};

httplib::Result mandar(int puerto, const Envio& e) {
    httplib::Client cliente("127.0.0.1", puerto);
    cliente.set_read_timeout(60, 0);
    cliente.set_write_timeout(60, 0);
    if (e.metodo == "GET") return cliente.Get("/");
    if (e.metodo == "PUT") return cliente.Put("/", e.cuerpo, e.tipo.c_str());
    if (e.metodo == "DELETE") return cliente.Delete("/");
    return cliente.Post("/", e.cuerpo, e.tipo.c_str());
}

Mapa ordinaria() { return solicitudMaizYSoya().toMap(); }
Mapa& lineaDe(Mapa& m, std::size_t i) { return m["alimentos"].comoLista()[i].comoMapa(); }
Mapa& restriccionDe(Mapa& m) { return m["requerimiento"].comoMapa()["restricciones"].comoLista()[0].comoMapa(); }

Envio ordinariaCon(const std::function<void(Mapa&)>& cambiar) {
    Mapa m = ordinaria();
    cambiar(m);
    return {"POST", escribirJson(m)};
}

// The ordinary body with one piece of its text replaced (for what JSON cannot carry).
Envio reemplazando(const std::string& antes, const std::string& despues) {
    std::string cuerpo = escribirJson(ordinaria());
    const auto donde = cuerpo.find(antes);
    EXPECT_NE(donde, std::string::npos) << antes;
    if (donde != std::string::npos) cuerpo.replace(donde, antes.size(), despues);
    return {"POST", cuerpo};
}

// The ordinary body with the target total written as `crudo`, JSON or not.
Envio kgTotalesCrudo(const std::string& crudo) {
    std::string cuerpo = escribirJson(ordinaria());
    const std::string clave = "\"kgTotales\":";
    const auto inicio = cuerpo.find(clave) + clave.size();
    cuerpo.replace(inicio, cuerpo.find_first_of(",}", inicio) - inicio, crudo);
    return {"POST", cuerpo};
}

Envio conPrecio(double p) {
    return ordinariaCon([p](Mapa& m) { lineaDe(m, 0).poner("precio", p); });
}
Envio conKgTotales(double kg) {
    return ordinariaCon([kg](Mapa& m) { m.poner("kgTotales", kg); });
}
Envio conIdComponente(std::int64_t id) {
    return ordinariaCon([id](Mapa& m) {
        lineaDe(m, 0)["componentesNutricionales"].comoLista()[1].comoMapa().poner("idComponente", id);
    });
}
Envio conIdNutriente(std::int64_t id) {
    return ordinariaCon([id](Mapa& m) { restriccionDe(m).poner("idNutriente", id); });
}
Envio minimoDeInclusion(double kg) {
    return ordinariaCon([kg](Mapa& m) { lineaDe(m, 0).poner("restriccionIngrediente", minimo<RestriccionIngrediente>(cota(kg)).toMap()); });
}
Envio conPenalizacion(double p) {
    return ordinariaCon([p](Mapa& m) { restriccionDe(m)["minimo"].comoMapa().poner("penalizacion", p); });
}

// Every price `p`, and the protein minimum made flexible with `penalizacion`.
Envio preciosYPenalizacion(double p, double penalizacion) {
    return ordinariaCon([=](Mapa& m) {
        for (Valor& l : m["alimentos"].comoLista()) l.comoMapa().poner("precio", p);
        Mapa& cota = restriccionDe(m)["minimo"].comoMapa();
        cota.poner("tipoRestriccion", "flexible");
        cota.poner("penalizacion", penalizacion);
    });
}
Envio kgTotalesConInclusion(double kg, bool minimoDeInclusion) {
    return ordinariaCon([=](Mapa& m) {
        m.poner("kgTotales", kg);
        lineaDe(m, 0).poner("restriccionIngrediente", (minimoDeInclusion ? minimo<RestriccionIngrediente>(cota(3))
                                                                          : maximo<RestriccionIngrediente>(cota(3)))
                                                          .toMap());
    });
}

std::vector<double> kgRespuesta(const Mapa& r) {
    std::vector<double> v;
    for (const Valor& a : r.buscar("alimentos")->comoLista()) v.push_back(a.comoMapa().buscar("kg")->comoNumero());
    return v;
}

// Prices that are nothing beside the penalty: the 10 kg, and the protein minimum met as
// the exact optimum has it (maize 88 % DM, 9 % protein; soya 89 %, 48 %).
void cumpleLaProteina(const Mapa& r) {
    ASSERT_EQ(*r.buscar("status"), Valor("Optimal"));
    const std::vector<double> kg = kgRespuesta(r);
    EXPECT_NEAR(kg[0] + kg[1], 10, 1e-9);
    EXPECT_GE((kg[0] * 0.88 * 9 + kg[1] * 0.89 * 48) / (kg[0] * 0.88 + kg[1] * 0.89), 16 - 1e-6);
}

const std::string kClavePrecio = "alimentos[0].precio";
const std::string kClaveKg = "kgTotales";

const Hostil kHostiles[] = {
    {"Precio1e25", [] { return conPrecio(1e25); }, 400, kClavePrecio},
    {"Precio1e18", [] { return conPrecio(1e18); }, 400, kClavePrecio},
    {"PrecioJustoSobreElLimite", [] { return conPrecio(1.000001e12); }, 400, kClavePrecio},
    {"PenalizacionEnorme", [] { return conPenalizacion(1e25); }, 400, "minimo.penalizacion"},
    {"KgTotales1e100", [] { return conKgTotales(1e100); }, 400, kClaveKg},
    {"KgTotales1e31", [] { return conKgTotales(1e31); }, 400, kClaveKg},
    {"KgTotalesJustoSobreElLimite", [] { return conKgTotales(1.000001e9); }, 400, kClaveKg},
    {"KgTotalesDiminutoConMaximoDeKg", [] { return kgTotalesConInclusion(1e-300, false); }, 400, kClaveKg},
    {"KgTotalesDiminutoConMinimoDeKg", [] { return kgTotalesConInclusion(1e-300, true); }, 400, kClaveKg},
    {"KgTotalesSubnormal", [] { return conKgTotales(5e-324); }, 400, kClaveKg},
    {"KgTotalesBajoUnGramo", [] { return conKgTotales(0.0009); }, 400, "kgTotales: debe ser un número entre 0.001"},
    {"PreciosSubnormalesConPenalizacion", [] { return preciosYPenalizacion(5e-324, 0.05); }, 200, "", cumpleLaProteina},
    {"PreciosDiminutosConPenalizacionMaxima", [] { return preciosYPenalizacion(1e-300, 1e12); }, 200, "",
     cumpleLaProteina},
    {"LineaSinUsarAlPrecioMaximo",
     [] {
         return ordinariaCon([](Mapa& m) {
             Valor cara = m["alimentos"].comoLista()[1];
             cara.comoMapa().poner("uid", "cara");
             cara.comoMapa().poner("precio", 1e12);
             m["alimentos"].comoLista().push_back(cara);
         });
     },
     200, "",
     [](const Mapa& r) {
         const Mapa sola = leerJson(optimizacion::optimizarDieta(escribirJson(ordinaria())).cuerpo).comoMapa();
         ASSERT_EQ(*r.buscar("status"), Valor("Optimal"));
         const std::vector<double> kg = kgRespuesta(r), kgSola = kgRespuesta(sola);
         EXPECT_EQ(kg[2], 0.0);
         EXPECT_NEAR(kg[0], kgSola[0], 1e-9);
         EXPECT_NEAR(kg[1], kgSola[1], 1e-9);
     }},
    {"InclusionMinima1e101", [] { return minimoDeInclusion(1e101); }, 400,
     "alimentos[0].restriccionIngrediente.minimo.cantidad"},
    {"NaNComoTexto", [] { return ordinariaCon([](Mapa& m) { lineaDe(m, 0).poner("precio", "NaN"); }); }, 400, kClavePrecio},
    {"InfinityComoTexto", [] { return ordinariaCon([](Mapa& m) { m.poner("kgTotales", "Infinity"); }); }, 400, kClaveKg},
    {"NaNDesnudo", [] { return kgTotalesCrudo("NaN"); }, 400, "no es JSON"},
    {"InfinityDesnudo", [] { return kgTotalesCrudo("Infinity"); }, 400, "no es JSON"},
    {"NumeroQueDesborda", [] { return kgTotalesCrudo("1e400"); }, 400, kClaveKg},
    {"IdComponente0", [] { return conIdComponente(0); }, 400, "componentesNutricionales[1].idComponente"},
    {"IdComponente258", [] { return conIdComponente(258); }, 400, "componentesNutricionales[1].idComponente"},
    {"IdComponente10000", [] { return conIdComponente(10000); }, 400, "componentesNutricionales[1].idComponente"},
    {"IdNutriente0", [] { return conIdNutriente(0); }, 400, "restricciones[0].idNutriente"},
    {"IdNutriente258", [] { return conIdNutriente(258); }, 400, "restricciones[0].idNutriente"},
    {"IdNutriente10000", [] { return conIdNutriente(10000); }, 400, "restricciones[0].idNutriente"},
    {"NombreNoUtf8", [] { return reemplazando("\"maiz\"", "\"ma\xC3\x28iz\""); }, 400, "alimentos[0].uid"},
    {"SurrogadoSuelto", [] { return reemplazando("\"nombre\":\"Alimento maiz\"", R"("nombre":"\ud800")"); }, 400,
     "alimentos[0].nombre"},
    {"ClaveNoUtf8", [] { return reemplazando("\"kgTotales\"", "\"kg\xFF\""); }, 400, "UTF-8"},
    {"SinIdNutriente", [] { return ordinariaCon([](Mapa& m) { restriccionDe(m).quitar("idNutriente"); }); }, 400,
     "restricciones[0].idNutriente: es obligatorio"},
    {"SinCondicion", [] { return ordinariaCon([](Mapa& m) { restriccionDe(m).quitar("condicion"); }); }, 400,
     "restricciones[0].condicion: es obligatorio"},
    {"CondicionDesconocida", [] { return ordinariaCon([](Mapa& m) { restriccionDe(m).poner("condicion", "casi"); }); }, 400,
     "restricciones[0].condicion: no es un valor conocido"},
    {"TipoDesconocido",
     [] { return ordinariaCon([](Mapa& m) { restriccionDe(m)["minimo"].comoMapa().poner("tipoRestriccion", "blanda"); }); },
     400, "minimo.tipoRestriccion"},
    {"SinUid", [] { return ordinariaCon([](Mapa& m) { lineaDe(m, 1).quitar("uid"); }); }, 400, "alimentos[1].uid"},
    {"ClaveDesconocida", [] { return ordinariaCon([](Mapa& m) { m.poner("kgTotale", 10); }); }, 400, "kgTotale: no es una clave"},
    {"ClaveDesconocidaEnLinea", [] { return ordinariaCon([](Mapa& m) { lineaDe(m, 0).poner("costo", 1); }); }, 400,
     "alimentos[0].costo"},
    {"ValorNutrienteAbsurdo",
     [] { return ordinariaCon([](Mapa& m) { lineaDe(m, 0)["componentesNutricionales"].comoLista()[1].comoMapa().poner("valor", 1e300); }); },
     400, "componentesNutricionales[1].valor"},
    {"MateriaSecaSobre100",
     [] { return ordinariaCon([](Mapa& m) { lineaDe(m, 0)["componentesNutricionales"].comoLista()[0].comoMapa().poner("valor", 150); }); },
     400, "componentesNutricionales[0].valor"},
    {"MateriaSecaDiminuta",
     [] { return ordinariaCon([](Mapa& m) { lineaDe(m, 0)["componentesNutricionales"].comoLista()[0].comoMapa().poner("valor", 1e-300); }); },
     400, "componentesNutricionales[0].valor: debe ser 0 (sin materia seca)"},
    {"DiezMilAlimentos",
     [] {
         return ordinariaCon([](Mapa& m) {
             Lista& lineas = m["alimentos"].comoLista();
             const Valor una = lineas[0];
             while (lineas.size() < 10000) lineas.push_back(una);
         });
     },
     400, "alimentos: admite como mucho"},
    {"ClaveRepetida", [] { return reemplazando("\"kgTotales\":", "\"kgTotales\":1,\"kgTotales\":"); }, 400,
     "kgTotales: es una clave repetida"},
    {"ClaveRepetidaEnLinea", [] { return reemplazando("\"precio\":", "\"precio\":0,\"precio\":"); }, 400,
     "alimentos[0].precio: es una clave repetida"},
    // A stranger's key or value is named with its control characters escaped, never cut.
    {"ClaveConNul", [] { return reemplazando("\"kgTotales\":", "\"kgTotales\\u0000\":1,\"kgTotales\":"); }, 400,
     "kgTotales\\u0000: no es una clave admitida."},
    {"ClaveRepetidaConNul", [] { return reemplazando("\"precio\":", "\"precio\\u0000\":0,\"precio\\u0000\":1,\"precio\":"); },
     400, "alimentos[0].precio\\u0000: es una clave repetida."},
    {"ValorConNul", [] { return ordinariaCon([](Mapa& m) { restriccionDe(m).poner("condicion", std::string("casi\0x", 6)); }); },
     400, "restricciones[0].condicion: no es un valor conocido: casi\\u0000x"},
    {"NueveMiB", [] { return Envio{"POST", std::string(9 * 1024 * 1024, ' ')}; }, 413, "el cuerpo pasa de 8 MiB"},
    {"Formulario8KB", [] { return Envio{"POST", std::string(8 * 1024, 'a'), "application/x-www-form-urlencoded"}; },
     415, "JSON"},
    {"Get", [] { return Envio{"GET"}; }, 405, "POST"},
    {"Put", [] { return Envio{"PUT", escribirJson(ordinaria())}; }, 405, "POST"},
    {"Delete", [] { return Envio{"DELETE"}; }, 405, "POST"},
};

class EntradaHostil : public testing::TestWithParam<Hostil> {};

TEST_P(EntradaHostil, RecibeSu4xxConLaClave) {
    ServidorEnHilo servidor;
    const Hostil& caso = GetParam();
    httplib::Result r = mandar(servidor.puerto(), caso.envio());
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, caso.estado) << r->body;
    const Mapa respuesta = leerJson(r->body).comoMapa();
    if (caso.comprobar) {
        caso.comprobar(respuesta);
        return;
    }
    EXPECT_EQ(*respuesta.buscar("status"), Valor("error"));
    EXPECT_NE(respuesta.buscar("error")->comoTexto().find(caso.enElError), std::string::npos) << r->body;
}

INSTANTIATE_TEST_SUITE_P(ServidorOptimizacion, EntradaHostil, testing::ValuesIn(kHostiles),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Fifty ordinary requests, feasible and infeasible, at once with every hostile body: each
// ordinary one gets exactly the answer it gets alone, and the server is still there.
TEST(ServidorOptimizacion, OrdinariasEntreHostilesRespondenComoSolas) {
    // Room enough for all of them under a loaded sanitiser build: this is not about 503.
    auto configuracion = ServidorEnHilo::local();
    configuracion.esperaTrabajador = std::chrono::seconds(60);
    ServidorEnHilo servidor(configuracion);
    const Envio factible{"POST", escribirJson(ordinaria())};
    const Envio inviable{"POST", escribirJson(solicitudMaizYSoya({sobre(202, minimo(cota(60)))}).toMap())};
    const std::string solaFactible = mandar(servidor.puerto(), factible)->body;
    const std::string solaInviable = mandar(servidor.puerto(), inviable)->body;
    ASSERT_EQ(solaFactible.rfind(R"({"status":"Optimal")", 0), 0u) << solaFactible;
    ASSERT_EQ(solaInviable.rfind(R"({"status":"infeasible")", 0), 0u) << solaInviable;

    constexpr int kOrdinarias = 50;
    std::vector<std::string> respuestas(kOrdinarias);
    std::vector<int> estados(kOrdinarias, 0);
    std::vector<std::thread> hilos;
    for (const Hostil& h : kHostiles) hilos.emplace_back([&servidor, &h] { mandar(servidor.puerto(), h.envio()); });
    for (int i = 0; i < kOrdinarias; ++i)
        hilos.emplace_back([&, i] {
            if (httplib::Result r = mandar(servidor.puerto(), i % 2 ? inviable : factible)) {
                estados[static_cast<std::size_t>(i)] = r->status;
                respuestas[static_cast<std::size_t>(i)] = r->body;
            }
        });
    for (std::thread& h : hilos) h.join();
    for (int i = 0; i < kOrdinarias; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(estados[static_cast<std::size_t>(i)], 200);
        EXPECT_EQ(respuestas[static_cast<std::size_t>(i)], i % 2 ? solaInviable : solaFactible);
    }
    EXPECT_EQ(mandar(servidor.puerto(), factible)->body, solaFactible);
}

}  // namespace

namespace {

// With every solver busy past the short wait, a request is told to come back; the one
// being solved still gets its answer.
TEST(ServidorOptimizacion, TodosOcupadosDa503ConRetryAfter) {
    auto configuracion = ServidorEnHilo::local();
    configuracion.trabajadores = 1;
    configuracion.esperaTrabajador = std::chrono::milliseconds(50);
    std::promise<void> dentro, soltar;
    std::shared_future<void> soltado = soltar.get_future().share();
    auto lento = [&dentro, soltado](std::string_view, std::chrono::steady_clock::time_point) {
        dentro.set_value();
        soltado.wait();
        return optimizacion::RespuestaOptimizador{optimizacion::RespuestaOptimizador::Tipo::solucion, "{}"};
    };
    ServidorEnHilo servidor(configuracion, lento);
    const Envio cuerpo{"POST", escribirJson(ordinaria())};
    int estadoPrimera = 0;
    std::thread hilo([&] {
        if (httplib::Result r = mandar(servidor.puerto(), cuerpo)) estadoPrimera = r->status;
    });
    dentro.get_future().wait();

    httplib::Result ocupado = mandar(servidor.puerto(), cuerpo);
    soltar.set_value();
    hilo.join();
    ASSERT_TRUE(ocupado);
    EXPECT_EQ(ocupado->status, 503);
    EXPECT_EQ(ocupado->get_header_value("Retry-After"), "1");
    EXPECT_EQ(*leerJson(ocupado->body).comoMapa().buscar("status"), Valor("error"));
    EXPECT_EQ(estadoPrimera, 200);
}

}  // namespace

namespace {

// The optimiser in the program reads a request as the server does: the same refusals, the
// same text for the user.
TEST(ServidorOptimizacion, ElOptimizadorDelProgramaRechazaConElMismoTexto) {
    using namespace std::chrono_literals;
    ServidorEnHilo servidor;
    const ServicioSolver remoto(ClienteHttp::crear(), servidor.url(), 30s);
    const ServicioSolver enProceso = ServicioSolver::enProceso(30s);
    struct Caso {
        const char* nombre;
        std::function<void(SolicitudSolver&)> cambiar;
        std::string clave;  // the request's key path, which never reaches the user
        std::string dice;   // what the user reads instead
    } casos[] = {
        {"precio", [](SolicitudSolver& s) { s.lineas[0].ingrediente->costoKg = 1e25; }, "alimentos[0].precio",
         "del alimento 1 de la dieta"},
        {"precio NaN", [](SolicitudSolver& s) { s.lineas[1].ingrediente->costoKg = std::nan(""); },
         "alimentos[1].precio", "del alimento 2 de la dieta"},
        {"total", [](SolicitudSolver& s) { s.kgTotales = 1e100; }, "kgTotales", "la cantidad total"},
        {"id", [](SolicitudSolver& s) { s.requerimiento.restricciones[0].idNutriente = 258; }, "idNutriente",
         "la restricción 1 del requerimiento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SolicitudSolver s = solicitudMaizYSoya();
        c.cambiar(s);
        ResultadoSolver local = esperarTarea(enProceso.optimizar(s));
        ResultadoSolver porServidor = esperarTarea(remoto.optimizar(s));
        ASSERT_TRUE(std::holds_alternative<MensajeSolver>(local));
        ASSERT_TRUE(std::holds_alternative<MensajeSolver>(porServidor));
        const std::string& texto = std::get<MensajeSolver>(local).texto;
        EXPECT_EQ(texto, std::get<MensajeSolver>(porServidor).texto);
        EXPECT_EQ(texto.rfind("El solver no pudo completar la optimización: ", 0), 0u) << texto;
        EXPECT_EQ(texto.find(c.clave), std::string::npos) << texto;
        EXPECT_NE(texto.find(c.dice), std::string::npos) << texto;
    }
}

}  // namespace

namespace {

const std::string kCabeceraAMedias = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: appl";

// Thirty connections that send half a request head and fall silent hold no solver and no
// turn: an ordinary request beside them is answered at once, long before their deadline.
TEST(ServidorOptimizacion, ConexionesMudasNoDetienenALasDemas) {
    auto configuracion = ServidorEnHilo::local();
    configuracion.plazoPeticion = std::chrono::seconds(120);
    ServidorEnHilo servidor(configuracion);
    std::vector<std::unique_ptr<ClienteCrudo>> mudas;
    for (int i = 0; i < 30; ++i) {
        mudas.push_back(std::make_unique<ClienteCrudo>(servidor.puerto()));
        ASSERT_TRUE(mudas.back()->conectado());
        ASSERT_TRUE(mudas.back()->enviar(kCabeceraAMedias));
    }
    // The client gives up well before the silent ones' deadline.
    httplib::Client cliente("127.0.0.1", servidor.puerto());
    cliente.set_read_timeout(60, 0);
    httplib::Result r = cliente.Post("/", escribirJson(ordinaria()), "application/json");
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, 200);
}

// A head that does not arrive whole within the deadline, silent or sent a byte at a time,
// is answered 408 and its connection closed; the server goes on answering.
TEST(ServidorOptimizacion, LaCabeceraTienePlazo) {
    auto configuracion = ServidorEnHilo::local();
    configuracion.plazoPeticion = std::chrono::milliseconds(300);
    ServidorEnHilo servidor(configuracion);

    ClienteCrudo muda(servidor.puerto());
    ASSERT_TRUE(muda.enviar(kCabeceraAMedias));
    const std::optional<RespuestaCruda> r408 = muda.respuesta();  // not the 30 s of the client
    ASSERT_TRUE(r408);
    EXPECT_EQ(r408->estado, 408);
    EXPECT_TRUE(muda.cerradaPorElServidor());

    ClienteCrudo goteo(servidor.puerto());
    bool cortada = false;
    for (int i = 0; i < 600 && !cortada; ++i) {  // at most 30 s
        cortada = !goteo.enviar("X");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(cortada);

    httplib::Client cliente("127.0.0.1", servidor.puerto());
    httplib::Result r = cliente.Post("/", escribirJson(ordinaria()), "application/json");
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, 200);
}

// Bodies of a hundred thousand distinct keys, one per solver and more, are refused at once
// and hold no solver: the ordinary requests sent beside them are answered.
TEST(ServidorOptimizacion, CienMilClavesNoRetienenALosTrabajadores) {
    auto configuracion = ServidorEnHilo::local();
    configuracion.trabajadores = 2;
    configuracion.esperaTrabajador = std::chrono::seconds(10);
    configuracion.limite = std::chrono::seconds(5);
    ServidorEnHilo servidor(configuracion);
    std::string claves = "{";
    for (int i = 0; i < 100'000; ++i) claves += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    claves += "}";
    const Envio hostil{"POST", claves}, factible{"POST", escribirJson(ordinaria())};
    struct Atendida {
        int estado = 0;
        std::string cuerpo;
    };
    std::vector<Atendida> hostiles(4), ordinarias(4);
    std::vector<std::thread> hilos;
    auto enviar = [&](const Envio& e, Atendida& a) {
        if (httplib::Result r = mandar(servidor.puerto(), e)) a = {r->status, r->body};
    };
    for (Atendida& a : hostiles) hilos.emplace_back([&] { enviar(hostil, a); });
    for (Atendida& a : ordinarias) hilos.emplace_back([&] { enviar(factible, a); });
    for (std::thread& h : hilos) h.join();
    for (const Atendida& a : hostiles) {
        ASSERT_EQ(a.estado, 400) << a.cuerpo;
        EXPECT_EQ(leerJson(a.cuerpo).comoMapa().buscar("error")->comoTexto(), "La solicitud admite como mucho 1000 elementos.");
    }
    for (const Atendida& a : ordinarias) EXPECT_EQ(a.estado, 200) << a.cuerpo;
}

// The time limit starts when the body begins to arrive: one still trickling in at the limit
// is answered 408 then, long before the request deadline.
TEST(ServidorOptimizacion, ElLimiteCubreLaLlegadaDelCuerpo) {
    auto configuracion = ServidorEnHilo::local();
    configuracion.plazoPeticion = std::chrono::seconds(120);
    configuracion.limite = std::chrono::milliseconds(300);
    ServidorEnHilo servidor(configuracion);
    ClienteCrudo goteo(servidor.puerto());
    ASSERT_TRUE(goteo.enviar("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 60000\r\n\r\n{"));
    std::atomic<bool> fin{false};
    std::thread hilo([&] {
        while (!fin && goteo.enviar(" ")) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    const std::optional<RespuestaCruda> r = goteo.respuesta();  // not the 30 s of the client
    fin = true;
    hilo.join();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->estado, 408);
}

// Two hundred new connections at once: each is accepted (none reset) and answered, solved
// or, past the connection threads, told at once to come back.
TEST(ServidorOptimizacion, RafagaDeConexionesSinReinicios) {
    auto configuracion = ServidorEnHilo::local();
    configuracion.esperaTrabajador = std::chrono::seconds(120);
    ServidorEnHilo servidor(configuracion);
    const std::string cuerpo = escribirJson(ordinaria());
    constexpr int kConexiones = 200;
    std::vector<int> estados(kConexiones, 0);
    std::vector<std::thread> hilos;
    std::promise<void> salida;
    std::shared_future<void> todos = salida.get_future().share();
    for (int i = 0; i < kConexiones; ++i)
        hilos.emplace_back([&, i] {
            todos.wait();
            httplib::Client cliente("127.0.0.1", servidor.puerto());
            cliente.set_read_timeout(120, 0);
            if (httplib::Result r = cliente.Post("/", cuerpo, "application/json"))
                estados[static_cast<std::size_t>(i)] = r->status;
        });
    salida.set_value();
    for (std::thread& h : hilos) h.join();
    for (int i = 0; i < kConexiones; ++i) {
        const int estado = estados[static_cast<std::size_t>(i)];
        EXPECT_TRUE(estado == 200 || estado == 503) << i << ": " << estado;
    }
    EXPECT_GE(std::count(estados.begin(), estados.end(), 200), configuracion.hilosConexion);
}

}  // namespace
