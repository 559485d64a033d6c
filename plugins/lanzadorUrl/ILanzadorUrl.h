#pragma once
// Opening an address with the system's default application (a web page in the browser).

#include <QString>

namespace ralvenix::plugins {

class ILanzadorUrl {
public:
    virtual ~ILanzadorUrl() = default;
    // False when `direccion` is not a complete address (with its scheme) or the system
    // could not open it.
    virtual bool abrir(const QString& direccion) = 0;
};

}  // namespace ralvenix::plugins
