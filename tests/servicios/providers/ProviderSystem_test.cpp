// The session state: set_User picks the theme and starts the mirror for the record's user,
// the theme switch notifies before its store, rotation stores before it notifies, and the
// profile listener follows the account's profile document on an embedded backend.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "apoyo/EsperarTarea.h"
#include "servicios/NubeEmbebida.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/PerfilEnSesion.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using pruebas::esperarTarea;

namespace {

struct Registro {
    std::vector<std::string> espejo;      // ids the mirror was started for
    std::vector<UserConfig> guardados;    // records stored
    std::vector<std::string> sucesos;     // order of stores and notifications
    bool fallarGuardado = false;
    int aperturasRetenidas = 0;           // store openings that wait until released
    bool soltar = false;
};

PuertosSesion puertosDePrueba(std::shared_ptr<Registro> r) {
    PuertosSesion p;
    p.baseDatos = [r]() -> QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> {
        if (r->aperturasRetenidas > 0) {
            --r->aperturasRetenidas;
            while (!r->soltar) co_await esperarDurante(std::chrono::milliseconds(1));
        }
        co_return std::shared_ptr<plugins::IBaseDatos>();
    };
    p.iniciarEspejo = [r](std::shared_ptr<plugins::IBaseDatos>, std::string id) -> QCoro::Task<> {
        r->espejo.push_back(id);
        co_return;
    };
    p.guardarSesion = [r](UserConfig& s) -> QCoro::Task<> {
        if (r->fallarGuardado) throw std::runtime_error("disco lleno");
        r->guardados.push_back(s);
        r->sucesos.push_back("guardado");
        co_return;
    };
    p.aplicarOrientacion = [r](bool todas) -> QCoro::Task<> {
        r->sucesos.push_back(todas ? "todas" : "vertical");
        co_return;
    };
    p.nube = baseDatosNube;
    return p;
}

void procesarEventos() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

class ProviderSystemTest : public ::testing::Test {
protected:
    std::shared_ptr<Registro> registro = std::make_shared<Registro>();
    ProviderSystem estado{puertosDePrueba(registro)};
    int avisos = 0;

    void SetUp() override {
        estado.agregarOyente([this] {
            ++avisos;
            registro->sucesos.push_back("aviso");
        });
    }

