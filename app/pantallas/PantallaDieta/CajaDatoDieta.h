#pragma once
// One labelled value of the classic diet editor: a label ("TÍTULO", "PESO VIVO") above a
// full-width box that holds the value as plain text, with a small pencil at its right, or
// an information icon for a value nobody edits (then the box has no action). UI thread.

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace ralvenix {

class EtiquetaIcono;

class CajaDatoDieta : public QWidget {
public:
    // No `alTocar`: read only.
    CajaDatoDieta(const QString& etiqueta, std::function<void()> alTocar, QWidget* padre = nullptr);

    void fijarValor(const QString& valor);
    QString valor() const;
    // Taps the box, as a user would.
    void tocar();
    void aplicarTema(bool oscuro);

private:
    std::function<void()> alTocar_;
    QLabel* etiqueta_;
    QPushButton* caja_;
    QLabel* valor_;
    EtiquetaIcono* icono_;
};

}  // namespace ralvenix
