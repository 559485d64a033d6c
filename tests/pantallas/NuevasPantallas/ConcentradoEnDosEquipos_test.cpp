// The concentrate editor open on this machine while the other machine of the account
// changes the recipe's ingredients (each case on every cloud backend): an ingredient deleted
// there shows deleted here, named, and the editor's save stores the recipe and values
// without it, here, in the cloud and on the other machine; an ingredient that arrives after
// the editor opened joins it, and the save stores values computed with it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "UI/Entradas/CampoTexto.h"
#include "calculoDieta/AlimentoCompuesto.h"
#include "pantallas/NuevasPantallas/EditarConcentradoUser.h"
#include "pantallas/NuevasPantallas/catalogos/SeccionesNutrientes.h"
#include "pantallas/Productores/apoyo/PruebaDosEquipos.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

ModeloAlimentoBase propio(const std::string& uid, double ms, double pc) {
    ModeloAlimentoBase a = catalogos::alimentoNuevoDeUsuario(uid);
    a.nombre = "Alimento " + uid;
    a.tipos = {"grano"};
    a.componentesNutricionales = {{1, ms}, {202, pc}};
    return a;
}

// PC of a mix weighted by the dry matter each feed brings: {share, MS, PC} per feed.
double pcDeMezcla(std::initializer_list<std::array<double, 3>> partes) {
    double suma = 0, pesos = 0;
    for (const auto& [parte, ms, pc] : partes) {
        suma += parte * ms * pc;
        pesos += parte * ms;
    }
    return suma / pesos;
}

class ConcentradoEnDosEquipos : public PruebaDosEquipos {
protected:
    // Concentrate "c1" of `receta` (uid, share), holding the PC `pcGuardado`, stored here
    // and known to the other machine, open in its editor.
    EditarConcentradoUser* abrir(std::vector<IngredienteConcentrado> receta, double pcGuardado) {
        ModeloAlimentoBase c = propio("c1", 90, pcGuardado);
        c.convertirEnConcentrado();
        c.nombre = "Mezcla";
        c.ingredientesConcentrado = std::move(receta);
        esperarTarea(entorno.isar().guardarAlimentoBase(c));
        EXPECT_TRUE(esperarQue([&] { return otro.registro<ModeloAlimentoBase>("c1").has_value(); }, kEsperaRemota));
        auto p = std::make_unique<EditarConcentradoUser>(*esperarTarea(entorno.isar().obtenerAlimentoPorUid("c1")));
        EditarConcentradoUser* editor = p.get();
        entorno.e.marco()->abrirEncima(std::move(p));
        esperarQue([editor] { return editor->alimentosCargados(); });
        VentanaPrueba::procesar();
        return editor;
    }
    void guardarAqui(const ModeloAlimentoBase& a) {
        ModeloAlimentoBase copia = a;
        esperarTarea(entorno.isar().guardarAlimentoBase(copia));
    }
    // A rename is enough to save.
    void renombrarYGuardar(EditarConcentradoUser* p) {
        QTest::keyClicks(p->campoNombre()->edicion(), QStringLiteral(" nueva"));
        esperarTarea(p->guardar());
    }
    static std::vector<std::string> receta(const ModeloAlimentoBase& c) {
        std::vector<std::string> uids;
        for (const auto& l : c.ingredientesConcentrado) uids.push_back(l.uidAlimento);
        return uids;
    }
    ModeloAlimentoBase local() { return *esperarTarea(entorno.isar().obtenerAlimentoPorUid("c1")); }
    ModeloAlimentoBase enLaNube() {
        return ModeloAlimentoBase::fromMap(entorno.documentoNube("alimentos", "c1").value_or(Mapa{}));
    }
};

