// What both servers' shared HTTP layer does with requests built to exhaust it, sent raw
// as an attacker would, on the optimisation server and the account service alike: every
// body and head is bounded whatever its framing and refused with the status that names
// the limit; held connections never leave an ordinary request waiting; pipelined requests
// are answered in order; conflicting framing is refused.

#include <gtest/gtest.h>
#include <poll.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/Json.h"
#include "cuentas/ServidorCuentas.h"
#include "servicios/dietaNueva/SolicitudPrueba_apoyo.h"
#include "servidores/http/ClienteCrudo_apoyo.h"
#include "servidores/optimizador/ServidorEnHilo_apoyo.h"

namespace ralvenix::pruebas {
namespace {

using namespace std::chrono_literals;

// A server served by a thread of the test for as long as the object lives.
class Servido {
public:
    virtual ~Servido() = default;
    virtual int puerto() const = 0;
};

class OptimizadorServido final : public Servido {
public:
    explicit OptimizadorServido(const servidores::EscuchaHttp& escucha) : servidor_(configuracion(escucha)) {}
    int puerto() const override { return servidor_.puerto(); }

private:
    // A body deadline shorter than the solver's time limit is the time limit.
    static optimizacion::ConfiguracionServidor configuracion(const servidores::EscuchaHttp& escucha) {
        optimizacion::ConfiguracionServidor c = ServidorEnHilo::local();
        static_cast<servidores::EscuchaHttp&>(c) = escucha;
        c.limite = std::min(c.limite, escucha.plazoCuerpo);
        c.esperaTrabajador = 60s;
        return c;
    }
    ServidorEnHilo servidor_;
};

// The account service answers getVersion from its configuration alone: the transport is
// what is tested here.
class CuentasServido final : public Servido {
public:
    explicit CuentasServido(const servidores::EscuchaHttp& escucha)
        : servidor_(escucha, std::make_shared<cuentas::ServicioCuentas>(cuentas::ConfiguracionServicio{}, nullptr, nullptr, nullptr)),
          puerto_(servidor_.escuchar()),
          hilo_([this] { servidor_.atender(); }) {}
    ~CuentasServido() override {
        servidor_.detener();
        hilo_.join();
    }
    int puerto() const override { return puerto_; }

private:
    cuentas::ServidorCuentas servidor_;
    int puerto_;
    std::thread hilo_;
};

struct ServidorBajoPrueba {
    const char* nombre;
    std::function<std::unique_ptr<Servido>(const servidores::EscuchaHttp&)> arrancar;
    std::size_t cuerpoMaximo;
    // The ordinary request: its start (request line and fields but the framing) and body.
    std::string inicio;
    std::string cuerpo;
    // The start of a request whose body the server reads as JSON.
    std::string inicioJson;
    // The body of that request that takes the most memory of all those the server reads
    // whole, as large as the server takes, and the status it is answered.
    std::function<std::string(std::size_t cuerpoMaximo)> cuerpoDenso;
    int estadoDenso;

    std::string ordinaria() const { return inicio + "Content-Length: " + std::to_string(cuerpo.size()) + "\r\n\r\n" + cuerpo; }
};

const ServidorBajoPrueba kServidores[] = {
    {"Optimizador", [](const auto& e) { return std::make_unique<OptimizadorServido>(e); },
     optimizacion::ServidorOptimizacion::kCuerpoMaximo,
     "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n", escribirJson(solicitudMaizYSoya().toMap()),
     "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n", cuerpoValidoMasDenso, 200},
    // A sign-up whose name fills the body: read whole, and refused for its e-mail before
    // any account is touched.
    {"Cuentas", [](const auto& e) { return std::make_unique<CuentasServido>(e); }, cuentas::ServidorCuentas::kCuerpoMaximo,
     "GET /cuentas/getVersion HTTP/1.1\r\nHost: 127.0.0.1\r\n", "",
     "POST /cuentas/createUser HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n",
     [](std::size_t maximo) {
         const std::string resto = R"(","telefono":"1","especie":"Bovino"})";
         const std::string inicio = R"({"correo":"sin-arroba","pass":"clave-larga","nombre":")";
         return inicio + std::string(maximo - inicio.size() - resto.size(), 'a') + resto;
     },
     400},
};

// "Servidor_caso": the name of a test over each server and each case of a table.
const auto nombreServidorYCaso = [](const auto& info) {
    return std::string(std::get<0>(info.param).nombre) + "_" + std::get<1>(info.param).nombre;
};

servidores::EscuchaHttp escuchaLocal() {
    servidores::EscuchaHttp e;
    e.puerto = 0;
    return e;
}

std::string trozado(const std::string& cuerpo, std::size_t trozo) {
    std::string t;
    for (std::size_t i = 0; i < cuerpo.size(); i += trozo) {
        const std::string parte = cuerpo.substr(i, trozo);
        char tam[32];
        std::snprintf(tam, sizeof(tam), "%zx\r\n", parte.size());
        t += tam + parte + "\r\n";
    }
    return t + "0\r\n\r\n";
}

