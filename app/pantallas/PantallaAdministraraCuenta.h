#pragma once
// The account administration screen the settings card "Cuenta" opens: the green top bar,
// the profile card (picture, name, e-mail and phone chips; side by side only wider than 950
// pixels), four action cards and the red "Eliminar Cuenta". Each action opens the
// re-authentication dialog with its label. Redraws at each notification of the session
// state, so a profile change shows at once. UI thread only.

#include <QWidget>
#include <memory>

class QLabel;
class QScrollArea;

namespace ralvenix {

class BarraSuperior;
class ChipTexto;
class OyenteSesion;
class TarjetaEncabezado;

class PantallaAdministraraCuenta : public QWidget {
public:
    explicit PantallaAdministraraCuenta(QWidget* padre = nullptr);
    ~PantallaAdministraraCuenta() override;

    bool perfilEnFila() const;
    QWidget* perfil() const;
    // What the profile card shows now.
    QString nombreMostrado() const;
    QString correoMostrado() const;
    QString telefonoMostrado() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void redibujar();
    void colocarPerfil();

    BarraSuperior* barra_;
    QScrollArea* desplazable_;
    TarjetaEncabezado* perfil_;
    QLabel* nombre_;
    ChipTexto* correo_;
    ChipTexto* telefono_;
    std::unique_ptr<OyenteSesion> oyente_;
};

}  // namespace ralvenix
