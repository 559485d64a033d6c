#include "pantallas/cuenta/PantallaCambioPerfil.h"

#include "UI/Entradas/Telefono/ZilQ_TextInput_Phone.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Textos/TextoUtf8.h"
#include "UI/Decoraciones/CapaResultado.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Tema/Iconos.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
PantallaCambioPerfil::PantallaCambioPerfil(cuenta::CambioPerfil cambio)
    : PantallaCuenta(textoUtf8(cuenta::formaCambio(cambio).titulo), textoUtf8(cuenta::formaCambio(cambio).icono), true, true),
      cambio_(cambio) {
    const cuenta::FormaCambioPerfil& forma = cuenta::formaCambio(cambio);
    if (forma.rotulo) agregarEncabezado(textoUtf8(forma.rotulo));
    if (cambio == cuenta::CambioPerfil::telefono) {
        telefono_ = new ZilQ_TextInput_Phone(
            texto_, [this](const std::string& e164, bool) { telefonoReportado_ = e164; }, nullptr, true);
        agregarWidget(telefono_);
        campo_ = telefono_->campo();
        formulario().agregar(campo_);
    } else {
        campo_ = new CampoTexto(
            texto_, [cambio](const QString& t) { return cuenta::validarCambio(cambio, t.toStdString()); },
            aspectoRellenoCuenta(textoUtf8(forma.pista)));
        agregarCampo(campo_);
    }
    fijarBotonPrincipal(QStringLiteral("Guardar"), [this] { iniciarSinEsperar(guardar()); });
    exito_ = agregarCapaExito(textoUtf8(forma.exito), [this] { cerrarPantalla(this); });
}

bool PantallaCambioPerfil::hecho() const { return exito_->isVisible(); }

QCoro::Task<plugins::RespuestaFuncion> PantallaCambioPerfil::enviar(std::string valor, std::string uid) const {
    // Kept in this frame while the request runs.
    const plugins::FuncionesCuenta funciones = puertosPantallas().funcionesCuenta();
    const cuenta::CambioPerfil cambio = cambio_;
    plugins::RespuestaFuncion r;
    if (cambio == cuenta::CambioPerfil::nombre)
        r = co_await funciones.changeUsername(valor, uid);
    else if (cambio == cuenta::CambioPerfil::correo)
        r = co_await funciones.changeEmail(valor, uid);
    else
        r = co_await funciones.changePhone(valor, uid);
    co_return r;
}

QCoro::Task<> PantallaCambioPerfil::guardar() {
    const auto cambiar = [this]() -> QCoro::Task<plugins::RespuestaFuncion> {
        const QString valor = cambio_ == cuenta::CambioPerfil::telefono ? QString::fromStdString(telefonoReportado_)
                                                                          : texto_.texto();
        const std::string uid = sistemaPantallas().userConfig.idFirebase.value_or("");
        if (uid.empty()) throw std::runtime_error("No hay una sesión iniciada");
        auto r = co_await enviar(valor.trimmed().toStdString(), uid);
        co_return r;
    };
    co_await enviarSolicitud(cambiar, exito_);
}

std::unique_ptr<QWidget> pantalla_cambiarNombre() {
    return std::make_unique<PantallaCambioPerfil>(cuenta::CambioPerfil::nombre);
}
std::unique_ptr<QWidget> pantalla_cambiarCorreo() {
    return std::make_unique<PantallaCambioPerfil>(cuenta::CambioPerfil::correo);
}
std::unique_ptr<QWidget> pantalla_cambiarTelefono() {
    return std::make_unique<PantallaCambioPerfil>(cuenta::CambioPerfil::telefono);
}

}  // namespace ralvenix