// `n` zero bytes, gzip-compressed: a few kilobytes that inflate to `n`.
std::string gzipDeCeros(std::size_t n) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    const std::string ceros(1 << 20, '\0');
    std::string salida;
    char b[64 * 1024];
    for (std::size_t hecho = 0; hecho < n;) {
        const std::size_t parte = std::min(ceros.size(), n - hecho);
        hecho += parte;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ceros.data()));
        z.avail_in = static_cast<uInt>(parte);
        const int fin = hecho == n ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(b);
            z.avail_out = sizeof(b);
            deflate(&z, fin);
            salida.append(b, sizeof(b) - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return salida;
}

// The ordinary request's start with the given framing fields and body.
std::string conMarco(const ServidorBajoPrueba& s, const std::string& campos, const std::string& cuerpo) {
    return s.inicio + campos + "\r\n" + cuerpo;
}

struct PeticionHostil {
    const char* nombre;
    std::function<std::string(const ServidorBajoPrueba&)> peticion;
    int estado;
};

const PeticionHostil kPeticionesHostiles[] = {
    {"TrozadoPasadoElLimite",
     [](const ServidorBajoPrueba& s) {
         return conMarco(s, "Transfer-Encoding: chunked\r\n", trozado(std::string(s.cuerpoMaximo + 64 * 1024, ' '), 4096));
     },
     413},
    {"TrozoUnicoEnorme", [](const ServidorBajoPrueba& s) { return conMarco(s, "Transfer-Encoding: chunked\r\n", "10000000\r\n"); },
     413},
    {"BombaGzip",
     [](const ServidorBajoPrueba& s) {
         const std::string bomba = gzipDeCeros(8 * s.cuerpoMaximo);
         return conMarco(s, "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(bomba.size()) + "\r\n", bomba);
     },
     415},
    {"BombaGzipTrozada",
     [](const ServidorBajoPrueba& s) {
         return conMarco(s, "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", trozado(gzipDeCeros(8 * s.cuerpoMaximo), 4096));
     },
     415},
    {"TransferenciaGzip",
     [](const ServidorBajoPrueba& s) { return conMarco(s, "Transfer-Encoding: gzip, chunked\r\n", "0\r\n\r\n"); }, 501},
    {"CabeceraDe40KiB",
     [](const ServidorBajoPrueba& s) {
         std::string campos;
         for (int i = 0; i < 10; ++i) campos += "X-Relleno-" + std::to_string(i) + ": " + std::string(4000, 'a') + "\r\n";
         return conMarco(s, campos + "Content-Length: 0\r\n", "");
     },
     431},
    {"CampoDe9KiB",
     [](const ServidorBajoPrueba& s) { return conMarco(s, "X-Largo: " + std::string(9000, 'a') + "\r\nContent-Length: 0\r\n", ""); },
     431},
    {"DiezMilCampos",
     [](const ServidorBajoPrueba& s) {
         std::string campos;
         for (int i = 0; i < 10000; ++i) campos += "X: a\r\n";
         return conMarco(s, campos + "Content-Length: 0\r\n", "");
     },
     431},
    {"UnMillonDeCampos",
     [](const ServidorBajoPrueba& s) {
         std::string campos;
         campos.reserve(12'000'000);
         for (int i = 0; i < 1'000'000; ++i) campos += "X-Campo: aaa\r\n";
         return conMarco(s, campos + "Content-Length: 0\r\n", "");
     },
     431},
    {"LineaDePeticionDe9KiB",
     [](const ServidorBajoPrueba&) { return "GET /" + std::string(9000, 'a') + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }, 414},
    {"ContentLengthDistintos",
     [](const ServidorBajoPrueba& s) {
         return conMarco(s, "Content-Length: " + std::to_string(s.cuerpo.size()) + "\r\nContent-Length: " +
                                std::to_string(s.cuerpo.size() + 1) + "\r\n",
                         s.cuerpo + " ");
     },
     400},
    {"ContentLengthListaDistinta",
     [](const ServidorBajoPrueba& s) {
         return conMarco(s, "Content-Length: " + std::to_string(s.cuerpo.size()) + ", 1\r\n", s.cuerpo);
     },
     400},
    {"ContentLengthYTrozado",
     [](const ServidorBajoPrueba& s) {
         return conMarco(s, "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", trozado(s.cuerpo, 100));
     },
     400},
    {"ContentLengthNoNumerico", [](const ServidorBajoPrueba& s) { return conMarco(s, "Content-Length: -1\r\n", ""); }, 400},
    {"CampoPlegado",
     [](const ServidorBajoPrueba& s) { return conMarco(s, "X-Plegado: a\r\n b\r\nContent-Length: 0\r\n", ""); }, 400},
    {"TrozoMalFormado",
     [](const ServidorBajoPrueba& s) { return conMarco(s, "Transfer-Encoding: chunked\r\n", "zz\r\nabc\r\n0\r\n\r\n"); }, 400},
    {"Http2", [](const ServidorBajoPrueba&) { return std::string("GET / HTTP/2.0\r\nHost: 127.0.0.1\r\n\r\n"); }, 505},
    // Sound but unusual framing: answered as the ordinary request.
    {"ContentLengthRepetidoIgual",
     [](const ServidorBajoPrueba& s) {
         const std::string n = std::to_string(s.cuerpo.size());
         return conMarco(s, "Content-Length: " + n + "\r\nContent-Length: " + n + "\r\n", s.cuerpo);
     },
     200},
    {"Trozado", [](const ServidorBajoPrueba& s) { return conMarco(s, "Transfer-Encoding: chunked\r\n", trozado(s.cuerpo, 7)); },
     200},
    {"MilesDeTrozosDeUnByte",  // their size lines are no part of the head
     [](const ServidorBajoPrueba& s) {
         return conMarco(s, "Transfer-Encoding: chunked\r\n", trozado(s.cuerpo + std::string(40000, ' '), 1));
     },
     200},
    {"TrozosDeUnByteConExtensionesLargas",  // what a size line holds beyond the size counts against the cap
     [](const ServidorBajoPrueba& s) {
         const std::string trozo = "1;x=" + std::string(1000, 'a') + "\r\n \r\n";
         std::string t;
         for (std::size_t i = 0; i < s.cuerpoMaximo / 1000 + 100; ++i) t += trozo;
         return conMarco(s, "Transfer-Encoding: chunked\r\n", t + "0\r\n\r\n");
     },
     413},
    {"SinCompresion",
     [](const ServidorBajoPrueba& s) {
         return conMarco(s, "Content-Encoding: identity\r\nContent-Length: " + std::to_string(s.cuerpo.size()) + "\r\n", s.cuerpo);
     },
     200},
};

using CasoTransporte = std::tuple<ServidorBajoPrueba, PeticionHostil>;
class TransporteHostil : public testing::TestWithParam<CasoTransporte> {};

// Sent from a thread of its own while the answer is read: the server may answer and close
// long before a hostile request is all sent.
TEST_P(TransporteHostil, RecibeElEstadoDeSuLimite) {
    const auto& [servidor, hostil] = GetParam();
    const std::unique_ptr<Servido> servido = servidor.arrancar(escuchaLocal());
    const std::string peticion = hostil.peticion(servidor);
    ClienteCrudo cliente(servido->puerto());
    ASSERT_TRUE(cliente.conectado());
    std::thread envio([&] { cliente.enviar(peticion); });
    const std::optional<RespuestaCruda> r = cliente.respuesta();
    if (hostil.estado == 200) envio.join();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->estado, hostil.estado) << r->cuerpo;
    if (hostil.estado != 200) {
        EXPECT_TRUE(cliente.cerradaPorElServidor());
    }
    cliente.cortar();
    if (envio.joinable()) envio.join();

    // The server goes on answering.
    ClienteCrudo otro(servido->puerto());
    ASSERT_TRUE(otro.enviar(servidor.ordinaria()));
    const std::optional<RespuestaCruda> ordinaria = otro.respuesta();
    ASSERT_TRUE(ordinaria);
    EXPECT_EQ(ordinaria->estado, 200);
}

