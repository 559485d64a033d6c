#pragma once
// What a download of the shared feeds brought and what it could not, as the bar says it:
// success only names what came, and a download that brought nothing says so.

#include <cstddef>
#include <string>

namespace ralvenix::catalogos {

struct ResumenDescarga {
    std::size_t alimentos = 0;   // feeds stored, new or changed
    std::size_t retirados = 0;   // withdrawals kept as marks
    std::size_t sinTraer = 0;    // feeds the catalogue said it holds and the download did not bring
};

std::string textoResumenDescarga(const ResumenDescarga& resumen);

}  // namespace ralvenix::catalogos
