#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TextosConcentrado.h"

#include <cmath>

#include "base/FormasTexto.h"
#include "calculoDieta/EdicionConcentrados.h"

namespace ralvenix::editorDieta {

std::string textoCantidad(double valor, int decimales) {
    if (!std::isfinite(valor)) return "0";
    std::string t = textoDecimalesFijos(valor, decimales);
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    if (t == "-0") t = "0";
    return t;
}

std::string nombreConcentradoPropuesto(const ListaAlimentosCompuestos& alimentos) {
    std::size_t concentrados = 0;
    for (const auto& a : alimentos)
        if (a && a->esConcentrado) ++concentrados;
    return "Concentrado " + std::to_string(concentrados + 1);
}

std::string tituloReceta(const AlimentoCompuesto& c) {
    return "Dentro de este concentrado · " + std::to_string(c.alimento.ingredientesConcentrado.size()) +
           " ingredientes";
}

std::string subtituloReceta(const AlimentoCompuesto& c) {
    // With a deleted ingredient only the others' kg count, and the price is theirs.
    const double cuentan = kgContados(c);
    const std::string kg = cuentan == c.ingrediente->kgBH
                               ? textoCantidad(c.ingrediente->kgBH) + " kg BH"
                               : textoCantidad(cuentan) + " de " + textoCantidad(c.ingrediente->kgBH) + " kg BH cuentan";
    return kg + " · " + textoMoneda(c.ingrediente->costoKg) + "/kg";
}

std::string detalleIngrediente(const AlimentoCompuesto& c, std::size_t indice) {
    const IngredienteConcentrado& linea = c.alimento.ingredientesConcentrado.at(indice);
    if (auto textos = textosIngredienteFaltante(c, linea.uidAlimento))
        return textoCantidad(linea.porcentajeBH, 2) + " % · " + textos->detalle;
    return textoCantidad(linea.porcentajeBH, 2) + " % · " +
           textoCantidad(c.ingrediente->kgBH * linea.porcentajeBH / 100) + " kg BH · " + textoMoneda(linea.costoKg) +
           "/kg";
}

const ModeloAlimentoBase* ingredienteCargado(const AlimentoCompuesto& c, const std::string& uidAlimento) {
    for (const ModeloAlimentoBase& a : c.ingredientesConcentrado)
        if (a.uid == uidAlimento) return &a;
    return nullptr;
}

std::optional<TextosFaltante> textosIngredienteFaltante(const AlimentoCompuesto& c, const std::string& uidAlimento) {
    const auto motivo = motivoIngrediente(c, uidAlimento);
    if (!motivo) return std::nullopt;
    std::string nombre;
    for (const IngredienteAusente& a : c.ingredientesAusentes)
        if (a.uidAlimento == uidAlimento) nombre = a.nombre;
    return textosFaltante(*motivo, LugarLinea::receta, nombre);
}

std::string nombreIngrediente(const AlimentoCompuesto& c, std::size_t indice) {
    const std::string& uid = c.alimento.ingredientesConcentrado.at(indice).uidAlimento;
    if (const ModeloAlimentoBase* a = ingredienteCargado(c, uid)) return a->nombre;
    return textosIngredienteFaltante(c, uid)->titulo;
}

std::optional<std::string> avisoIngredientesEliminados(const ListaAlimentosCompuestos& alimentos,
                                                       std::set<std::string>& avisados) {
    std::size_t nuevos = 0;
    std::set<std::string> concentrados;
    std::string nombre;
    for (const auto& e : alimentos) {
        if (!e || !e->esConcentrado) continue;
        for (const IngredienteConcentrado& l : ingredientesFaltantes(*e)) {
            if (!avisados.insert(e->alimento.uid + "\n" + l.uidAlimento).second) continue;
            ++nuevos;
            concentrados.insert(e->alimento.uid);
            nombre = e->alimento.nombre;
        }
    }
    if (nuevos == 0) return std::nullopt;
    if (concentrados.size() > 1)
        return std::to_string(nuevos) + " ingredientes de los concentrados de esta dieta se eliminaron: no cuentan en "
                                        "los cálculos hasta que los quites de sus concentrados.";
    if (nuevos == 1)
        return "Un ingrediente del concentrado " + nombre +
               " se eliminó: no cuenta en los cálculos hasta que lo quites del concentrado.";
    return std::to_string(nuevos) + " ingredientes del concentrado " + nombre +
           " se eliminaron: no cuentan en los cálculos hasta que los quites del concentrado.";
}

std::string textoPrecioManual(const ModeloAlimentoBase& concentrado) {
    return textoDecimalesFijos(concentrado.precioManualConcentrado, 2);
}

}  // namespace ralvenix::editorDieta
