#pragma once
// The classic diets, their feed lines and requirement copies, classic requirement sets and
// classic feeds in the local database. None of them is mirrored to the cloud. Every
// operation waits on the latest opening of the AperturaCompartida it is given, which must
// outlive this object.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"
#include "modelos/Mensajes/UserDietaResult.h"
#include "modelos/alimentos.h"
#include "modelos/alimentosDietas.h"
#include "modelos/requeriments.h"
#include "modelos/requerimentsDietas.h"
#include "modelos/userDieta.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"

namespace ralvenix {

class DietasClasicasLocales {
public:
    explicit DietasClasicasLocales(const AperturaCompartida& apertura) : apertura_(&apertura) {}

    // Lists come in local id order.
    QCoro::Task<std::vector<UserDieta>> getAllDietas();
    QCoro::Task<std::optional<UserDieta>> getDieta(std::int64_t idDieta);
    QCoro::Task<std::vector<UserDieta>> getAllDietasByProductorAndFilter(std::int64_t idProductor);
    QCoro::Task<std::vector<AlimentosDietas>> getAllAlimentosDieta(std::int64_t idDieta);
    QCoro::Task<std::optional<RequerimentsDietas>> getReqDietaByID(std::int64_t idDieta);
    QCoro::Task<std::vector<Requeriments>> getReqbyTipe(std::string tipo);  // letter case counts
    QCoro::Task<std::vector<Alimentos>> getAllAlimentos();

    QCoro::Task<UserDieta> createUserDieta(UserDieta dieta);  // the diet with its local id
    QCoro::Task<> ActualizarDieta(UserDieta dieta);
    // Stores a feed line (insert or replace by local id).
    QCoro::Task<> crearAlimDeDieta(AlimentosDietas linea);
    // Stores every line given in one transaction: all of them or, on a failure, none.
    QCoro::Task<> guardarLineasDieta(std::vector<AlimentosDietas> lineas);
    QCoro::Task<> deleteAlimentoDieta(std::int64_t idLinea);
    QCoro::Task<> createAlimento(Alimentos alimento);
    QCoro::Task<> createReDieta(Requeriments requerimiento, std::int64_t idDieta);
    QCoro::Task<RequerimentsDietas> CambioRequeriment(Requeriments requerimiento, RequerimentsDietas deLaDieta);
    QCoro::Task<> ActualizarFechaDieta(std::int64_t idDieta);
    QCoro::Task<> setAlimetoToDieta(Alimentos alimento, std::int64_t idDieta, std::int64_t databaseVersion);
    QCoro::Task<UserDieta> duplicateDieta(std::int64_t idDieta, std::int64_t idProductor);

    // Stores a classic diet copy map (CopiaUserDieta) as a new diet of `idProductor` with
    // its requirement copy and lines: everything is read first, then stored in one
    // transaction, so a bad copy stores nothing. Gives true.
    QCoro::Task<bool> fromCopyFirestore_Bool(Mapa copia, std::optional<std::int64_t> idProductor);
    // Stores a new diet with its requirement copy and lines, linked to the diet's new local
    // id, in one transaction (a failure stores none of them). Gives the new id.
    QCoro::Task<std::int64_t> crearDietaCompleta(UserDietaResult dieta);
    // Stores classic feed backup maps as the user's own feeds, all of them or none.
    QCoro::Task<> restaurarAlimentos(Lista mapas);

private:
    const AperturaCompartida* apertura_;
};

}  // namespace ralvenix
