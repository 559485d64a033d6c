#pragma once
// The header of the catalogue pages: a green gradient box with the title, the count line,
// the page's download button (hidden while the page is busy) and the search field (filled
// white, no border line, a search icon in front). Above 900 logical pixels of window width
// the texts stand left of a 380-pixel search field; at 900 or less everything stacks,
// centred, the title smaller and the field at full width. UI thread only.

#include <QWidget>
#include <functional>

#include "UI/Entradas/ControladorTexto.h"

class QBoxLayout;
class QLabel;
class QVBoxLayout;

namespace ralvenix {

class BotonSimple;
class CampoTexto;

class EncabezadoCatalogo : public QWidget {
public:
    struct Textos {
        QString titulo;
        QString sufijoCuenta;  // after the count: " alimentos registrados"
        QString boton;
        QString pista;  // the search field's hint
    };
    // `alBuscar` gets every change of the search text; `alDescargar` the button's press.
    EncabezadoCatalogo(Textos textos, std::function<void(const QString&)> alBuscar, std::function<void()> alDescargar,
                       QWidget* padre = nullptr);

    void fijarCuenta(std::size_t cuenta);
    void fijarOcupado(bool ocupado);
    // Places the parts for a window this wide.
    void colocar(int anchoVentana);

    bool angosto() const { return angosto_; }
    CampoTexto* campoBusqueda() const { return busqueda_; }
    BotonSimple* botonDescarga() const { return boton_; }
    QString textoCuenta() const;

    static constexpr int kAnchoBusqueda = 380;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Textos textos_;
    ControladorTexto controlador_;
    QBoxLayout* disposicion_;
    QVBoxLayout* columnaTextos_;
    QLabel* titulo_;
    QLabel* cuenta_;
    BotonSimple* boton_;
    CampoTexto* busqueda_;
    bool angosto_ = false;
};

}  // namespace ralvenix
