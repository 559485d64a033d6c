#include "servicios/baseDeDatos/IdDocumentoNube.h"

#include <QRandomGenerator>
#include <string_view>

namespace ralvenix {

std::string nuevoIdDocumentoNube() {
    static constexpr std::string_view kAlfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(20, ' ');
    for (char& c : id) c = kAlfabeto[QRandomGenerator::system()->bounded(static_cast<int>(kAlfabeto.size()))];
    return id;
}

}  // namespace ralvenix