// Bodies whose JSON would cost far more to read than their bytes, each as large as the
// server takes: refused early, the process never grows past the bound the settings
// document for one request (its values within twelve times the body, the body itself
// held twice while it is handed over).
struct CuerpoJsonHostil {
    const char* nombre;
    std::function<std::string(std::size_t cuerpoMaximo)> cuerpo;
};

const CuerpoJsonHostil kCuerposJsonHostiles[] = {
    {"CienMilClavesDistintas",
     [](std::size_t maximo) {
         std::string t = "{";
         for (int i = 0; i < 100'000 && t.size() + 16 < maximo; ++i) t += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
         return t + "}";
     }},
    {"ObjetosVacios",
     [](std::size_t maximo) {
         std::string t = "[{}";
         while (t.size() + 4 < maximo) t += ",{}";
         return t + "]";
     }},
    {"ListasDeMilObjetosVacios",
     [](std::size_t maximo) {
         std::string grupo = "[{}";
         for (int i = 1; i < 1000; ++i) grupo += ",{}";
         grupo += "]";
         std::string t = "[[]";
         while (t.size() + grupo.size() + 2 < maximo) t += "," + grupo;
         return t + "]";
     }},
};

std::size_t kibEnStatus(const char* campo) {
    std::ifstream status("/proc/self/status");
    std::string linea;
    while (std::getline(status, linea))
        if (linea.rfind(campo, 0) == 0) return std::stoul(linea.substr(std::strlen(campo)));
    return 0;
}

using CasoCuerpoJson = std::tuple<ServidorBajoPrueba, CuerpoJsonHostil>;
class CuerpoJsonHostilTest : public testing::TestWithParam<CasoCuerpoJson> {};

TEST_P(CuerpoJsonHostilTest, SeRechazaSinPasarDeSuMemoria) {
    const auto& [servidor, hostil] = GetParam();
    const std::unique_ptr<Servido> servido = servidor.arrancar(escuchaLocal());
    const std::string cuerpo = hostil.cuerpo(servidor.cuerpoMaximo);
    const std::string peticion = servidor.inicioJson + "Content-Length: " + std::to_string(cuerpo.size()) + "\r\n\r\n" + cuerpo;
    // The sanitizers' red zones about double the small blocks a JSON tree is made of.
#if defined(__SANITIZE_ADDRESS__)
    constexpr std::size_t kHolgura = 3;
#else
    constexpr std::size_t kHolgura = 1;
#endif
    const std::size_t cota = std::max<std::size_t>(kHolgura * (12 + 2) * servidor.cuerpoMaximo + 64 * 1024, 32 << 20);

    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const std::size_t antes = kibEnStatus("VmRSS:") * 1024;
    ClienteCrudo cliente(servido->puerto());
    ASSERT_TRUE(cliente.enviar(peticion));
    const std::optional<RespuestaCruda> r = cliente.respuesta();
    const std::size_t pico = kibEnStatus("VmHWM:") * 1024;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->estado, 400) << r->cuerpo;
    EXPECT_LT(pico - std::min(pico, antes), cota) << "pico " << pico / (1 << 20) << " MiB, antes " << antes / (1 << 20) << " MiB";
}

