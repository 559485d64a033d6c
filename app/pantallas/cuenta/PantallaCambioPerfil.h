#pragma once
// The screen that changes one profile value (name, e-mail or phone) through the account
// service, for the signed-in account only: the wave band, the entry, "Guardar", the busy
// layer and the success panel whose "Continuar" closes it. Nothing is stored locally: the
// new value reaches the session record through the profile listener. UI thread only.

#include <memory>
#include <string>

#include <qcoro/qcorotask.h>

#include "UI/Entradas/ControladorTexto.h"
#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"
#include "pantallas/cuenta/CambiosPerfil.h"
#include "pantallas/cuenta/PantallaCuenta.h"

namespace ralvenix {

class CapaResultado;
class ZilQ_TextInput_Phone;

class PantallaCambioPerfil : public PantallaCuenta {
public:
    explicit PantallaCambioPerfil(cuenta::CambioPerfil cambio);

    // "Guardar": the check, the request and its outcome; tests await it.
    QCoro::Task<> guardar();

    cuenta::CambioPerfil cambio() const { return cambio_; }
    // The text field (name, e-mail) or the phone input's field.
    CampoTexto* campo() const { return campo_; }
    ZilQ_TextInput_Phone* telefono() const { return telefono_; }
    bool hecho() const;

private:
    QCoro::Task<plugins::RespuestaFuncion> enviar(std::string valor, std::string uid) const;

    cuenta::CambioPerfil cambio_;
    ControladorTexto texto_;
    CampoTexto* campo_ = nullptr;
    ZilQ_TextInput_Phone* telefono_ = nullptr;
    std::string telefonoReportado_;
    CapaResultado* exito_;
};

// The three screens of the table, opened by the re-authentication dialog.
std::unique_ptr<QWidget> pantalla_cambiarNombre();
std::unique_ptr<QWidget> pantalla_cambiarCorreo();
std::unique_ptr<QWidget> pantalla_cambiarTelefono();

}  // namespace ralvenix
