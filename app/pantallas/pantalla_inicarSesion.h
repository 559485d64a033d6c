#pragma once
// The sign-in screen: e-mail and password, then the profile, both shared catalogues and the
// session record; on success the whole stack is replaced by the menu shell. From here the
// user opens sign-up and password recovery and switches the theme. UI thread only.

#include <QWidget>
#include <memory>

#include <qcoro/qcorotask.h>

#include "UI/Entradas/ControladorTexto.h"
#include "UI/Entradas/Formulario.h"
#include "UI/Tema/SeguidorTema.h"

class QAbstractButton;
class QLabel;
class QVariantAnimation;

namespace ralvenix {

class CampoTexto;
class FondoCirculos;
class PantallaCargando;
class Interruptor;
class EtiquetaIcono;

class pantalla_inicarSesion : public QWidget {
public:
    explicit pantalla_inicarSesion(QWidget* padre = nullptr);
    ~pantalla_inicarSesion() override;

    // The sign-in steps, run when "Iniciar Sesión" is pressed; tests await it.
    QCoro::Task<> iniciarSesion();

    CampoTexto* campoCorreo() const { return campoCorreo_; }
    CampoTexto* campoContrasena() const { return campoContrasena_; }
    QAbstractButton* botonIniciar() const { return botonIniciar_; }
    bool ocupado() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void fijarOcupado(bool ocupado);
    void aplicarTema(bool oscuro);

    ControladorTexto correo_;
    ControladorTexto contrasena_;
    Formulario formulario_;
    FondoCirculos* fondo_;
    QWidget* columna_;
    CampoTexto* campoCorreo_;
    CampoTexto* campoContrasena_;
    QAbstractButton* botonIniciar_;
    QAbstractButton* registrarte_;
    QLabel* titulo_;
    QLabel* beta_;
    QWidget* velo_;
    Interruptor* interruptor_;
    EtiquetaIcono* luna_;
    PantallaCargando* cargando_;
    std::unique_ptr<QVariantAnimation> desvanecer_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
