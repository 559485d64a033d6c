#include "servicios/NubeEmbebida.h"

#include <QFuture>
#include <QPromise>
#include <QTemporaryDir>

#include <qcoro/qcorofuture.h>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/EsperarTarea.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "servicios/api/NubePredeterminada.h"

namespace ralvenix::pruebas {

using namespace plugins;

namespace {

// Reads wait on a promise that only liberar() settles (with "unavailable").
class DocumentosSinRespuesta : public IDocumentosNube {
public:
    DocumentosSinRespuesta() { promesa_.start(); }
    // Settles before the promise is destroyed; QPromise would otherwise just cancel, and waiters
    // would not get the "unavailable" error.
    ~DocumentosSinRespuesta() override { liberar(); }

    void liberar() {
        // The test, the owner's destructor and this class's destructor may each call this; the
        // first call settles the promise and the rest do nothing.
        if (liberada_) return;
        liberada_ = true;
        promesa_.setException(std::make_exception_ptr(ErrorNube(codigoNube::kNoDisponible, "sin conexión")));
        promesa_.finish();
    }

    std::string idAutomatico() override { return "id"; }
    QCoro::Task<InstantaneaDocumento> leer(std::string) override {
        co_await esperar();
        co_return InstantaneaDocumento{};
    }
    QCoro::Task<std::vector<InstantaneaDocumento>> consultar(Consulta) override {
        co_await esperar();
        co_return std::vector<InstantaneaDocumento>{};
    }
    // Writes hang like the reads and fail with the same error on release.
    QCoro::Task<> escribir(std::vector<Escritura>, std::vector<VersionLeida>) override { co_await esperar(); }
    // Listening does not wait: it returns an empty subscription at once and calls neither
    // callback.
    Suscripcion escucharDocumento(std::string, AlCambiarDocumento, AlFallarEscucha) override { return {}; }
    Suscripcion escucharConsulta(Consulta, AlCambiarConsulta, AlFallarEscucha) override { return {}; }

private:
    QCoro::Task<> esperar() {
        // Each caller takes its own future of the one promise, so a single release wakes them all,
        // and a call made after it fails at once. The local copy lets the coroutine finish without
        // touching this object again.
        QFuture<void> f = promesa_.future();
        co_await f;
        f.waitForFinished();  // raises the failure
    }

    QPromise<void> promesa_;
    bool liberada_ = false;
};

// Reads reach the backend; writes fail as without a connection.
class DocumentosSinEscrituras : public IDocumentosNube {
public:
    explicit DocumentosSinEscrituras(std::shared_ptr<IDocumentosNube> base) : base_(std::move(base)) {}

    std::string idAutomatico() override { return base_->idAutomatico(); }
    QCoro::Task<InstantaneaDocumento> leer(std::string ruta) override { return base_->leer(std::move(ruta)); }
    QCoro::Task<std::vector<InstantaneaDocumento>> consultar(Consulta consulta) override {
        return base_->consultar(std::move(consulta));
    }
    QCoro::Task<> escribir(std::vector<Escritura>, std::vector<VersionLeida>) override {
        throw ErrorNube(codigoNube::kNoDisponible, "sin conexión");
        // Never reached, but it makes the function a coroutine: the error is then kept in the task
        // and raised when awaited, not at the call.
        co_return;
    }
    Suscripcion escucharDocumento(std::string ruta, AlCambiarDocumento a, AlFallarEscucha f) override {
        return base_->escucharDocumento(std::move(ruta), std::move(a), std::move(f));
    }
    Suscripcion escucharConsulta(Consulta c, AlCambiarConsulta a, AlFallarEscucha f) override {
        return base_->escucharConsulta(std::move(c), std::move(a), std::move(f));
    }

private:
    std::shared_ptr<IDocumentosNube> base_;
};

}  // namespace

// Members are destroyed in reverse order, so the folder, declared first, is removed after the
// clients and the backend are gone.
struct NubeEmbebida::Estado {
    QTemporaryDir carpeta;
    std::shared_ptr<embebido::BackendEmbebido> backend;
    ClienteNube admin;
    ClienteNube usuario;
    std::string uid;
    std::shared_ptr<DocumentosSinRespuesta> sinRespuesta;

    // Needs backend to be open already. Each account gets its own in-memory secure store, which
    // keeps the two sessions apart.
    ClienteNube cuenta(const std::string& nombre) {
        ClienteNube c = esperarTarea(crearClienteEmbebido(backend, std::make_shared<AlmacenSeguroMemoria>()));
        const std::string correo = nombre + "@ejemplo.com";
        esperarTarea(c.funcionesCuenta().createUser(correo, "clave-" + nombre, nombre, "555-0100", "Bovino"));
        esperarTarea(c.autenticacion->iniciarSesion(correo, "clave-" + nombre));
        return c;
    }
};

NubeEmbebida::NubeEmbebida() : estado_(std::make_unique<Estado>()) {
    embebido::OpcionesBackend o;
    o.archivo = estado_->carpeta.filePath("nube.sqlite").toStdString();
    o.costeHash = embebido::CosteHash::minimo();
    estado_->backend = embebido::BackendEmbebido::abrir(o);
    estado_->admin = estado_->cuenta("admin");
    esperarTarea(estado_->backend->asignarTipoUsuario(estado_->admin.autenticacion->usuarioActual()->uid, "admin"));
    // Signs in again now that the account has its admin type. The literals must match what
    // cuenta() builds from the name "admin".
    esperarTarea(estado_->admin.autenticacion->iniciarSesion("admin@ejemplo.com", "clave-admin"));
    estado_->usuario = estado_->cuenta("ana");
    estado_->uid = estado_->usuario.autenticacion->usuarioActual()->uid;
}

NubeEmbebida::~NubeEmbebida() {
    // Unbinds first, so that no new call reaches the silent store, then lets the pending ones end.
    fijarDocumentosNube(nullptr);
    if (estado_->sinRespuesta) estado_->sinRespuesta->liberar();
}

void NubeEmbebida::escribirComoAdmin(const std::string& ruta, Mapa datos) {
    esperarTarea(estado_->admin.baseDatos().documento(ruta).establecer(std::move(datos)));
}

void NubeEmbebida::usarComoPredeterminada() { fijarDocumentosNube(estado_->usuario.documentos); }

void NubeEmbebida::usarSinEscrituras() {
    fijarDocumentosNube(std::make_shared<DocumentosSinEscrituras>(estado_->usuario.documentos));
}

void NubeEmbebida::usarSinRespuesta() {
    // Kept here under its concrete type as well, since liberar() is not part of the interface that
    // gets bound.
    estado_->sinRespuesta = std::make_shared<DocumentosSinRespuesta>();
    fijarDocumentosNube(estado_->sinRespuesta);
}

void NubeEmbebida::liberar() {
    // Does nothing if usarSinRespuesta() was not called. The released store stays bound, so later
    // reads fail instead of reaching the backend.
    if (estado_->sinRespuesta) estado_->sinRespuesta->liberar();
}

const std::string& NubeEmbebida::uidUsuario() const { return estado_->uid; }

void NubeEmbebida::cambiarNombreUsuario(const std::string& nombre) {
    esperarTarea(estado_->usuario.funcionesCuenta().changeUsername(nombre, estado_->uid));
}

}  // namespace ralvenix::pruebas
