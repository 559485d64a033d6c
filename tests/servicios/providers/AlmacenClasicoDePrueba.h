#pragma once
// The classic diet state's store for tests: the local store service on a temporary
// database, counting the writes that reach it, with switches that make a kind of write
// fail before it touches the database.

#include <stdexcept>
#include <utility>

#include "servicios/baseDeDatos/IsarService.h"

namespace ralvenix::pruebas {

class AlmacenClasicoDePrueba : public AlmacenDietaClasica {
public:
    explicit AlmacenClasicoDePrueba(AperturaCompartida& apertura) : isar(apertura) {}

    IsarService isar;
    int escrituras = 0;
    bool fallarDieta = false;
    bool fallarLineas = false;

    QCoro::Task<std::optional<UserDieta>> getDieta(std::int64_t id) override { return isar.getDieta(id); }
    QCoro::Task<std::vector<AlimentosDietas>> getAllAlimentosDieta(std::int64_t id) override {
        return isar.getAllAlimentosDieta(id);
    }
    QCoro::Task<std::optional<RequerimentsDietas>> getReqDietaByID(std::int64_t id) override {
        return isar.getReqDietaByID(id);
    }
    QCoro::Task<> ActualizarDieta(UserDieta dieta) override {
        ++escrituras;
        if (fallarDieta) throw std::runtime_error("disco lleno");
        return isar.ActualizarDieta(std::move(dieta));
    }
    QCoro::Task<> ActualizarAlimentoDieta(AlimentosDietas linea) override {
        ++escrituras;
        if (fallarLineas) throw std::runtime_error("disco lleno");
        return isar.ActualizarAlimentoDieta(std::move(linea));
    }
    QCoro::Task<> guardarLineasDieta(std::vector<AlimentosDietas> lineas) override {
        ++escrituras;
        if (fallarLineas) throw std::runtime_error("disco lleno");
        return isar.guardarLineasDieta(std::move(lineas));
    }
    QCoro::Task<> deleteAlimentoDieta(std::int64_t id) override {
        ++escrituras;
        return isar.deleteAlimentoDieta(id);
    }
    QCoro::Task<RequerimentsDietas> CambioRequeriment(Requeriments r, RequerimentsDietas d) override {
        ++escrituras;
        return isar.CambioRequeriment(std::move(r), std::move(d));
    }
    QCoro::Task<> setAlimetoToDieta(Alimentos a, std::int64_t id, std::int64_t version) override {
        ++escrituras;
        return isar.setAlimetoToDieta(std::move(a), id, version);
    }
};

}  // namespace ralvenix::pruebas
