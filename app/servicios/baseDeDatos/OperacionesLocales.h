#pragma once
// The one-record steps of the store operations, each after waiting for the opening it is
// given: the store service passes its own, so that a service built on another opening never
// reaches the process's database. Writes run as write transactions queued on the
// database's writer, so that no two ever meet, and the caller resumes when the record is
// stored.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/baseDeDatos/DeCuenta.h"
#include "servicios/baseDeDatos/EscrituraAsincrona.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix {

template <class T>
QCoro::Task<std::vector<T>> listarLocal(const AperturaCompartida& apertura, const ColeccionLocal<T>& coleccion,
                                        plugins::ConsultaLocal consulta = {}) {
    auto bd = co_await apertura.baseDatos();
    co_return coleccion.buscar(*bd, consulta);
}

template <class T>
QCoro::Task<std::optional<T>> obtenerLocal(const AperturaCompartida& apertura, const ColeccionLocal<T>& coleccion,
                                           std::int64_t id) {
    auto bd = co_await apertura.baseDatos();
    co_return coleccion.obtener(*bd, id);
}

// The one record `id` and the account it was read for.
template <class T>
QCoro::Task<DeCuenta<std::optional<T>>> obtenerLocalDeCuenta(const AperturaCompartida& apertura,
                                                              const ColeccionLocal<T>& coleccion, std::int64_t id) {
    auto bd = co_await apertura.baseDatos();
    co_return DeCuenta<std::optional<T>>{coleccion.obtener(*bd, id), bd->cuenta()};
}

// Inserts or replaces by local id; gives the record with its local id, and the account
// the write was queued for. A mirrored record's save names itself in `cambio`, told to the
// mirror before the write is queued (AvisosDeEscritura::porCambiar).
template <class T>
QCoro::Task<DeCuenta<T>> guardarLocalDeCuenta(const AperturaCompartida& apertura, const ColeccionLocal<T>& coleccion,
                                              T registro, std::optional<CambioPorHacer> cambio = std::nullopt) {
    auto bd = co_await apertura.baseDatos();
    std::string cuenta = bd->cuenta();
    if (cambio && !cambio->uid.empty()) anunciarPorCambiar(cuenta, {std::move(*cambio)});
    auto poner = [&coleccion, registro](plugins::IEscritura& e) mutable {
        coleccion.poner(e, registro);
        return registro;
    };
    T guardado = co_await escribirAsincrono(*bd, std::move(poner));
    co_return DeCuenta<T>{std::move(guardado), std::move(cuenta)};
}

template <class T>
QCoro::Task<T> guardarLocal(const AperturaCompartida& apertura, const ColeccionLocal<T>& coleccion, T registro) {
    DeCuenta<T> guardado = co_await guardarLocalDeCuenta(apertura, coleccion, std::move(registro));
    co_return std::move(guardado.valor);
}

template <class T>
QCoro::Task<> eliminarLocal(const AperturaCompartida& apertura, const ColeccionLocal<T>& coleccion, std::int64_t id) {
    auto bd = co_await apertura.baseDatos();
    auto eliminar = [&coleccion, id](plugins::IEscritura& e) { coleccion.eliminar(e, id); };
    co_await escribirAsincrono(*bd, std::move(eliminar));
}

inline plugins::ConsultaLocal igualA(std::string propiedad, Valor valor) { return {{{std::move(propiedad), std::move(valor)}}, ""}; }

}  // namespace ralvenix
