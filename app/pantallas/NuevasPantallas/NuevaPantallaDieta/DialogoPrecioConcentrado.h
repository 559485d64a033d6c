#pragma once
// "Precio del concentrado": the switch "Usar precio manual" and, while it is on, the price
// field ("Precio por kg", "$"). "Guardar" answers the switch and the typed text; "Cancelar"
// and a click outside answer nothing. The typed text stays while the field is hidden.

#include <QString>
#include <memory>
#include <utility>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Entradas/ControladorTexto.h"

class QLabel;

namespace ralvenix {
class CampoTexto;
class Interruptor;
}  // namespace ralvenix

namespace ralvenix::editorDieta {

struct EleccionPrecioConcentrado {
    bool usarManual = false;
    QString texto;
};

class DialogoPrecioConcentrado : public DialogoEnVentana {
public:
    DialogoPrecioConcentrado(bool usarManual, const QString& precio);

    Interruptor* interruptor() const { return interruptor_; }
    CampoTexto* campo() const { return campo_; }
    QAbstractButton* botonGuardar() const { return guardar_; }

protected:
    void aplicarTema(bool oscuro) override;

private:
    void mostrarEstado();

    std::unique_ptr<ControladorTexto> precio_;
    Interruptor* interruptor_;
    QLabel* titulo_;
    QLabel* etiquetaInterruptor_;
    QLabel* subtitulo_;
    QWidget* filaCampo_;
    CampoTexto* campo_;
    QAbstractButton* guardar_;
};

}  // namespace ralvenix::editorDieta
