#include "servicios/sincronizacion/BandejaSalida.h"

#include <gtest/gtest.h>

#include <QFile>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "apoyo/CarpetaTemporal.h"
#include "base/Json.h"

namespace ralvenix {
namespace {

std::string leerArchivo(const std::string& ruta) {
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void escribirArchivo(const std::string& ruta, const std::string& texto) { std::ofstream(ruta) << texto; }

std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> r;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);)
        if (!l.empty()) r.push_back(l);
    return r;
}

EscrituraPendiente escritura(const std::string& id, Mapa datos = {{"nombre", "x"}}) {
    return {"user/u/datosSincronizados/dietas/registros/" + id, false, false, std::move(datos)};
}

class BandejaSalidaTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::string archivo = carpeta.archivo("espejoPendiente.json");
};

TEST_F(BandejaSalidaTest, ElDiarioGuardaLasEscriturasEnOrdenYSobreviveAlReinicio) {
    {
        BandejaSalida bandeja(archivo);
        bandeja.poner(escritura("d1"));
        bandeja.poner(escritura("d2", {{"fecha", MarcaTiempo{1'741'356'309, 123'456'789}},
                                       {"extrema", MarcaTiempo{2'300'000'000'000'000'000, 0}},
                                       {"lista", Lista{Valor(FechaHora::utc(2025, 3, 7, 1, 2, 3, 4))}}}));
        bandeja.poner(escritura("d3"));
        bandeja.poner(escritura("d1", {{"nombre", "nueva"}}));  // replaces the older, goes last
        bandeja.quitar(escritura("d3"));
        bandeja.quitar(escritura("d2"));  // not the waiting content: stays
    }
    BandejaSalida leida(archivo);
    const auto p = leida.pendientes();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].ruta, escritura("d2").ruta);
    EXPECT_EQ(p[0].datos.buscar("fecha")->comoMarcaTiempo(), (MarcaTiempo{1'741'356'309, 123'456'789}));
    EXPECT_EQ(p[0].datos.buscar("extrema")->comoMarcaTiempo(), (MarcaTiempo{2'300'000'000'000'000'000, 0}));
    EXPECT_EQ(p[0].datos.buscar("lista")->comoLista()[0].comoMarcaTiempo(),
              MarcaTiempo::desdeMicrosegundos(FechaHora::utc(2025, 3, 7, 1, 2, 3, 4).microsegundosDesdeEpoca()));
    EXPECT_EQ(p[1], escritura("d1", {{"nombre", "nueva"}}));

    leida.quitar(p[0]);
    leida.quitar(p[1]);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(archivo))) << "nothing waits: no file";
    EXPECT_TRUE(BandejaSalida(archivo).vacia());
}

// The tray made before its file is read (the file is read on a worker meanwhile): what is
// put then is appended after the part being read, kept through a program that ends before
// the read is taken in, and at cargar() done again over what was read, in order, joining the
// writes that waited (their base stays) and dropping a deleted account's.
TEST_F(BandejaSalidaTest, LoPuestoMientrasSeLeeElArchivoSigueALoLeidoSinPerderse) {
    EscrituraPendiente d1 = escritura("d1");
    d1.base = Mapa{{"nombre", "base"}};
    EscrituraPendiente ajena{"user/v/datosSincronizados/dietas/registros/d9", false, false, {{"nombre", "y"}}};
    auto previsto = [](const std::string& id) {
        return CambioPrevisto{escritura(id).ruta, false, false, std::nullopt};
    };
    {
        BandejaSalida antes(archivo);
        antes.poner(d1);
        antes.poner(escritura("d2"));
        antes.poner(ajena);
        antes.prever(previsto("d3"));
    }
    std::ofstream(archivo, std::ios::app) << R"({"poner": {"ruta": "user/u/da)";  // an append cut short

    BandejaSalida bandeja(archivo, BandejaSalida::SinLeer{});
    bandeja.poner(escritura("d1", {{"nombre", "nueva"}}));
    bandeja.prever(previsto("d4"));
    bandeja.descartar("user/v/");
    EscrituraPendiente d1Nueva = escritura("d1", {{"nombre", "nueva"}});
    d1Nueva.base = d1.base;
    const std::vector<EscrituraPendiente> esperadas{escritura("d2"), d1Nueva};
    const std::vector<CambioPrevisto> previstos{previsto("d3"), previsto("d4")};

    // The program ends before the read is taken in: the next start reads it all.
    const std::string copia = carpeta.archivo("copia.json");
    std::filesystem::copy_file(archivo, copia);
    {
        BandejaSalida trasElCierre(copia);
        EXPECT_EQ(trasElCierre.pendientes(), esperadas);
        EXPECT_EQ(trasElCierre.previstos(), previstos);
    }

    bandeja.cargar(BandejaSalida::leer(archivo, bandeja.porLeer()));
    EXPECT_EQ(bandeja.pendientes(), esperadas);
    EXPECT_EQ(bandeja.previstos(), previstos);
    BandejaSalida releida(archivo);
    EXPECT_EQ(releida.pendientes(), esperadas);
    EXPECT_EQ(releida.previstos(), previstos);
    EXPECT_EQ(lineas(leerArchivo(archivo)).size(), 4u) << "rewritten with the result";
}

