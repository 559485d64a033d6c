#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PruebasNutrientes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ModelosFirebase/TextoUnicode.h"
#include "base/FormasTexto.h"

namespace ralvenix::editorDieta {

std::vector<const ComponenteNutricional*> nutrientesQueCoinciden(std::string_view texto) {
    const std::string q = minusculasUnicode(recortarBlancosUnicode(texto));
    std::vector<const ComponenteNutricional*> r;
    for (const ComponenteNutricional& c : CatalogoComponentesNutricionales::lista()) {
        if (q.empty() || minusculasUnicode(c.nombre).find(q) != std::string::npos ||
            minusculasUnicode(c.abreviatura).find(q) != std::string::npos ||
            std::to_string(c.id).find(q) != std::string::npos)
            r.push_back(&c);
    }
    return r;
}

std::optional<double> leerValorPrueba(std::string_view texto) {
    std::string t = recortarBlancosUnicode(texto);
    std::replace(t.begin(), t.end(), ',', '.');
    if (!esDecimal(t)) return std::nullopt;
    const double v = parseDecimalEstricto(t);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

ValoresOriginales registrarValores(const ListaAlimentosCompuestos& lineas) {
    ValoresOriginales r;
    for (const auto& linea : lineas) {
        ValoresPorId& valores = r[linea.get()];
        for (const ValorComponenteNutricional& v : linea->alimento.componentesNutricionales)
            valores.emplace(v.idComponente, v.valor);
    }
    return r;
}

void restablecerValores(AlimentoCompuesto& linea, const ValoresPorId& registrados) {
    for (ValorComponenteNutricional& v : linea.alimento.componentesNutricionales) {
        const auto it = registrados.find(v.idComponente);
        v.valor = it == registrados.end() ? 0 : it->second;
    }
}

bool fijarValorPrueba(ModeloAlimentoBase& alimento, std::int64_t id, double valor) {
    for (ValorComponenteNutricional& v : alimento.componentesNutricionales) {
        if (v.idComponente == id) {
            v.valor = valor;
            return true;
        }
    }
    return false;
}

}  // namespace ralvenix::editorDieta
