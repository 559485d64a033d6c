// The contract suite's hosted factory: the hosted document client on the local Cloud
// Firestore emulator (started by scripts/emuladores.sh, enforcing our rules file), each
// factory on a project of its own that is emptied through the emulator's reset endpoint
// when the factory goes. Accounts are the emulator's: unsigned identity tokens that it
// accepts for any uid, made here with the accounts the factory's createUser keeps in
// memory; the profile is written with the emulator's owner access, as the account service
// does. The clock cannot move and no e-mail is sent: those cases stay with the embedded
// factory.

#include <cstdlib>
#include <map>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "base/Json.h"
#include "nucleoNube/alojado/DocumentosAlojados.h"
#include "nucleoNube/embebido/Aleatorio.h"
#include "plugins/nube/EmuladorDocumentos.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

std::string base64Url(const std::string& texto) {
    return QByteArray::fromStdString(texto)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

struct CuentaEmulada {
    std::string uid, contrasena;
};
using CuentasEmuladas = std::map<std::string, CuentaEmulada>;  // by e-mail

// An unsigned identity token, which only the emulator takes.
std::string tokenSinFirma(const std::string& proyecto, const std::string& uid, const std::string& correo) {
    const std::int64_t ahora = FechaHora::ahoraUtc().microsegundosDesdeEpoca() / 1'000'000;
    const Mapa reclamaciones{{"iss", "https://securetoken.google.com/" + proyecto},
                             {"aud", proyecto},
                             {"auth_time", ahora},
                             {"user_id", uid},
                             {"sub", uid},
                             {"iat", ahora},
                             {"exp", ahora + 3600},
                             {"email", correo},
                             {"firebase", Mapa{{"sign_in_provider", "password"}}}};
    return base64Url(R"({"alg":"none","typ":"JWT"})") + "." + base64Url(escribirJson(Valor(reclamaciones))) + ".";
}

class AutenticacionEmulada : public IAutenticacion {
public:
    AutenticacionEmulada(std::string proyecto, std::shared_ptr<CuentasEmuladas> cuentas,
                         std::shared_ptr<IAlmacenSeguro> almacen)
        : proyecto_(std::move(proyecto)), cuentas_(std::move(cuentas)), almacen_(std::move(almacen)) {}

    QCoro::Task<> restaurar() {
        auto almacen = almacen_;
        const auto guardada = co_await almacen->leer("sesionEmulada");
        if (!guardada) co_return;
        for (const auto& [correo, c] : *cuentas_)
            if (c.uid == *guardada) actual_ = UsuarioNube{c.uid, correo};
    }

    QCoro::Task<UsuarioNube> iniciarSesion(std::string correo, std::string contrasena) override {
        auto almacen = almacen_;
        const auto it = cuentas_->find(correo);
        if (it == cuentas_->end() || it->second.contrasena != contrasena)
            throw ErrorNube(codigoNube::kCredencialInvalida, "");
        actual_ = UsuarioNube{it->second.uid, correo};
        const UsuarioNube usuario = *actual_;
        co_await almacen->escribir("sesionEmulada", usuario.uid);
        co_return usuario;
    }
    QCoro::Task<UsuarioNube> reautenticar(std::string correo, std::string contrasena) override {
        if (!actual_) throw ErrorNube(codigoNube::kSinUsuario, "");
        const auto it = cuentas_->find(correo);
        if (it == cuentas_->end() || it->second.contrasena != contrasena || it->second.uid != actual_->uid)
            throw ErrorNube(codigoNube::kCredencialInvalida, "");
        const UsuarioNube usuario = *actual_;
        co_return usuario;
    }
    std::optional<UsuarioNube> usuarioActual() const override { return actual_; }
    QCoro::Task<std::string> tokenIdentidad() override {
        co_return actual_ ? tokenSinFirma(proyecto_, actual_->uid, actual_->correo) : std::string();
    }
    QCoro::Task<> enviarCorreoRestablecimiento(std::string) override { co_return; }
    QCoro::Task<> cambiarContrasena(std::string nueva) override {
        if (!actual_) throw ErrorNube(codigoNube::kSinUsuario, "");
        (*cuentas_)[actual_->correo].contrasena = nueva;
        co_return;
    }
    QCoro::Task<std::string> eliminarUsuario() override {
        if (!actual_) throw ErrorNube(codigoNube::kSinUsuario, "");
        const std::string token = tokenSinFirma(proyecto_, actual_->uid, actual_->correo);
        cuentas_->erase(actual_->correo);
        co_await cerrarSesion();
        co_return token;
    }
    QCoro::Task<> cerrarSesion() override {
        auto almacen = almacen_;
        actual_.reset();
        co_await almacen->borrar("sesionEmulada");
    }

private:
    std::string proyecto_;
    std::shared_ptr<CuentasEmuladas> cuentas_;
    std::shared_ptr<IAlmacenSeguro> almacen_;
    std::optional<UsuarioNube> actual_;
};

// createUser as the account service answers it; the other functions are the account
// service's own tests' business.
class FuncionesEmuladas : public IFuncionesCuenta {
public:
    FuncionesEmuladas(std::shared_ptr<CuentasEmuladas> cuentas, std::shared_ptr<IDocumentosNube> dueno)
        : cuentas_(std::move(cuentas)), dueno_(std::move(dueno)) {}

    QCoro::Task<RespuestaFuncion> llamar(std::string funcion, std::optional<Mapa> cuerpo, std::string) override {
        if (funcion != "createUser" || !cuerpo) co_return RespuestaFuncion{501, "no emulada: " + funcion};
        auto cuentas = cuentas_;
        auto dueno = dueno_;
        const std::string correo = cuerpo->buscar("correo")->comoTexto();
        if (cuentas->count(correo)) co_return RespuestaFuncion{409, "El correo ya está registrado en otra cuenta."};
        const std::string uid = embebido::idAlfanumerico(28);
        (*cuentas)[correo] = {uid, cuerpo->buscar("pass")->comoTexto()};
        Mapa perfil{{"nombre", *cuerpo->buscar("nombre")},
                    {"telefono", *cuerpo->buscar("telefono")},
                    {"correo-electronico", correo},
                    {"especie", *cuerpo->buscar("especie")},
                    {"dietasRecibidas", 0}};
        const RefDocumento ref = BaseDatosNube(dueno).documento("user/" + uid);
        co_await ref.establecer(std::move(perfil));
        co_return RespuestaFuncion{200, uid};
    }

private:
    std::shared_ptr<CuentasEmuladas> cuentas_;
    std::shared_ptr<IDocumentosNube> dueno_;
};

class FabricaAlojada : public FabricaNube {
public:
    explicit FabricaAlojada(std::string emulador) : emulador_(std::move(emulador)) {
        proyecto_ = proyectoDePrueba();
        dueno_ = std::make_shared<alojado::DocumentosAlojados>(canal(), std::make_shared<AccesoDueno>());
    }
    ~FabricaAlojada() override { vaciarProyecto(emulador_, proyecto_); }

    std::optional<std::string> falta(Requisito r) const override {
        switch (r) {
            case Requisito::moverReloj: return "el emulador no adelanta su reloj";
            case Requisito::correosLeibles: return "el emulador de documentos no envía correos";
            case Requisito::busquedaDePerfilesConFiltro: return "las reglas no ven los filtros de una consulta";
            case Requisito::perfilAjenoReducido:
            case Requisito::topeDeSieteCopias: return "pendiente del servicio de cuentas alojado";
            case Requisito::unChatPorPar: return "las reglas no pueden consultar otros chats";
        }
        return std::nullopt;
    }

    ClienteNube cliente() override { return clienteCon(std::make_shared<AlmacenSeguroMemoria>()); }
    ClienteNube clienteCon(std::shared_ptr<IAlmacenSeguro> almacen) override {
        auto autenticacion = std::make_shared<AutenticacionEmulada>(proyecto_, cuentas_, std::move(almacen));
        esperar(autenticacion->restaurar());
        ClienteNube c;
        c.autenticacion = autenticacion;
        c.documentos = std::make_shared<alojado::DocumentosAlojados>(canal(), autenticacion);
        c.funciones = std::make_shared<FuncionesEmuladas>(cuentas_, dueno_);
        return c;
    }
    ClienteNube clienteRemoto() override { return cliente(); }
    // The service keeps everything; only the clients start again.
    void reiniciar() override {}
    void asignarTipoUsuario(const std::string& uid, const std::string& tipo) override {
        esperar(BaseDatosNube(dueno_).documento("user/" + uid).actualizar({{"tipoUsuario", tipo}}));
    }
    void adelantarReloj(std::int64_t) override { ADD_FAILURE() << "el emulador no adelanta su reloj"; }
    std::vector<std::string> correosEnviados() override {
        ADD_FAILURE() << "el emulador de documentos no envía correos";
        return {};
    }

private:
    std::shared_ptr<alojado::CanalGrpc> canal() const {
        return std::make_shared<alojado::CanalGrpc>(alojado::OpcionesCanal{proyecto_, emulador_});
    }

    std::string emulador_, proyecto_;
    std::shared_ptr<CuentasEmuladas> cuentas_ = std::make_shared<CuentasEmuladas>();
    std::shared_ptr<IDocumentosNube> dueno_;
};

}  // namespace

std::unique_ptr<FabricaNube> fabricaAlojada() {
    const auto emulador = emuladorDocumentos();
    return emulador ? std::make_unique<FabricaAlojada>(*emulador) : nullptr;
}

}  // namespace ralvenix::plugins::pruebas