TEST_F(BandejaSalidaTest, ElDiarioSeReescribeCuandoCasiTodoEstaObsoletoYNoCrece) {
    BandejaSalida bandeja(archivo);
    bandeja.poner(escritura("fija"));
    for (int i = 0; i < 200; ++i) {
        bandeja.poner(escritura("d" + std::to_string(i)));
        bandeja.quitar(escritura("d" + std::to_string(i)));
    }
    EXPECT_LE(lineas(leerArchivo(archivo)).size(), 150u);
    EXPECT_EQ(BandejaSalida(archivo).pendientes(), std::vector<EscrituraPendiente>{escritura("fija")});
}

// A file of the earlier format (one list, timestamps in microseconds) is read whole; its
// damaged entries are set aside with their reason and the rest becomes a journal.
TEST_F(BandejaSalidaTest, UnArchivoAntiguoConEntradasDanadasApartaLasMalasYConservaLasBuenas) {
    escribirArchivo(archivo, R"([
        {"fusionar":false,"datos":{}},
        {"ruta":"user/u/datosSincronizados/dietas/registros/d1","fusionar":true,"datos":{"eliminado":true,"fechaActualizacion":{"$marcaTiempo":1741356309123456}}},
        {"ruta":"user/u/datosSincronizados/dietas/registros/d2","datos":{}},
        {"ruta":"user/u/datosSincronizados/dietas/registros/d3","fusionar":false},
        {"ruta":"user/u/datosSincronizados/dietas/registros/d4","fusionar":"no","datos":{}},
        {"ruta":"user/u/datosSincronizados/dietas/registros/d5","fusionar":false,"datos":{"f":{"$marcaTiempo":"ayer"}}},
        {"ruta":"","fusionar":false,"datos":{}},
        7,
        {"ruta":"user/u/datosSincronizados/dietas/registros/d6","fusionar":false,"revivir":true,"datos":{"n":1}}
    ])");
    BandejaSalida bandeja(archivo);
    const auto p = bandeja.pendientes();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].ruta, "user/u/datosSincronizados/dietas/registros/d1");
    EXPECT_TRUE(p[0].fusionar);
    EXPECT_EQ(p[0].datos.buscar("fechaActualizacion")->comoMarcaTiempo(), MarcaTiempo::desdeMicrosegundos(1741356309123456));
    EXPECT_EQ(p[1].ruta, "user/u/datosSincronizados/dietas/registros/d6");
    EXPECT_TRUE(p[1].revivir);

    const auto apartadas = lineas(leerArchivo(bandeja.archivoApartadas()));
    ASSERT_EQ(apartadas.size(), 7u);
    for (const auto& l : apartadas) {
        const Mapa m = leerJson(l).comoMapa();
        EXPECT_FALSE(m.buscar("motivo")->comoTexto().empty()) << l;
        EXPECT_TRUE(m.contiene("entrada")) << l;
    }
    EXPECT_EQ(leerJson(apartadas[0]).comoMapa().buscar("motivo")->comoTexto(), "falta \"ruta\" o no es un texto");

    // Rewritten as a journal: read again, the same writes and nothing set aside twice.
    EXPECT_EQ(leerArchivo(archivo).front(), '{');
    EXPECT_EQ(BandejaSalida(archivo).pendientes(), p);
    EXPECT_EQ(lineas(leerArchivo(bandeja.archivoApartadas())).size(), 7u);
}