INSTANTIATE_TEST_SUITE_P(ServidorHttp, CuerpoJsonHostilTest,
                         testing::Combine(testing::ValuesIn(kServidores), testing::ValuesIn(kCuerposJsonHostiles)),
                         nombreServidorYCaso);

INSTANTIATE_TEST_SUITE_P(ServidorHttp, TransporteHostil,
                         testing::Combine(testing::ValuesIn(kServidores), testing::ValuesIn(kPeticionesHostiles)),
                         nombreServidorYCaso);

class TransporteServidores : public testing::TestWithParam<ServidorBajoPrueba> {};

// Requests pipelined in one write are all answered, in order; one refused among them ends
// the connection after its refusal instead of leaving the rest waiting.
TEST_P(TransporteServidores, PeticionesEncadenadasSeRespondenEnOrden) {
    const ServidorBajoPrueba& servidor = GetParam();
    const std::unique_ptr<Servido> servido = servidor.arrancar(escuchaLocal());
    {
        ClienteCrudo cliente(servido->puerto());
        ASSERT_TRUE(cliente.enviar(servidor.ordinaria() + servidor.ordinaria() + servidor.ordinaria()));
        std::string primera;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const std::optional<RespuestaCruda> r = cliente.respuesta();
            ASSERT_TRUE(r);
            EXPECT_EQ(r->estado, 200);
            if (i == 0) primera = r->cuerpo;
            EXPECT_EQ(r->cuerpo, primera);
        }
    }
    ClienteCrudo cliente(servido->puerto());
    ASSERT_TRUE(cliente.enviar(servidor.ordinaria() + conMarco(servidor, "Content-Length: 1\r\nContent-Length: 2\r\n", "ab") +
                               servidor.ordinaria()));
    const std::optional<RespuestaCruda> primera = cliente.respuesta(), segunda = cliente.respuesta();
    ASSERT_TRUE(primera && segunda);
    EXPECT_EQ(primera->estado, 200);
    EXPECT_EQ(segunda->estado, 400);
    EXPECT_TRUE(cliente.cerradaPorElServidor());
}

// A client that waits for "100 Continue" before its body gets it, then its answer.
TEST_P(TransporteServidores, EsperarContinuarRecibeCienContinuar) {
    const ServidorBajoPrueba& servidor = GetParam();
    const std::unique_ptr<Servido> servido = servidor.arrancar(escuchaLocal());
    ClienteCrudo cliente(servido->puerto());
    const std::string cuerpo = servidor.cuerpo.empty() ? std::string("{}") : servidor.cuerpo;
    ASSERT_TRUE(cliente.enviar(servidor.inicio + "Expect: 100-continue\r\nContent-Length: " + std::to_string(cuerpo.size()) + "\r\n\r\n"));
    char cien[25] = {};
    ASSERT_EQ(::recv(cliente.fd(), cien, sizeof(cien), MSG_WAITALL), 25);
    EXPECT_EQ(std::string(cien, 25), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(cliente.enviar(cuerpo));
    const std::optional<RespuestaCruda> r = cliente.respuesta();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->estado, 200);
}

// Connections that hold every thread, trickling a body after a whole head or silent half
// way through their head: an ordinary request beside them is answered, or told at once to
// come back, long before their deadline (the client gives up after 30 s; theirs is 120 s).
TEST_P(TransporteServidores, ConexionesRetenidasNoDejanEsperandoALasDemas) {
    const ServidorBajoPrueba& servidor = GetParam();
    servidores::EscuchaHttp escucha = escuchaLocal();
    escucha.hilosConexion = 8;
    escucha.plazoPeticion = 120s;
    const std::unique_ptr<Servido> servido = servidor.arrancar(escucha);

    struct Retencion {
        const char* nombre;
        std::string inicio;
        bool gotea;
    } retenciones[] = {
        {"goteando el cuerpo", conMarco(servidor, "Content-Length: 60000\r\n", "{"), true},
        {"mudas a media cabecera", servidor.inicio.substr(0, servidor.inicio.size() / 2), false},
    };
    for (const Retencion& retencion : retenciones) {
        SCOPED_TRACE(retencion.nombre);
        std::vector<std::unique_ptr<ClienteCrudo>> retenidas;
        for (int i = 0; i < 12; ++i) {
            retenidas.push_back(std::make_unique<ClienteCrudo>(servido->puerto()));
            ASSERT_TRUE(retenidas.back()->enviar(retencion.inicio));
        }
        std::atomic<bool> fin{false};
        std::thread goteo([&] {
            while (retencion.gotea && !fin) {
                for (auto& r : retenidas) r->enviar(" ");
                std::this_thread::sleep_for(100ms);
            }
        });
        ClienteCrudo cliente(servido->puerto());
        ASSERT_TRUE(cliente.enviar(servidor.ordinaria()));
        const std::optional<RespuestaCruda> r = cliente.respuesta();
        fin = true;
        goteo.join();
        ASSERT_TRUE(r) << "sin respuesta";
        EXPECT_TRUE(r->estado == 200 || r->estado == 503) << r->estado;
        if (r->estado == 503) {
            EXPECT_EQ(r->campos.at("retry-after"), "1");
        }
    }
}

