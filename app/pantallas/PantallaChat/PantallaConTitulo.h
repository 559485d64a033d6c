#pragma once
// The frame of the chat and share screens: the page background, the title bar with its
// back control and `titulo`, and a column below it for the body.

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace ralvenix {

class BarraSuperior;

struct PantallaConTitulo {
    BarraSuperior* barra;
    QVBoxLayout* columna;
};

PantallaConTitulo disponerConTitulo(QWidget* pantalla, QWidget* titulo);
// The same with a plain-text title.
PantallaConTitulo disponerConTitulo(QWidget* pantalla, const QString& titulo);

// A label of these screens: plain text (names and messages come from other accounts),
// wrapped, at that size and weight.
QLabel* textoPlanoChat(const QString& texto, int pixeles, int peso, QWidget* padre);

}  // namespace ralvenix
