/*
 * Takes a user's four text fields to a map and back, then reads maps that are empty, partly filled
 * or wrongly typed. A missing or null entry becomes empty text and keys that the model doesn't use
 * are ignored, but a number where text belongs is an error.
 */
#include "ModelosFirebase/ModeloUsuarioFirebase.h"

#include <gtest/gtest.h>

#include "ModelosFirebase/ComprobacionMapa_apoyo.h"

using namespace ralvenix;

namespace {

TEST(ModeloUsuarioFirebase, MapaIdaYVuelta) {
    ModeloUsuarioFirebase u{"ana@ejemplo.mx", "Ana", "Ganado Lechero", "+52 55 1234 5678"};
    Mapa m = u.toMap();
    EXPECT_EQ(m, (Mapa{{"correo-electronico", "ana@ejemplo.mx"},
                       {"nombre", "Ana"},
                       {"especie", "Ganado Lechero"},
                       {"telefono", "+52 55 1234 5678"}}));
    EXPECT_EQ(ModeloUsuarioFirebase::fromMap(m), u);
}

TEST(ModeloUsuarioFirebase, Lectura) {
    EXPECT_EQ(ModeloUsuarioFirebase::fromMap(Mapa{}), ModeloUsuarioFirebase{});
    auto u = ModeloUsuarioFirebase::fromMap(
        Mapa{{"nombre", "Luis"}, {"telefono", nullptr}, {"tipoUsuario", 2}, {"dietasRecibidas", Lista{1}}});
    EXPECT_EQ(u, (ModeloUsuarioFirebase{"", "Luis", "", ""}));
    for (const char* clave : {"correo-electronico", "nombre", "especie", "telefono"}) {
        // A fresh map holds just the one bad entry, so the reported key can't come from another.
        Mapa m;
        m.poner(clave, 5551234);
        EXPECT_EQ(pruebas::claveDelError([&] { ModeloUsuarioFirebase::fromMap(m); }), clave);
    }
}

}  // namespace
