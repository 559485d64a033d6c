/*
 * Checks the reading of a whole producer copy, which is one map with the producer's texts and the
 * lists of diets and field records, and the map written for the cloud. Most tests load the same
 * valid fixture, change one key and look at the member read or at the path named in the error.
 * Errors from nested records must carry the full path from the top of the copy.
 */
#include "modelos/Productores/copiaProductor.h"

#include <gtest/gtest.h>

#include "modelos/CasosDeLectura.h"

namespace ralvenix {
namespace {

using namespace ralvenix::pruebas;

// Loads the fixture anew on each call, so a changed map never reaches another test.
Mapa copiaProductorValida() { return mapaFixture("modelos/copiaProductor.json"); }

// Inner errors gain the path of their container: a numeric MS in the second feed of the first diet
// is reported as "dietas[0].Alimentos[1].MS".
TEST(CopiaProductorLectura, fallaEnLaPrimeraClaveMala) {
    comprobarFallos(copiaProductorValida(), [](const Mapa& m) { CopiaProductor::leer(m); },
                    {
                        {"rumia", kQuitar, "rumia", kTipo},
                        {"dietas", Valor("x"), "dietas", kTipo},
                        {"condicionCorporal", Valor(), "condicionCorporal", kTipo},
                        {"nombre", Valor(5), "nombre", kTipo},
                        {"correo", Valor(Lista{}), "correo", kTipo},
                        {"uid", Valor(5), "uid", kTipo},
                        {"dietas", Valor(Lista{Valor(1)}), "dietas[0]", kTipo},
                        {"dietas[1].Requerimiento", kQuitar, "dietas[1].Requerimiento", kTipo},
                        {"dietas[0].Alimentos[1].MS", Valor(88), "dietas[0].Alimentos[1].MS", kTipo},
                        {"separadorP3[1].noAnimales", Valor(0), "separadorP3[1].noAnimales", kTipo},
                        {"separadorP4[0].mallaMasBaja", kQuitar, "separadorP4[0].mallaMasBaja", kTipo},
                        {"rumia[0].corrales[0].masticando", Valor(), "rumia[0].corrales[0].masticando", kTipo},
                        {"scoreDeHeces[0].corrales[1].min", Valor("?"), "scoreDeHeces[0].corrales[1].min", kFormato},
                        {"digestion[1].fecha", kQuitar, "digestion[1].fecha", kTipo},
                        {"condicionCorporal[0].fecha", Valor("mañana"), "condicionCorporal[0].fecha", kFormato},
                    });
}

// Both a text and a list are bad here; the error must name the list.
TEST(CopiaProductorLectura, lasListasSeCompruebanAntesQueTodo) {
    Mapa m = con(con(copiaProductorValida(), "nombre", Valor(5)), "digestion", kQuitar);
    try {
        CopiaProductor::leer(m);
        // Reached only when the read does not throw.
        FAIL();
    } catch (const ErrorLecturaMapa& e) {
        EXPECT_EQ(e.clave(), "digestion");
    }
}

// Null or a missing key reads as none, whereas a number is refused above.
TEST(CopiaProductorLectura, textosDelProductor) {
    const Mapa v = copiaProductorValida();
    EXPECT_EQ(CopiaProductor::leer(con(v, "uid", Valor("abc"))).productor.uid, "abc");
    EXPECT_EQ(CopiaProductor::leer(con(v, "uid", Valor())).productor.uid, std::nullopt);
    EXPECT_EQ(CopiaProductor::leer(con(v, "nombre", Valor())).productor.nombre, std::nullopt);
    EXPECT_EQ(CopiaProductor::leer(con(v, "imagen", kQuitar)).productor.imagen, std::nullopt);
    EXPECT_EQ(CopiaProductor::leer(v).productor.noTelefono, "+52 444 123 4567");
}

TEST(CopiaProductorEscritura, noLlevaUidNiFecha) {
    Productor p;
    p.uid = "prodA";
    p.nombre = "Rancho";
    const Mapa m = CopiaProductor::toFirestore(p, {}, {});
    EXPECT_FALSE(m.contiene("uid"));
    EXPECT_FALSE(m.contiene("fechaActualizacion"));
    EXPECT_EQ(*m.buscar("nombre"), Valor("Rancho"));
}

}  // namespace
}  // namespace ralvenix