// A request has one deadline for its head and body together: one that keeps trickling its
// body is answered 408 at it and closed.
TEST_P(TransporteServidores, LaPeticionEnteraTienePlazo) {
    const ServidorBajoPrueba& servidor = GetParam();
    servidores::EscuchaHttp escucha = escuchaLocal();
    escucha.plazoPeticion = 500ms;
    const std::unique_ptr<Servido> servido = servidor.arrancar(escucha);
    ClienteCrudo goteo(servido->puerto());
    ASSERT_TRUE(goteo.enviar(conMarco(servidor, "Content-Length: 60000\r\n", "{")));
    std::atomic<bool> fin{false};
    std::thread hilo([&] {
        while (!fin && goteo.enviar(" ")) std::this_thread::sleep_for(50ms);
    });
    const std::optional<RespuestaCruda> r = goteo.respuesta();
    fin = true;
    hilo.join();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->estado, 408);
}

// A chunked body that pauses between its chunks is still a request in progress, not an
// idle connection: the pause may outlast the idle wait, and the body is answered.
TEST_P(TransporteServidores, TrozadoConPausaNoQuedaInactivo) {
    const ServidorBajoPrueba& servidor = GetParam();
    servidores::EscuchaHttp escucha = escuchaLocal();
    escucha.esperaInactiva = 200ms;
    const std::unique_ptr<Servido> servido = servidor.arrancar(escucha);
    // A first chunk larger than what the server reads at once, so that its buffer is left
    // empty at the chunk's end.
    const std::string cuerpo = std::string(20000 - servidor.cuerpo.size(), ' ') + servidor.cuerpo;
    ClienteCrudo cliente(servido->puerto());
    ASSERT_TRUE(cliente.enviar(conMarco(servidor, "Transfer-Encoding: chunked\r\n", "4e20\r\n" + cuerpo + "\r\n")));
    std::this_thread::sleep_for(600ms);
    ASSERT_TRUE(cliente.enviar("0\r\n\r\n"));
    const std::optional<RespuestaCruda> r = cliente.respuesta();
    ASSERT_TRUE(r) << "sin respuesta";
    EXPECT_EQ(r->estado, 200) << r->cuerpo;
}

// Connections kept open between requests give up their threads to new ones: with every
// thread held by an idle connection, each new request is answered and the connection idle
// longest is closed.
TEST_P(TransporteServidores, ConexionesInactivasCedenSuHilo) {
    const ServidorBajoPrueba& servidor = GetParam();
    servidores::EscuchaHttp escucha = escuchaLocal();
    escucha.hilosConexion = 4;
    escucha.plazoPeticion = 120s;
    escucha.esperaInactiva = 120s;
    const std::unique_ptr<Servido> servido = servidor.arrancar(escucha);
    std::vector<std::unique_ptr<ClienteCrudo>> clientes;
    auto atendida = [&] {
        clientes.push_back(std::make_unique<ClienteCrudo>(servido->puerto()));
        if (!clientes.back()->enviar(servidor.ordinaria())) return 0;
        const std::optional<RespuestaCruda> r = clientes.back()->respuesta();
        return r ? r->estado : 0;
    };
    for (int i = 0; i < escucha.hilosConexion; ++i) ASSERT_EQ(atendida(), 200);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(atendida(), 200);
        EXPECT_TRUE(clientes[i]->cerradaPorElServidor());
    }
}

// A connection with no request in is closed after its short wait, long before the request
// deadline: a client that keeps its connection after an answer, or one that never sends.
TEST_P(TransporteServidores, ConexionInactivaSeCierraTrasSuEspera) {
    const ServidorBajoPrueba& servidor = GetParam();
    servidores::EscuchaHttp escucha = escuchaLocal();
    escucha.plazoPeticion = 120s;
    escucha.esperaInactiva = 200ms;
    const std::unique_ptr<Servido> servido = servidor.arrancar(escucha);
    ClienteCrudo tras(servido->puerto());
    ASSERT_TRUE(tras.enviar(servidor.ordinaria()));
    const std::optional<RespuestaCruda> r = tras.respuesta();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->estado, 200);
    EXPECT_TRUE(tras.cerradaPorElServidor());
    ClienteCrudo muda(servido->puerto());
    EXPECT_TRUE(muda.cerradaPorElServidor());
}

