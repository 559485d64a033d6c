/*
 * Checks what a failed map read reports: the full path to the bad value, and the wording of the
 * type mismatch.
 */
#include "ModelosFirebase/FormaMapa.h"

#include <gtest/gtest.h>

#include "ModelosFirebase/ModeloRequerimiento.h"

using namespace ralvenix;

namespace {

TEST(FormaMapa, ElErrorNombraLaRutaYEsUnErrorDeTipo) {
    // The empty map at index 0 reads without error, so the reported path must carry index 1, then
    // the nested keys down to cantidad.
    Mapa mapa{{"restricciones", Lista{Mapa{}, Mapa{{"minimo", Mapa{{"cantidad", "5"}}}}}}};
    try {
        ModeloRequerimiento::fromMap(mapa);
        // Reached when nothing was thrown; without it a read that accepts the text "5" would pass
        // unnoticed.
        FAIL() << "se esperaba un error";
    } catch (const ErrorTipoValor& e) {
        EXPECT_STREQ(e.what(), "restricciones[1].minimo.cantidad: type 'String' is not a subtype of type 'num?'");
    }
}

TEST(FormaMapa, ClaveAusenteSeLeeComoNula) {
    try {
        // A missing key gives the same message as a stored null, with the key kept apart from the
        // detail.
        formaMapa::textoRequerido(Mapa{}, "uid");
        FAIL() << "se esperaba un error";
    } catch (const ErrorLecturaMapa& e) {
        EXPECT_EQ(e.clave(), "uid");
        EXPECT_EQ(e.detalle(), "type 'null' is not a subtype of type 'String'");
    }
}

}  // namespace