TEST_F(BandejaSalidaTest, UnaLineaFinalCortadaSeDescartaYUnaLineaDanadaSeAparta) {
    {
        BandejaSalida bandeja(archivo);
        bandeja.poner(escritura("d1"));
        bandeja.poner(escritura("d2"));
    }
    const std::string texto = leerArchivo(archivo);
    escribirArchivo(archivo, texto + "{\"quitar\": 3}\n{\"poner\": {\"ruta\":\"user/u/a/b/d3\",\"fus");
    BandejaSalida bandeja(archivo);
    EXPECT_EQ(bandeja.pendientes(), (std::vector<EscrituraPendiente>{escritura("d1"), escritura("d2")}));
    EXPECT_EQ(lineas(leerArchivo(bandeja.archivoApartadas())).size(), 1u);
}

TEST_F(BandejaSalidaTest, UnArchivoIlegibleSeApartaEnteroSinSobrescribirse) {
    escribirArchivo(archivo, "[{\"ruta\": ");
    BandejaSalida bandeja(archivo);
    EXPECT_TRUE(bandeja.vacia());
    EXPECT_EQ(leerArchivo(archivo + ".danado"), "[{\"ruta\": ");
}

}  // namespace
}  // namespace ralvenix

namespace ralvenix {
namespace {

// The version a waiting edit started from survives a restart, and a later edit of the same
// document keeps it: every unsent edit started from there.
TEST_F(BandejaSalidaTest, LaBaseDeUnaEdicionPendienteSobreviveAlReinicioYAUnaEdicionPosterior) {
    const Mapa base{{"nombre", "x"}, {"fecha", MarcaTiempo{1'741'356'309, 123'000}}};
    {
        BandejaSalida bandeja(archivo);
        EscrituraPendiente primera = escritura("d1", {{"nombre", "a"}});
        primera.base = base;
        bandeja.poner(primera);
        EscrituraPendiente segunda = escritura("d1", {{"nombre", "b"}});
        segunda.base = Mapa{{"nombre", "a"}};
        bandeja.poner(segunda);
        bandeja.poner(escritura("d2"));  // written before bases were kept: none
    }
    const auto p = BandejaSalida(archivo).pendientes();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].datos, (Mapa{{"nombre", "b"}}));
    EXPECT_EQ(p[0].base, base);
    EXPECT_FALSE(p[1].base.has_value());
}

}  // namespace
}  // namespace ralvenix

namespace ralvenix {
namespace {

// A crash during an append leaves a line without its end. The next start must not append
// after it: the joined line would be unreadable at the following start and take with it a
// write the tray had reported kept.
TEST_F(BandejaSalidaTest, TrasUnaLineaCortadaLaSiguienteEscrituraNoSePierde) {
    const struct {
        const char* caso;
        std::string cola;  // what the interrupted append left
    } casos[] = {
        {"a medio objeto", "{\"poner\": {\"ruta\":\"user/u/a/b/d9\",\"fus"},
        {"un objeto entero sin su fin de línea", "{\"quitar\":\"user/u/a/b/d1\"}"},
        {"un solo carácter", "{"},
        {"solo la línea cortada", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(QString::fromStdString(archivo));
        QFile::remove(QString::fromStdString(archivo + ".apartadas"));
        std::string previo;
        if (!c.cola.empty()) {
            {
                BandejaSalida bandeja(archivo);
                bandeja.poner(escritura("d1"));
                bandeja.poner(escritura("d2"));
            }
            previo = leerArchivo(archivo);
        }
        escribirArchivo(archivo, previo + (c.cola.empty() ? "{\"poner\": {\"ruta\"" : c.cola));
        std::vector<EscrituraPendiente> esperadas;
        {
            BandejaSalida bandeja(archivo);
            esperadas = bandeja.pendientes();
            bandeja.poner(escritura("d3"));
            esperadas.push_back(escritura("d3"));
        }
        BandejaSalida leida(archivo);
        EXPECT_EQ(leida.pendientes(), esperadas);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(leida.archivoApartadas()))) << "nothing unreadable";
    }
}

// A deleted account's writes leave the tray, and those of its set aside leave the set-aside
// file too, readable or not; another account's stay.
TEST_F(BandejaSalidaTest, DescartarUnaCuentaPurgaTambienSusEscriturasApartadas) {
    BandejaSalida bandeja(archivo);
    const EscrituraPendiente otra{"user/v/datosSincronizados/dietas/registros/d1", false, false, {{"nombre", "v"}}};
    bandeja.poner(escritura("d1"));
    bandeja.poner(otra);
    bandeja.apartar(escritura("d2"), "permiso denegado");
    bandeja.apartar(Valor(std::string("{\"poner\": {\"ruta\":\"user/u/datosSincronizados/dietas/registros/d3\",")),
                    "JSON inválido");
    bandeja.apartar(otra, "permiso denegado");
    ASSERT_EQ(lineas(leerArchivo(bandeja.archivoApartadas())).size(), 3u);

    bandeja.descartar("user/u/");
    EXPECT_EQ(bandeja.pendientes(), std::vector<EscrituraPendiente>{otra});
    const auto quedan = lineas(leerArchivo(bandeja.archivoApartadas()));
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_EQ(leerJson(quedan[0]).comoMapa().buscar("entrada")->comoMapa().buscar("ruta")->comoTexto(), otra.ruta);

    bandeja.descartar("user/v/");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bandeja.archivoApartadas()))) << "nothing left: no file";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(archivo)));
}

