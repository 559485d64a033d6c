// The editor open on a diet that another machine of the account saves or deletes: that
// machine writes the cloud document, this machine's mirror brings it into the local store
// and the editor follows.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "servicios/sincronizacion/MapasEspejo.h"

namespace ralvenix::pruebas {
namespace {

class DietaEnOtroEquipoPrueba : public EditorDietaPrueba {
protected:
    // "d1" with maiz at 2 kg, open once the mirror has uploaded it.
    void abrirSubida() {
        sembrarAlimento("maiz", 50);
        sembrarAlimento("silo", 50);
        abrir(dieta({{"maiz", 2}}));
        // Uploaded and settled: a write still on its way would hold the other version back.
        ASSERT_TRUE(esperarQue([&] { return dietaEnLaNube().has_value() && e.espejo->bandeja().vacia(); }));
    }
    // The other machine stores `d` now, after this machine's last save.
    void guardarEnOtroEquipo(ModeloDieta d) {
        d.fechaActualizacion = FechaHora::ahoraUtc();
        const std::string ruta = EspejoNube::coleccion(uidUsuario, "dietas") + "/" + d.uid;
        esperarTarea(e.cliente.baseDatos().documento(ruta).establecer(*espejo::contenido(d)));
    }
};

TEST_F(DietaEnOtroEquipoPrueba, SinNadaPorGuardarMuestraLaOtraVersion) {
    abrirSubida();
    ModeloDieta otra = dietaGuardada().copia();
    otra.ingredientes[0]->kgBH = 7;
    auto silo = std::make_shared<IngredienteDieta>();
    silo->uidAlimento = "silo";
    silo->kgBH = 3;
    otra.ingredientes.push_back(silo);
    otra.nombre = "Lote 1 (otro equipo)";
    guardarEnOtroEquipo(otra);

    ASSERT_TRUE(esperarQue([&] { return pantalla->filas().size() == 2; }));
    EXPECT_EQ(pantalla->filas().at(0)->cantidad(), QStringLiteral("7.00 kg"));
    EXPECT_EQ(pantalla->filas().at(1)->cantidad(), QStringLiteral("3.00 kg"));
    EXPECT_DOUBLE_EQ(pantalla->proveedor()->kgBHTotales, 10);
    EXPECT_EQ(pantalla->proveedor()->dietaActual().nombre, "Lote 1 (otro equipo)");

    // What the user types next is stored over that version.
    QTest::mouseClick(pantalla->filas().at(1)->botonCantidad(), Qt::LeftButton);
    responder(QStringLiteral("5"));
    ASSERT_TRUE(sinDialogo());
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().ingredientes.size() == 2 &&
                                        dietaGuardada().ingredientes[1]->kgBH == 5; }));
    EXPECT_EQ(dietaGuardada().ingredientes[0]->kgBH, 7);
}

// The other machine renames the diet and adds silo while the amount dialog of maiz is open
// here with "5" typed: the dialog keeps it, and the version waits for the dialog. Once the
// typed value is stored, merged with the other machine's changes, the editor shows the
// merge; an amount typed again meanwhile stays too.
struct CasoDialogoAbierto {
    std::string nombre;
    QString boton;
    QString tecleadoDespues;    // typed for maiz right after the dialog closes ("": nothing)
    double kgMaiz;              // in the editor, the local store and the cloud
    bool muestraLaOtraVersion;  // the editor shows the other machine's lines and name
};

class DialogoAbiertoEnOtroEquipo : public DietaEnOtroEquipoPrueba,
                                   public testing::WithParamInterface<CasoDialogoAbierto> {};

TEST_P(DialogoAbiertoEnOtroEquipo, ElValorTecleadoNoSeReemplazaYLoDemasLlega) {
    const CasoDialogoAbierto& caso = GetParam();
    abrirSubida();
    QTest::mouseClick(pantalla->filas().at(0)->botonCantidad(), Qt::LeftButton);
    escribirEnDialogo(QStringLiteral("5"));

    ModeloDieta otra = dietaGuardada().copia();
    otra.nombre = "Lote 1 (otro equipo)";
    auto silo = std::make_shared<IngredienteDieta>();
    silo->uidAlimento = "silo";
    silo->kgBH = 3;
    otra.ingredientes.push_back(silo);
    guardarEnOtroEquipo(otra);
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().nombre == otra.nombre; }));
    QTest::qWait(200);  // the editor's turn to hear of it, were it to replace the lines
    ASSERT_NE(dialogo(), nullptr);
    EXPECT_EQ(pantalla->filas().size(), 1u);
    pulsar(caso.boton);
    ASSERT_TRUE(sinDialogo());
    if (!caso.tecleadoDespues.isEmpty()) {
        QTest::mouseClick(pantalla->filas().at(0)->botonCantidad(), Qt::LeftButton);
        responder(caso.tecleadoDespues);
        ASSERT_TRUE(sinDialogo());
    }

    const auto asentada = [&](const ModeloDieta& d) {
        return d.nombre == otra.nombre && d.ingredientes.size() == 2 && d.ingredientes[0]->kgBH == caso.kgMaiz &&
               d.ingredientes[1]->kgBH == 3;
    };
    EXPECT_TRUE(esperarQue([&] { return asentada(dietaGuardada()); }));
    EXPECT_TRUE(esperarQue([&] {
        const auto nube = dietaEnLaNube();
        return nube && asentada(*nube);
    }));
    EXPECT_EQ(ultimaBarra(), QString());
    ASSERT_FALSE(pantalla->filas().empty());
    EXPECT_EQ(pantalla->filas().at(0)->cantidad(), QString::number(caso.kgMaiz, 'f', 2) + QStringLiteral(" kg"));
    if (!caso.muestraLaOtraVersion) return;
    ASSERT_TRUE(esperarQue([&] { return pantalla->filas().size() == 2; }));
    EXPECT_EQ(pantalla->filas().at(1)->cantidad(), QStringLiteral("3.00 kg"));
    EXPECT_EQ(pantalla->proveedor()->dietaActual().nombre, otra.nombre);
}

INSTANTIATE_TEST_SUITE_P(, DialogoAbiertoEnOtroEquipo,
                         testing::Values(CasoDialogoAbierto{"Aceptado", QStringLiteral("Aceptar"), {}, 5, true},
                                         CasoDialogoAbierto{"AceptadoYTecleadoOtraVez", QStringLiteral("Aceptar"),
                                                            QStringLiteral("8"), 8, true},
                                         CasoDialogoAbierto{"Cancelado", QStringLiteral("Cancelar"), {}, 2, true}),
                         [](const auto& info) { return info.param.nombre; });

TEST_F(DietaEnOtroEquipoPrueba, EliminadaEnOtroEquipoLoDiceYCierra) {
    abrirSubida();
    QPointer<NuevaPantallaDieta> abierta(pantalla);
    ModeloDieta eliminada = dietaGuardada();
    eliminada.eliminado = true;
    guardarEnOtroEquipo(eliminada);
    ASSERT_TRUE(esperarQue([&] { return abierta.isNull() || e.marco()->pantallaActual() != abierta.data(); }));
    EXPECT_EQ(ultimaBarra(), QStringLiteral("Esta dieta se eliminó en otro equipo"));
}

}  // namespace
}  // namespace ralvenix::pruebas
