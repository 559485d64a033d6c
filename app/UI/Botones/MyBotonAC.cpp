#include "UI/Botones/MyBotonAC.h"

#include <QEvent>

namespace ralvenix {
namespace {

OpcionesBotonSimple opcionesPara(const QString& texto) {
    OpcionesBotonSimple o;
    o.colorFondo = texto == QLatin1String("Aceptar")    ? 0xFF4CAF50
                   : texto == QLatin1String("Cancelar") ? 0xFFF44336
                                                        : 0xFF607D8B;
    o.colorText = 0xFFFFFFFF;
    o.bordeRadius = 10;
    o.paddingLeft = 3;
    o.paddingRight = 3;
    o.altura = 36;
    o.fontSize = 14;
    return o;
}

}  // namespace

MyBotonAC::MyBotonAC(const QString& texto, std::function<void()> alPulsar, QWidget* padre)
    : BotonSimple(std::move(alPulsar), texto, opcionesPara(texto), padre) {}

bool MyBotonAC::muestraTexto() const {
    const QWidget* ventana = window();
    return !ventana || ventana->width() >= kAnchoMinimoTexto;
}

QString MyBotonAC::iconoEnLugarDelTexto() const {
    if (muestraTexto()) return {};
    if (text() == QLatin1String("Aceptar")) return QStringLiteral("check_circle");
    if (text() == QLatin1String("Cancelar")) return QStringLiteral("cancel");
    return QStringLiteral("abc");
}

bool MyBotonAC::event(QEvent* evento) {
    // The window's width decides the look: follow it when the button is (re)shown.
    if (evento->type() == QEvent::Show || evento->type() == QEvent::ParentChange) updateGeometry();
    return BotonSimple::event(evento);
}

}  // namespace ralvenix
