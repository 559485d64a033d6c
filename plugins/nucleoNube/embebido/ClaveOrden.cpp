#include "nucleoNube/embebido/ClaveOrden.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "documentosNube/EvaluacionConsulta.h"

namespace ralvenix::plugins::embebido {
namespace {

// One leading byte per kind, in the cloud's order of kinds.
enum Clase : unsigned char { nulo = 0x10, booleano = 0x20, numero = 0x30, instante = 0x40, texto = 0x50, lista = 0x80, mapa = 0x90 };

// Only this much of a text goes into its key; longer texts that share it tie.
constexpr std::size_t kBytesDeTexto = 128;

void ponerSinSigno(std::string& k, std::uint64_t n, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) k.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
}

// Two's complement with the sign bit flipped orders like the signed value.
void ponerConSigno(std::string& k, std::int64_t n, int bytes) {
    const int bits = 8 * bytes;
    const std::uint64_t mascara = bits == 64 ? ~0ULL : (1ULL << bits) - 1;
    ponerSinSigno(k, (static_cast<std::uint64_t>(n) ^ (1ULL << (bits - 1))) & mascara, bytes);
}

void ponerDecimal(std::string& k, double x) {
    if (std::isnan(x)) {  // NaN before every other number
        k.push_back(0);
        return;
    }
    k.push_back(1);
    if (x == 0) x = 0;  // -0 equals 0
    std::uint64_t b = std::bit_cast<std::uint64_t>(x);
    b = (b & (1ULL << 63)) ? ~b : b | (1ULL << 63);
    ponerSinSigno(k, b, 8);
}

}  // namespace

std::string claveOrden(const Valor& v) {
    std::string k;
    switch (v.tipo()) {
        case Valor::Tipo::nulo:
        case Valor::Tipo::marcaTiempoServidor: k.push_back(static_cast<char>(nulo)); break;
        case Valor::Tipo::booleano:
            k.push_back(static_cast<char>(booleano));
            k.push_back(v.comoBooleano() ? 1 : 0);
            break;
        case Valor::Tipo::entero:
        case Valor::Tipo::decimal:
            k.push_back(static_cast<char>(numero));
            ponerDecimal(k, v.comoNumero());
            break;
        case Valor::Tipo::marcaTiempo:
        case Valor::Tipo::fechaHora: {
            const MarcaTiempo m = instanteDe(v);
            k.push_back(static_cast<char>(instante));
            ponerConSigno(k, m.segundos, 8);
            ponerConSigno(k, m.nanosegundos, 4);
            break;
        }
        case Valor::Tipo::texto:
            k.push_back(static_cast<char>(texto));
            k.append(v.comoTexto(), 0, kBytesDeTexto);
            break;
        case Valor::Tipo::lista: k.push_back(static_cast<char>(lista)); break;
        case Valor::Tipo::mapa: k.push_back(static_cast<char>(mapa)); break;
    }
    return k;
}

bool claveOrdenExacta(const Valor& v) {
    constexpr std::int64_t kEnteroExacto = 1LL << 53;
    if (v.esEntero()) return v.comoEntero() >= -kEnteroExacto && v.comoEntero() <= kEnteroExacto;
    if (v.esTexto()) return v.comoTexto().size() < kBytesDeTexto;
    return !v.esLista() && !v.esMapa();
}

}  // namespace ralvenix::plugins::embebido
