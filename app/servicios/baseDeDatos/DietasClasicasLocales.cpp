/*
 * Reads and stores classic diets and the records around them, mostly by handing one collection and
 * one record or filter to the helpers of OperacionesLocales.h. Operations that must store several
 * records as a unit wait for the database themselves and pass a single lambda to
 * escribirAsincrono, which runs it as one write. duplicateDieta and setAlimetoToDieta instead
 * chain separate saves, so their order matters: what may fail on a missing record comes first, and
 * the diet is saved before the records that need its id.
 */
#include "servicios/baseDeDatos/DietasClasicasLocales.h"

#include <stdexcept>

#include "modelos/Mensajes/copiaUserDieta.h"
#include "servicios/baseDeDatos/DietaClasicaLeida.h"
#include "servicios/baseDeDatos/OperacionesLocales.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentos.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentosDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRequeriments.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRequerimentsDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserDieta.h"

namespace ralvenix {

using esquemas::coleccionAlimentos;
using esquemas::coleccionAlimentosDietas;
using esquemas::coleccionRequeriments;
using esquemas::coleccionRequerimentsDietas;
using esquemas::coleccionUserDieta;

namespace {

Valor idDe(std::int64_t id) { return Valor(id); }

// Only the TextosRequerimiento part is assigned, so the copy keeps the diet link set by its
// constructor and takes no id from the source, even when the source is itself another diet's
// requirement copy.
RequerimentsDietas copiaDeRequerimiento(const TextosRequerimiento& textos, std::int64_t idDieta) {
    RequerimentsDietas copia(idDieta);
    static_cast<TextosRequerimiento&>(copia) = textos;
    return copia;
}

}  // namespace

QCoro::Task<std::vector<UserDieta>> DietasClasicasLocales::getAllDietas() { return listarLocal(*apertura_, coleccionUserDieta()); }

QCoro::Task<std::optional<UserDieta>> DietasClasicasLocales::getDieta(std::int64_t idDieta) {
    return obtenerLocal(*apertura_, coleccionUserDieta(), idDieta);
}

QCoro::Task<std::vector<UserDieta>> DietasClasicasLocales::getAllDietasByProductorAndFilter(std::int64_t idProductor) {
    return listarLocal(*apertura_, coleccionUserDieta(), igualA("idProductor", idDe(idProductor)));
}

QCoro::Task<std::vector<AlimentosDietas>> DietasClasicasLocales::getAllAlimentosDieta(std::int64_t idDieta) {
    return listarLocal(*apertura_, coleccionAlimentosDietas(), igualA("idDieta", idDe(idDieta)));
}

// Searches by the diet's id, not by the requirement copy's own. Gives none when the diet has no
// copy, and the first match if there were several.
QCoro::Task<std::optional<RequerimentsDietas>> DietasClasicasLocales::getReqDietaByID(std::int64_t idDieta) {
    auto bd = co_await apertura_->baseDatos();
    co_return coleccionRequerimentsDietas().buscarPrimero(*bd, igualA("idDieta", idDe(idDieta)));
}

QCoro::Task<std::vector<Requeriments>> DietasClasicasLocales::getReqbyTipe(std::string tipo) {
    return listarLocal(*apertura_, coleccionRequeriments(), igualA("tipo", Valor(std::move(tipo))));
}

QCoro::Task<std::vector<Alimentos>> DietasClasicasLocales::getAllAlimentos() { return listarLocal(*apertura_, coleccionAlimentos()); }

QCoro::Task<UserDieta> DietasClasicasLocales::createUserDieta(UserDieta dieta) {
    return guardarLocal(*apertura_, coleccionUserDieta(), std::move(dieta));
}

// The same save as createUserDieta with the result dropped: the id inside the diet decides which
// record is replaced. fechaMod is stored as given; ActualizarFechaDieta is what renews it.
QCoro::Task<> DietasClasicasLocales::ActualizarDieta(UserDieta dieta) {
    co_await guardarLocal(*apertura_, coleccionUserDieta(), std::move(dieta));
}

QCoro::Task<> DietasClasicasLocales::crearAlimDeDieta(AlimentosDietas linea) {
    co_await guardarLocal(*apertura_, coleccionAlimentosDietas(), std::move(linea));
}

// The new local ids are not handed back, so a caller that needs them has to read the lines again.
QCoro::Task<> DietasClasicasLocales::guardarLineasDieta(std::vector<AlimentosDietas> lineas) {
    auto bd = co_await apertura_->baseDatos();
    auto poner = [lineas = std::move(lineas)](plugins::IEscritura& e) mutable {
        for (AlimentosDietas& l : lineas) coleccionAlimentosDietas().poner(e, l);
    };
    co_await escribirAsincrono(*bd, std::move(poner));
}

QCoro::Task<> DietasClasicasLocales::deleteAlimentoDieta(std::int64_t idLinea) {
    return eliminarLocal(*apertura_, coleccionAlimentosDietas(), idLinea);
}

QCoro::Task<> DietasClasicasLocales::createAlimento(Alimentos alimento) {
    co_await guardarLocal(*apertura_, coleccionAlimentos(), std::move(alimento));
}

QCoro::Task<> DietasClasicasLocales::createReDieta(Requeriments requerimiento, std::int64_t idDieta) {
    co_await guardarLocal(*apertura_, coleccionRequerimentsDietas(), copiaDeRequerimiento(requerimiento, idDieta));
}

QCoro::Task<RequerimentsDietas> DietasClasicasLocales::CambioRequeriment(Requeriments requerimiento,
                                                               RequerimentsDietas deLaDieta) {
    // Only the texts change hands. deLaDieta keeps its own id and idDieta, so the save replaces
    // the diet's present copy, where createReDieta builds a new record.
    static_cast<TextosRequerimiento&>(deLaDieta) = requerimiento;
    return guardarLocal(*apertura_, coleccionRequerimentsDietas(), std::move(deLaDieta));
}

// Reads the diet, changes fechaMod alone and saves it back whole. A diet that does not exist
// raises an error, which setAlimetoToDieta relies on.
QCoro::Task<> DietasClasicasLocales::ActualizarFechaDieta(std::int64_t idDieta) {
    std::optional<UserDieta> dieta = co_await getDieta(idDieta);
    if (!dieta) throw std::runtime_error("La dieta clásica no existe: " + std::to_string(idDieta));
    dieta->fechaMod = FechaHora::ahora();
    co_await guardarLocal(*apertura_, coleccionUserDieta(), std::move(*dieta));
}

QCoro::Task<> DietasClasicasLocales::setAlimetoToDieta(Alimentos alimento, std::int64_t idDieta, std::int64_t databaseVersion) {
    AlimentosDietas linea = alimento.toAlimentosDietas();
    linea.idDieta = idDieta;
    linea.BH_kg = linea.precioKg = linea.BH_p = linea.materiaSecaAlim = 0;
    // Version 0 is stored as 1; any other value, such as 3, is kept.
    linea.databaseVersion = databaseVersion == 0 ? 1 : databaseVersion;
    // Goes before the line is saved: it throws when the diet is missing, so no line is left
    // pointing to a diet that does not exist.
    co_await ActualizarFechaDieta(idDieta);
    co_await guardarLocal(*apertura_, coleccionAlimentosDietas(), std::move(linea));
}

// Copies a diet to another producer under new local ids. For example, if diet 7 is stored again as
// 12, the lines found with idDieta 7 are saved anew with idDieta 12, and the originals stay as
// they are.
QCoro::Task<UserDieta> DietasClasicasLocales::duplicateDieta(std::int64_t idDieta, std::int64_t idProductor) {
    std::optional<UserDieta> fuente = co_await getDieta(idDieta);
    if (!fuente) throw std::runtime_error("La dieta clásica que se intentó duplicar no existe.");
    // Checked before anything is stored, so that a diet without its requirement copy is
    // never copied half.
    std::optional<RequerimentsDietas> requerimiento = co_await getReqDietaByID(idDieta);
    if (!requerimiento) throw std::runtime_error("La dieta clásica que se intentó duplicar no tiene requerimiento.");

    UserDieta copia = *fuente;
    copia.id = kIdAutomatico;
    copia.fechaMod = FechaHora::ahora();
    copia.idProductor = idProductor;
    copia.mermaVenta = 0.0;
    copia.mermaCompra = 0.0;
    copia.agregarBS = false;
    // Saved before the lines and the requirement, because both need the local id that this save
    // gives to the copy.
    copia = co_await guardarLocal(*apertura_, coleccionUserDieta(), std::move(copia));

    const std::vector<AlimentosDietas> lineas = co_await getAllAlimentosDieta(idDieta);
    for (const AlimentosDietas& linea : lineas) {
        AlimentosDietas nueva = linea;
        nueva.id = kIdAutomatico;
        nueva.idDieta = copia.id;
        // The copied lines carry neither the type nor the database version of the originals.
        nueva.tipo.clear();
        nueva.databaseVersion.reset();
        co_await guardarLocal(*apertura_, coleccionAlimentosDietas(), std::move(nueva));
    }
    co_await guardarLocal(*apertura_, coleccionRequerimentsDietas(), copiaDeRequerimiento(*requerimiento, copia.id));
    co_return copia;
}

QCoro::Task<bool> DietasClasicasLocales::fromCopyFirestore_Bool(Mapa copia, std::optional<std::int64_t> idProductor) {
    // Read before the database is waited for, so a map that cannot be read raises its error with
    // no write queued.
    UserDietaResult leida = CopiaUserDieta::fromCopyFirestore(copia, idProductor);
    auto bd = co_await apertura_->baseDatos();
    // ponerDietaClasica takes the diet by value, so it renumbers a copy and the captured one stays
    // unchanged.
    auto poner = [leida = std::move(leida)](plugins::IEscritura& e) { ponerDietaClasica(e, leida); };
    co_await escribirAsincrono(*bd, std::move(poner));
    co_return true;
}

QCoro::Task<std::int64_t> DietasClasicasLocales::crearDietaCompleta(UserDietaResult dieta) {
    auto bd = co_await apertura_->baseDatos();
    // The lambda's result, the diet's new id, comes back through escribirAsincrono once the write
    // is done.
    auto poner = [dieta = std::move(dieta)](plugins::IEscritura& e) { return ponerDietaClasica(e, dieta); };
    const std::int64_t id = co_await escribirAsincrono(*bd, std::move(poner));
    co_return id;
}

// All the maps are turned into feeds before the write starts, so one unreadable map stops the
// restore with nothing stored.
QCoro::Task<> DietasClasicasLocales::restaurarAlimentos(Lista mapas) {
    std::vector<Alimentos> alimentos;
    for (const Valor& mapa : mapas) {
        Alimentos a;
        a.fromMap(mapa.comoMapa());
        alimentos.push_back(std::move(a));
    }
    auto bd = co_await apertura_->baseDatos();
    auto poner = [alimentos = std::move(alimentos)](plugins::IEscritura& e) mutable {
        for (Alimentos& a : alimentos) coleccionAlimentos().poner(e, a);
    };
    co_await escribirAsincrono(*bd, std::move(poner));
}

}  // namespace ralvenix
