#pragma once
// The pending catalogue update panel: covers the menu shell while shared catalogue changes
// fetched at start-up wait; "Actualizar Datos" applies them (the busy layer turns while the
// store works) and only a success empties the lists, which removes the panel. The title,
// tapped, prints what the update would change (for developers).

#include <QWidget>
#include <memory>

#include <qcoro/qcorotask.h>

#include "UI/Tema/SeguidorTema.h"

class QLabel;
class QAbstractButton;
class QGridLayout;

namespace ralvenix {

class PantallaCargando;

class PantallaActualizarDatos : public QWidget {
public:
    PantallaActualizarDatos(int alimentosPendientes, int requerimientosPendientes, QWidget* padre = nullptr);

    QCoro::Task<> actualizar();
    // Console output of the differences, pending entry by pending entry.
    QCoro::Task<> imprimirCambios();

    QAbstractButton* botonActualizar() const { return boton_; }
    // The counts it was built with.
    std::pair<int, int> pendientes() const { return {alimentos_, requerimientos_}; }
    bool ocupado() const;
    // The width each card takes now (350 above a 900 wide window, the full width otherwise).
    int anchoTarjetas() const;
    QString textoResumen() const;
    std::pair<QString, double> tarjeta(int i) const;  // its count text and its bar fill

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void aplicarTema(bool oscuro);
    void colocarTarjetas();

    int alimentos_;
    int requerimientos_;
    QLabel* resumen_;
    QWidget* tarjetas_[2];
    QLabel* cuentas_[2];
    double llenado_[2];
    QGridLayout* rejilla_;
    QAbstractButton* boton_;
    PantallaCargando* cargando_;
    std::vector<QLabel*> textos_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