    UserConfig sesionDe(const std::string& uid, bool oscuro = false) {
        UserConfig s;
        s.id = 1;
        s.idFirebase = uid;
        s.themeSelect = oscuro;
        return s;
    }
};

TEST_F(ProviderSystemTest, EmpiezaSinTemaNiProductorYConListasVacias) {
    EXPECT_THROW(estado.currentTheme(), std::logic_error);
    EXPECT_THROW(estado.productorEdited(), std::logic_error);
    EXPECT_TRUE(estado.alimentosPendientes.empty());
    EXPECT_EQ(estado.userConfig, UserConfig{});
}

TEST_F(ProviderSystemTest, SetUserEligeElTemaArrancaElEspejoYAvisa) {
    estado.set_User(sesionDe("u1", true));
    EXPECT_TRUE(estado.currentTheme().oscuro);
    EXPECT_EQ(estado.currentTheme().fondoPagina, 0xFF131313u);
    EXPECT_EQ(avisos, 1);
    procesarEventos();
    estado.set_User(sesionDe(""));  // logout: the mirror only stops
    procesarEventos();
    EXPECT_FALSE(estado.currentTheme().oscuro);
    EXPECT_EQ(registro->espejo, (std::vector<std::string>{"u1", ""}));
}

// A logout whose store opening is slow, then a sign-in at once: the sign-in's switch must
// not overtake it, or the store would end up working for nobody under a running mirror.
// Switches asked while one runs collapse into the latest.
TEST_F(ProviderSystemTest, LosCambiosDeCuentaTerminanEnElOrdenPedido) {
    registro->aperturasRetenidas = 1;
    estado.set_User(sesionDe(""));
    procesarEventos();
    estado.set_User(sesionDe("ana"));
    estado.set_User(sesionDe("beto"));
    procesarEventos();
    EXPECT_TRUE(registro->espejo.empty());
    registro->soltar = true;
    for (int i = 0; i < 500 && registro->espejo.size() < 2; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    procesarEventos();
    EXPECT_EQ(registro->espejo, (std::vector<std::string>{"", "beto"}));
}

// The switch under way ends; the one still waiting goes with the session state, so
// nothing it would open outlives the program's (or a test's) store.
TEST_F(ProviderSystemTest, UnCambioQueEsperaSeVaConElEstadoDeSesion) {
    registro->aperturasRetenidas = 1;
    {
        ProviderSystem otro{puertosDePrueba(registro)};
        otro.set_User(sesionDe("ana"));
        procesarEventos();
        otro.set_User(sesionDe("beto"));
    }
    registro->soltar = true;
    for (int i = 0; i < 100; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    EXPECT_EQ(registro->espejo, (std::vector<std::string>{"ana"}));
}

TEST_F(ProviderSystemTest, ElCambioDeTemaAvisaAntesDeGuardar) {
    estado.set_User(sesionDe("u1"));
    registro->sucesos.clear();
    estado.set_theme_bool(true);
    procesarEventos();
    EXPECT_TRUE(estado.get_theme());
    EXPECT_EQ(registro->sucesos, (std::vector<std::string>{"aviso", "guardado"}));
    EXPECT_TRUE(registro->guardados.back().themeSelect);
}

TEST_F(ProviderSystemTest, LaRotacionGuardaYLuegoAvisaYUnFalloNoAvisa) {
    esperarTarea(estado.setRotacionAutomatica(false));
    EXPECT_EQ(registro->sucesos, (std::vector<std::string>{"vertical", "guardado", "aviso"}));
    EXPECT_EQ(registro->guardados.back().rotacionAutomatica, false);

    registro->fallarGuardado = true;
    avisos = 0;
    EXPECT_THROW(esperarTarea(estado.setRotacionAutomatica(true)), std::runtime_error);
    EXPECT_EQ(avisos, 0);
}

TEST(PerfilEnSesion, UnCampoDeTipoEquivocadoSeOmiteYLosDemasSeCopian) {
    struct Caso {
        const char* nombre;
        Mapa perfil;
        std::vector<std::string> omitidas;
        std::optional<std::string> nombreEsperado;
        std::string tipoEsperado;
        std::int64_t dietasEsperadas;
    };
    const std::vector<Caso> casos = {
        {"completo", Mapa{{"nombre", "Ana"}, {"especie", "Ovino"}, {"dietasRecibidas", 3}, {"tipoUsuario", "admin"}},
         {}, "Ana", "admin", 3},
        {"sin tipoUsuario ni dietas ni nombre", Mapa{{"especie", "Bovino"}}, {}, std::nullopt, "free", 0},
        {"especie numérica al principio", Mapa{{"especie", 5}, {"nombre", "Beto"}, {"tipoUsuario", "superAdmin"}},
         {"especie"}, "Beto", "superAdmin", 0},
        {"dietas decimales y tipo numérico", Mapa{{"nombre", 7}, {"dietasRecibidas", 2.5}, {"tipoUsuario", 1}},
         {"nombre", "dietasRecibidas", "tipoUsuario"}, "previo", "free", 9},
    };
    for (const Caso& c : casos) {
        UserConfig s;
        s.name = "previo";
        s.dietasRecibidas = 9;
        EXPECT_EQ(copiarPerfilEnSesion(c.perfil, s), c.omitidas) << c.nombre;
        EXPECT_EQ(s.name, c.nombreEsperado) << c.nombre;
        EXPECT_EQ(s.tipoUsuario, c.tipoEsperado) << c.nombre;
        EXPECT_EQ(s.dietasRecibidas, c.dietasEsperadas) << c.nombre;
    }
}

TEST(ProviderSystemPerfil, ElOyenteDelPerfilSigueAlDocumentoYSoloHayUno) {
    pruebas::NubeEmbebida nube;
    nube.usarComoPredeterminada();
    auto registro = std::make_shared<Registro>();
    ProviderSystem estado(puertosDePrueba(registro));
    UserConfig s;
    s.id = 1;
    s.idFirebase = nube.uidUsuario();
    estado.set_User(s);
    estado.escucharCambiosEnDocumento();
    estado.escucharCambiosEnDocumento();  // replaces the first
    EXPECT_TRUE(estado.escuchandoPerfil());

    nube.cambiarNombreUsuario("Ana María");
    for (int i = 0; i < 200 && estado.userConfig.name != std::optional<std::string>("Ana María"); ++i)
        esperarTarea(esperarDurante(std::chrono::milliseconds(5)));
    EXPECT_EQ(estado.userConfig.name, std::optional<std::string>("Ana María"));
    EXPECT_EQ(estado.userConfig.espInteres, "Bovino");
    procesarEventos();
    ASSERT_FALSE(registro->guardados.empty());
    EXPECT_EQ(registro->guardados.back().name, std::optional<std::string>("Ana María"));

    // Logout: the listener goes with the signed-in record.
    estado.set_User(UserConfig{});
    EXPECT_FALSE(estado.escuchandoPerfil());
}

}  // namespace
