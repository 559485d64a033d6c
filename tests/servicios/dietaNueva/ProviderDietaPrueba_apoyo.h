#pragma once
// Fixture of the diet calculation state's tests: a diet, a requirement set, the
// in-memory store and one journal of store calls and notifications.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculoDieta/AlimentosPrueba_apoyo.h"
#include "servicios/dietaNueva/AlmacenDietaFalso_apoyo.h"
#include "servicios/dietaNueva/ProviderDietaNuevo.h"
#include "apoyo/EsperarTarea.h"

namespace ralvenix::pruebas {

class ProviderDietaPrueba : public testing::Test {
protected:
    using Diario = std::vector<std::string>;

    std::shared_ptr<Diario> diario = std::make_shared<Diario>();
    std::shared_ptr<AlmacenDietaFalso> almacen = std::make_shared<AlmacenDietaFalso>(diario);
    std::shared_ptr<ModeloDieta> dieta = std::make_shared<ModeloDieta>();
    std::shared_ptr<ModeloRequerimiento> requerimiento = std::make_shared<ModeloRequerimiento>();
    std::shared_ptr<ProviderDietaNuevo> p;

    ProviderDietaPrueba() {
        dieta->uid = "dieta1";
        dieta->nombre = "Lote 1";
    }

    // The state, listened to; its concentrate uids use the clock 1741356309123456 and the
    // random number 42.
    ProviderDietaNuevo& crear() {
        p = std::make_shared<ProviderDietaNuevo>(
            dieta, requerimiento, almacen,
            GeneradorUidConcentrado([] { return std::int64_t{1741356309123456}; }, [] { return std::int64_t{42}; }));
        p->agregarOyente([d = diario] { d->push_back("notificar"); });
        return *p;
    }

    // A line of the diet, its feed stored locally.
    std::shared_ptr<IngredienteDieta> lineaConAlimento(ModeloAlimentoBase a, double kg, double costo = 0) {
        auto l = linea(a.uid, kg, costo);
        almacen->agregar(std::move(a));
        dieta->ingredientes.push_back(l);
        return l;
    }

    // Created and loaded, with the journal emptied.
    ProviderDietaNuevo& cargado() {
        crear();
        esperarTarea(p->cargarValoresIniciales());
        diario->clear();
        return *p;
    }

    Diario tomarDiario() {
        Diario d = *diario;
        diario->clear();
        return d;
    }

    template <typename T>
    T esperar(QCoro::Task<T> tarea) {
        return esperarTarea(std::move(tarea));
    }

    // Runs the task and gives the text of the ErrorEstadoDieta it raises ("" for none).
    template <typename T = void>
    std::string errorDe(QCoro::Task<T> tarea) {
        try {
            esperarTarea(std::move(tarea));
        } catch (const ErrorEstadoDieta& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace ralvenix::pruebas