INSTANTIATE_TEST_SUITE_P(ServidorHttp, TransporteServidores, testing::ValuesIn(kServidores),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Bursts of the densest valid bodies, each as large as the server takes, on connections
// that hold them: the server's memory budget holds what fits (each body as it arrives,
// then its worst case once it is whole) and answers every other one 503 at once, however
// many come; ordinary requests beside them are answered or told to come back at once;
// the process never grows past the budget, and gives its memory back after the burst.
using CasoRafaga = std::tuple<ServidorBajoPrueba, int>;
class RafagaDeCuerposDensos : public testing::TestWithParam<CasoRafaga> {};

TEST_P(RafagaDeCuerposDensos, CabeEnElPresupuestoDeMemoria) {
    const auto& [servidor, conexiones] = GetParam();
    const std::string cuerpo = servidor.cuerpoDenso(servidor.cuerpoMaximo);
    ASSERT_GT(cuerpo.size(), servidor.cuerpoMaximo - 64 * 1024);
    const std::string densa = servidor.inicioJson + "Content-Length: " + std::to_string(cuerpo.size()) + "\r\n\r\n" + cuerpo;
    servidores::EscuchaHttp escucha = escuchaLocal();
    escucha.plazoPeticion = 120s;
    escucha.hilosConexion = 2 * conexiones;
    // Room for two of them whole and a few ordinary requests, not for a third.
    escucha.memoriaPeticiones = 2 * escucha.memoriaPeticion(cuerpo.size()) + 4 * escucha.memoriaPeticion(servidor.cuerpo.size());
    const std::unique_ptr<Servido> servido = servidor.arrancar(escucha);
    // Allocator bookkeeping and each connection's thread (its stack, its heap) are no part
    // of what requests hold; the sanitizers' red zones about double the small blocks.
#if defined(__SANITIZE_ADDRESS__)
    constexpr std::size_t kHolgura = 3;
    constexpr std::size_t kPorHilo = 1 << 20;
#else
    constexpr std::size_t kHolgura = 1;
    constexpr std::size_t kPorHilo = 256 << 10;
#endif
    const std::size_t hilos = static_cast<std::size_t>(conexiones) * kPorHilo;
    const std::size_t cota = kHolgura * escucha.memoriaPeticiones + hilos + (32 << 20);

    std::ofstream("/proc/self/clear_refs") << "5";
    const std::size_t antes = kibEnStatus("VmRSS:") * 1024;
    std::vector<std::unique_ptr<ClienteCrudo>> clientes;
    std::vector<std::thread> envios;
    std::atomic<int> enviados{0};
    for (int i = 0; i < conexiones; ++i) clientes.push_back(std::make_unique<ClienteCrudo>(servido->puerto(), 60s));
    // All but the last byte, all at once: the bodies the budget holds wait for it, every
    // other one is answered 503 as it stops fitting (those refused stop taking bytes at
    // the latest when the server closes them, a second after its answer).
    for (auto& c : clientes)
        envios.emplace_back([&densa, &c, &enviados] {
            c->enviar(std::string_view(densa).substr(0, densa.size() - 1));
            ++enviados;
        });
    std::vector<int> estados(clientes.size(), 0);
    auto recogerRechazos = [&] {
        for (std::size_t i = 0; i < clientes.size(); ++i) {
            pollfd p{clientes[i]->fd(), POLLIN, 0};
            if (estados[i] != 0 || ::poll(&p, 1, 0) != 1) continue;
            const std::optional<RespuestaCruda> r = clientes[i]->respuesta();
            estados[i] = r ? r->estado : -1;
            EXPECT_EQ(estados[i], 503);
            if (r && r->estado == 503) {
                EXPECT_EQ(r->campos.at("retry-after"), "1");
            }
        }
    };
    for (int espera = 0; enviados < conexiones && espera < 600; ++espera) {  // at most a minute
        recogerRechazos();
        std::this_thread::sleep_for(100ms);
    }
    for (std::thread& h : envios) h.join();
    recogerRechazos();

    // Beside them, ordinary requests are answered, or told at once to come back.
    for (int i = 0; i < 4; ++i) {
        ClienteCrudo cliente(servido->puerto());
        ASSERT_TRUE(cliente.enviar(servidor.ordinaria()));
        const std::optional<RespuestaCruda> r = cliente.respuesta();
        ASSERT_TRUE(r) << "sin respuesta";
        EXPECT_TRUE(r->estado == 200 || r->estado == 503) << r->estado;
    }

    // Each remaining body's last byte, one after another (the server may still be
    // reading, and refusing, what was sent before it): those it holds whole are answered.
    int admitidas = 0;
    for (std::size_t i = 0; i < clientes.size(); ++i) {
        if (estados[i] != 0) continue;
        clientes[i]->enviar(std::string_view(densa).substr(densa.size() - 1));
        const std::optional<RespuestaCruda> r = clientes[i]->respuesta();
        ASSERT_TRUE(r) << "sin respuesta " << i;
        if (r->estado == 503) {
            EXPECT_EQ(r->campos.at("retry-after"), "1");
            continue;
        }
        EXPECT_EQ(r->estado, servidor.estadoDenso) << r->cuerpo.substr(0, 200);
        ++admitidas;
    }
    RecordProperty("admitidas", std::to_string(admitidas));
    EXPECT_GE(admitidas, 1);
    const std::size_t pico = kibEnStatus("VmHWM:") * 1024;
    RecordProperty("crecimientoMiB", std::to_string((pico - std::min(pico, antes)) >> 20));
    EXPECT_LT(pico - std::min(pico, antes), cota) << "pico " << pico / (1 << 20) << " MiB, antes " << antes / (1 << 20)
                                                  << " MiB, cota " << cota / (1 << 20) << " MiB";

    // Once they are answered, what they held goes back to the system (as the last answer
    // is written, or just after). Under the address sanitizer memory comes from its own
    // allocator, which keeps what is freed (in quarantine, then cached): there is nothing
    // of the system allocator's to see.
    clientes.clear();
#if !defined(__SANITIZE_ADDRESS__)
    const std::size_t vuelta = antes + hilos + (32 << 20);
    std::size_t despues = kibEnStatus("VmRSS:") * 1024;
    for (int espera = 0; despues >= vuelta && espera < 100; ++espera) {  // at most 10 s
        std::this_thread::sleep_for(100ms);
        despues = kibEnStatus("VmRSS:") * 1024;
    }
    RecordProperty("quedanMiB", std::to_string((despues - std::min(despues, antes)) >> 20));
    EXPECT_LT(despues, vuelta) << "después " << despues / (1 << 20) << " MiB, antes " << antes / (1 << 20) << " MiB";
#endif
}

INSTANTIATE_TEST_SUITE_P(ServidorHttp, RafagaDeCuerposDensos,
                         testing::Combine(testing::ValuesIn(kServidores), testing::Values(16, 64)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) + "_" + std::to_string(std::get<1>(info.param));
                         });

