#pragma once
// The shared frame of the account screens (sign-up, password recovery): the wave band over
// the upper half, an optional back button, a scrolling form column at most 400 wide with
// headed fields, the main lime button at the bottom, the busy layer (50 %) and a result
// layer. A tap outside the fields takes the focus away from them.

#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include <qcoro/qcorotask.h>

#include "UI/Entradas/Formulario.h"
#include "autenticacion/IAutenticacion.h"
#include "UI/Tema/SeguidorTema.h"
#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"

class QVBoxLayout;
class QLabel;
class QScrollArea;

namespace ralvenix {

class BandaOndulada;
class CapaResultado;
class BotonSimple;
class PantallaCargando;

class PantallaCuenta : public QWidget {
public:
    PantallaCuenta(const QString& titulo, const QString& imagen, bool esIcono, bool conVolver);

    BotonSimple* botonPrincipal() const { return principal_; }
    bool ocupado() const;

protected:
    // A heading (white in the dark theme, black in the light one) above what follows.
    void agregarEncabezado(const QString& texto, const QString& nota = {});
    void agregarCampo(CampoTexto* campo);
    void agregarWidget(QWidget* w);
    void fijarBotonPrincipal(const QString& texto, std::function<void()> accion);
    void fijarOcupado(bool ocupado);
    // A request to the account service once the form is valid, under the busy layer: status
    // 200 shows `exito`; any other status shows its body, a failure its text, under "ERROR".
    // While the screen is busy nothing starts again. Nothing is touched when the screen has
    // closed meanwhile.
    QCoro::Task<> enviarSolicitud(std::function<QCoro::Task<plugins::RespuestaFuncion>()> solicitud,
                                  CapaResultado* exito);
    // The same for an operation of the sign-in service of the ports (kept alive while it
    // runs): its failure shows the sign-in error texts under "ERROR".
    QCoro::Task<> ejecutarEnInicioSesion(std::function<QCoro::Task<>(plugins::IAutenticacion&)> operacion,
                                         CapaResultado* exito);
    // The success layer with the green check and `texto`; its "Continuar" runs `alContinuar`.
    CapaResultado* agregarCapaExito(const QString& texto, std::function<void()> alContinuar);
    // The "Contraseña" heading and the new password twice, each checked against the other.
    std::pair<CampoTexto*, CampoTexto*> agregarContrasenaNueva(ControladorTexto& contrasena, ControladorTexto& repetida);
    QWidget* columna() const { return columna_; }
    BandaOndulada* banda() const { return banda_; }
    Formulario& formulario() { return formulario_; }

    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void aplicarTema(bool oscuro);

    Formulario formulario_;
    QScrollArea* desplazable_;
    QWidget* contenido_;
    BandaOndulada* banda_;
    QWidget* columna_;
    QVBoxLayout* filas_;
    BotonSimple* principal_ = nullptr;
    QWidget* volver_ = nullptr;
    PantallaCargando* cargando_;
    std::vector<QLabel*> encabezados_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
