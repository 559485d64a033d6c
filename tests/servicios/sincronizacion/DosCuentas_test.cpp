// Two accounts taking turns on one machine (one local store file, one cloud): neither
// sees, uses nor uploads the other's records, each finds its own again when it signs in,
// and a write one account could not send waits for it through the other's whole session
// and a restart; a push that reaches the mirror in the other's session goes to its own
// account's area only.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "apoyo/TerminarPendientes.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/EspejoDelProceso.h"
#include "servicios/sincronizacion/NubeIntermitente.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix {
namespace {

using pruebas::esperarQue;
using pruebas::esperarTarea;
using std::chrono::milliseconds;

struct Acceso {
    std::string correo, clave, uid;
};

// The store's saves and deletes held on their way to the mirror until soltar(), as a busy
// UI thread may hold them past an account switch; the session's end goes through at once.
class AvisosRetenidos : public AvisosDeEscritura {
public:
    explicit AvisosRetenidos(std::shared_ptr<AvisosDeEscritura> destino) : destino_(std::move(destino)) {}

    QCoro::Task<> guardado(std::string cuenta, RegistroEspejado registro, OrigenSubida origen,
                           std::optional<FechaHora> versionInicial) override {
        retenidos_.push_back([d = destino_, cuenta, registro, origen, versionInicial] {
            return d->guardado(cuenta, registro, origen, versionInicial);
        });
        return nada();
    }
    QCoro::Task<> eliminado(std::string cuenta, std::string tipo, std::string uid) override {
        retenidos_.push_back([d = destino_, cuenta, tipo, uid] { return d->eliminado(cuenta, tipo, uid); });
        return nada();
    }
    void sesionCerrada() override { destino_->sesionCerrada(); }

    std::size_t cuantos() const { return retenidos_.size(); }
    void soltar() {
        for (auto& enviar : std::exchange(retenidos_, {})) esperarTarea(enviar());
    }

private:
    static QCoro::Task<> nada() { co_return; }

