#pragma once
// The particle separators: the sieves, the sample type, and the fourth sieve of the
// four-sieve kind.

#include "modelos/Productores/RegistroDeCampo/SeparadorDeParticulas.h"
#include "servicios/baseDeDatos/esquemas/PropiedadesRegistroDeCampo.h"

namespace ralvenix::esquemas {

template <class T>
ColeccionLocal<T> coleccionSeparador(std::string nombre) {
    std::vector<PropiedadLocal<T>> p = propiedadesMallas<T>();
    p.push_back(campo<T, std::optional<std::string>>("mallaData", &T::mallaData, std::nullopt));
    if constexpr (requires { &T::mallaMasBaja; })
        p.push_back(campo<T, std::optional<double>>("mallaMasBaja", &T::mallaMasBaja, std::nullopt));
    return coleccionRegistroDeCampo<T>(std::move(nombre), std::move(p));
}

}  // namespace ralvenix::esquemas
