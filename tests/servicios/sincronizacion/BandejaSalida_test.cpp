#include "servicios/sincronizacion/BandejaSalida.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fstream>
#include <sstream>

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
        {"ruta":"user/u/a/b/d1","fusionar":true,"datos":{"eliminado":true,"f":{"$marcaTiempo":1741356309123456}}},
        {"ruta":"user/u/a/b/d2","datos":{}},
        {"ruta":"user/u/a/b/d3","fusionar":false},
        {"ruta":"user/u/a/b/d4","fusionar":"no","datos":{}},
        {"ruta":"user/u/a/b/d5","fusionar":false,"datos":{"f":{"$marcaTiempo":"ayer"}}},
        {"ruta":"","fusionar":false,"datos":{}},
        7,
        {"ruta":"user/u/a/b/d6","fusionar":false,"revivir":true,"datos":{"n":1}}
    ])");
    BandejaSalida bandeja(archivo);
    const auto p = bandeja.pendientes();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].ruta, "user/u/a/b/d1");
    EXPECT_TRUE(p[0].fusionar);
    EXPECT_EQ(p[0].datos.buscar("f")->comoMarcaTiempo(), MarcaTiempo::desdeMicrosegundos(1741356309123456));
    EXPECT_EQ(p[1].ruta, "user/u/a/b/d6");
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
