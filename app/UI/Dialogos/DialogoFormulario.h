#pragma once
// The shared layout of the form dialogs: an optional title, label lines ("Nombre
// (Requerido)"), notes and fields in a column, and the actions "Cancelar" and "Aceptar"
// centred below. "Aceptar" validates the form and, when every field passes, calls
// alAceptar(); "Cancelar" closes with no value unless the dialog says otherwise.

#include <QString>
#include <utility>
#include <vector>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Entradas/Formulario.h"

class QLabel;
class QHBoxLayout;

namespace ralvenix {

class DialogoFormulario : public DialogoEnVentana {
public:
    explicit DialogoFormulario(const QString& titulo, int anchoContenido = 0);

protected:
    // The label in 15/800, then " (Requerido)" or " (Opcional)" in 11/400.
    void agregarLineaEtiqueta(const QString& etiqueta, bool requerido);
    void agregarNota(const QString& nota);
    void agregarCampo(CampoTexto* campo);
    void agregarWidget(QWidget* w);
    // The actions row: "Cancelar" (red) then "Aceptar"; dialogs may put their own buttons.
    void agregarAccionesEstandar();
    void agregarAcciones(QWidget* cancelar, QAbstractButton* aceptar);

    virtual void alAceptar() = 0;
    virtual void alCancelar() { cerrarSinValor(); }
    void aceptar();

    void aplicarTema(bool oscuro) override;
    Formulario& formulario() { return formulario_; }

private:
    // Adds a label that wraps at the column's width, `anchoNatural` wide on one line.
    void agregarTextoAjustado(QLabel* l, int anchoNatural);
    // Sets a wrapping label's least size for the column's current width.
    void ajustarTexto(QLabel* l, int anchoNatural);
    bool columnaFija() const;

    Formulario formulario_;
    QWidget* columna_;
    std::vector<QLabel*> textos_;
    std::vector<std::pair<QLabel*, int>> ajustados_;  // the wrapping labels and their one-line widths
};

}  // namespace ralvenix