// Connections that announce the largest body and then send none of it, or only part of
// it, hold next to nothing of the memory budget beyond what they sent: with as many of
// them as the budget has room for such requests whole, an ordinary request is answered at
// once. Each asks for "100 Continue", so that the test knows the server has read its head.
struct Retencion {
    const char* nombre;
    int conexiones;
    double parteEnviada;  // of the largest body
};
using CasoRetencion = std::tuple<ServidorBajoPrueba, Retencion>;
class RetencionDeCuerpos : public testing::TestWithParam<CasoRetencion> {};

TEST_P(RetencionDeCuerpos, NoDejaSinMemoriaALasDemas) {
    const auto& [servidor, retencion] = GetParam();
    const std::string cuerpo = servidor.cuerpoDenso(servidor.cuerpoMaximo);
    servidores::EscuchaHttp escucha = escuchaLocal();
    escucha.plazoPeticion = 120s;
    escucha.graciaCuerpo = 120s;  // none is cut by its pace here: only what they hold is tested
    escucha.memoriaPeticiones = static_cast<std::size_t>(retencion.conexiones) * escucha.memoriaPeticion(cuerpo.size());
    const std::unique_ptr<Servido> servido = servidor.arrancar(escucha);

    std::vector<std::unique_ptr<ClienteCrudo>> retenidas;
    for (int i = 0; i < retencion.conexiones; ++i) {
        retenidas.push_back(std::make_unique<ClienteCrudo>(servido->puerto()));
        ASSERT_TRUE(retenidas.back()->enviar(servidor.inicioJson + "Expect: 100-continue\r\nContent-Length: " +
                                             std::to_string(cuerpo.size()) + "\r\n\r\n"));
    }
    const auto enviada = static_cast<std::size_t>(retencion.parteEnviada * static_cast<double>(cuerpo.size()));
    for (auto& r : retenidas) {
        char cien[25] = {};
        ASSERT_EQ(::recv(r->fd(), cien, sizeof(cien), MSG_WAITALL), 25);
        ASSERT_EQ(std::string(cien, 25), "HTTP/1.1 100 Continue\r\n\r\n");
        ASSERT_TRUE(r->enviar(std::string_view(cuerpo).substr(0, enviada)));
    }

    ClienteCrudo cliente(servido->puerto());
    ASSERT_TRUE(cliente.enviar(servidor.ordinaria()));
    const std::optional<RespuestaCruda> r = cliente.respuesta();
    ASSERT_TRUE(r) << "sin respuesta";
    EXPECT_EQ(r->estado, 200) << r->cuerpo;
}

const Retencion kRetenciones[] = {
    {"OchoCabecerasMudas", 8, 0.0},
    {"CienCabecerasMudas", 100, 0.0},
    {"OchoSubidasLentas", 8, 0.5},
};

INSTANTIATE_TEST_SUITE_P(ServidorHttp, RetencionDeCuerpos,
                         testing::Combine(testing::ValuesIn(kServidores), testing::ValuesIn(kRetenciones)),
                         nombreServidorYCaso);