TEST_P(ConcentradoEnDosEquipos, UnIngredienteEliminadoAllaNoSeGuardaDeNuevo) {
    for (const auto& a : {propio("maiz", 90, 10), propio("soya", 90, 50)}) guardarAqui(a);
    ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloAlimentoBase>("soya").has_value(); }, kEsperaRemota));
    QPointer<EditarConcentradoUser> p = abrir({{"maiz", 60, 3}, {"soya", 40, 5}}, 26);
    ASSERT_EQ(p->nombresIngredientes(), (QStringList{QStringLiteral("Alimento maiz"), QStringLiteral("Alimento soya")}));

    otro.eliminar("alimentos", "soya");
    ASSERT_TRUE(esperarQue(
        [&] { return p && p->nombresIngredientes().value(1) == QStringLiteral("Alimento eliminado · Alimento soya"); },
        kEsperaRemota));
    EXPECT_EQ(p->textoLote(), QStringLiteral("60.00 kg en el lote actual"));
    EXPECT_TRUE(p->teselas().contains(QStringLiteral("PC 10.00"))) << p->teselas().join(", ").toStdString();

    renombrarYGuardar(p);
    const std::vector<std::string> soloMaiz{"maiz"};
    for (const ModeloAlimentoBase& c : {local(), enLaNube()}) {
        EXPECT_EQ(c.nombre, "Mezcla nueva");
        EXPECT_EQ(receta(c), soloMaiz);
        EXPECT_NEAR(obtenerValorNutriente(c, 202), 10, 1e-9);
    }
    EXPECT_TRUE(esperarQue(
        [&] {
            auto alla = otro.registro<ModeloAlimentoBase>("c1");
            return alla && alla->nombre == "Mezcla nueva" && receta(*alla) == soloMaiz;
        },
        kEsperaRemota));
}

// The deletion stored here but not heard yet by the editor when it saves.
TEST_P(ConcentradoEnDosEquipos, UnaEliminacionAunNoOidaTampocoSeGuardaDeNuevo) {
    for (const auto& a : {propio("maiz", 90, 10), propio("soya", 90, 50)}) guardarAqui(a);
    EditarConcentradoUser* p = abrir({{"maiz", 60, 3}, {"soya", 40, 5}}, 26);
    esperarTarea(entorno.isar().eliminarAlimentoBase(*esperarTarea(entorno.isar().obtenerAlimentoPorUid("soya"))));
    renombrarYGuardar(p);
    EXPECT_EQ(receta(local()), std::vector<std::string>{"maiz"});
    EXPECT_NEAR(obtenerValorNutriente(local(), 202), 10, 1e-9);
}

TEST_P(ConcentradoEnDosEquipos, UnIngredienteQueLlegaDespuesCuentaAlGuardar) {
    guardarAqui(propio("maiz", 90, 10));
    // Stored on the other machine with values computed with sorgo; sorgo has not come here.
    const double pcConSorgo = pcDeMezcla({{0.6, 90, 10}, {0.4, 88, 40}});
    QPointer<EditarConcentradoUser> p = abrir({{"maiz", 60, 3}, {"sorgo", 40, 5}}, pcConSorgo);
    ASSERT_EQ(p->nombresIngredientes(), (QStringList{QStringLiteral("Alimento maiz"), QStringLiteral("Alimento por llegar")}));

    ModeloAlimentoBase sorgo = otro.local->guardar(propio("sorgo", 88, 40));
    esperarTarea(otro.espejo->subir(entorno.uid, sorgo));
    ASSERT_TRUE(esperarQue([&] { return p && p->nombresIngredientes().value(1) == QStringLiteral("Alimento sorgo"); },
                           kEsperaRemota));
    EXPECT_EQ(p->textoLote(), QStringLiteral("100.00 kg en el lote actual"));

    renombrarYGuardar(p);
    const std::vector<std::string> ambos{"maiz", "sorgo"};
    for (const ModeloAlimentoBase& c : {local(), enLaNube()}) {
        EXPECT_EQ(receta(c), ambos);
        EXPECT_NEAR(obtenerValorNutriente(c, 202), pcConSorgo, 1e-9);
        EXPECT_NEAR(obtenerValorNutriente(c, 1), 0.6 * 90 + 0.4 * 88, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Nube, ConcentradoEnDosEquipos, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

}  // namespace
