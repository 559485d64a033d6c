#pragma once
// What the classic diet state needs of the local store: reading one diet with its lines
// and requirement copy, and storing the diet record, its lines and its requirement copy.
// The local store service implements it; tests use one that can be made to fail. Every
// operation raises the store's failure.

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "modelos/alimentos.h"
#include "modelos/alimentosDietas.h"
#include "modelos/requeriments.h"
#include "modelos/requerimentsDietas.h"
#include "modelos/userDieta.h"

namespace ralvenix {

class AlmacenDietaClasica {
public:
    virtual ~AlmacenDietaClasica() = default;

    virtual QCoro::Task<std::optional<UserDieta>> getDieta(std::int64_t idDieta) = 0;
    virtual QCoro::Task<std::vector<AlimentosDietas>> getAllAlimentosDieta(std::int64_t idDieta) = 0;
    virtual QCoro::Task<std::optional<RequerimentsDietas>> getReqDietaByID(std::int64_t idDieta) = 0;

    virtual QCoro::Task<> ActualizarDieta(UserDieta dieta) = 0;
    virtual QCoro::Task<> ActualizarAlimentoDieta(AlimentosDietas linea) = 0;
    // All the lines in one transaction, or none.
    virtual QCoro::Task<> guardarLineasDieta(std::vector<AlimentosDietas> lineas) = 0;
    virtual QCoro::Task<> deleteAlimentoDieta(std::int64_t idLinea) = 0;
    // Copies the requirement's texts into the diet's copy and stores it (same id, same diet).
    virtual QCoro::Task<RequerimentsDietas> CambioRequeriment(Requeriments requerimiento,
                                                              RequerimentsDietas deLaDieta) = 0;
    // Stamps the diet's change date and stores a new 0 kg line of the feed for it.
    virtual QCoro::Task<> setAlimetoToDieta(Alimentos alimento, std::int64_t idDieta,
                                            std::int64_t databaseVersion) = 0;
};

}  // namespace ralvenix
