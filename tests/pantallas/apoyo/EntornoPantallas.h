#pragma once
// The screens on one machine for tests: an embedded cloud backend (minimum hash cost), or
// one of the cloud contract's backends, with a client as the app's sign-in service, account
// functions and default cloud database, a
// temporary local store with the session record stored, a session state that records the
// mirror's starts, a launcher that records addresses, and a window with the frame.

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/CarpetaTemporal.h"
#include "lanzadorUrl/ILanzadorUrl.h"
#include "nucleoNube/ClienteNube.h"
#include "nucleoNube/embebido/BackendEmbebido.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/sincronizacion/EspejoNube.h"

namespace ralvenix::plugins::pruebas {
class FabricaNube;
}

namespace ralvenix::pruebas {

class LanzadorDePrueba : public plugins::ILanzadorUrl {
public:
    bool abrir(const QString& direccion) override {
        abiertas.push_back(direccion.toStdString());
        return aceptar;
    }
    std::vector<std::string> abiertas;
    bool aceptar = true;
};

class EntornoPantallas {
public:
    // What the mirror reaches the backend through, given the backend's own port.
    using NubeDelEspejo =
        std::function<std::shared_ptr<plugins::IDocumentosNube>(std::shared_ptr<plugins::IDocumentosNube> real)>;

    // `espejoReal`: the session starts a real cloud mirror on the temporary store and the
    // backend (espejo), through `nubeDelEspejo` when given; otherwise it only notes the ids
    // it was started for.
    // `iniciales`: what the new backend file starts with (the program gives it the starter
    // catalogue).
    // `fabrica`: the backend is the one that factory makes (it must outlive this), instead
    // of an embedded backend of its own (then `backend` stays null and `iniciales` is unused).
    explicit EntornoPantallas(QSize tamano = {1280, 720}, bool oscuro = false, bool espejoReal = false,
                              NubeDelEspejo nubeDelEspejo = nullptr,
                              std::vector<plugins::DocumentoInicialNube> iniciales = {},
                              plugins::pruebas::FabricaNube* fabrica = nullptr);
    ~EntornoPantallas();

    // Creates an account through the account service (with its profile document).
    void crearCuenta(const std::string& correo, const std::string& contrasena, const std::string& nombre);
    // Signs the account in as the sign-in screen leaves it: the sign-in service's user, the
    // session record (stored) with its id and the profile listener running. Returns the uid.
    std::string entrarComo(const std::string& correo, const std::string& contrasena);
    // Gives the account that user type on the backend (an operator's action).
    void asignarTipoUsuario(const std::string& uid, const std::string& tipo);
    // A client of another machine on the same backend, nobody signed in.
    plugins::ClienteNube clienteDeOtroEquipo();
    // The newest reset code in the backend's outbox ("" when none).
    std::string ultimoCodigoRestablecimiento() const;
    std::vector<std::string> espejosIniciados() const { return *espejo_; }
    // The screen orientations asked for (true: every orientation).
    std::vector<bool> orientacionesPedidas() const { return *orientaciones_; }

    QTemporaryDir carpeta;
    std::shared_ptr<plugins::embebido::BackendEmbebido> backend;
    plugins::ClienteNube cliente;
    std::unique_ptr<AperturaCompartida> apertura;
    std::shared_ptr<LanzadorDePrueba> lanzador = std::make_shared<LanzadorDePrueba>();
    std::shared_ptr<EspejoNube> espejo;
    std::unique_ptr<VentanaPrueba> ventana;
    Marco* marco() const { return ventana->marco; }
    ProviderSystem& sistema() const { return *ventana->sistema; }
    // Lets the message bars shown so far go at once and waits until none shows, so that
    // the next one read is the next one shown; later bars last their usual 3 s.
    void despejarAlertas() const;

private:
    plugins::pruebas::FabricaNube* fabrica_ = nullptr;
    std::shared_ptr<std::vector<std::string>> espejo_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<bool>> orientaciones_ = std::make_shared<std::vector<bool>>();
};

}  // namespace ralvenix::pruebas
