#include "servicios/baseDeDatos/IdDocumentoNube.h"

#include <random>
#include <string_view>

namespace ralvenix {

std::string nuevoIdDocumentoNube() {
    static constexpr std::string_view kAlfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generador{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> indice(0, kAlfabeto.size() - 1);
    std::string id(20, ' ');
    for (char& c : id) c = kAlfabeto[indice(generador)];
    return id;
}

}  // namespace ralvenix
