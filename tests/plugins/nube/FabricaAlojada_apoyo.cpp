// The contract suite's hosted factory, on the pieces a hosted deployment runs: the hosted
// document client on the local Cloud Firestore emulator (enforcing our rules file), the
// hosted sign-in client on the sign-in emulator, and the account service in this process,
// serving on the loopback over both emulators' admin APIs. Each factory has a project of
// its own on the document emulator and a tenant of its own on the sign-in emulator (whose
// accounts all belong to one project), both emptied when the factory goes. What the
// emulators cannot do (move the clock, brake failed sign-ins, end other sessions on a
// password change) stays with the embedded factory (falta()).

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>


#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "base/Json.h"
#include "cuentas/ServicioCuentas.h"
#include "nucleoNube/FuncionesCuentaHttp.h"
#include "nucleoNube/alojado/AutenticacionAlojada.h"
#include "nucleoNube/alojado/DocumentosAlojados.h"
#include "plugins/nucleoNube/alojado/ProxyCortante.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "plugins/nube/ServicioCuentasEnEmuladores.h"
#include "servidores/cuentas/Emuladores_apoyo.h"
#include "plugins/nube/EmuladorDocumentos.h"

namespace ralvenix::plugins::pruebas {
namespace {

using namespace std::chrono_literals;

using ralvenix::pruebas::proyectoAutenticacion;

constexpr const char* kVariableProyecto = "RALVENIX_PRUEBA_PROYECTO_NUBE_PADRE";

// A client of the project's documents and sign-in (no account functions).
ClienteNube clienteDelProyecto(const std::string& proyecto, const std::string& documentos,
                               const std::string& autenticacion, std::shared_ptr<IAlmacenSeguro> almacen) {
    alojado::OpcionesAutenticacionAlojada o;
    o.projectId = proyecto;
    o.servicio.apiKey = "clave-de-prueba";
    o.servicio.emulador = autenticacion;
    o.servicio.inquilino = proyecto;
    auto sesion = std::make_shared<alojado::AutenticacionAlojada>(std::move(o), std::move(almacen));
    esperar(sesion->restaurarSesion());
    ClienteNube c;
    c.autenticacion = sesion;
    c.documentos = sinFalsosCortesDelEmulador(std::make_shared<alojado::DocumentosAlojados>(
        std::make_shared<alojado::CanalGrpc>(alojado::OpcionesCanal{proyecto, documentos}), sesion));
    return c;
}

// One request to an emulator's own endpoints: the answer's body.
std::string pedirAlEmulador(const QByteArray& metodo, const std::string& url) {
    QNetworkAccessManager red;
    QNetworkReply* respuesta = red.sendCustomRequest(QNetworkRequest(QUrl(QString::fromStdString(url))), metodo);
    QEventLoop bucle;
    QObject::connect(respuesta, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    bucle.exec();
    const std::string cuerpo = respuesta->readAll().toStdString();
    respuesta->deleteLater();
    return cuerpo;
}

class FabricaAlojada : public FabricaNube {
public:
    FabricaAlojada(std::string emuladorDocumentos, std::string emuladorAutenticacion)
        : documentos_(std::move(emuladorDocumentos)),
          autenticacion_(std::move(emuladorAutenticacion)),
          proyecto_(proyectoDePrueba()) {
        dueno_ = sinFalsosCortesDelEmulador(
            std::make_shared<alojado::DocumentosAlojados>(canal(), std::make_shared<AccesoDueno>()));
    }
    ~FabricaAlojada() override {
        cuentas_.reset();
        vaciarProyecto(documentos_, proyecto_);
        pedirAlEmulador("DELETE", urlInquilino() + "/accounts");
    }

    std::optional<std::string> falta(Requisito r) const override {
        switch (r) {
            case Requisito::moverReloj: return "los emuladores no adelantan su reloj";
            case Requisito::frenoDeIntentos: return "el emulador de inicio de sesión no frena los intentos fallidos";
            case Requisito::cierreDeOtrasSesiones:
                return "el emulador de inicio de sesión renueva los tokens de las otras sesiones tras un cambio de contraseña";
            case Requisito::tokenRevocadoAlBorrar:
                return "el servicio de documentos acepta el token de una cuenta borrada hasta que vence";
            case Requisito::sesionCerradaEnFunciones:
                return "el servicio de inicio de sesión no sabe de los cierres de sesión de un cliente (el token vale "
                       "hasta que vence; deleteUser pide además haber entrado hace poco)";
            case Requisito::cuentaEliminadaAlRenovar:
                return "el emulador de inicio de sesión responde INVALID_REFRESH_TOKEN, no USER_NOT_FOUND como el "
                       "servicio, al renovar la sesión de una cuenta borrada";
            case Requisito::busquedaDePerfilesConFiltro: return "las reglas no ven los filtros de una consulta";
            case Requisito::topeDeSieteCopias:
                return "las reglas no cuentan: el servicio de cuentas quita la octava copia después";
            case Requisito::unChatPorPar: return "las reglas no pueden consultar otros chats";
            case Requisito::perfilPropioCompleto:
            case Requisito::correosLeibles:
            case Requisito::perfilAjenoReducido: return std::nullopt;
        }
        return std::nullopt;
    }

    ClienteNube cliente() override { return clienteCon(std::make_shared<AlmacenSeguroMemoria>()); }
    ClienteNube clienteCon(std::shared_ptr<IAlmacenSeguro> almacen) override {
        ClienteNube c = clienteDelProyecto(proyecto_, documentos_, autenticacion_, std::move(almacen));
        c.funciones = std::make_shared<FuncionesCuentaHttp>(cuentas_->url(), 15s);
        return c;
    }
    std::map<std::string, std::string> entornoDeOtroProceso() const override { return {{kVariableProyecto, proyecto_}}; }
    ClienteNube clienteRemoto() override { return cliente(); }
    // Its documents reach the emulator through a relay of its own, which the cut breaks.
    ClienteCortable clienteCortable() override {
        auto proxy = std::make_shared<ralvenix::pruebas::ProxyCortante>(documentos_);
        ClienteNube c = cliente();
        c.documentos = sinFalsosCortesDelEmulador(
            std::make_shared<alojado::DocumentosAlojados>(canal(proxy->direccion()), c.autenticacion));
        proxies_.push_back(proxy);
        return {c, [proxy] { proxy->cortar(); }};
    }
    // The services keep everything; only the clients start again.
    void reiniciar() override {}
    void asignarTipoUsuario(const std::string& uid, const std::string& tipo) override {
        esperar(BaseDatosNube(dueno_).documento("perfilesPrivados/" + uid).fusionar({{"tipoUsuario", tipo}}));
    }
    void marcarCuentaEliminada(const std::string& uid) override {
        const std::string marca = std::string(cuentas::ServicioCuentas::kColeccionCuentasEliminadas) + "/" + uid;
        esperar(BaseDatosNube(dueno_).documento(marca).establecer(
            {{"eliminadaEn", MarcaTiempoServidor{}}, {"limpiezaPendiente", true}}));
    }
    void adelantarReloj(std::int64_t) override { ADD_FAILURE() << "los emuladores no adelantan su reloj"; }
    void adelantarRelojDeFunciones(std::int64_t microsegundos) override { cuentas_->adelantarReloj(microsegundos / 1'000'000); }
    // The sign-in emulator keeps the links it would have mailed: one text per e-mail.
    std::vector<std::string> correosEnviados() override {
        std::vector<std::string> textos;
        const Valor leido = leerJson(pedirAlEmulador("GET", urlInquilino() + "/oobCodes"));
        const Valor* codigos = leido.esMapa() ? leido.comoMapa().buscar("oobCodes") : nullptr;
        if (!codigos || !codigos->esLista()) return textos;
        for (const Valor& c : codigos->comoLista()) {
            const auto texto = [&](const char* clave) {
                const Valor* v = c.esMapa() ? c.comoMapa().buscar(clave) : nullptr;
                return v && v->esTexto() ? v->comoTexto() : std::string();
            };
            textos.push_back("To: " + texto("email") + "\n" + texto("requestType") + "\n" + texto("oobLink"));
        }
        return textos;
    }

private:
    std::shared_ptr<alojado::CanalGrpc> canal() const { return canal(documentos_); }
    std::shared_ptr<alojado::CanalGrpc> canal(const std::string& direccion) const {
        return std::make_shared<alojado::CanalGrpc>(alojado::OpcionesCanal{proyecto_, direccion});
    }
    std::string urlInquilino() const {
        return "http://" + autenticacion_ + "/emulator/v1/projects/" + proyectoAutenticacion() + "/tenants/" + proyecto_;
    }

    std::string documentos_, autenticacion_, proyecto_;
    std::shared_ptr<IDocumentosNube> dueno_;
    std::vector<std::shared_ptr<ralvenix::pruebas::ProxyCortante>> proxies_;
    // The account service as deployed on emulators, on this factory's project and tenant.
    std::unique_ptr<ralvenix::pruebas::ServicioCuentasEnEmuladores> cuentas_ =
        std::make_unique<ralvenix::pruebas::ServicioCuentasEnEmuladores>(documentos_, proyecto_, autenticacion_, proyecto_);
};

}  // namespace

std::optional<ClienteNube> clienteAlojadoDelProcesoPadre() {
    const QString proyecto = qEnvironmentVariable(kVariableProyecto);
    const auto documentos = emuladorDocumentos();
    const auto autenticacion = ralvenix::pruebas::emuladorDe("RALVENIX_EMULADOR_AUTENTICACION");
    if (proyecto.isEmpty() || !documentos || !autenticacion) return std::nullopt;
    return clienteDelProyecto(proyecto.toStdString(), *documentos, *autenticacion, std::make_shared<AlmacenSeguroMemoria>());
}

std::unique_ptr<FabricaNube> fabricaAlojada() {
    const auto documentos = emuladorDocumentos();
    const auto autenticacion = documentos ? ralvenix::pruebas::emuladorDe("RALVENIX_EMULADOR_AUTENTICACION") : std::nullopt;
    return autenticacion ? std::make_unique<FabricaAlojada>(*documentos, *autenticacion) : nullptr;
}

}  // namespace ralvenix::plugins::pruebas
