#pragma once
// The small pieces every farm measurement screen lays out the same way: the date box, the
// dividers, the headings, plain texts in the theme's colour, a figure row (a label box and
// a bold value box 118 wide) and the one message of a failed store.

#include <QString>

class QLabel;
class QWidget;

namespace ralvenix {

class CajaTema;

inline constexpr int kAltoDivisorMedicion = 17;
inline constexpr int kAltoNombreCorral = 40;
inline constexpr int kAltoFilaCorral = 57;  // a 49 box under an 8 margin
inline constexpr int kAltoGraficaMedicion = 500;

// A rounded box, 49 high and at most 400 wide: "Fecha: " and the date.
QWidget* filaFechaMedicion(const QString& fecha);
QWidget* divisorMedicion();
QLabel* encabezadoMedicion(const QString& texto);
// Plain text that follows the theme (PaginaDeMedicion recolours it).
QLabel* textoMedicion(const QString& texto, int tamano, bool negrita);
// `valor` receives the value box; kAltoFilaCorral high.
QWidget* filaFiguraMedicion(const QString& etiqueta, CajaTema** valor);
// The red bar "No se pudo guardar el análisis: " and the error.
void avisarFalloGuardado(QWidget* contexto, const QString& error);

}  // namespace ralvenix
