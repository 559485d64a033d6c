#pragma once
// `PantallaInfoEditarReq`: the fixed help page "Penalizaciones" that the requirement
// editor opens: hard and flexible restrictions, an example, and the recommended penalty
// levels. No arguments, no data, no state. UI thread only.

#include <QColor>
#include <QWidget>

namespace ralvenix {

class PantallaInfoEditarReq : public QWidget {
public:
    explicit PantallaInfoEditarReq(QWidget* padre = nullptr);

    // Every text of the page, top to bottom (tests and tools).
    QStringList textos() const;

private:
    // A restriction type: the icon in the colour, the bold title, the description.
    QWidget* _card(const QColor& color, const QString& descripcion, const QString& icono, const QString& titulo) const;
    // A penalty level: a round badge with the level's first letter, "level (range)", the
    // description.
    QWidget* _nivelPenalizacion(const QString& rango, const QString& nivel, const QString& descripcion,
                                const QColor& color) const;

    bool oscuro_;
};

}  // namespace ralvenix
