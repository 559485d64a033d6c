#pragma once
// The address launcher on Qt's desktop services.

#include <QUrl>
#include <functional>

#include "lanzadorUrl/ILanzadorUrl.h"

namespace ralvenix::plugins {

class LanzadorUrlQt : public ILanzadorUrl {
public:
    using AbrirUrl = std::function<bool(const QUrl&)>;
    explicit LanzadorUrlQt(AbrirUrl abrir = abrirConElSistema);

    bool abrir(const QString& direccion) override;

    static bool abrirConElSistema(const QUrl& direccion);

private:
    AbrirUrl abrir_;
};

}  // namespace ralvenix::plugins
