// How a feed or concentrate is stored and read back, old records included.
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "servicios/baseDeDatos/BaseDatosTemporal.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Stores feeds in a temporary database and reads them back in two ways: as typed records through
// the collection, and as raw documents through the database itself. The raw route lets a test see
// the derived values kept on disk, and lets sembrar plant old documents that the typed route would
// have completed. The last test covers lookups by uid and the refusal of a repeated one.
class EsquemaModeloAlimentoBaseTest : public BaseDatosTemporal {
protected:
    const ColeccionLocal<ModeloAlimentoBase>& coleccion = coleccionModeloAlimentoBase();
    // Writes the document under the collection's name without passing through a
    // ModeloAlimentoBase, so properties left out stay out. The id is carried out of the
    // transaction through the captured variable.
    std::int64_t sembrar(Mapa documento) {
        std::int64_t id = 0;
        bd()->escribir([&](plugins::IEscritura& e) { id = e.poner("ModeloAlimentoBase", documento); });
        return id;
    }
};

ModeloAlimentoBase concentradoCompleto() {
    ModeloAlimentoBase a;
    a.uid = "c-1";
    a.nombre = "Concentrado lechero";
    a.nombreMinusculas = "concentrado lechero";
    a.tipos = {"concentrado"};
    a.creacionUsuario = true;
    a.tipoAlimento = EnumTipoAlimentoBase::concentrado;
    // The percentages add up to 50 + 30 + 20 = 100. The second price is NaN on purpose, as is the
    // second component value below, because the two are read back differently.
    a.ingredientesConcentrado = {{"a-1", 50, 4.2}, {"a-2", 30, std::nan("")}, {"a-3", 20, 1}};
    a.usarPrecioManualConcentrado = true;
    a.precioManualConcentrado = 7.5;
    a.fechaActualizacion = FechaHora::utc(2025, 1, 2, 3, 4, 5, 6);
    a.componentesNutricionales = {{1, 88.5}, {2, std::nan("")}};
    return a;
}

TEST_F(EsquemaModeloAlimentoBaseTest, UnConcentradoSeLeeConSuRecetaYSusValoresDerivadosGuardados) {
    ModeloAlimentoBase a = concentradoCompleto();
    bd()->escribir([&](plugins::IEscritura& e) { coleccion.poner(e, a); });

    // Read as a raw document because the typed record computes these values again and would hide
    // what was stored.
    const Mapa guardado = *bd()->obtener("ModeloAlimentoBase", a.id);
    EXPECT_EQ(guardado.buscar("totalPorcentajeConcentrado")->comoNumero(), a.totalPorcentajeConcentrado());
    EXPECT_EQ(guardado.buscar("recetaConcentradoCompleta")->comoBooleano(), a.recetaConcentradoCompleta());
    EXPECT_TRUE(guardado.buscar("esConcentrado")->comoBooleano());

    const ModeloAlimentoBase leido = *coleccion.obtener(*bd(), a.id);
    EXPECT_TRUE(leido.esConcentrado());
    EXPECT_EQ(leido.nombreMinusculas, "");  // lives only in the cloud map
    ASSERT_EQ(leido.ingredientesConcentrado.size(), 3u);
    EXPECT_EQ(leido.ingredientesConcentrado[1], (IngredienteConcentrado{"a-2", 30, 0}));  // a NaN price reads 0
    EXPECT_EQ(leido.ingredientesConcentrado[2], a.ingredientesConcentrado[2]);
    ASSERT_EQ(leido.componentesNutricionales.size(), 2u);
    EXPECT_EQ(leido.componentesNutricionales[0], a.componentesNutricionales[0]);
    EXPECT_TRUE(std::isnan(leido.componentesNutricionales[1].valor));  // a NaN value stays
    // The date was written in UTC and is read as local time, so the expected value is converted
    // first.
    EXPECT_EQ(leido.fechaActualizacion, a.fechaActualizacion.aLocal());
    EXPECT_EQ(leido.precioManualConcentrado, 7.5);
}

TEST_F(EsquemaModeloAlimentoBaseTest, UnAlimentoAntiguoLeeLosValoresDeAusencia) {
    Mapa valor;
    valor.poner("valor", 3.0);
    Mapa doc;
    doc.poner("uid", "a-1");
    // One component lacks idComponente and the other is null, two kinds of absence with different
    // results: the first gets the declared kEnteroAusente, the second a default-constructed
    // component.
    doc.poner("componentesNutricionales", Lista{Valor(valor), Valor()});
    doc.poner("tipos", Lista{Valor("forraje"), Valor()});
    doc.poner("precioManualConcentrado", std::nan(""));
    const ModeloAlimentoBase a = *coleccion.obtener(*bd(), sembrar(doc));
    EXPECT_FALSE(a.usarPrecioManualConcentrado);
    // The NaN planted above reads as 0 here too, as ingredient prices do.
    EXPECT_EQ(a.precioManualConcentrado, 0);
    EXPECT_EQ(a.tipoAlimento, EnumTipoAlimentoBase::alimento);
    EXPECT_EQ(a.tipos, (std::vector<std::string>{"forraje", ""}));
    ASSERT_EQ(a.componentesNutricionales.size(), 2u);
    EXPECT_EQ(a.componentesNutricionales[0].idComponente, kEnteroAusente);
    EXPECT_EQ(a.componentesNutricionales[1], ValorComponenteNutricional{});
    EXPECT_EQ(a.fechaActualizacion, FechaHora::utc(1970, 1, 1).aLocal());
}

TEST_F(EsquemaModeloAlimentoBaseTest, ElIndiceUidDistingueMayusculasYDejaVaciosLosNoGuardados) {
    ModeloAlimentoBase a = concentradoCompleto();
    bd()->escribir([&](plugins::IEscritura& e) { coleccion.poner(e, a); });
    // The stored uid is c-1; the lookup compares letter case, so C-1 finds nothing.
    EXPECT_EQ(coleccion.obtenerPorUid(*bd(), "C-1"), std::nullopt);
    const auto porUids = coleccion.obtenerPorUids(*bd(), {"x", "c-1"});
    ASSERT_EQ(porUids.size(), 2u);
    EXPECT_FALSE(porUids[0]);
    EXPECT_EQ(porUids[1]->id, a.id);

    ModeloAlimentoBase otro = concentradoCompleto();  // same uid, no id
    // With no id the record goes in as a new one and meets the unique uid index; reusing the id of
    // a would have replaced that record instead.
    EXPECT_THROW(bd()->escribir([&](plugins::IEscritura& e) { coleccion.poner(e, otro); }), plugins::ErrorBaseDatos);
}

}  // namespace
