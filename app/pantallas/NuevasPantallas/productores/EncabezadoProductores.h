#pragma once
// The producer list's header: a green gradient box with the title "Productores" and the
// count line. Above 900 logical pixels of window width the texts stand at the left and the
// actions "Dietas clásicas" and "Gestión de productores" at the right; at 900 or less the
// title and count are centred over one button "Ver dietas clásicas". UI thread only.

#include <QWidget>
#include <functional>

class QBoxLayout;
class QLabel;
class QVBoxLayout;

namespace ralvenix {

class BotonSimple;

class EncabezadoProductores : public QWidget {
public:
    EncabezadoProductores(std::function<void()> alAbrirDietasClasicas, std::function<void()> alDiagnosticar,
                          QWidget* padre = nullptr);

    void fijarCuenta(std::size_t cuenta);
    // Places the parts for a window this wide.
    void colocar(int anchoVentana);

    bool angosto() const { return angosto_; }
    QString textoCuenta() const;
    BotonSimple* botonDietasClasicas() const { return dietas_; }
    BotonSimple* botonGestion() const { return gestion_; }
    BotonSimple* botonVerDietasClasicas() const { return verDietas_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QBoxLayout* disposicion_;
    QVBoxLayout* textos_;
    QLabel* titulo_;
    QLabel* cuenta_;
    QWidget* acciones_;
    BotonSimple* dietas_;
    BotonSimple* gestion_;
    BotonSimple* verDietas_;
    bool angosto_ = false;
};

}  // namespace ralvenix
