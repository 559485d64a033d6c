#include "pantallas/NuevasPantallas/NuevaPantallaDieta/LecturaEntradas.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "UI/Herramientas/Herraminetas.h"
#include "base/FormasTexto.h"

namespace ralvenix::editorDieta {
namespace {

std::string_view recortadoLectura(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}

std::optional<double> decimalConPuntoLectura(std::string_view texto) {
    const std::string_view t = recortadoLectura(texto);
    if (t.empty() || !Herraminetas::esDouble(t)) return std::nullopt;
    return parseDecimalEstricto(t);
}

}  // namespace

double cantidadMostrada(double kgBH, bool baseSeca, double porcentajeMateriaSeca) {
    return baseSeca ? kgBH * porcentajeMateriaSeca / 100 : kgBH;
}

Lectura leerCantidadLinea(std::string_view texto, bool baseSeca, double porcentajeMateriaSeca) {
    const auto numero = decimalConPuntoLectura(texto);
    if (!numero) return Lectura::nada();
    if (!std::isfinite(*numero) || *numero < 0) return Lectura::rechazo(std::string(kCantidadNoValida));
    if (!baseSeca) return Lectura::de(*numero);
    if (!(porcentajeMateriaSeca > 0) || !std::isfinite(porcentajeMateriaSeca))
        return Lectura::rechazo(std::string(kSinMateriaSeca));
    const double kg = *numero / (porcentajeMateriaSeca / 100);
    if (!std::isfinite(kg)) return Lectura::rechazo(std::string(kCantidadNoValida));
    return Lectura::de(kg);
}

Lectura leerDecimalSilencioso(std::string_view texto) {
    const auto numero = decimalConPuntoLectura(texto);
    return numero ? Lectura::de(*numero) : Lectura::nada();
}

Lectura leerObjetivoAjuste(std::string_view texto) {
    const auto numero = decimalConPuntoLectura(texto);
    return numero ? Lectura::de(*numero) : Lectura::rechazo(std::string(kObjetivoNoValido));
}

Lectura leerPrecioConcentrado(bool usarManual, std::string_view texto) {
    std::string conPunto(recortadoLectura(texto));
    for (char& c : conPunto)
        if (c == ',') c = '.';
    const auto numero = decimalConPuntoLectura(conPunto);
    if (usarManual && (!numero || std::isnan(*numero) || *numero < 0))
        return Lectura::rechazo(std::string(kPrecioNoValido));
    return Lectura::de(numero ? *numero : std::numeric_limits<double>::quiet_NaN());
}

std::optional<VacasYServidas> leerVacasYServidas(std::string_view vacas, std::string_view servidas,
                                                 std::string* mensaje) {
    try {
        return VacasYServidas{parseEnteroEstricto(recortadoLectura(vacas)), parseEnteroEstricto(recortadoLectura(servidas))};
    } catch (const ErrorFormato&) {
        if (mensaje) *mensaje = std::string(kNumeroDemasiadoGrande);
        return std::nullopt;
    }
}

}  // namespace ralvenix::editorDieta
