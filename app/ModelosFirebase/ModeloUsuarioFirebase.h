#pragma once
// The profile of a user's cloud document `user/{uid}`: e-mail, name, livestock kind, phone.

#include <string>

#include "base/Valor.h"

namespace ralvenix {

struct ModeloUsuarioFirebase {
    std::string correoElectronico;
    std::string nombre;
    std::string especie;
    std::string telefono;

    // "correo-electronico", "nombre", "especie", "telefono", in this order.
    Mapa toMap() const;
    // Missing or null keys read as ""; a value other than a text raises ErrorLecturaMapa.
    // Other keys of the document are ignored.
    static ModeloUsuarioFirebase fromMap(const Mapa& mapa);

    bool operator==(const ModeloUsuarioFirebase&) const = default;
};

}  // namespace ralvenix
