#include "calculoDieta/EdicionConcentrados.h"

#include <algorithm>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "ModelosFirebase/Enums/Enums.h"
#include "ModelosFirebase/TextoUnicode.h"
#include "calculoDieta/EdicionLineasDieta.h"
#include "calculoDieta/ResumenConcentrado.h"
#include "base/ErrorEstadoDieta.h"

namespace ralvenix {

namespace {

bool tieneLinea(const ModeloDieta& dieta, const std::shared_ptr<IngredienteDieta>& linea) {
    return std::find(dieta.ingredientes.begin(), dieta.ingredientes.end(), linea) != dieta.ingredientes.end();
}

bool enLista(const ListaAlimentosCompuestos& alimentos, const std::shared_ptr<AlimentoCompuesto>& entrada) {
    return std::find(alimentos.begin(), alimentos.end(), entrada) != alimentos.end();
}

// The concentrate without its recipe line `linea`, whose feed went back to the diet: the
// other lines keep their kg (their shares re-expressed over the kg that stay) and the
// concentrate's line keeps those kg;
// with nothing worth keeping it leaves the diet. Its feed is not touched then: it may have
// been kept among the user's own feeds, and other diets may use it.
ResultadoSacarIngrediente dejarResto(ModeloDieta& dieta, ListaAlimentosCompuestos& alimentos,
                                     const std::shared_ptr<AlimentoCompuesto>& C,
                                     std::vector<IngredienteConcentrado>::const_iterator linea) {
    const auto& receta = C->alimento.ingredientesConcentrado;
    const std::string uid = linea->uidAlimento;
    const double a = C->ingrediente->kgBH;
    const double k = linea->porcentajeBH * a / 100;  // the line's kg in the concentrate
    const double r = a - k;                          // the kg that stay in it
    std::vector<IngredienteConcentrado> resto;
    for (auto it = receta.begin(); it != receta.end(); ++it)
        if (it != linea)
            resto.push_back({it->uidAlimento, r > 0 ? a * it->porcentajeBH / 100 * 100 / r : 0.0, it->costoKg});
    if (!resto.empty() && r > 0.000001) {
        C->alimento.ingredientesConcentrado = std::move(resto);
        C->ingrediente->kgBH = r;
        std::erase_if(C->ingredientesConcentrado, [&](const auto& f) { return f.uid == uid; });
        actualizarResumenConcentrado(*C);
        return ResultadoSacarIngrediente::actualizado;
    }
    std::erase(alimentos, C);
    auto lineas = dieta.ingredientes;
    std::erase(lineas, C->ingrediente);
    dieta.ingredientes = std::move(lineas);
    return ResultadoSacarIngrediente::disuelto;
}

}  // namespace

ModeloAlimentoBase nuevoConcentradoDeDieta(std::string_view nombre, std::string uid, const ModeloDieta& dieta,
                                           FechaHora fecha) {
    ModeloAlimentoBase c;
    c.uid = std::move(uid);
    c.nombre = recortarBlancosUnicode(nombre);
    if (c.nombre.empty()) c.nombre = "Nuevo concentrado";
    c.descripcion = "Concentrado creado desde la dieta " + dieta.nombre + ".";
    // Tagged with the category's value name, as the feed editor's category list stores it
    // (not its display text, which the list would not recognise as its own).
    c.tipos = {std::string(nombreValor(EnumCategoriaAlimento::concentrado))};
    c.creacionUsuario = true;
    c.eliminado = false;
    c.tipoAlimento = EnumTipoAlimentoBase::concentrado;
    c.usarPrecioManualConcentrado = false;
    c.precioManualConcentrado = 0;
    c.fechaActualizacion = fecha;
    for (const auto& fila : CatalogoComponentesNutricionales::lista())
        c.componentesNutricionales.push_back(ValorComponenteNutricional{fila.id, 0.0});
    return c;
}

std::shared_ptr<AlimentoCompuesto> agregarConcentradoADieta(ModeloDieta& dieta, ListaAlimentosCompuestos& alimentos,
                                                            ModeloAlimentoBase concentrado) {
    auto entrada = std::make_shared<AlimentoCompuesto>();
    entrada->esConcentrado = true;
    entrada->ingrediente = nuevaLineaDe(concentrado);
    entrada->alimento = std::move(concentrado);
    agregarLineaADieta(dieta, entrada->ingrediente);
    alimentos.push_back(entrada);
    return entrada;
}

bool moverAConcentrado(ModeloDieta& dieta, ListaAlimentosCompuestos& alimentos,
                       const std::shared_ptr<AlimentoCompuesto>& P, const std::shared_ptr<AlimentoCompuesto>& C,
                       const ModeloAlimentoBase* almacenado) {
    if (P->esConcentrado || !C->esConcentrado) return false;
    if (P->restriccionIngrediente)
        throw ErrorEstadoDieta("Quita primero la restricción de " + P->alimento.nombre +
                               " para moverlo al concentrado.");
    const auto& receta = C->alimento.ingredientesConcentrado;
    if (std::any_of(receta.begin(), receta.end(), [&](const auto& l) { return l.uidAlimento == P->alimento.uid; }))
        throw ErrorEstadoDieta("Ese alimento ya pertenece al concentrado.");
    const double a = C->ingrediente->kgBH;
    const double kgP = P->ingrediente->kgBH;
    const double b = kgP + a;
    // A negative or undefined quantity would turn into shares that make no sense.
    if (!(b > 0) || !cantidadValida(a) || !cantidadValida(kgP))
        throw ErrorEstadoDieta("El alimento debe tener una cantidad mayor a cero.");
    if (!enLista(alimentos, P) || !tieneLinea(dieta, P->ingrediente))
        throw ErrorEstadoDieta("El alimento no pertenece a esta dieta.");

    std::vector<IngredienteConcentrado> nueva;
    nueva.reserve(receta.size() + 1);
    for (const auto& l : receta) nueva.push_back({l.uidAlimento, l.porcentajeBH * a / 100 * 100 / b, l.costoKg});
    nueva.push_back({P->alimento.uid, kgP * 100 / b, P->ingrediente->costoKg});
    C->alimento.ingredientesConcentrado = std::move(nueva);
    C->ingrediente->kgBH = b;
    C->ingredientesConcentrado.push_back(almacenado ? *almacenado : P->alimento);
    actualizarResumenConcentrado(*C);
    quitarEntradaYLinea(dieta, alimentos, P);
    return true;
}

ResultadoSacarIngrediente sacarDeConcentrado(ModeloDieta& dieta, ListaAlimentosCompuestos& alimentos,
                                             const std::shared_ptr<AlimentoCompuesto>& C, std::string_view uid) {
    if (!C->esConcentrado) return ResultadoSacarIngrediente::sinCambios;
    const auto& receta = C->alimento.ingredientesConcentrado;
    auto linea = std::find_if(receta.begin(), receta.end(), [&](const auto& l) { return l.uidAlimento == uid; });
    if (linea == receta.end()) return ResultadoSacarIngrediente::sinCambios;
    auto cargado = std::find_if(C->ingredientesConcentrado.begin(), C->ingredientesConcentrado.end(),
                                [&](const auto& a) { return a.uid == uid; });
    if (cargado == C->ingredientesConcentrado.end())
        throw ErrorEstadoDieta("No se encontró el alimento dentro del concentrado.");

    const IngredienteConcentrado sacado = *linea;
    const double k = sacado.porcentajeBH * C->ingrediente->kgBH / 100;  // the ingredient's kg in the concentrate

    auto existente = std::find_if(alimentos.begin(), alimentos.end(),
                                  [&](const auto& e) { return !e->esConcentrado && e->alimento.uid == uid; });
    if (existente != alimentos.end()) {
        IngredienteDieta& destino = *(*existente)->ingrediente;
        const double c = destino.kgBH;
        const double d = c + k;
        destino.costoKg = d > 0 ? (c * destino.costoKg + k * sacado.costoKg) / d : sacado.costoKg;
        destino.kgBH = d;
    } else {
        auto nueva = std::make_shared<AlimentoCompuesto>();
        nueva->esConcentrado = false;
        nueva->alimento = *cargado;
        nueva->ingrediente =
            std::make_shared<IngredienteDieta>(IngredienteDieta{std::string(uid), k, sacado.costoKg, 0});
        agregarLineaADieta(dieta, nueva->ingrediente);
        auto posC = std::find(alimentos.begin(), alimentos.end(), C);
        alimentos.insert(posC == alimentos.end() ? alimentos.begin() : posC + 1, nueva);
    }

    return dejarResto(dieta, alimentos, C, linea);
}

std::optional<MotivoFaltante> motivoIngrediente(const AlimentoCompuesto& C, std::string_view uid) {
    if (std::any_of(C.ingredientesConcentrado.begin(), C.ingredientesConcentrado.end(),
                    [&](const auto& a) { return a.uid == uid; }))
        return std::nullopt;
    for (const auto& a : C.ingredientesAusentes)
        if (a.uidAlimento == uid) return a.motivo;
    return MotivoFaltante::porLlegar;
}

std::vector<IngredienteConcentrado> ingredientesFaltantes(const AlimentoCompuesto& C) {
    std::vector<IngredienteConcentrado> faltantes;
    if (!C.esConcentrado) return faltantes;
    for (const auto& linea : C.alimento.ingredientesConcentrado)
        if (motivoIngrediente(C, linea.uidAlimento) == MotivoFaltante::eliminado) faltantes.push_back(linea);
    return faltantes;
}

}  // namespace ralvenix
