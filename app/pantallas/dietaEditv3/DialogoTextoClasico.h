#pragma once
// The classic editors' own one-value dialogs: a centred title and one field filled with the
// current text, then a red "Cancelar" and a green "Aceptar". A line (names, a location), a
// number (the decimal keyboard; live weight, litres, the milk price, a line's amount and
// price) or a note (9 to 12 lines, the buttons one under the other). A line and a number
// have a clear button at their end. Answers the field's text (QString, as typed) only on
// "Aceptar"; "Cancelar", a tap outside and Escape answer nothing, so a cancelled edit never
// applies. The editor decides what an answer does. A number given its rule refuses on
// "Aceptar" what the rule refuses (an empty field aside): the message shows under the field,
// which takes the keyboard back with its text selected, and the dialog stays open. UI thread
// only.

#include <QString>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Entradas/ControladorTexto.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ralvenix {

struct ReglaNumero;

enum class FormaTextoClasico { linea, numero, nota };

class DialogoTextoClasico : public DialogoEnVentana {
public:
    DialogoTextoClasico(const QString& titulo, const QString& texto, FormaTextoClasico forma, int ancho = 320);
    // A number whose value must keep `regla` (which outlives the dialog).
    DialogoTextoClasico(const QString& titulo, const QString& texto, const ReglaNumero& regla);

    QString texto() const;
    // The rule's refusal under the field (empty when none shows).
    QString mensaje() const;
    void fijarTexto(const QString& texto);  // as if typed
    void aceptar();

protected:
    void aplicarTema(bool oscuro) override;

private:
    QLabel* titulo_;
    QLineEdit* linea_ = nullptr;
    QPlainTextEdit* nota_ = nullptr;
    QLabel* mensaje_ = nullptr;
    const ReglaNumero* regla_ = nullptr;
};

}  // namespace ralvenix
