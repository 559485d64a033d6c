#pragma once
// Where the freedesktop desktop portal publishes the appearance settings.

#include <QString>

namespace ralvenix::host {

inline const QString kServicioPortal = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kRutaPortal = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString kInterfazAjustes = QStringLiteral("org.freedesktop.portal.Settings");
inline const QString kEspacioApariencia = QStringLiteral("org.freedesktop.appearance");
inline const QString kClaveEsquemaColor = QStringLiteral("color-scheme");

}  // namespace ralvenix::host
