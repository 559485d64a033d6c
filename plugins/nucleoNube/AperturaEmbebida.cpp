#include "nucleoNube/AperturaEmbebida.h"

#include <QDeadlineTimer>
#include <QPromise>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>

#include "base/Consola.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "nucleoNube/embebido/Aleatorio.h"
#include "nucleoNube/embebido/AutenticacionEmbebida.h"

namespace ralvenix::plugins {
namespace {

using Backend = std::shared_ptr<embebido::BackendEmbebido>;

// The opening's own words name neither the file nor the setting: only its reason stays.
std::string motivoDeLaApertura(std::string texto) {
    for (const std::string prefijo : {"no se pudo abrir la base embebida: ", "base embebida: "})
        if (texto.starts_with(prefijo)) return texto.substr(prefijo.size());
    return texto;
}

// An opening that outlasts start-up's wait is almost always a file another program holds.
constexpr const char* kMotivoEnCurso = "otro programa lo está usando";

// Kept in the secure storage once a backend file has opened on this machine's profile.
constexpr const char* kClaveNubeUsada = "nubeEmbebidaUsada";

// Each interface of the client waits for the file's client and forwards to it.

class AutenticacionDiferida : public IAutenticacion {
public:
    explicit AutenticacionDiferida(std::shared_ptr<AperturaEmbebida> a) : a_(std::move(a)) {}

    QCoro::Task<UsuarioNube> iniciarSesion(std::string correo, std::string contrasena) override {
        ClienteNube c = co_await a_->cliente();
        auto r = co_await c.autenticacion->iniciarSesion(std::move(correo), std::move(contrasena));
        co_return r;
    }
    QCoro::Task<UsuarioNube> reautenticar(std::string correo, std::string contrasena) override {
        ClienteNube c = co_await a_->cliente();
        auto r = co_await c.autenticacion->reautenticar(std::move(correo), std::move(contrasena));
        co_return r;
    }
    std::optional<UsuarioNube> usuarioActual() const override {
        return a_->abierto() ? a_->abierto()->autenticacion->usuarioActual() : std::nullopt;
    }
    std::optional<std::string> cuentaEliminada() const override {
        return a_->abierto() ? a_->abierto()->autenticacion->cuentaEliminada() : std::nullopt;
    }
    QCoro::Task<std::string> tokenIdentidad() override {
        ClienteNube c = co_await a_->cliente();
        auto r = co_await c.autenticacion->tokenIdentidad();
        co_return r;
    }
    QCoro::Task<> enviarCorreoRestablecimiento(std::string correo) override {
        ClienteNube c = co_await a_->cliente();
        co_await c.autenticacion->enviarCorreoRestablecimiento(std::move(correo));
    }
    QCoro::Task<> restablecerContrasena(std::string codigo, std::string nueva) override {
        ClienteNube c = co_await a_->cliente();
        co_await c.autenticacion->restablecerContrasena(std::move(codigo), std::move(nueva));
    }
    QCoro::Task<> cambiarContrasena(std::string nueva) override {
        ClienteNube c = co_await a_->cliente();
        co_await c.autenticacion->cambiarContrasena(std::move(nueva));
    }
    QCoro::Task<std::string> eliminarUsuario() override {
        ClienteNube c = co_await a_->cliente();
        auto r = co_await c.autenticacion->eliminarUsuario();
        co_return r;
    }
    QCoro::Task<> cerrarSesion() override {
        ClienteNube c = co_await a_->cliente();
        co_await c.autenticacion->cerrarSesion();
    }

private:
    std::shared_ptr<AperturaEmbebida> a_;
};

// A listen asked for before the file opened: started once it opens, or ended with the
// refusal when it cannot; the handle stops it either way.
struct EscuchaDiferida {
    bool activa = true;
    Suscripcion interna;
};

template <class Iniciar>
QCoro::Task<> iniciarEscucha(std::shared_ptr<AperturaEmbebida> a, std::shared_ptr<EscuchaDiferida> e, Iniciar iniciar,
                             AlFallarEscucha alFallar) {
    try {
        ClienteNube c = co_await a->cliente();
        if (e->activa) e->interna = iniciar(*c.documentos);
    } catch (const ErrorNube& error) {
        if (e->activa && alFallar) alFallar(error);
    }
}

class DocumentosDiferidos : public IDocumentosNube {
public:
    explicit DocumentosDiferidos(std::shared_ptr<AperturaEmbebida> a) : a_(std::move(a)) {}

