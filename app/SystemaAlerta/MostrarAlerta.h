#pragma once
// Floating message bars for the user: each returns at once; the bar shows for 3 seconds (or
// as long as its text takes to read) in the window of `contexto`, after the bars already
// waiting there. `info` is a notice the user did not ask about: the others tell what the
// user's own action came to, and show first (ColaAvisos). Texts are plain text.

#include <QColor>
#include <QString>
#include <chrono>
#include <cstdint>

#include "base/ColaAvisos.h"

class QWidget;

namespace ralvenix {

class MostrarAlerta {
public:
    static void mostrar(QColor color, QWidget* contexto, const QString& icono, const QString& texto);
    static void error(QWidget* contexto, const QString& texto);
    static void exito(QWidget* contexto, const QString& texto);
    // A success bar shown for `tiempo` instead of the usual 3 seconds.
    static void exito(QWidget* contexto, const QString& texto, std::chrono::milliseconds tiempo);
    static void info(QWidget* contexto, const QString& texto);
    // A notice bar shown for `tiempo`: a text too long to read in 3 seconds.
    static void info(QWidget* contexto, const QString& texto, std::chrono::milliseconds tiempo);
    // A plain bar: dark grey, no icon.
    static void simple(QWidget* contexto, const QString& texto);
    // The editors' plain bar: no icon, dark grey unless told, shown for 4 seconds.
    static void barra(QWidget* contexto, const QString& texto, QColor fondo = QColor::fromRgba(kGrisSimple));
    static constexpr int kMilisegundosBarra = 4000;

    static constexpr std::uint32_t kRojo = 0xFFF44336;
    static constexpr std::uint32_t kVerde = 0xFF4CAF50;
    static constexpr std::uint32_t kAzul = 0xFF2196F3;
    static constexpr std::uint32_t kGrisSimple = 0xFF323232;

private:
    static void mostrarDurante(QColor color, QWidget* contexto, const QString& icono, const QString& texto,
                               std::chrono::milliseconds tiempo, ClaseAviso clase = ClaseAviso::propio);
};

}  // namespace ralvenix
