#pragma once
// Start-up on the plug-ins the host registers: the cloud core (the embedded backend in a
// temporary file unless a test names a hosted project in `ajustes`), a scripted account
// service on loopback answering getVersion, and the local database in a temporary
// documents folder. Each start is a new process's: a new plug-in table and a new local
// database opening over the same files, and the cloud session kept in the machine's
// secure storage.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/PeerHttp.h"
#include "base/AjustesDespliegue.h"
#include "base/Consola.h"
#include "main/arranque/SecuenciaArranque.h"
#include "nucleoNube/ClienteNube.h"
#include "registro/TablaPlugins.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix::pruebas {

class ArranqueConPlugins : public ::testing::Test {
protected:
    ArranqueConPlugins();
    ~ArranqueConPlugins() override;

    // The plug-ins start-up reaches, as the host registers them; the cloud core keeps its
    // session in `almacen` instead of the user's secure storage.
    static plugins::TablaPlugins tablaPlugins(std::shared_ptr<plugins::IAlmacenSeguro> almacen);
    // A stored session record, signed in or not, with the version check's counter.
    static UserConfig sesionGuardada(bool iniciada, std::int64_t contador);
    // getVersion's answer with this minimum version.
    static std::string respuestaVersion(const std::string& minima);
    // Runs events until `listo` holds; the guard only keeps a broken run from hanging.
    static bool esperarHasta(const std::function<bool()>& listo);
    // Whether the process's mirror runs without reaching the cloud (it keeps trying).
    static bool espejoSinConexion();

    PuertosArranque puertos();
    // One start of the program, up to the session state placed at the root.
    void arrancarProceso();
    // The process ends: its session state, its mirror and the work they left.
    void cerrarProceso();

    std::optional<UserConfig> guardada();
    void guardar(UserConfig c);

    // ana's account (kCorreoAna, kClaveAna) on the backend file, signed in on this machine
    // (its session kept in `almacenDeEsteEquipo`) or, without one, on another.
    std::string crearAnaEnLaNube(std::shared_ptr<plugins::IAlmacenSeguro> almacenDeEsteEquipo);
    // ana signed in on another machine, on the same backend file.
    plugins::ClienteNube anaEnOtroEquipo();
    // The session record signed in as `uid`, and a producer of that account in the store.
    void sesionConUnProductor(const std::string& uid);
    // The local store's file.
    std::string archivoLocal();
    static constexpr const char* kCorreoAna = "ana@ejemplo.com";
    static constexpr const char* kClaveAna = "Clave123";

    std::size_t pedidosVersion() const { return servicioCuenta.peticiones().size(); }
    void responderVersion(const std::string& minima);

    CarpetaTemporal carpeta;
    std::string carpetaDocumentos = carpeta.archivo("Documentos");  // the user's documents folder
    PeerHttp servicioCuenta;
    // The machine's secure storage: the cloud session outlives a start in it.
    std::shared_ptr<plugins::AlmacenSeguroMemoria> almacen = std::make_shared<plugins::AlmacenSeguroMemoria>();
    AjustesDespliegue ajustes;
    std::string versionInstalada = "2.9.0";
    // The program's cloud mirror runs on each start's local store and cloud, as in the
    // program; otherwise the starts are only noted in `espejos`.
    bool conEspejo = false;

    // What the last start left.
    std::unique_ptr<AperturaCompartida> apertura = std::make_unique<AperturaCompartida>();
    std::unique_ptr<ProviderSystem> sesion;
    PantallaInicial primeraPantalla = PantallaInicial::pantalla_inicarSesion;
    std::optional<std::string> avisoSinNube;
    std::vector<std::string> espejos;  // the user ids the cloud mirror was started for
    CapturaConsola consola;
};

}  // namespace ralvenix::pruebas
