#pragma once
// Current-system diets for the report tests: `lineas` feed lines with accented names,
// varied amounts, prices and dry matter, the producer "prod-1", the economics filled and
// calculated, on a store that keeps nothing.

#include <memory>
#include <optional>
#include <string>

#include "apoyo/EsperarTarea.h"
#include "servicios/dietaNueva/ProviderDietaNuevo.h"

namespace ralvenix::pruebas {

class AlmacenDietaInerte : public AlmacenDietaNuevo {
public:
    QCoro::Task<std::vector<ModeloAlimentoBase>> obtenerAllAlimentosDeDieta(
        std::vector<std::shared_ptr<IngredienteDieta>>) override {
        co_return {};
    }
    QCoro::Task<std::optional<ModeloAlimentoBase>> obtenerAlimentoPorUid(std::string) override { co_return {}; }
    QCoro::Task<std::optional<std::string>> guardarModeloDieta(ModeloDieta&) override { co_return {}; }
    QCoro::Task<bool> guardarAlimentoBase(ModeloAlimentoBase&) override { co_return true; }
};

inline ModeloAlimentoBase alimentoDePrueba(const std::string& nombre, double materiaSeca, double proteina) {
    ModeloAlimentoBase a;
    a.uid = "uid-" + nombre;
    a.nombre = nombre;
    a.componentesNutricionales = {{1, materiaSeca}, {202, proteina}, {214, 40}, {101, 2.5}};
    return a;
}

inline std::shared_ptr<AlimentoCompuesto> lineaDePrueba(ModeloAlimentoBase alimento, double kg, double precio) {
    auto e = std::make_shared<AlimentoCompuesto>();
    e->ingrediente = std::make_shared<IngredienteDieta>(IngredienteDieta{alimento.uid, kg, precio, 0});
    e->alimento = std::move(alimento);
    return e;
}

// The requirement set is of the diet's own kind unless `tipoRequerimiento` says another.
inline std::shared_ptr<ProviderDietaNuevo> dietaDePrueba(EnumTipoGanado tipo, int lineas,
                                                         std::optional<EnumTipoGanado> tipoRequerimiento = {}) {
    auto dieta = std::make_shared<ModeloDieta>();
    dieta->nombre = "Dieta de prueba";
    dieta->descripcion = "Descripción breve";
    dieta->uidProductor = "prod-1";
    dieta->tipoGanado = tipo;
    dieta->pesoVivo = 450;
    dieta->promedioLitrosAnimalLeche = 30;
    dieta->precioLeche = 8;
    dieta->precioCompraKg = 40;
    dieta->mermaCompra = 3;
    dieta->numeroDeAnimales = 20;
    dieta->pesoVivoDeEntrada = 300;
    dieta->gdpEsperado = 1.2;
    dieta->diasEnFase = 90;
    dieta->precioDeVenta = 45;
    dieta->mermaVenta = 3;
    auto requerimiento = std::make_shared<ModeloRequerimiento>();
    requerimiento->nombre = "Etapa única";
    requerimiento->tipoGanado = tipoRequerimiento.value_or(tipo);
    auto p = std::make_shared<ProviderDietaNuevo>(dieta, requerimiento, std::make_shared<AlmacenDietaInerte>());
    static const char* const kNombres[] = {"Maíz rolado", "Alfalfa henificada", "Ensilaje de maíz", "Soya pasta",
                                           "Melaza"};
    ListaAlimentosCompuestos entradas;
    for (int i = 0; i < lineas; ++i) {
        std::string nombre = kNombres[i % 5];
        if (lineas > 5) nombre += " " + std::to_string(i + 1);
        auto e = lineaDePrueba(alimentoDePrueba(nombre, 30.0 + 12.5 * (i % 5), 8.0 + i % 5), 10.0 + 2.5 * (i % 4),
                               1.5 + 0.75 * (i % 3));
        dieta->ingredientes.push_back(e->ingrediente);
        entradas.push_back(e);
    }
    p->cargarEntradasUnidas(std::move(entradas));
    return p;
}

// A store that holds these feeds and no other: a line of another uid finds none, as after
// its feed was deleted.
class AlmacenDietaConAlimentos : public AlmacenDietaInerte {
public:
    explicit AlmacenDietaConAlimentos(std::vector<ModeloAlimentoBase> alimentos) : alimentos_(std::move(alimentos)) {}
    QCoro::Task<std::vector<ModeloAlimentoBase>> obtenerAllAlimentosDeDieta(
        std::vector<std::shared_ptr<IngredienteDieta>> lineas) override {
        std::vector<ModeloAlimentoBase> r;
        for (const auto& l : lineas)
            for (const auto& a : alimentos_)
                if (a.uid == l->uidAlimento) r.push_back(a);
        co_return r;
    }

private:
    std::vector<ModeloAlimentoBase> alimentos_;
};

// dietaDePrueba as the editor opens it after the feed of line `eliminada` was deleted: that
// line stays in the diet, out of the calculation (lineasFaltantes()).
inline std::shared_ptr<ProviderDietaNuevo> dietaConAlimentoEliminado(EnumTipoGanado tipo, int lineas,
                                                                     std::size_t eliminada) {
    const auto base = dietaDePrueba(tipo, lineas);
    // The deleted feed is held marked deleted, as a deletion leaves it (a feed not held at all
    // is one still on its way).
    std::vector<ModeloAlimentoBase> guardados;
    for (const auto& e : base->alimentos()) {
        guardados.push_back(e->alimento);
        if (e->ingrediente == base->dietaActual().ingredientes.at(eliminada)) guardados.back().eliminado = true;
    }
    auto p = std::make_shared<ProviderDietaNuevo>(std::make_shared<ModeloDieta>(base->dietaActual()),
                                                  std::make_shared<ModeloRequerimiento>(base->requerimiento()),
                                                  std::make_shared<AlmacenDietaConAlimentos>(std::move(guardados)));
    esperarTarea(p->cargarValoresIniciales());
    return p;
}

inline std::string notaLarga(std::size_t caracteres) {
    std::string nota;
    while (nota.size() < caracteres) nota += "Ofrecer agua limpia y revisar el comedero cada mañana. ";
    nota.resize(caracteres);
    return nota;
}

}  // namespace ralvenix::pruebas
