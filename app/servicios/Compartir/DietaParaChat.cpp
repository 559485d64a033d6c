/*
 * Reads the diet first and stops if there is none, then awaits its lines and its requirement copy
 * in turn, and has CopiaUserDieta build the map from all three.
 */
#include "servicios/Compartir/DietaParaChat.h"

#include "modelos/Mensajes/copiaUserDieta.h"
#include "servicios/baseDeDatos/IsarService.h"

namespace ralvenix {

QCoro::Task<std::optional<Mapa>> copiaDietaGuardada(IsarService& isar, std::int64_t idDieta) {
    const std::optional<UserDieta> dieta = co_await isar.getDieta(idDieta);
    if (!dieta) co_return std::nullopt;
    const std::vector<AlimentosDietas> lineas = co_await isar.getAllAlimentosDieta(idDieta);
    const std::optional<RequerimentsDietas> requerimiento = co_await isar.getReqDietaByID(idDieta);
    std::optional<Mapa> copia = CopiaUserDieta::toCopyFirestore(*dieta, lineas, requerimiento);
    co_return copia;
}

}  // namespace ralvenix
