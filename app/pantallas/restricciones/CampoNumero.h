#pragma once
// `campoNumero`: one number of a restriction's bound. It starts with the stored value in
// its shortest form ("0.0", "12.5") and writes the value it reads into the bound on every
// keystroke, touching nothing else. What it cannot read is written as 0 and the field
// says "Número no válido" under it, so that the editors holding it can refuse to hand the
// restriction on (todosLegibles). The typed text stays until the editor is drawn anew.
// UI thread only.

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace ralvenix {

class CampoNumero : public QWidget {
public:
    CampoNumero(const QString& etiqueta, double valor, std::function<void(double)> alCambiar,
                QWidget* padre = nullptr);

    QLineEdit* edicion() const { return edicion_; }
    const QString& etiqueta() const { return etiqueta_; }
    bool legible() const { return legible_; }

    // Whether every number field under `raiz` reads its text.
    static bool todosLegibles(const QWidget* raiz);

    static const QString& textoNoValido();

private:
    void leer(const QString& texto);

    QString etiqueta_;
    QLineEdit* edicion_;
    QLabel* aviso_;
    std::function<void(double)> alCambiar_;
    bool legible_ = true;
};

// The field of one bound value (the name the editors use).
CampoNumero* campoNumero(const QString& etiqueta, double valor, std::function<void(double)> alCambiar,
                         QWidget* padre = nullptr);

}  // namespace ralvenix
