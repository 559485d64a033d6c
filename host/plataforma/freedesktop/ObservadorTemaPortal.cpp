/*
 * Subscribes to the portal's SettingChanged signal on the session bus and runs the callback when
 * the setting that changed is the colour scheme.
 */
#include "plataforma/freedesktop/ObservadorTemaPortal.h"

#include <QDBusConnection>

#include "plataforma/freedesktop/PortalEscritorio.h"

namespace ralvenix::host {

ObservadorTemaPortal::ObservadorTemaPortal(std::function<void()> alCambiar, QObject* padre)
    : QObject(padre), alCambiar_(std::move(alCambiar)) {
    QDBusConnection::sessionBus().connect(kServicioPortal, kRutaPortal, kInterfazAjustes,
                                          QStringLiteral("SettingChanged"), this,
                                          SLOT(alCambiarAjuste(QString, QString, QDBusVariant)));
}

// The signal covers other settings too, so both namespace and key must match; the new value is not
// passed on.
void ObservadorTemaPortal::alCambiarAjuste(const QString& espacio, const QString& clave, const QDBusVariant&) {
    if (espacio == kEspacioApariencia && clave == kClaveEsquemaColor) alCambiar_();
}

}  // namespace ralvenix::host
