/*
 * Runs the contract cases' backend inside the test process and creates the accounts they start
 * from. The factory keeps one backend over an SQLite file in a temporary directory and gives every
 * client it makes a session store, its own or the caller's. A second backend, opened on the same
 * file, stands in for another process; both read one shared clock offset, so moving the clock
 * moves it for both. A real child process gets the file's path through an environment variable and
 * opens the file itself, without that offset.
 */
#include "plugins/nube/ContratoNube_apoyo.h"

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "nucleoNube/ClienteEmbebido.h"

namespace ralvenix::plugins::pruebas {

std::optional<ClienteNube> clienteAlojadoDelProcesoPadre();

namespace {

constexpr const char* kVariableArchivoNube = "RALVENIX_PRUEBA_ARCHIVO_NUBE_PADRE";

class FabricaEmbebida : public FabricaNube {
public:
    // The offset must exist before abrir(): opciones() copies the pointer into the clock, which
    // dereferences it at each reading.
    FabricaEmbebida() {
        desfase_ = std::make_shared<std::atomic<std::int64_t>>(0);
        abrir();
    }

    ClienteNube cliente() override { return clienteCon(std::make_shared<AlmacenSeguroMemoria>()); }
    ClienteNube clienteCon(std::shared_ptr<IAlmacenSeguro> almacen) override {
        return esperar(crearClienteEmbebido(backend_, std::move(almacen)));
    }
    ClienteNube clienteRemoto() override {
        // Opened on first use and then kept, so later remote clients share this backend until
        // reiniciar() drops it.
        if (!otroProceso_) otroProceso_ = embebido::BackendEmbebido::abrir(opciones());
        return esperar(crearClienteEmbebido(otroProceso_, std::make_shared<AlmacenSeguroMemoria>()));
    }
    // Lets go of both backends before opening the file again. The directory and the clock offset
    // stay, so stored data and a moved clock carry over.
    void reiniciar() override {
        backend_.reset();
        otroProceso_.reset();
        abrir();
    }
    void asignarTipoUsuario(const std::string& uid, const std::string& tipo) override {
        esperar(backend_->asignarTipoUsuario(uid, tipo));
    }
    void marcarCuentaEliminada(const std::string&) override {}
    void adelantarReloj(std::int64_t microsegundos) override { *desfase_ += microsegundos; }
    void adelantarRelojDeFunciones(std::int64_t microsegundos) override { adelantarReloj(microsegundos); }
    std::vector<std::string> correosEnviados() override {
        std::vector<std::string> textos;
        const auto carpeta = std::filesystem::path(carpeta_.path().toStdString()) / "correos";
        if (!std::filesystem::exists(carpeta)) return textos;
        // The iteration order is unspecified, so callers cannot take the last text for the latest
        // e-mail.
        for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
            std::ifstream f(e.path());
            std::stringstream s;
            s << f.rdbuf();
            textos.push_back(s.str());
        }
        return textos;
    }

private:
    embebido::OpcionesBackend opciones() const {
        embebido::OpcionesBackend o;
        o.archivo = carpeta_.filePath("nube.sqlite").toStdString();
        o.costeHash = embebido::CosteHash::minimo();
        // Captures the shared offset and not `this`, so the clock stays valid in a backend that
        // outlives the factory.
        o.reloj = [d = desfase_] {
            using namespace std::chrono;
            return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() + d->load();
        };
        return o;
    }
    void abrir() { backend_ = embebido::BackendEmbebido::abrir(opciones()); }

public:
    std::map<std::string, std::string> entornoDeOtroProceso() const override {
        return {{kVariableArchivoNube, opciones().archivo}};
    }

private:

    // Declared before the backends and so destroyed after them: the factory releases its hold on
    // the file before the directory is removed.
    QTemporaryDir carpeta_;
    std::shared_ptr<std::atomic<std::int64_t>> desfase_;
    std::shared_ptr<embebido::BackendEmbebido> backend_, otroProceso_;
};

}  // namespace

std::unique_ptr<FabricaNube> fabricaEmbebida() { return std::make_unique<FabricaEmbebida>(); }

std::optional<ClienteNube> clienteDelProcesoPadre() {
    const QString archivo = qEnvironmentVariable(kVariableArchivoNube);
    if (archivo.isEmpty()) return clienteAlojadoDelProcesoPadre();
    embebido::OpcionesBackend o;
    o.archivo = archivo.toStdString();
    o.costeHash = embebido::CosteHash::minimo();
    return esperar(crearClienteEmbebido(embebido::BackendEmbebido::abrir(o), std::make_shared<AlmacenSeguroMemoria>()));
}

std::vector<HacerFabrica> fabricasNube() { return {{"Embebido", fabricaEmbebida}, {"Alojado", fabricaAlojada}}; }

std::string nombreFabrica(const ::testing::TestParamInfo<HacerFabrica>& info) { return info.param.nombre; }

Cuenta ContratoNube::crearCuenta(const std::string& nombre) {
    ClienteNube anonimo = fabrica->cliente();
    Cuenta c{"", nombre + "@ejemplo.com", "clave-" + nombre};
    const RespuestaFuncion r =
        esperar(anonimo.funcionesCuenta().createUser(c.correo, c.contrasena, nombre, "555-0100", "Bovino"));
    EXPECT_EQ(r.estado, 200) << r.cuerpo;
    // The uid comes from signing in, not from the function's reply. A failed creation does not
    // stop at the EXPECT above.
    c.uid = esperar(anonimo.autenticacion->iniciarSesion(c.correo, c.contrasena)).uid;
    esperar(anonimo.autenticacion->cerrarSesion());
    return c;
}

Cuenta ContratoNube::crearYEntrar(ClienteNube& cliente, const std::string& nombre) {
    Cuenta c = crearCuenta(nombre);
    esperar(cliente.autenticacion->iniciarSesion(c.correo, c.contrasena));
    return c;
}

}  // namespace ralvenix::plugins::pruebas
