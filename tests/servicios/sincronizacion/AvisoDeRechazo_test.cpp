#include "servicios/sincronizacion/AvisoDeRechazo.h"

#include <gtest/gtest.h>

namespace ralvenix::espejo {
namespace {

// Why the cloud refused, in the user's words: each refusal no retry mends, and any other
// code as a plain refusal; never the code itself.
struct CasoMotivo {
    const char* codigo;
    const char* motivo;
};

class MotivoDeRechazoTest : public ::testing::TestWithParam<CasoMotivo> {};

TEST_P(MotivoDeRechazoTest, DiceElMotivoConPalabrasDelUsuario) {
    EXPECT_EQ(motivoDeRechazo(GetParam().codigo), GetParam().motivo);
}

INSTANTIATE_TEST_SUITE_P(Codigos, MotivoDeRechazoTest,
                         ::testing::Values(CasoMotivo{"permission-denied", "la cuenta no tiene permiso"},
                                           CasoMotivo{"invalid-argument", "la nube no acepta uno de sus valores"},
                                           CasoMotivo{"failed-precondition", "la nube no lo acepta en su estado actual"},
                                           CasoMotivo{"not-found", "la nube no encuentra el registro"},
                                           CasoMotivo{"already-exists", "el registro ya existe en la nube"},
                                           CasoMotivo{"unimplemented", "la nube no admite ese cambio"},
                                           CasoMotivo{"out-of-range", "la nube lo rechazó"},
                                           CasoMotivo{"", "la nube lo rechazó"}));

// The bar's text: one refused change named with its reason ("del" for a record whose
// article is "el"), several counted with the first three named and the rest counted; and
// where it stands: a save here only, a deletion's record still in the cloud.
struct CasoTexto {
    const char* nombre;
    std::vector<CambiosDeRegistros::EscrituraRechazada> rechazadas;
    const char* texto;
};

class TextoDeRechazadasTest : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextoDeRechazadasTest, NombraCadaRegistroYPorQue) {
    EXPECT_EQ(textoDeRechazadas(GetParam().rechazadas), GetParam().texto);
}

using R = CambiosDeRegistros::EscrituraRechazada;
const R kDieta{"ruta/d", "la dieta «Lactancia»", false, "permission-denied"};
const R kProductor{"ruta/p", "el productor «Rancho»", true, "invalid-argument"};
const R kRumia{"ruta/r", "la rumia del 1 de marzo de 2024", false, "permission-denied"};
const R kRumiaEliminada{"ruta/r", "la rumia del 1 de marzo de 2024", true, "permission-denied"};
const R kSinNombre{"ruta/x", "", false, "permission-denied"};

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDeRechazadasTest,
    ::testing::Values(
        CasoTexto{"ninguna", {}, ""},
        CasoTexto{"unGuardado", {kDieta},
                  "La nube no aceptó el cambio de la dieta «Lactancia» (la cuenta no tiene permiso): sigue solo en "
                  "este equipo."},
        CasoTexto{"unaEliminacion", {kProductor},
                  "La nube no aceptó la eliminación del productor «Rancho» (la nube no acepta uno de sus valores): "
                  "sigue en la nube y en los demás equipos."},
        CasoTexto{"sinNombre", {kSinNombre},
                  "La nube no aceptó el cambio de un registro (la cuenta no tiene permiso): sigue solo en este equipo."},
        CasoTexto{"dos", {kDieta, kProductor},
                  "La nube no aceptó 2 cambios: el cambio de la dieta «Lactancia» (la cuenta no tiene permiso) y la "
                  "eliminación del productor «Rancho» (la nube no acepta uno de sus valores). Lo cambiado sigue solo "
                  "en este equipo, y lo eliminado sigue en la nube y en los demás equipos."},
        CasoTexto{"dosEliminaciones", {kProductor, kRumiaEliminada},
                  "La nube no aceptó 2 cambios: la eliminación del productor «Rancho» (la nube no acepta uno de sus "
                  "valores) y la eliminación de la rumia del 1 de marzo de 2024 (la cuenta no tiene permiso). Lo "
                  "eliminado sigue en la nube y en los demás equipos."},
        CasoTexto{"dosGuardados", {kDieta, kRumia},
                  "La nube no aceptó 2 cambios, que siguen solo en este equipo: el cambio de la dieta «Lactancia» (la "
                  "cuenta no tiene permiso) y el cambio de la rumia del 1 de marzo de 2024 (la cuenta no tiene "
                  "permiso)."},
        CasoTexto{"tres", {kDieta, kProductor, kRumia},
                  "La nube no aceptó 3 cambios: el cambio de la dieta «Lactancia» (la cuenta no tiene permiso), la "
                  "eliminación del productor «Rancho» (la nube no acepta uno de sus valores) y el cambio de la rumia "
                  "del 1 de marzo de 2024 (la cuenta no tiene permiso). Lo cambiado sigue solo en este equipo, y lo "
                  "eliminado sigue en la nube y en los demás equipos."},
        CasoTexto{"cinco", {kDieta, kProductor, kRumia, kSinNombre, kDieta},
                  "La nube no aceptó 5 cambios: el cambio de la dieta «Lactancia» (la cuenta no tiene permiso), la "
                  "eliminación del productor «Rancho» (la nube no acepta uno de sus valores), el cambio de la rumia "
                  "del 1 de marzo de 2024 (la cuenta no tiene permiso) y 2 más. Lo cambiado sigue solo en este "
                  "equipo, y lo eliminado sigue en la nube y en los demás equipos."}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace ralvenix::espejo
