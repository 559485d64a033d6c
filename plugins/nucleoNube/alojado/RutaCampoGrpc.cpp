/*
 * Writes document keys as field paths for the hosted service. A dotted path is split into keys,
 * each key is quoted if needed, and the segments are joined again with dots.
 */
#include "nucleoNube/alojado/RutaCampoGrpc.h"

namespace ralvenix::plugins::alojado {
namespace {

bool identificadorSimple(std::string_view clave) {
    if (clave.empty() || (clave[0] >= '0' && clave[0] <= '9')) return false;
    for (char c : clave)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

}  // namespace

std::string segmentoCampo(std::string_view clave) {
    if (identificadorSimple(clave)) return std::string(clave);
    std::string r = "`";
    // The key a`b becomes `a\`b`, so the inner backtick does not end the segment.
    for (char c : clave) {
        if (c == '`' || c == '\\') r += '\\';
        r += c;
    }
    return r + "`";
}

std::string rutaCampo(const std::vector<std::string>& claves) {
    std::string r;
    for (const auto& c : claves) {
        // r is empty only before the first key, since even an empty key yields a pair of
        // backticks.
        if (!r.empty()) r += '.';
        r += segmentoCampo(c);
    }
    return r;
}

std::string rutaCampoDeClaves(std::string_view rutaConPuntos) {
    if (rutaConPuntos == "__name__") return std::string(rutaConPuntos);
    std::vector<std::string> claves;
    std::size_t inicio = 0;
    while (true) {
        const auto punto = rutaConPuntos.find('.', inicio);
        // With no dot left, npos as the length takes the rest; "a..b" gives an empty middle key.
        claves.emplace_back(rutaConPuntos.substr(inicio, punto == std::string_view::npos ? punto : punto - inicio));
        if (punto == std::string_view::npos) break;
        inicio = punto + 1;
    }
    return rutaCampo(claves);
}

}  // namespace ralvenix::plugins::alojado
