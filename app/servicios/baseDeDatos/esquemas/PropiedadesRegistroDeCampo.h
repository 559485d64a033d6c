#pragma once
// What the six farm-record collections share: the common properties, the sieve
// properties of the digestion analysis and the particle separators, and the collection
// itself (unique uid index, properties in name order).

#include <string>
#include <vector>

#include "modelos/Productores/RegistroDeCampo/RegistroDeCampo.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"
#include "servicios/baseDeDatos/esquemas/PropiedadesCompartidas.h"

namespace ralvenix::esquemas {

template <class T>
std::vector<PropiedadLocal<T>> propiedadesRegistroDeCampo() {
    using R = RegistroDeCampo;
    return {
        campo<T, bool>("eliminado", &R::eliminado, false),
        campo<T, std::optional<FechaHora>>("fecha", &R::fecha, std::nullopt),
        campo<T, FechaHora>("fechaActualizacion", &R::fechaActualizacion, epocaLocal()),
        campo<T, std::optional<std::int64_t>>("idProductor", &R::idProductor, std::nullopt),
        campo<T, std::string>("uid", &R::uid, ""),
        campo<T, std::string>("uidProductor", &R::uidProductor, ""),
    };
}

// The pen and the sieves of a digestion analysis or a particle separator.
template <class T>
std::vector<PropiedadLocal<T>> propiedadesMallas() {
    return {
        campo<T, std::optional<std::string>>("corral", &T::corral, std::nullopt),
        campo<T, std::optional<double>>("mallaAlta", &T::mallaAlta, std::nullopt),
        campo<T, std::optional<double>>("mallaBaja", &T::mallaBaja, std::nullopt),
        campo<T, std::optional<double>>("mallaMedia", &T::mallaMedia, std::nullopt),
        campo<T, std::optional<std::int64_t>>("noAnimales", &T::noAnimales, std::nullopt),
    };
}

template <class T>
ColeccionLocal<T> coleccionRegistroDeCampo(std::string nombre, std::vector<PropiedadLocal<T>> propias) {
    return ColeccionLocal<T>(std::move(nombre), &T::id, IndiceUid::unico,
                             ordenadas<T>({propiedadesRegistroDeCampo<T>(), std::move(propias)}));
}

}  // namespace ralvenix::esquemas
