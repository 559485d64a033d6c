#include "UI/Entradas/EstiloContorno.h"

#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

// Filled with the page's colour: an outlined input stays readable over whatever is drawn
// behind the page (the sign-in's moving circles).
QString estiloContorno(const QString& selector, const QColor& texto, bool oscuro) {
    return QStringLiteral(
               "%1 { background: %4; color: %2; border: 1px solid %3; "
               "border-radius: 6px; padding: 0 12px; font-size: 15px; }"
               "%1:focus { border: 2px solid #00875E; }")
        .arg(selector, texto.name(), oscuro ? QStringLiteral("#9E9E9E") : QStringLiteral("#707070"),
             colorFondoPagina(oscuro).name());
}

}  // namespace ralvenix
