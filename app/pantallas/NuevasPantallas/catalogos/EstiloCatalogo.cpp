#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>

#include "UI/Textos/EtiquetaPlana.h"

namespace ralvenix {

QColor fondoCatalogo(bool oscuro) { return oscuro ? QColor(0x13, 0x16, 0x1A) : QColor(0xEE, 0xF2, 0xF7); }
QColor cajaCatalogo(bool oscuro) { return oscuro ? QColor(0x23, 0x28, 0x2E) : QColor(Qt::white); }
QColor textoCatalogo(bool oscuro) { return oscuro ? QColor(0xEC, 0xEF, 0xF1) : QColor(0x21, 0x21, 0x21); }
QColor textoSecundarioCatalogo(bool oscuro) { return oscuro ? QColor(0xB0, 0xBE, 0xC5) : QColor(0x61, 0x61, 0x61); }

QLabel* etiquetaPlana(const QString& texto, const QString& estilo, QWidget* padre) {
    QLabel* l = nuevaEtiquetaPlana(texto, padre);
    l->setStyleSheet(estilo);
    return l;
}

QLabel* etiquetaTinte(const QString& texto, std::uint32_t color, QWidget* padre) {
    const QColor c = QColor::fromRgba(color);
    QColor tinte = c;
    tinte.setAlpha(38);
    return etiquetaPlana(texto,
                         QStringLiteral("color: %1; background: %2; border-radius: 9px; padding: 2px 10px;"
                                        " font-size: 12px; font-weight: 600;")
                             .arg(c.name(), tinte.name(QColor::HexArgb)),
                         padre);
}

void hacerCaja(QWidget* w, const QColor& fondo, int radio, bool sombra) {
    if (w->objectName().isEmpty()) w->setObjectName(QStringLiteral("cajaCatalogo"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: %3px; }")
                         .arg(w->objectName(), fondo.name(QColor::HexArgb))
                         .arg(radio));
    if (!sombra) return;
    auto* s = new QGraphicsDropShadowEffect(w);
    s->setBlurRadius(18);
    s->setOffset(0, 3);
    s->setColor(QColor(0, 0, 0, 40));
    w->setGraphicsEffect(s);
}

}  // namespace ralvenix