    std::string idAutomatico() override {
        return a_->abierto() ? a_->abierto()->documentos->idAutomatico() : embebido::idAlfanumerico(20);
    }
    QCoro::Task<InstantaneaDocumento> leer(std::string ruta) override {
        ClienteNube c = co_await a_->cliente();
        auto r = co_await c.documentos->leer(std::move(ruta));
        co_return r;
    }
    QCoro::Task<std::vector<InstantaneaDocumento>> consultar(Consulta consulta) override {
        ClienteNube c = co_await a_->cliente();
        auto r = co_await c.documentos->consultar(std::move(consulta));
        co_return r;
    }
    QCoro::Task<> escribir(std::vector<Escritura> escrituras, std::vector<VersionLeida> lecturas) override {
        ClienteNube c = co_await a_->cliente();
        co_await c.documentos->escribir(std::move(escrituras), std::move(lecturas));
    }
    Suscripcion escucharDocumento(std::string ruta, AlCambiarDocumento alCambiar, AlFallarEscucha alFallar) override {
        return escuchar(
            [ruta, alCambiar, alFallar](IDocumentosNube& d) { return d.escucharDocumento(ruta, alCambiar, alFallar); },
            alFallar);
    }
    Suscripcion escucharConsulta(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override {
        return escuchar([consulta, alCambiar,
                         alFallar](IDocumentosNube& d) { return d.escucharConsulta(consulta, alCambiar, alFallar); },
                        alFallar);
    }
    Suscripcion escucharCambios(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override {
        return escuchar([consulta, alCambiar,
                         alFallar](IDocumentosNube& d) { return d.escucharCambios(consulta, alCambiar, alFallar); },
                        alFallar);
    }

private:
    template <class Iniciar>
    Suscripcion escuchar(Iniciar iniciar, AlFallarEscucha alFallar) {
        if (a_->abierto()) return iniciar(*a_->abierto()->documentos);
        auto e = std::make_shared<EscuchaDiferida>();
        // QCoro tasks start at once; dropping it lets the coroutine finish on its own.
        (void)iniciarEscucha(a_, e, std::move(iniciar), std::move(alFallar));
        return Suscripcion([e] {
            e->activa = false;
            e->interna.cancelar();
        });
    }

    std::shared_ptr<AperturaEmbebida> a_;
};

class FuncionesDiferidas : public IFuncionesCuenta {
public:
    explicit FuncionesDiferidas(std::shared_ptr<AperturaEmbebida> a) : a_(std::move(a)) {}
    QCoro::Task<RespuestaFuncion> llamar(std::string funcion, std::optional<Mapa> cuerpo,
                                         std::string tokenIdentidad) override {
        ClienteNube c = co_await a_->cliente();
        auto r = co_await c.funciones->llamar(std::move(funcion), std::move(cuerpo), std::move(tokenIdentidad));
        co_return r;
    }

private:
    std::shared_ptr<AperturaEmbebida> a_;
};

}  // namespace

AperturaEmbebida::AperturaEmbebida(embebido::OpcionesBackend opciones, std::shared_ptr<IAlmacenSeguro> almacen,
                                   std::shared_ptr<IFuncionesCuenta> funciones,
                                   std::function<std::string(const std::string&)> textoFallo)
    : opciones_(std::move(opciones)),
      almacen_(std::move(almacen)),
      funciones_(std::move(funciones)),
      textoFallo_(std::move(textoFallo)) {}

QCoro::Task<bool> AperturaEmbebida::usadaAntes(std::shared_ptr<IAlmacenSeguro> almacen, std::string archivo) {
    if (co_await almacen->leer(kClaveNubeUsada)) co_return true;
    const bool conSesion = (co_await almacen->leer(embebido::claveSesionEmbebida(archivo))).has_value();
    co_return conSesion;
}

void AperturaEmbebida::intentar() {
    if (cliente_ || enCurso_) return;
    embebido::OpcionesBackend opciones = opciones_;
    // Its listeners' events come to this thread, not to the pool's that opens it.
    opciones.hiloEventos = QThread::currentThread();
    auto fallo = std::make_shared<std::string>();
    QFuture<Backend> apertura = QtConcurrent::run([opciones, fallo]() -> Backend {
        try {
            return embebido::BackendEmbebido::abrir(opciones);
        } catch (const std::exception& e) {
            *fallo = e.what();
            return nullptr;
        }
    });
    auto hecho = std::make_shared<QPromise<void>>();
    hecho->start();
    enCurso_ = hecho->future();
    // QCoro tasks start at once; dropping it lets the coroutine finish on its own.
    (void)completar(std::move(apertura), std::move(fallo), std::move(hecho));
}

QCoro::Task<> AperturaEmbebida::completar(QFuture<Backend> apertura, std::shared_ptr<std::string> fallo,
                                          std::shared_ptr<QPromise<void>> hecho) {
    auto yo = shared_from_this();
    Backend backend = co_await apertura;
    if (backend) {
        try {
            ClienteNube c = co_await crearClienteEmbebido(backend, almacen_);
            if (funciones_) c.funciones = funciones_;
            cliente_ = std::move(c);
            if (!motivo_.empty()) escribirEnConsola("Los datos de la nube se abrieron: " + opciones_.archivo);
            motivo_.clear();
            if (!(co_await almacen_->leer(kClaveNubeUsada))) co_await almacen_->escribir(kClaveNubeUsada, "1");
        } catch (const std::exception& e) {
            *fallo = e.what();
        }
    }
    if (!cliente_) {
        motivo_ = textoFallo_(motivoDeLaApertura(*fallo));
        escribirEnConsola(motivo_ + " [" + *fallo + "]", NivelConsola::aviso);
    }
    enCurso_.reset();
    hecho->finish();
}

QCoro::Task<bool> AperturaEmbebida::esperar(std::chrono::milliseconds limite) {
    auto yo = shared_from_this();
    QDeadlineTimer plazo(limite);
    while (enCurso_ && !plazo.hasExpired()) co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    co_return abierta();
}

std::string AperturaEmbebida::textoSinAbrir() const { return motivo_.empty() ? textoFallo_(kMotivoEnCurso) : motivo_; }

QCoro::Task<ClienteNube> AperturaEmbebida::cliente() {
    auto yo = shared_from_this();
    if (cliente_) {
        ClienteNube abierto = *cliente_;  // a copy: GCC 12 moves from a co_return'ed member
        co_return abierto;
    }
    // Another call's opening is not waited for: what asks meanwhile (start-up's reads, a
    // retry) hears at once that the data cannot be reached.
    if (enCurso_) throw ErrorNube(codigoNube::kNoDisponible, textoSinAbrir());
    intentar();
    if (enCurso_) {
        QFuture<void> hecho = *enCurso_;
        co_await hecho;
    }
    if (!cliente_) throw ErrorNube(codigoNube::kNoDisponible, textoSinAbrir());
    ClienteNube abierto = *cliente_;
    co_return abierto;
}

ClienteNube AperturaEmbebida::clienteDiferido() {
    ClienteNube c;
    c.autenticacion = std::make_shared<AutenticacionDiferida>(shared_from_this());
    c.documentos = std::make_shared<DocumentosDiferidos>(shared_from_this());
    c.funciones = funciones_ ? funciones_ : std::make_shared<FuncionesDiferidas>(shared_from_this());
    return c;
}

}  // namespace ralvenix::plugins