// The refused writes set aside, in a file and in memory alike: listed one per document (the
// latest refusal), an unreadable entry or another account's left out; one sent again goes
// back in the tray, unless a newer write of its document waits there (the newer one stays,
// alone); one dropped leaves the set-aside file, the others stay.
TEST_F(BandejaSalidaTest, LasRechazadasSeListanSeDevuelvenYSeDescartan) {
    for (const bool enArchivo : {true, false}) {
        SCOPED_TRACE(enArchivo ? "en archivo" : "en memoria");
        BandejaSalida bandeja(enArchivo ? archivo : "");
        const EscrituraPendiente otra{"user/v/datosSincronizados/dietas/registros/d1", false, false, {{"nombre", "v"}}};
        bandeja.apartarRechazada(escritura("d1", {{"nombre", "antes"}}), "permission-denied", "sin permiso");
        bandeja.apartarRechazada(escritura("d2"), "invalid-argument", "valor");
        bandeja.apartarRechazada(escritura("d1", {{"nombre", "después"}}), "permission-denied", "sin permiso");
        bandeja.apartarRechazada(escritura("d3"), "permission-denied", "sin permiso");
        bandeja.apartarRechazada(otra, "permission-denied", "sin permiso");
        bandeja.apartar(escritura("d4"), "ilegible");

        auto rutas = [&] {
            std::vector<std::string> r;
            for (const EscrituraApartada& a : bandeja.apartadas("user/u/")) r.push_back(a.escritura.ruta);
            return r;
        };
        EXPECT_EQ(rutas(), (std::vector{escritura("d2").ruta, escritura("d1").ruta, escritura("d3").ruta}));
        EXPECT_EQ(bandeja.apartadas("user/u/")[1].escritura.datos, (Mapa{{"nombre", "después"}}));
        EXPECT_EQ(bandeja.apartadas("user/u/")[0].codigo, "invalid-argument");

        ASSERT_TRUE(bandeja.devolverApartada(escritura("d1").ruta));
        EXPECT_EQ(bandeja.pendientes(), std::vector{escritura("d1", {{"nombre", "después"}})});
        bandeja.poner(escritura("d2", {{"nombre", "nueva"}}));
        ASSERT_TRUE(bandeja.devolverApartada(escritura("d2").ruta));
        EXPECT_EQ(bandeja.de(escritura("d2").ruta)->datos, (Mapa{{"nombre", "nueva"}})) << "the newer stays";
        EXPECT_TRUE(bandeja.descartarApartada(escritura("d3").ruta));
        EXPECT_FALSE(bandeja.descartarApartada(escritura("d3").ruta));
        EXPECT_FALSE(bandeja.devolverApartada(escritura("d3").ruta));
        EXPECT_TRUE(rutas().empty());
        EXPECT_EQ(bandeja.apartadas("user/v/").size(), 1u) << "another account's stays";
        if (enArchivo) {
            EXPECT_EQ(BandejaSalida(archivo).apartadas("").size(), 1u) << "as on disk";
            EXPECT_EQ(lineas(leerArchivo(bandeja.archivoApartadas())).size(), 2u) << "the unreadable one stays";
        }
        bandeja.descartar("user/");
    }
}

