#pragma once
// The re-authentication dialog of the account screens: e-mail and password of the signed-in
// account, checked again with the sign-in service (never switching accounts); on success it
// closes and opens on top of its screen the screen its label (`cambio`) names. A failure
// leaves it open with the entries and shows "ERROR"; a second "Continuar" while a check runs
// is ignored. A tap outside closes it without effect. UI thread only.

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Entradas/ControladorTexto.h"
#include "UI/Entradas/Formulario.h"

class QLabel;

namespace ralvenix {

class CampoTexto;

class DialogoIniciarSesion : public DialogoEnVentana {
public:
    DialogoIniciarSesion(const QString& cambio, QWidget* pantalla);

    // Opens the dialog over `pantalla` without waiting for it.
    static void abrir(QWidget* pantalla, const QString& cambio);

    // "Continuar"; tests await it.
    QCoro::Task<> continuar();

    CampoTexto* campoCorreo() const { return correo_; }
    CampoTexto* campoContrasena() const { return contrasena_; }
    bool comprobando() const { return comprobando_; }

protected:
    void aplicarTema(bool oscuro) override;

private:
    QString cambio_;
    QPointer<QWidget> pantalla_;
    ControladorTexto cCorreo_, cContrasena_;
    Formulario formulario_;
    CampoTexto* correo_;
    CampoTexto* contrasena_;
    QLabel* titulo_;
    QLabel* introduccion_;
    bool comprobando_ = false;
};

}  // namespace ralvenix
