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
#include "UI/apoyo/Inspeccion.h"
#include "calculoDieta/AlimentoCompuesto.h"
#include "pantallas/NuevasPantallas/EditarConcentradoUser.h"
#include "pantallas/NuevasPantallas/catalogos/SeccionesNutrientes.h"
#include "pantallas/Productores/apoyo/PruebaDosEquipos.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/MapasEspejo.h"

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
    // A rename is enough to save. A recipe that holds a deleted feed asks first, naming the
    // diets that change: answered "Aceptar", its text is given.
    QString renombrarYGuardar(EditarConcentradoUser* p) {
        QTest::keyClicks(p->campoNombre()->edicion(), QStringLiteral(" nueva"));
        auto terminado = std::make_shared<bool>(false);
        auto guardar = [](QPointer<EditarConcentradoUser> editor, std::shared_ptr<bool> fin) -> QCoro::Task<> {
            co_await editor->guardar();
            *fin = true;
        };
        iniciarSinEsperar(guardar(p, terminado));
        EXPECT_TRUE(esperarQue([&] { return *terminado || dialogoSuperior(entorno.e.marco()) != nullptr; }));
        QString pregunta;
        if (!*terminado && dialogoSuperior(entorno.e.marco())) {
            pregunta = textosDe(dialogoSuperior(entorno.e.marco())).join(QStringLiteral("\n"));
            botonCon(dialogoSuperior(entorno.e.marco()), QStringLiteral("Aceptar"))->click();
            EXPECT_TRUE(esperarQue([&] { return *terminado; }, kEsperaRemota));
        }
        return pregunta;
    }
    static std::vector<std::string> receta(const ModeloAlimentoBase& c) {
        std::vector<std::string> uids;
        for (const auto& l : c.ingredientesConcentrado) uids.push_back(l.uidAlimento);
        return uids;
    }
    // Diet `uid` of 10 kg of the concentrate "c1", stored here.
    void guardarDietaConConcentrado(const std::string& uid, const std::string& nombre) {
        ModeloDieta d;
        d.uid = uid;
        d.nombre = nombre;
        d.uidProductor = productor.uid.value_or("");
        d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"c1", 10, 0, 0}));
        ASSERT_FALSE(esperarTarea(entorno.isar().guardarModeloDieta(d)).has_value());
    }
    ModeloAlimentoBase local() { return *esperarTarea(entorno.isar().obtenerAlimentoPorUid("c1")); }
    ModeloAlimentoBase enLaNube() {
        return ModeloAlimentoBase::fromMap(entorno.documentoNube("alimentos", "c1").value_or(Mapa{}));
    }
};

// The soybean meal deleted on the other machine; the editor's save (a rename) takes it out
// of the recipe and of the two diets that use the concentrate, each line keeping the 6 kg of
// maize it counted: here, in the cloud and there.
TEST_P(ConcentradoEnDosEquipos, UnIngredienteEliminadoAllaNoSeGuardaDeNuevo) {
    for (const auto& a : {propio("maiz", 90, 10), propio("soya", 90, 50)}) guardarAqui(a);
    ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloAlimentoBase>("soya").has_value(); }, kEsperaRemota));
    guardarDietaConConcentrado("d1", "Lote 1");
    guardarDietaConConcentrado("d2", "Lote 2");
    QPointer<EditarConcentradoUser> p = abrir({{"maiz", 60, 3}, {"soya", 40, 5}}, 26);
    ASSERT_EQ(p->nombresIngredientes(), (QStringList{QStringLiteral("Alimento maiz"), QStringLiteral("Alimento soya")}));

    otro.eliminar("alimentos", "soya");
    ASSERT_TRUE(esperarQue(
        [&] { return p && p->nombresIngredientes().value(1) == QStringLiteral("Alimento eliminado · Alimento soya"); },
        kEsperaRemota));
    EXPECT_EQ(p->textoLote(), QStringLiteral("60.00 kg en el lote actual"));
    EXPECT_TRUE(p->teselas().contains(QStringLiteral("PC 10.00"))) << p->teselas().join(", ").toStdString();

    const QString pregunta = renombrarYGuardar(p);
    EXPECT_TRUE(pregunta.contains(QStringLiteral("¿Quitar Alimento soya de Mezcla nueva?"))) << pregunta.toStdString();
    EXPECT_TRUE(pregunta.contains(QStringLiteral("El concentrado está en 2 dietas: Lote 1 y Lote 2.")))
        << pregunta.toStdString();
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
    // Both diets count the 6 kg of maize they counted before, on both machines.
    const auto seisKilos = [](const std::optional<ModeloDieta>& d) {
        return d && d->ingredientes.size() == 1u && std::abs(d->ingredientes[0]->kgBH - 6) < 1e-9;
    };
    for (const std::string uid : {"d1", "d2"}) {
        SCOPED_TRACE(uid);
        EXPECT_TRUE(esperarQue(
            [&] {
                const auto d = entorno.documentoNube("dietas", uid);
                return d && seisKilos(espejo::dietaDesdeMapa(*d, uid));
            },
            kEsperaRemota));
        EXPECT_TRUE(esperarQue([&] { return seisKilos(otro.registro<ModeloDieta>(uid)); }, kEsperaRemota));
    }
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