// A deletion's mark names its record, and so does the deletion foreseen before it: the name
// stays with them in the journal, and with the mark when it is set aside.
TEST_F(BandejaSalidaTest, UnaMarcaDeEliminadoConservaElNombreDeSuRegistro) {
    Mapa marca{{"eliminado", true}, {"fechaActualizacion", std::int64_t{1}}};
    {
        BandejaSalida bandeja(archivo);
        EscrituraPendiente e{escritura("d1").ruta, true, false, marca};
        e.nombre = "la dieta «Lactancia»";
        bandeja.poner(e);
        bandeja.prever({escritura("d3").ruta, true, false, std::nullopt, "la dieta «Engorda»"});
    }
    BandejaSalida leida(archivo);
    ASSERT_NE(leida.de(escritura("d1").ruta), nullptr);
    EXPECT_EQ(leida.de(escritura("d1").ruta)->nombre, "la dieta «Lactancia»");
    ASSERT_EQ(leida.previstos().size(), 1u);
    EXPECT_EQ(leida.previstos().front().nombre, "la dieta «Engorda»");
    leida.apartarRechazada(*leida.de(escritura("d1").ruta), "permission-denied", "sin permiso");
    ASSERT_EQ(BandejaSalida(archivo).apartadas("").size(), 1u);
    EXPECT_EQ(BandejaSalida(archivo).apartadas("").front().escritura.nombre, "la dieta «Lactancia»");
}

// "Reintentar" takes a refused write off the set-aside file and puts it back in the journal:
// a program killed between those two steps keeps it in one of them. The child's journal is
// a named pipe that nobody reads, so the child's first write to the journal waits there
// until the kill: whichever step comes first has been done, the other not.
TEST_F(BandejaSalidaTest, ReintentarCortadoEntreSusPasosConservaLaEscritura) {
    const EscrituraPendiente rechazada = escritura("d1", {{"nombre", "rechazada"}});
    BandejaSalida(archivo).apartarRechazada(rechazada, "permission-denied", "sin permiso");
    ASSERT_EQ(::mkfifo(archivo.c_str(), 0600), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        BandejaSalida bandeja(archivo);  // a pipe reads as an empty journal
        bandeja.devolverApartada(rechazada.ruta);
        ::_exit(0);
    }
    // Until the child waits at the journal.
    auto espera = [pid] {
        std::ifstream f("/proc/" + std::to_string(pid) + "/wchan");
        std::string donde;
        std::getline(f, donde);
        return donde;
    };
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (espera().find("partner") == std::string::npos && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string donde = espera();
    ::kill(pid, SIGKILL);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    ASSERT_NE(donde.find("partner"), std::string::npos) << "the child never reached the journal: " << donde;

    // The next start: the journal as the kill left it (the pipe held nothing), and the
    // set-aside file.
    std::filesystem::remove(archivo);
    BandejaSalida despues(archivo);
    const std::vector<EscrituraApartada> apartadas = despues.apartadas("");
    const bool apartada = !apartadas.empty() && apartadas.front().escritura == rechazada;
    EXPECT_TRUE(despues.espera(rechazada.ruta) || apartada) << "the write is in neither";
}

// The child of the kill trials: appends writes to the tray and reports each one on
// `avisos` once the tray has it on disk, until it is killed. Only this thread lives on in
// a forked child: it touches nothing but the tray's files and the pipe.
[[noreturn]] void anadirHastaQueLoMaten(const std::string& archivo, int desde, int avisos) {
    BandejaSalida bandeja(archivo);
    const std::string relleno(64 * 1024, 'x');  // long lines: a kill lands inside one's write
    for (int i = desde; i < desde + 1000; ++i) {
        bandeja.poner(escritura("k" + std::to_string(i), {{"relleno", relleno}, {"n", std::int64_t{i}}}));
        const std::string aviso = std::to_string(i) + "\n";
        if (::write(avisos, aviso.data(), aviso.size()) != static_cast<ssize_t>(aviso.size())) break;
    }
    ::_exit(0);
}

struct Hijo {
    pid_t pid = -1;
    int avisos = -1;  // the read end of its reports
};

Hijo lanzarHijo(const std::string& archivo, int desde) {
    int tubo[2];
    if (::pipe(tubo) != 0) throw std::runtime_error("pipe");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ::close(tubo[0]);
        anadirHastaQueLoMaten(archivo, desde, tubo[1]);
    }
    ::close(tubo[1]);
    return {pid, tubo[0]};
}

