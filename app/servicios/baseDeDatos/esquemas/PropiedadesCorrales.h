#pragma once
// The pen-based farm records (rumination, faecal score, body condition): the record is a
// list of pen rows under "corral"; the scoring rows share their stage and target.

#include "modelos/Productores/RegistroDeCampo/CorralConMeta.h"
#include "modelos/Productores/RegistroDeCampo/RegistroPorCorrales.h"
#include "servicios/baseDeDatos/esquemas/PropiedadesRegistroDeCampo.h"

namespace ralvenix::esquemas {

template <class T, class Fila>
ColeccionLocal<T> coleccionPorCorrales(std::string nombre, const EsquemaLocal<Fila>& fila) {
    using R = RegistroPorCorrales<Fila>;
    return coleccionRegistroDeCampo<T>(
        std::move(nombre), {objeto<T, Fila>("corral", static_cast<std::optional<std::vector<Fila>> T::*>(&R::corral), fila)});
}

// A scoring row: its stage, target and the counter list under `contadores`.
template <class C>
EsquemaLocal<C> esquemaCorralConMeta(std::string nombre, std::string contadores,
                                     std::optional<std::vector<std::int64_t>> C::*lista) {
    using M = CorralConMeta;
    return EsquemaLocal<C>(std::move(nombre), ordenadas<C>({{
        campo<C, std::optional<double>>("correcto", &M::correcto, std::nullopt),
        campo<C, std::optional<double>>("max", &M::max, std::nullopt),
        campo<C, std::optional<double>>("min", &M::min, std::nullopt),
        campo<C, std::optional<std::string>>("nombre", &M::nombre, std::nullopt),
        campo<C, std::optional<std::string>>("nombreTipo", &M::nombreTipo, std::nullopt),
        campo<C, std::optional<std::vector<std::int64_t>>>(std::move(contadores), lista, std::nullopt),
    }}));
}

}  // namespace ralvenix::esquemas
