#include "ModelosFirebase/ReglasNumero.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/FormasTexto.h"

namespace ralvenix {
namespace {

constexpr std::int64_t kIdMateriaSeca = 1;
constexpr double kSinTecho = std::numeric_limits<double>::max();

std::string_view sinBlancosNumero(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}

std::string conUnidad(std::string t, const ReglaNumero& regla) {
    if (!regla.unidad.empty()) {
        if (regla.unidad != "%") t += ' ';
        t += regla.unidad;
    }
    return t;
}

std::string textoTecho(const ReglaNumero& regla) { return conUnidad(textoConMiles(regla.maximo, 0), regla); }

// "0", or the floor with its unit: "0.001 kg".
std::string textoPiso(const ReglaNumero& regla) {
    return regla.minimo == 0 ? "0" : conUnidad(textoNumero(regla.minimo), regla);
}

using Rechazo = std::optional<std::string>;

Rechazo rechazoCota(const ConfiguracionRestriccionSimple& c, const ReglaNumero& cantidad) {
    if (auto r = rechazoNumero(c.cantidad, cantidad)) return r;
    if (c.penalizacion) return rechazoNumero(*c.penalizacion, reglas::kPenalizacion);
    return std::nullopt;
}

Rechazo rechazoZona(const ConfiguracionRangoLimite& z, const ReglaNumero& cantidad) {
    for (const auto* l : {&z.limiteDuroMinimo, &z.limiteDuroMaximo})
        if (*l)
            if (auto r = rechazoNumero((*l)->valor, cantidad)) return r;
    for (double v : {z.optimo.cantidadMinima, z.optimo.cantidadMaxima})
        if (auto r = rechazoNumero(v, cantidad)) return r;
    for (const auto* p : {&z.optimo.penalizacionDeficit, &z.optimo.penalizacionExceso})
        if (*p)
            if (auto r = rechazoNumero(**p, reglas::kPenalizacion)) return r;
    return std::nullopt;
}

template <class R>
Rechazo rechazoCotas(const R& r, const ReglaNumero& cantidad) {
    for (const auto* c : {&r.minimo, &r.maximo})
        if (*c)
            if (auto x = rechazoCota(**c, cantidad)) return x;
    if (r.rango) {
        if (auto x = rechazoCota(r.rango->cantidadMinima, cantidad)) return x;
        if (auto x = rechazoCota(r.rango->cantidadMaxima, cantidad)) return x;
    }
    if (r.rangoLimite) return rechazoZona(*r.rangoLimite, cantidad);
    return std::nullopt;
}

}  // namespace

ReglaNumero reglaCotaNutriente(std::int64_t idNutriente) {
    const ComponenteNutricional* fila = CatalogoComponentesNutricionales::obtenerPorId(idNutriente);
    if (!fila) return {"La cantidad", kSinTecho, ""};
    // A bound is no feed's dry matter: any amount from 0 up is a requirement.
    ReglaNumero regla = reglaNutriente(*fila);
    regla.minimoSiNoEsCero = 0;
    return regla;
}

std::optional<std::string> rechazoRestriccion(const RestriccionNutricional& restriccion) {
    return rechazoCotas(restriccion, reglaCotaNutriente(restriccion.idNutriente));
}

std::optional<std::string> rechazoRestriccion(const RestriccionIngrediente& restriccion) {
    return rechazoCotas(restriccion, reglas::kCantidad);
}

std::optional<std::string> rechazoRequerimiento(const ModeloRequerimiento& requerimiento) {
    for (const RestriccionNutricional& r : requerimiento.restricciones)
        if (auto rechazo = rechazoRestriccion(r)) return rechazo;
    return std::nullopt;
}

ReglaNumero reglaNutriente(const ComponenteNutricional& fila) {
    const std::string_view nombre = fila.abreviatura;
    if (fila.id == kIdMateriaSeca) return {.nombre = nombre, .maximo = 100, .unidad = "%", .minimoSiNoEsCero = kMateriaSecaMinima};
    switch (fila.unidad) {
        case EnumUnidadNutriente::porcentaje:
            return {nombre, 1'000, "%"};
        case EnumUnidadNutriente::ppm:
            return {nombre, 1'000'000, "ppm"};
        case EnumUnidadNutriente::ui_kg:
            return {nombre, 10'000'000'000.0, "UI/kg"};
        case EnumUnidadNutriente::mcal_Kg:
            return {nombre, 100, "mcal/kg"};
    }
    return {nombre, kSinTecho, ""};
}

std::optional<std::string> rechazoValoresAlimento(const ModeloAlimentoBase& alimento) {
    for (const ValorComponenteNutricional& v : alimento.componentesNutricionales) {
        const ComponenteNutricional* fila = CatalogoComponentesNutricionales::obtenerPorId(v.idComponente);
        const ReglaNumero regla = fila ? reglaNutriente(*fila) : ReglaNumero{"Un valor nutricional", kSinTecho, ""};
        if (auto rechazo = rechazoNumero(v.valor, regla)) return rechazo;
    }
    return std::nullopt;
}

std::optional<std::string> rechazoAlimentoParaOptimizar(const ModeloAlimentoBase& alimento) {
    const ReglaNumero regla = reglaNutriente(*CatalogoComponentesNutricionales::obtenerPorId(kIdMateriaSeca));
    for (const ValorComponenteNutricional& v : alimento.componentesNutricionales) {
        if (v.idComponente != kIdMateriaSeca || !std::isfinite(v.valor)) continue;
        const auto rechazo = rechazoNumero(v.valor, regla);
        if (!rechazo) continue;
        // A concentrate's dry matter is its recipe's: that is where it is corrected.
        const std::string donde = alimento.esConcentrado() ? "en los alimentos de su receta" : "en el alimento";
        return "El alimento \"" + (alimento.nombre.empty() ? alimento.uid : alimento.nombre) + "\" tiene " +
               conUnidad(textoNumero(v.valor), regla) + " de " + std::string(regla.nombre) + ". " + *rechazo +
               " Corrige su " + std::string(regla.nombre) + " " + donde + " y vuelve a optimizar.";
    }
    return std::nullopt;
}

std::optional<std::string> rechazoKgReescalados(const std::vector<double>& kg) {
    double total = 0;
    for (double k : kg) total += k;
    if (std::isfinite(total) && total <= reglas::kCantidad.maximo) return std::nullopt;
    return "El ajuste daría una ración de más de " + textoTecho(reglas::kCantidad) +
           " en base húmeda; indica un objetivo menor.";
}

std::optional<std::string> rechazoNumero(double valor, const ReglaNumero& regla) {
    const std::string nombre(regla.nombre);
    if (!std::isfinite(valor)) return nombre + " debe ser un número.";
    if (valor < regla.minimo) return nombre + " no puede ser menor que " + textoPiso(regla) + ".";
    if (valor > regla.maximo) return nombre + " no puede ser mayor que " + textoTecho(regla) + ".";
    if (valor > 0 && valor < regla.minimoSiNoEsCero)
        return nombre + " debe ser 0 o al menos " + conUnidad(textoNumero(regla.minimoSiNoEsCero), regla) + ".";
    return std::nullopt;
}

NumeroTecleado leerNumeroTecleado(std::string_view texto, const ReglaNumero& regla, bool comaDecimal) {
    std::string conPunto(sinBlancosNumero(texto));
    if (comaDecimal) std::replace(conPunto.begin(), conPunto.end(), ',', '.');
    const std::string_view t = conPunto;
    NumeroTecleado r;
    if (t.empty()) {
        r.vacio = true;
        return r;
    }
    const double valor = esDecimal(t) ? parseDecimalEstricto(t) : std::nan("");
    if (auto rechazo = rechazoNumero(valor, regla))
        r.mensaje = std::move(*rechazo);
    else
        r.valor = valor;
    return r;
}

}  // namespace ralvenix
