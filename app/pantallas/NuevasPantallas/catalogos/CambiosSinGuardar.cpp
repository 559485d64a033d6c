#include "pantallas/NuevasPantallas/catalogos/CambiosSinGuardar.h"

#include <cmath>

namespace ralvenix::catalogos {
namespace {

bool mismoValor(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

double valorDe(const ModeloAlimentoBase& a, std::int64_t id) {
    for (const ValorComponenteNutricional& v : a.componentesNutricionales)
        if (v.idComponente == id) return v.valor;
    return 0.0;
}

std::string_view sinBlancos(std::string_view t) {
    const auto inicio = t.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) return {};
    return t.substr(inicio, t.find_last_not_of(" \t\r\n") - inicio + 1);
}

}  // namespace

bool alimentoCambiado(const ModeloAlimentoBase& escrito, const ModeloAlimentoBase& base) {
    if (escrito.nombre != base.nombre || escrito.descripcion != base.descripcion || escrito.tipos != base.tipos)
        return true;
    for (const ValorComponenteNutricional& v : escrito.componentesNutricionales)
        if (!mismoValor(v.valor, valorDe(base, v.idComponente))) return true;
    for (const ValorComponenteNutricional& v : base.componentesNutricionales)
        if (!mismoValor(v.valor, valorDe(escrito, v.idComponente))) return true;
    return false;
}

bool concentradoCambiado(std::string_view nombre, std::string_view descripcion, const ModeloAlimentoBase& receta,
                         const KilosPorAlimento& kilos, const ModeloAlimentoBase& base) {
    if (sinBlancos(nombre) != sinBlancos(base.nombre) || sinBlancos(descripcion) != sinBlancos(base.descripcion))
        return true;
    const auto& lineas = receta.ingredientesConcentrado;
    const auto& lineasBase = base.ingredientesConcentrado;
    if (lineas.size() != lineasBase.size()) return true;
    for (std::size_t i = 0; i < lineas.size(); ++i)
        if (lineas[i].uidAlimento != lineasBase[i].uidAlimento) return true;
    const KilosPorAlimento iniciales = kilosIniciales(base);
    for (const auto& l : lineas) {
        const auto a = kilos.find(l.uidAlimento);
        const auto b = iniciales.find(l.uidAlimento);
        const double ka = a == kilos.end() ? 0.0 : a->second;
        const double kb = b == iniciales.end() ? 0.0 : b->second;
        if (!mismoValor(ka, kb)) return true;
    }
    return false;
}

}  // namespace ralvenix::catalogos