    std::shared_ptr<AvisosDeEscritura> destino_;
    std::vector<std::function<QCoro::Task<>()>> retenidos_;
};

class DosCuentasTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto anonimo = esperarTarea(
            plugins::crearClienteEmbebido(nube.backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
        esperarTarea(anonimo.funcionesCuenta().createUser(beto.correo, beto.clave, "Beto", "555-0101", "Bovino"));
        beto.uid = esperarTarea(anonimo.autenticacion->iniciarSesion(beto.correo, beto.clave)).uid;
        lectorBeto = esperarTarea(
            plugins::crearClienteEmbebido(nube.backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
        esperarTarea(lectorBeto.autenticacion->iniciarSesion(beto.correo, beto.clave));
        arrancar();
    }
    void TearDown() override {
        red->caida = false;
        apagar();
    }

    // The program starts: the process's store on the machine's one file, its mirror with
    // its journal of unsent writes beside it.
    void arrancar() {
        AperturaCompartida::delProceso() = AperturaCompartida();
        AperturaCompartida::delProceso().configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(),
                                                     coleccionesLocales(),
                                                     [ruta = documentos.ruta().string()] { return ruta; }});
        esperarTarea(IsarService().openDB());
        EspejoNube::Opciones opciones{documentos.archivo("espejoPendiente.json"), milliseconds(5), milliseconds(20)};
        instalarEspejoDelProceso(plugins::BaseDatosNube(red), opciones);
        sistema = std::make_unique<ProviderSystem>();
    }
    // The program ends; nothing of it stays in memory.
    void apagar() {
        std::weak_ptr<EspejoNube> espejo = SincronizadorDatosUsuario::espejo();
        SincronizadorDatosUsuario::instalar(nullptr);
        esperarQue([&] { return espejo.expired(); });
        sistema.reset();
        pruebas::terminarPendientes();
        AperturaCompartida::delProceso() = AperturaCompartida();
    }

    // As the sign-in screen does once the account is known.
    void entrar(const Acceso& cuenta) {
        esperarTarea(cliente.autenticacion->iniciarSesion(cuenta.correo, cuenta.clave));
        UserConfig registro = esperarTarea(IsarService().getUserConfig()).value_or(UserConfig{});
        registro.id = UserConfig::kIdSesion;
        registro.idFirebase = cuenta.uid;
        registro.isLogin = true;
        sistema->set_User(registro);
        esperarTarea(sistema->saveUserConfig());
        ASSERT_TRUE(esperarQue([&] { return red->escuchasVivas() == 9; }));
    }
    // As the menu's logout does.
    void salir() {
        esperarTarea(IsarService().cerrarSesion());
        sistema->set_User(*esperarTarea(IsarService().getUserConfig()));
        ASSERT_TRUE(esperarQue([&] { return red->escuchasVivas() == 0; }));
    }

    std::set<std::string> enNube(const plugins::ClienteNube& lector, const std::string& uid, std::string_view tipo) {
        std::set<std::string> ids;
        const auto leido = esperarTarea(
            plugins::BaseDatosNube(lector.documentos).coleccion(EspejoNube::coleccion(uid, tipo)).obtener());
        for (const auto& d : leido.documentos) ids.insert(d.id);
        return ids;
    }
    bool borradoEnNube(const plugins::ClienteNube& lector, const std::string& uid, std::string_view tipo,
                       const std::string& id) {
        const auto d = esperarTarea(
            plugins::BaseDatosNube(lector.documentos).documento(EspejoNube::coleccion(uid, tipo) + "/" + id).obtener());
        const Valor* eliminado = d.existe ? d.datos.buscar("eliminado") : nullptr;
        return eliminado && eliminado->comoBooleano();
    }
    std::optional<std::string> nombreEnNube(const plugins::ClienteNube& lector, const std::string& uid,
                                            std::string_view tipo, const std::string& id) {
        const auto d = esperarTarea(
            plugins::BaseDatosNube(lector.documentos).documento(EspejoNube::coleccion(uid, tipo) + "/" + id).obtener());
        const Valor* nombre = d.existe ? d.datos.buscar("nombre") : nullptr;
        if (!nombre || !nombre->esTexto()) return std::nullopt;
        return nombre->comoTexto();
    }

    // What one account's screens list.
    struct Listas {
        std::set<std::string> alimentosPropios, productores, dietasClasicas;
        std::size_t rumias = 0;
        std::size_t alimentosClasicosDeCopia = 0;  // what a backup takes
    };
    Listas listas() {
        IsarService s;
        Listas l;
        for (const auto& a : esperarTarea(s.cargarAlimentosBase()))
            if (a.creacionUsuario) l.alimentosPropios.insert(a.uid);
        for (const auto& p : esperarTarea(s.getAllProductores())) {
            l.productores.insert(p.nombre.value_or(""));
            l.rumias += esperarTarea(s.getAllRumiasProductor(p.id)).size();
        }
        for (const auto& d : esperarTarea(s.getAllDietas())) l.dietasClasicas.insert(d.nombre.value_or(""));
        l.alimentosClasicosDeCopia = esperarTarea(s.getAllAlimentosUserCreate()).size();
        return l;
    }

    pruebas::CuentaNubeDePrueba nube;  // Ana's account
    Acceso ana{nube.correo, nube.clave, nube.uid};
    Acceso beto{"beto@ejemplo.com", "clave-beto", ""};
    plugins::ClienteNube cliente = esperarTarea(
        plugins::crearClienteEmbebido(nube.backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
    std::shared_ptr<pruebas::NubeIntermitente> red = std::make_shared<pruebas::NubeIntermitente>(cliente.documentos);
    plugins::ClienteNube lectorAna = nube.cliente(), lectorBeto;
    CarpetaTemporal documentos;
    std::unique_ptr<ProviderSystem> sistema;
};

TEST_F(DosCuentasTest, NingunaVeNiSubeLoDeLaOtraYCadaUnaRecuperaLoSuyoConSusEnviosPendientes) {
    // A producer stored before anyone signed in becomes the first account's, and only hers.
    {
        Productor previo;
        previo.nombre = "Previo";
        esperarTarea(IsarService().createProductor(previo));
    }
    // Ana keeps an own feed, a producer with a rumination record and a classic diet.
    entrar(ana);
    {
        IsarService s;
        ModeloAlimentoBase alimento;
        alimento.uid = "alim-ana";
        alimento.nombre = "Mezcla de Ana";
        alimento.creacionUsuario = true;
        ASSERT_TRUE(esperarTarea(s.guardarAlimentoBase(alimento)));
        Productor p;
        p.uid = "prod-ana";
        p.nombre = "La Loma";
        p = esperarTarea(s.createProductor(p));
        Rumia r;
        r.uid = "rumia-ana";
        r.uidProductor = "prod-ana";
        r.idProductor = p.id;
        r.fecha = FechaHora::utc(2024, 3, 1);
        esperarTarea(s.createRumia(r));
        UserDieta clasica;
        clasica.nombre = "Clásica de Ana";
        clasica.fechaMod = FechaHora::ahoraUtc();
        esperarTarea(s.createUserDieta(clasica));
        Alimentos clasico;
        clasico.nombre = "Ensilado de Ana";
        clasico.creadaUsuario = true;
        esperarTarea(s.createAlimento(clasico));
    }
    ASSERT_TRUE(esperarQue([&] {
        return enNube(lectorAna, ana.uid, "alimentos").contains("alim-ana") &&
               enNube(lectorAna, ana.uid, "productores").size() == 2 &&
               enNube(lectorAna, ana.uid, "mediciones_rumia").contains("rumia-ana");
    }));
    const Listas deAna = listas();
    ASSERT_EQ(deAna.alimentosPropios, std::set<std::string>{"alim-ana"});
    ASSERT_EQ(deAna.productores, (std::set<std::string>{"La Loma", "Previo"}));
    ASSERT_EQ(deAna.rumias, 1u);
    ASSERT_EQ(deAna.dietasClasicas.size(), 1u);
    ASSERT_EQ(deAna.alimentosClasicosDeCopia, 1u);

    // An edit Ana makes without the cloud waits; she logs out before it could go.
    red->caida = true;
    {
        IsarService s;
        const std::vector<Productor> todos = esperarTarea(s.getAllProductores());
        Productor p = *std::find_if(todos.begin(), todos.end(), [](const Productor& x) { return x.uid == "prod-ana"; });
        p.nombre = "La Loma Alta";
        esperarTarea(s.editProductor(p));
    }
    ASSERT_TRUE(esperarQue([&] { return SincronizadorDatosUsuario::espejo()->bandeja().cuantas() == 1; }));
    salir();
    red->caida = false;

    // Beto's session: none of Ana's records in his lists or his cloud area; his own work
    // goes to his area only; Ana's waiting edit neither goes out nor is dropped.
    entrar(beto);
    EXPECT_TRUE(listas().alimentosPropios.empty());
    EXPECT_TRUE(listas().productores.empty());
    EXPECT_EQ(listas().rumias, 0u);
    EXPECT_TRUE(listas().dietasClasicas.empty());
    EXPECT_EQ(listas().alimentosClasicosDeCopia, 0u);
    EXPECT_FALSE(esperarTarea(IsarService().obtenerAlimentoPorUid("alim-ana")));  // nor usable in a diet
    {
        Productor p;
        p.uid = "prod-beto";
        p.nombre = "El Bajío";
        esperarTarea(IsarService().createProductor(p));
    }
    ASSERT_TRUE(esperarQue([&] { return enNube(lectorBeto, beto.uid, "productores").contains("prod-beto"); }));
    EXPECT_EQ(enNube(lectorBeto, beto.uid, "productores"), std::set<std::string>{"prod-beto"});
    for (const char* tipo : {"alimentos", "mediciones_rumia", "dietas"})
        EXPECT_TRUE(enNube(lectorBeto, beto.uid, tipo).empty()) << tipo;
    EXPECT_EQ(SincronizadorDatosUsuario::espejo()->bandeja().cuantas(), 1u);
    EXPECT_EQ(nombreEnNube(lectorAna, ana.uid, "productores", "prod-ana"), "La Loma");
    salir();

    // A restart, and Ana is back: everything of hers, untouched, and her edit reaches her area.
    apagar();
    arrancar();
    entrar(ana);
    EXPECT_TRUE(esperarQue([&] { return nombreEnNube(lectorAna, ana.uid, "productores", "prod-ana") == "La Loma Alta"; }));
    EXPECT_TRUE(SincronizadorDatosUsuario::espejo()->bandeja().vacia());
    const Listas vuelta = listas();
    EXPECT_EQ(vuelta.alimentosPropios, deAna.alimentosPropios);
    EXPECT_EQ(vuelta.productores, (std::set<std::string>{"La Loma Alta", "Previo"}));
    EXPECT_EQ(vuelta.rumias, deAna.rumias);
    EXPECT_EQ(vuelta.dietasClasicas, deAna.dietasClasicas);
    EXPECT_EQ(vuelta.alimentosClasicosDeCopia, 1u);
    EXPECT_EQ(enNube(lectorAna, ana.uid, "productores").size(), 2u);
    EXPECT_FALSE(enNube(lectorAna, ana.uid, "productores").contains("prod-beto"));
}

// A save and a delete of Ana's whose pushes reach the mirror only once she has logged out
// and Beto signed in: nothing of hers lands in his area, and at her next sign-in the record
// reaches her area (the reconciliation) and so does the delete mark (it waited in the tray).
TEST_F(DosCuentasTest, UnEnvioQueLlegaEnLaSesionDeOtraCuentaSoloAlcanzaElAreaDeLaSuya) {
    entrar(ana);
    Productor seVa;
    seVa.uid = "prod-se-va";
    seVa.nombre = "Se va";
    seVa = esperarTarea(IsarService().createProductor(seVa));
    ASSERT_TRUE(esperarQue([&] { return enNube(lectorAna, ana.uid, "productores").contains("prod-se-va"); }));

    auto retenidos = std::make_shared<AvisosRetenidos>(AvisosDeEscritura::delProceso());
    AvisosDeEscritura::registrar(retenidos);
    {
        Productor nuevo;
        nuevo.uid = "prod-nuevo";
        nuevo.nombre = "Recién llegado";
        esperarTarea(IsarService().createProductor(nuevo));
        esperarTarea(IsarService().deleteProductor(seVa.id));
    }
    ASSERT_EQ(retenidos->cuantos(), 2u);
    salir();
    entrar(beto);
    retenidos->soltar();
    SincronizadorDatosUsuario::atenderAlAlmacen();

    EXPECT_TRUE(enNube(lectorBeto, beto.uid, "productores").empty());
    EXPECT_FALSE(enNube(lectorAna, ana.uid, "productores").contains("prod-nuevo"));
    EXPECT_FALSE(borradoEnNube(lectorAna, ana.uid, "productores", "prod-se-va"));
    EXPECT_EQ(SincronizadorDatosUsuario::espejo()->bandeja().cuantas(), 1u) << "the delete mark waits for Ana";
    salir();

    entrar(ana);
    EXPECT_TRUE(esperarQue([&] { return enNube(lectorAna, ana.uid, "productores").contains("prod-nuevo"); }));
    EXPECT_TRUE(borradoEnNube(lectorAna, ana.uid, "productores", "prod-se-va"));
    EXPECT_TRUE(SincronizadorDatosUsuario::espejo()->bandeja().vacia());
    EXPECT_TRUE(enNube(lectorBeto, beto.uid, "productores").empty());
}

}  // namespace
}  // namespace ralvenix
