// The feed-line operations of the classic diet state: amounts, prices, removal, new lines
// and rescaling.
#include <algorithm>

#include "ModelosFirebase/ReglasNumero.h"
#include "base/ErrorEstadoDieta.h"
#include "modelos/CalculoClasico/AjusteClasico.h"
#include "modelos/CalculoClasico/CantidadLineaClasica.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
void ProviderDieta::trasCambioDeLinea(const std::shared_ptr<AlimentosDietas>& linea) {
    calcularSinAvisar();
    guardarLinea(*linea);
    guardarDieta();
    notificar();
}

bool ProviderDieta::moverLinea(const std::shared_ptr<AlimentosDietas>& linea, double kg) {
    if (auto rechazo = rechazoNumero(kg, reglas::kCantidad)) {
        mostrarMensaje(std::move(*rechazo));
        return false;
    }
    linea->BH_kg = kg;
    calcularDieta();
    return true;
}

void ProviderDieta::soltarLinea(const std::shared_ptr<AlimentosDietas>& linea) { trasCambioDeLinea(linea); }

bool ProviderDieta::cambiarKgLinea(const std::shared_ptr<AlimentosDietas>& linea, const std::function<double()>& kg) {
    try {
        linea->BH_kg = kg();
    } catch (const ErrorEstadoDieta& e) {
        mostrarMensaje(e.what());
        return false;
    }
    trasCambioDeLinea(linea);
    return true;
}

bool ProviderDieta::pasoLinea(const std::shared_ptr<AlimentosDietas>& linea, bool subir) {
    return cambiarKgLinea(linea, [&] { return kgTrasPaso(*linea, dieta.agregarBS.value_or(false), subir); });
}

bool ProviderDieta::fijarCantidadLinea(const std::shared_ptr<AlimentosDietas>& linea, double cantidad) {
    return cambiarKgLinea(linea, [&] { return kgDeCantidadTecleada(*linea, dieta.agregarBS.value_or(false), cantidad); });
}

bool ProviderDieta::fijarPrecioLinea(const std::shared_ptr<AlimentosDietas>& linea, double precio) {
    if (auto rechazo = rechazoNumero(precio, reglas::kPrecio)) {
        mostrarMensaje(std::move(*rechazo));
        return false;
    }
    linea->precioKg = precio;
    trasCambioDeLinea(linea);
    return true;
}

void ProviderDieta::quitarLineas(const std::function<bool(const AlimentosDietas*)>& quitar) {
    std::erase_if(alimentosDieta, [&](const std::shared_ptr<AlimentosDietas>& l) { return quitar(l.get()); });
    calcularSinAvisar();
    guardarDieta();
    notificar();
}

void ProviderDieta::deleteAlimentoNoId(const std::shared_ptr<AlimentosDietas>& linea) {
    quitarLineas([&](const AlimentosDietas* l) { return l == linea.get(); });
}

void ProviderDieta::deleteAlim(std::int64_t idLinea) {
    quitarLineas([&](const AlimentosDietas* l) { return l->id == idLinea; });
}

QCoro::Task<> ProviderDieta::eliminarLinea(std::shared_ptr<AlimentosDietas> linea) {
    auto yo = shared_from_this();
    if (modoMensaje) {
        deleteAlimentoNoId(linea);
        co_return;
    }
    const std::int64_t id = linea->id;
    try {
        auto borrar = [almacen = almacen_, id]() { return almacen->deleteAlimentoDieta(id); };
        co_await cola_.ejecutar(borrar);
    } catch (...) {
        mostrarFallo("No se pudo eliminar el alimento: ", std::current_exception());
        co_return;
    }
    deleteAlim(id);
}

void ProviderDieta::addAlimInMsj(const Alimentos& alimento) {
    alimentosDieta.push_back(std::make_shared<AlimentosDietas>(alimento.toAlimentosDietas()));
    notificar();
}

QCoro::Task<> ProviderDieta::agregarAlimento(Alimentos alimento, std::int64_t databaseVersion) {
    auto yo = shared_from_this();
    if (modoMensaje) {
        addAlimInMsj(alimento);
        co_return;
    }
    try {
        auto agregar = [almacen = almacen_, alimento, id = dieta.id, databaseVersion]() {
            return almacen->setAlimetoToDieta(alimento, id, databaseVersion);
        };
        co_await cola_.ejecutar(agregar);
        co_await traerDatos();
    } catch (...) {
        mostrarFallo("No se pudo agregar el alimento: ", std::current_exception());
    }
}

QCoro::Task<> ProviderDieta::ajustarBH(double objetivo) {
    auto yo = shared_from_this();
    co_await ajustar(kgAjustadosBH, objetivo);
}

QCoro::Task<> ProviderDieta::ajustarBS(double objetivo) {
    auto yo = shared_from_this();
    co_await ajustar(kgAjustadosBS, objetivo);
}

QCoro::Task<> ProviderDieta::ajustar(std::optional<std::vector<double>> (*calcular)(const LineasDietaClasica&, double),
                                     double objetivo) {
    std::optional<std::vector<double>> kg;
    try {
        kg = calcular(alimentosDieta, objetivo);
    } catch (const ErrorEstadoDieta& e) {
        mostrarMensaje(e.what());
        co_return;
    }
    if (!kg) co_return;

    // The lines as they will be, each keeping its share of the as-fed total.
    LineasDietaClasica lineas = alimentosDieta;
    double total = 0;
    for (const auto& l : lineas) total += l->BH_kg;
    std::vector<AlimentosDietas> nuevas;
    nuevas.reserve(lineas.size());
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        AlimentosDietas n = *lineas[i];
        n.BH_p = n.BH_kg / total;
        n.BH_kg = (*kg)[i];
        nuevas.push_back(std::move(n));
    }
    if (!modoMensaje) {
        try {
            auto guardar = [almacen = almacen_, nuevas]() { return almacen->guardarLineasDieta(nuevas); };
            co_await cola_.ejecutar(guardar);
        } catch (...) {
            mostrarFallo("No se pudo ajustar la ración: ", std::current_exception());
            co_return;
        }
    }
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        lineas[i]->BH_p = nuevas[i].BH_p;
        lineas[i]->BH_kg = nuevas[i].BH_kg;
    }
    calcularSinAvisar();
    guardarDieta();
    notificar();
}

}  // namespace ralvenix