// Reads reports up to `hasta` of them (all until the end when 0); the numbers reported.
std::vector<int> leerAvisos(int fd, std::string& resto, std::size_t hasta) {
    std::vector<int> avisos;
    char bufer[256];
    while (hasta == 0 || avisos.size() < hasta) {
        for (auto fin = resto.find('\n'); fin != std::string::npos; fin = resto.find('\n')) {
            avisos.push_back(std::stoi(resto.substr(0, fin)));
            resto.erase(0, fin + 1);
            if (hasta != 0 && avisos.size() == hasta) return avisos;
        }
        const ssize_t n = ::read(fd, bufer, sizeof bufer);
        if (n <= 0) break;
        resto.append(bufer, static_cast<std::size_t>(n));
    }
    return avisos;
}

// kill -9 at random points of a process appending to the tray, then a start and more
// appends, then another start: every write the tray reported kept is still there.
TEST_F(BandejaSalidaTest, MatarAlQueAnadeNoPierdeNingunaEscrituraConfirmada) {
    std::mt19937 azar(61);
    // On a memory file system where there is one: each append then costs what building
    // and writing its line costs, not the disk's sync, and a kill lands inside a write
    // more often.
    std::string enMemoria = "/dev/shm/ralvenix-XXXXXX";
    if (::access("/dev/shm", W_OK) != 0 || !::mkdtemp(enMemoria.data())) enMemoria.clear();
    const std::unique_ptr<const std::string, void (*)(const std::string*)> quitarAlFinal(
        &enMemoria, [](const std::string* c) {
            std::error_code ignorado;
            if (!c->empty()) std::filesystem::remove_all(*c, ignorado);
        });
    const std::string archivo = enMemoria.empty() ? this->archivo : enMemoria + "/espejoPendiente.json";
    constexpr int kEnsayos = 40;
    for (int ensayo = 0; ensayo < kEnsayos; ++ensayo) {
        SCOPED_TRACE("ensayo " + std::to_string(ensayo));
        QFile::remove(QString::fromStdString(archivo));
        QFile::remove(QString::fromStdString(archivo + ".apartadas"));
        std::set<std::string> confirmadas;
        // Two killed runs in a row: the second starts on what the first left.
        for (int corrida = 0; corrida < 2; ++corrida) {
            Hijo hijo = lanzarHijo(archivo, corrida * 1000);
            std::string resto;
            std::vector<int> avisos = leerAvisos(hijo.avisos, resto, 1);
            const auto inicio = std::chrono::steady_clock::now();
            const std::size_t mas = std::uniform_int_distribution<std::size_t>(1, 3)(azar);
            for (int i : leerAvisos(hijo.avisos, resto, mas)) avisos.push_back(i);
            // The kill lands somewhere inside the next append: up to the length of one.
            const auto porEscritura = std::chrono::duration_cast<std::chrono::microseconds>(
                (std::chrono::steady_clock::now() - inicio) / static_cast<int>(mas));
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<std::int64_t>(0, std::max<std::int64_t>(porEscritura.count(), 1))(azar)));
            ::kill(hijo.pid, SIGKILL);
            int estado = 0;
            ::waitpid(hijo.pid, &estado, 0);
            for (int i : leerAvisos(hijo.avisos, resto, 0)) avisos.push_back(i);
            ::close(hijo.avisos);
            ASSERT_FALSE(avisos.empty());
            for (int i : avisos) confirmadas.insert(escritura("k" + std::to_string(i)).ruta);
        }
        {
            BandejaSalida bandeja(archivo);
            for (int j = 0; j < 3; ++j) {
                bandeja.poner(escritura("r" + std::to_string(j)));
                confirmadas.insert(escritura("r" + std::to_string(j)).ruta);
            }
        }
        BandejaSalida leida(archivo);
        for (const std::string& ruta : confirmadas) EXPECT_TRUE(leida.espera(ruta)) << ruta;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(leida.archivoApartadas()))) << "nothing set aside";
    }
}

}  // namespace
}  // namespace ralvenix