// Recipe maiz 40 / soya 30 / heno 20 / urea 10: the other machine saves maiz 35 / soya 35,
// which reaches this machine's store; here an edit that started from the older version saves
// heno 15 / urea 15 over it. The recipes merge line by line (their shares still add to 100 %),
// with the merged mix's values: both edits, here, in the cloud and there.
TEST_P(ConcentradoEnDosEquipos, DosEdicionesDeLaRecetaSeJuntanPorLineaAlGuardarSobreLaNueva) {
    for (const auto& a : {propio("maiz", 90, 10), propio("soya", 90, 50), propio("heno", 85, 8), propio("urea", 99, 280)})
        guardarAqui(a);
    ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloAlimentoBase>("urea").has_value(); }, kEsperaRemota));
    ModeloAlimentoBase c = propio("c1", 90, 30);
    c.convertirEnConcentrado();
    c.nombre = "Mezcla";
    c.ingredientesConcentrado = {{"maiz", 40, 3}, {"soya", 30, 5}, {"heno", 20, 1}, {"urea", 10, 8}};
    guardarAqui(c);
    ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloAlimentoBase>("c1").has_value(); }, kEsperaRemota));
    const ModeloAlimentoBase cargado = local();

    otro.editar<ModeloAlimentoBase>("c1", [](ModeloAlimentoBase& r) {
        r.ingredientesConcentrado[0].porcentajeBH = 35;
        r.ingredientesConcentrado[1].porcentajeBH = 35;
    });
    ASSERT_TRUE(esperarQue([&] { return local().ingredientesConcentrado[0].porcentajeBH == 35; }, kEsperaRemota));

    ModeloAlimentoBase editado = cargado;
    editado.ingredientesConcentrado[2].porcentajeBH = 15;
    editado.ingredientesConcentrado[3].porcentajeBH = 15;
    esperarTarea(entorno.isar().guardarEdicionAlimento(EdicionDe<ModeloAlimentoBase>{editado, cargado}));

    const std::vector<double> ambas{35, 35, 15, 15};
    const double pc = pcDeMezcla({{0.35, 90, 10}, {0.35, 90, 50}, {0.15, 85, 8}, {0.15, 99, 280}});
    const auto conAmbas = [&](const std::optional<ModeloAlimentoBase>& r) {
        if (!r || r->ingredientesConcentrado.size() != 4u) return false;
        for (std::size_t i = 0; i < 4; ++i)
            if (std::abs(r->ingredientesConcentrado[i].porcentajeBH - ambas[i]) > 1e-9) return false;
        return std::abs(obtenerValorNutriente(*r, 202) - pc) < 1e-9;
    };
    EXPECT_TRUE(conAmbas(local()));
    EXPECT_TRUE(esperarQue([&] { return conAmbas(enLaNube()); }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] { return conAmbas(otro.registro<ModeloAlimentoBase>("c1")); }, kEsperaRemota));
}

// The same two edits, the second typed in the editor open on the older version when the
// other machine's arrives: the editor shows the recipes merged line by line, and its save
// keeps both, here, in the cloud and there.
TEST_P(ConcentradoEnDosEquipos, UnEditorAbiertoJuntaPorLineaLaRecetaQueLlega) {
    for (const auto& a : {propio("maiz", 90, 10), propio("soya", 90, 50), propio("heno", 85, 8), propio("urea", 99, 280)})
        guardarAqui(a);
    ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloAlimentoBase>("urea").has_value(); }, kEsperaRemota));
    QPointer<EditarConcentradoUser> p = abrir({{"maiz", 40, 3}, {"soya", 30, 5}, {"heno", 20, 1}, {"urea", 10, 8}}, 30);
    for (const char* uid : {"heno", "urea"}) {
        QLineEdit* campo = p->campoKilos(uid)->edicion();
        campo->selectAll();
        QTest::keyClicks(campo, QStringLiteral("15"));
    }
    otro.editar<ModeloAlimentoBase>("c1", [](ModeloAlimentoBase& r) {
        r.ingredientesConcentrado[0].porcentajeBH = 35;
        r.ingredientesConcentrado[1].porcentajeBH = 35;
    });
    const auto kilos = [&](const char* uid) { return p->campoKilos(uid)->edicion()->text(); };
    ASSERT_TRUE(esperarQue([&] { return p && kilos("maiz").startsWith(QStringLiteral("35")); }, kEsperaRemota));
    EXPECT_TRUE(kilos("heno").startsWith(QStringLiteral("15"))) << kilos("heno").toStdString();
    EXPECT_TRUE(kilos("urea").startsWith(QStringLiteral("15"))) << kilos("urea").toStdString();

    esperarTarea(p->guardar());
    const std::vector<double> ambas{35, 35, 15, 15};
    const auto conAmbas = [&](const std::optional<ModeloAlimentoBase>& r) {
        if (!r || r->ingredientesConcentrado.size() != 4u) return false;
        for (std::size_t i = 0; i < 4; ++i)
            if (std::abs(r->ingredientesConcentrado[i].porcentajeBH - ambas[i]) > 1e-9) return false;
        return true;
    };
    EXPECT_TRUE(conAmbas(local()));
    EXPECT_TRUE(esperarQue([&] { return conAmbas(enLaNube()); }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] { return conAmbas(otro.registro<ModeloAlimentoBase>("c1")); }, kEsperaRemota));
}

INSTANTIATE_TEST_SUITE_P(Nube, ConcentradoEnDosEquipos, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

}  // namespace
