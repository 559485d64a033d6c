#include "nucleoNube/embebido/ValidacionDocumento.h"

#include "documentosNube/EvaluacionConsulta.h"
#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins::embebido {
namespace {

[[noreturn]] void rechazar(const std::string& campo, const std::string& motivo) {
    throw ErrorNube(codigoNube::kArgumentoInvalido, "el campo \"" + campo + "\" " + motivo);
}

bool instanteAdmisible(const MarcaTiempo& m) {
    return m.segundos >= kSegundosMinimos && m.segundos <= kSegundosMaximos && m.nanosegundos >= 0 &&
           m.nanosegundos < 1'000'000'000;
}

void revisar(const Valor& v, const std::string& campo, int profundidad) {
    if (profundidad > kProfundidadMaxima)
        rechazar(campo, "anida más de " + std::to_string(kProfundidadMaxima) + " niveles");
    if ((v.esMarcaTiempo() || v.esFechaHora()) && !instanteAdmisible(instanteDe(v)))
        rechazar(campo, "tiene una fecha fuera de los años 1 a 9999");
    if (v.esLista())
        for (const auto& x : v.comoLista()) revisar(x, campo, profundidad + 1);
    if (v.esMapa())
        for (const auto& [clave, x] : v.comoMapa()) revisar(x, campo + "." + clave, profundidad + 1);
}

}  // namespace

void exigirDocumentoAdmisible(const Mapa& datos) {
    for (const auto& [clave, v] : datos) revisar(v, clave, 1);
}

}  // namespace ralvenix::plugins::embebido
