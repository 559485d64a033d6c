#pragma once
// The sign-up screen: name, e-mail, password twice, an optional phone and the species;
// "Registrar Cuenta" asks the account service's createUser and, on success, shows the
// confirmation panel whose "Continuar" closes the screen. Nothing is stored locally.

#include <string>

#include <qcoro/qcorotask.h>

#include "UI/Entradas/ControladorTexto.h"
#include "pantallas/cuenta/PantallaCuenta.h"

namespace ralvenix {

class CampoTexto;
class CapaResultado;
class ZilQ_TextInput_Phone;

class pantalla_registrarUsuario : public PantallaCuenta {
public:
    explicit pantalla_registrarUsuario(QWidget* padre = nullptr);

    // validateUserv2: the form, the request and its outcome; tests await it.
    QCoro::Task<> validateUserv2();

    CampoTexto* campoNombre() const { return nombre_; }
    CampoTexto* campoCorreo() const { return correo_; }
    CampoTexto* campoContrasena() const { return pass_; }
    CampoTexto* campoRepetida() const { return repetida_; }
    ZilQ_TextInput_Phone* telefono() const { return telefono_; }
    bool cuentaCreada() const;
    const QString& especie() const { return especie_; }

private:
    ControladorTexto cNombre_, cCorreo_, cPass_, cRepetida_, cTelefono_;
    CampoTexto* nombre_;
    CampoTexto* correo_;
    CampoTexto* pass_;
    CampoTexto* repetida_;
    ZilQ_TextInput_Phone* telefono_;
    QString especie_ = QStringLiteral("Ganado Engorda");
    std::string telefonoReportado_;
    CapaResultado* exito_;
};

}  // namespace ralvenix
