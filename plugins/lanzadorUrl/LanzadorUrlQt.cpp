#include "lanzadorUrl/LanzadorUrlQt.h"

#include <QDesktopServices>

namespace ralvenix::plugins {

LanzadorUrlQt::LanzadorUrlQt(AbrirUrl abrir) : abrir_(std::move(abrir)) {}

bool LanzadorUrlQt::abrirConElSistema(const QUrl& direccion) { return QDesktopServices::openUrl(direccion); }

bool LanzadorUrlQt::abrir(const QString& direccion) {
    const QUrl url(direccion.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) return false;
    return abrir_(url);
}

}  // namespace ralvenix::plugins
