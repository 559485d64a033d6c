#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TextosConcentrado.h"

#include <cmath>

#include "base/FormasTexto.h"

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
    return textoCantidad(c.ingrediente->kgBH) + " kg BH · " + textoMoneda(c.ingrediente->costoKg) + "/kg";
}

std::string detalleIngrediente(const AlimentoCompuesto& c, std::size_t indice) {
    const IngredienteConcentrado& linea = c.alimento.ingredientesConcentrado.at(indice);
    return textoCantidad(linea.porcentajeBH, 2) + " % · " +
           textoCantidad(c.ingrediente->kgBH * linea.porcentajeBH / 100) + " kg BH · " + textoMoneda(linea.costoKg) +
           "/kg";
}

const ModeloAlimentoBase* ingredienteCargado(const AlimentoCompuesto& c, const std::string& uidAlimento) {
    for (const ModeloAlimentoBase& a : c.ingredientesConcentrado)
        if (a.uid == uidAlimento) return &a;
    return nullptr;
}

std::string nombreIngrediente(const AlimentoCompuesto& c, std::size_t indice) {
    const ModeloAlimentoBase* a = ingredienteCargado(c, c.alimento.ingredientesConcentrado.at(indice).uidAlimento);
    return a ? a->nombre : "Alimento no disponible";
}

std::string textoPrecioManual(const ModeloAlimentoBase& concentrado) {
    return textoDecimalesFijos(concentrado.precioManualConcentrado, 2);
}

}  // namespace ralvenix::editorDieta
