#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ReglasEditarReq.h"

#include <gtest/gtest.h>

namespace ralvenix::editorDieta {
namespace {

TEST(ReglasEditarReq, BusquedaDeNutrientesPorNombreOAbreviaturaSinMayusculas) {
    struct Caso {
        const char* busqueda;
        std::vector<std::int64_t> ids;  // empty: every row
    };
    for (const Caso& c : {Caso{"", {}}, Caso{"pefdn", {3}}, Caso{"ALMIDÓN", {200, 218}}, Caso{"almidón", {200, 218}},
                          Caso{"zzz", {-1}}}) {
        std::vector<std::int64_t> vistos;
        for (const ComponenteNutricional* n : nutrientesDeBusqueda(c.busqueda)) vistos.push_back(n->id);
        if (c.ids.empty())
            EXPECT_EQ(vistos.size(), CatalogoComponentesNutricionales::lista().size()) << c.busqueda;
        else if (c.ids == std::vector<std::int64_t>{-1})
            EXPECT_TRUE(vistos.empty()) << c.busqueda;
        else
            EXPECT_EQ(vistos, c.ids) << c.busqueda;
    }
    // The catalogue's order is kept.
    auto fdn = nutrientesDeBusqueda("fdn");
    ASSERT_GE(fdn.size(), 2u);
    EXPECT_EQ(fdn.front()->id, 3);
}

TEST(ReglasEditarReq, NombreYAnchos) {
    for (auto [nombre, valido] : std::vector<std::pair<const char*, bool>>{
             {"Engorda", true}, {"  a ", true}, {"", false}, {"   ", false}, {"\t\u00a0", false}})
        EXPECT_EQ(nombreRequerimientoValido(nombre), valido) << nombre;
    for (auto [ancho, disenoAncho, etiqueta] :
         std::vector<std::tuple<int, bool, bool>>{{804, false, true}, {805, true, true}, {759, false, false}, {760, false, true}}) {
        EXPECT_EQ(disenoAnchoEditarReq(ancho), disenoAncho) << ancho;
        EXPECT_EQ(publicarConEtiqueta(ancho), etiqueta) << ancho;
    }
}

TEST(ReglasEditarReq, CopiaDeTrabajoIndependiente) {
    ModeloRequerimiento r;
    r.id = 7;
    r.uid = "req1";
    RestriccionNutricional f;
    f.idNutriente = 214;
    f.minimo = ConfiguracionRestriccionSimple{2, EnumTipoRestriccion::dura, std::nullopt};
    r.restricciones = {f};
    ModeloRequerimiento c = copiaDeTrabajo(r);
    EXPECT_NE(c.id, 7);
    EXPECT_EQ(c.toMap(), r.toMap());
    c.restricciones[0].minimo->cantidad = 9;
    EXPECT_EQ(r.restricciones[0].minimo->cantidad, 2);
    EXPECT_TRUE(tieneRestriccion(r, 214));
    EXPECT_FALSE(tieneRestriccion(r, 202));
}

}  // namespace
}  // namespace ralvenix::editorDieta
