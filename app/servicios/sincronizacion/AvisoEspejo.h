#pragma once
// The mirror's console line for what it leaves out or gives up on: the user is not told,
// the program's console is.

#include <QDebug>
#include <QString>
#include <exception>
#include <string_view>

namespace ralvenix::espejo {

inline void avisar(std::string_view que, const std::exception& e) {
    qWarning().noquote() << "Espejo en la nube:" << QString::fromUtf8(que.data(), static_cast<qsizetype>(que.size()))
                         << "-" << e.what();
}

}  // namespace ralvenix::espejo
