#include "calculoDieta/AlimentoFaltante.h"

#include <gtest/gtest.h>

using namespace ralvenix;

namespace {

ModeloAlimentoBase registroDe(std::string nombre, bool eliminado, bool propio) {
    ModeloAlimentoBase a;
    a.uid = "X";
    a.nombre = std::move(nombre);
    a.eliminado = eliminado;
    a.creacionUsuario = propio;
    return a;
}

}  // namespace

TEST(AlimentoFaltante, ElMotivoSaleDeLoQueEsteEquipoTiene) {
    const ModeloAlimentoBase vivo = registroDe("Maíz", false, true);
    const ModeloAlimentoBase borradoPropio = registroDe("Maíz", true, true);
    const ModeloAlimentoBase retiradoCompartido = registroDe("Caliza", true, false);
    const ModeloAlimentoBase marcaSinNombre = registroDe("", true, true);
    struct Caso {
        const char* que;
        ConocimientoAlimento conocido;
        std::optional<MotivoFaltante> motivo;
    };
    const Caso casos[] = {
        {"here and live", {&vivo, false}, std::nullopt},
        {"here and live, also named by the catalogue", {&vivo, true}, std::nullopt},
        {"own feed deleted", {&borradoPropio, false}, MotivoFaltante::eliminado},
        {"shared feed withdrawn, its mark here", {&retiradoCompartido, true}, MotivoFaltante::eliminado},
        {"a mark heard for a feed never here", {&marcaSinNombre, false}, MotivoFaltante::eliminado},
        {"nothing here, the catalogue holds it: shared, not downloaded", {nullptr, true}, MotivoFaltante::sinDescargar},
        {"nothing here, the catalogue withdrew it (no mark was kept): deleted", {nullptr, false, true},
         MotivoFaltante::eliminado},
        {"here and live, the catalogue withdrew it meanwhile: counted until its mark comes", {&vivo, false, true},
         std::nullopt},
        {"nothing here, the catalogue does not hold it (or has not answered): on its way", {nullptr, false},
         MotivoFaltante::porLlegar},
    };
    for (const Caso& c : casos) EXPECT_EQ(motivoFaltante(c.conocido), c.motivo) << c.que;
}

TEST(AlimentoFaltante, LosTextosDicenElEstadoYNombranElAlimento) {
    struct Caso {
        MotivoFaltante motivo;
        LugarLinea lugar;
        const char* nombre;
        const char* titulo;
        const char* accion;
        const char* enDetalle;
        const char* quitar;
        const char* enPregunta;  // empty: taken out without a question
    };
    const Caso casos[] = {
        {MotivoFaltante::eliminado, LugarLinea::dieta, "Caliza", "Alimento eliminado · Caliza", "Quitar de la dieta",
         "no cuenta en los cálculos", "Quitar de la dieta", ""},
        {MotivoFaltante::eliminado, LugarLinea::receta, "", "Alimento eliminado", "Quitar del concentrado",
         "el resto conserva sus kg", "Quitar del concentrado", ""},
        {MotivoFaltante::sinDescargar, LugarLinea::dieta, "", "Alimento sin descargar", "Actualizar Alimentos",
         "no ha descargado", "Quitar de la dieta", "Este alimento es un alimento compartido que aún puedes descargar"},
        {MotivoFaltante::sinDescargar, LugarLinea::receta, "Soya", "Alimento sin descargar · Soya",
         "Actualizar Alimentos", "conserva sus valores guardados", "", ""},
        {MotivoFaltante::porLlegar, LugarLinea::dieta, "Rastrojo", "Alimento por llegar · Rastrojo", "",
         "en cuanto llegue", "Quitar de la dieta", "«Rastrojo» aún no llega a este equipo y puede llegar más tarde"},
        {MotivoFaltante::porLlegar, LugarLinea::receta, "Rastrojo", "Alimento por llegar · Rastrojo", "",
         "conserva sus valores guardados", "", ""},
    };
    for (const Caso& c : casos) {
        const TextosFaltante t = textosFaltante(c.motivo, c.lugar, c.nombre);
        EXPECT_EQ(t.titulo, c.titulo);
        EXPECT_EQ(t.accion, c.accion) << c.titulo;
        EXPECT_NE(t.detalle.find(c.enDetalle), std::string::npos) << t.detalle;
        EXPECT_EQ(t.quitar, c.quitar) << c.titulo;
        // A feed that may still come is taken out only after a question that says so.
        if (*c.enPregunta)
            EXPECT_EQ(t.pregunta.rfind(c.enPregunta, 0), 0u) << t.pregunta;
        else
            EXPECT_EQ(t.pregunta, "") << c.titulo;
        // Whatever brings a feed that is not here, no text blames another machine it may not have.
        EXPECT_EQ(t.detalle.find("otro equipo"), std::string::npos) << t.detalle;
    }
}

TEST(AlimentoFaltante, ElNombreConocidoEsElDelRegistroOLaMarca) {
    const ModeloAlimentoBase conNombre = registroDe("Caliza", true, false);
    const ModeloAlimentoBase sinNombre = registroDe("", true, true);
    EXPECT_EQ(nombreConocido(&conNombre), "Caliza");
    EXPECT_EQ(nombreConocido(&sinNombre), std::nullopt);
    EXPECT_EQ(nombreConocido(nullptr), std::nullopt);
}