// A body is held to its own pace, not only to the request deadline: one that stops, or
// trickles far slower than it would need to arrive in time, is answered 408 and closed
// soon after its head (the client gives up after 30 s; the deadline is 120 s); one that
// keeps its pace is read whole and answered however long it takes within its deadline.
struct RitmoDeCuerpo {
    const char* nombre;
    std::size_t trozo;  // bytes sent every 50 ms after the head; 0: none
    int estado;
};
using CasoRitmo = std::tuple<ServidorBajoPrueba, RitmoDeCuerpo>;
class RitmoDelCuerpo : public testing::TestWithParam<CasoRitmo> {};

TEST_P(RitmoDelCuerpo, SeCortaPorSuRitmo) {
    const auto& [servidor, ritmo] = GetParam();
    servidores::EscuchaHttp escucha = escuchaLocal();
    escucha.plazoPeticion = 120s;
    escucha.graciaCuerpo = 300ms;
    const std::unique_ptr<Servido> servido = servidor.arrancar(escucha);
    // The ordinary body after blanks, 60000 bytes in all: at 3000 bytes every 50 ms it
    // takes a second, beyond the grace, at a hundredfold the pace it needs.
    const std::string cuerpo = std::string(60000 - servidor.cuerpo.size(), ' ') + servidor.cuerpo;
    ClienteCrudo cliente(servido->puerto());
    ASSERT_TRUE(cliente.enviar(conMarco(servidor, "Content-Length: " + std::to_string(cuerpo.size()) + "\r\n", "")));
    std::atomic<bool> fin{false};
    std::thread envio([&] {
        for (std::size_t hecho = 0; ritmo.trozo > 0 && !fin && hecho < cuerpo.size(); hecho += ritmo.trozo) {
            if (!cliente.enviar(std::string_view(cuerpo).substr(hecho, ritmo.trozo))) return;
            std::this_thread::sleep_for(50ms);
        }
    });
    const std::optional<RespuestaCruda> r = cliente.respuesta();
    fin = true;
    envio.join();
    ASSERT_TRUE(r) << "sin respuesta";
    EXPECT_EQ(r->estado, ritmo.estado) << r->cuerpo;
    if (ritmo.estado == 408) {
        EXPECT_TRUE(cliente.cerradaPorElServidor());
    }
}

const RitmoDeCuerpo kRitmos[] = {
    {"Muda", 0, 408},
    {"GoteoDeUnByte", 1, 408},
    {"ASuRitmo", 3000, 200},
};

INSTANTIATE_TEST_SUITE_P(ServidorHttp, RitmoDelCuerpo,
                         testing::Combine(testing::ValuesIn(kServidores), testing::ValuesIn(kRitmos)),
                         nombreServidorYCaso);

// Keys that all fall in one slot of the key index as a plain, unkeyed hash of the text
// would place them (in every index size up to 2048 slots).
std::vector<std::string> clavesQueChocan(std::size_t n) {
    std::vector<std::string> claves;
    for (std::uint64_t i = 0; claves.size() < n; ++i) {
        std::string k = "c" + std::to_string(i);
        if ((std::hash<std::string_view>{}(k) & 2047) == 0) claves.push_back(std::move(k));
    }
    return claves;
}

// A body of objects of a thousand such keys each, as large as the server takes: read
// within the time limit, or refused at it, never long after; an ordinary request beside it
// is answered.
TEST_P(TransporteServidores, ClavesQueChocanSeLeenDentroDelLimite) {
    const ServidorBajoPrueba& servidor = GetParam();
    servidores::EscuchaHttp escucha = escuchaLocal();
    escucha.plazoCuerpo = 1s;
    const std::unique_ptr<Servido> servido = servidor.arrancar(escucha);
    std::string objeto = "{";
    for (const std::string& k : clavesQueChocan(1000)) objeto += (objeto.size() > 1 ? ",\"" : "\"") + k + "\":0";
    objeto += "}";
    std::string cuerpo = "[" + objeto;
    while (cuerpo.size() + objeto.size() + 2 < servidor.cuerpoMaximo) cuerpo += "," + objeto;
    cuerpo += "]";
    const std::string peticion = servidor.inicioJson + "Content-Length: " + std::to_string(cuerpo.size()) + "\r\n\r\n" + cuerpo;

    ClienteCrudo chocan(servido->puerto());
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_TRUE(chocan.enviar(peticion));
    ClienteCrudo ordinaria(servido->puerto());
    ASSERT_TRUE(ordinaria.enviar(servidor.ordinaria()));
    const std::optional<RespuestaCruda> r = chocan.respuesta();
    const auto tardo = std::chrono::steady_clock::now() - inicio;
    ASSERT_TRUE(r);
    RecordProperty("respuesta", std::to_string(r->estado) + " en " + std::to_string(std::chrono::duration<double>(tardo).count()) + " s");
    EXPECT_TRUE(r->estado == 400 || r->estado == 500) << r->estado << " " << r->cuerpo;
    // The limit, and room for a loaded machine to write the answer.
    EXPECT_LT(tardo, escucha.plazoCuerpo + 3s) << std::chrono::duration<double>(tardo).count() << " s";
    const std::optional<RespuestaCruda> o = ordinaria.respuesta();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->estado, 200);
}

}  // namespace
}  // namespace ralvenix::pruebas
