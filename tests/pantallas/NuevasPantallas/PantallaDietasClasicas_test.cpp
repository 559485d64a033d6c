// The classic diet list on a temporary store and the embedded backend, a user signed in:
// the empty, failed and listed states, the order by name, "Crear prueba" (stored whole
// and opened, or nothing at all), a diet that cannot be opened and a rename seen on return.
#include <gtest/gtest.h>

#include <QListView>
#include <QToolButton>

#include "UI/Marco/ColaAlertas.h"
#include "pantallas/NuevasPantallas/PantallaDietasClasicas.h"
#include "pantallas/dietaEditv3/DietaEditv3Legacy.h"
#include "pantallas/dietaEditv3/apoyo/EntornoDietaClasica.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class PantallaDietasClasicasTest : public ::testing::Test {
protected:
    PantallaDietasClasicas* abrirLista() {
        auto p = std::make_unique<PantallaDietasClasicas>();
        PantallaDietasClasicas* pagina = p.get();
        entorno.e.marco()->abrirEncima(std::move(p));
        EXPECT_TRUE(esperarQue([pagina] { return !pagina->cargando(); }));
        return pagina;
    }
    static QStringList titulos(const PantallaDietasClasicas* p) {
        QStringList t;
        for (int i = 0; i < p->lista()->model()->rowCount(); ++i)
            t << p->lista()->model()->index(i, 0).data().toString();
        return t;
    }
    DietaEditv3Legacy* editorAbierto() { return dynamic_cast<DietaEditv3Legacy*>(entorno.e.marco()->pantallaActual()); }
    QString barraVisible() { return entorno.e.marco()->alertas().textoVisible(); }

    EntornoDietaClasica entorno;
};

TEST_F(PantallaDietasClasicasTest, SinDietasMuestraElAvisoYCrearPruebaSeHabilita) {
    PantallaDietasClasicas* p = abrirLista();
    EXPECT_EQ(p->estadoMostrado(), QStringLiteral("vacio"));
    EXPECT_TRUE(p->botonCrearPrueba()->isEnabled());
    EXPECT_EQ(p->botonActualizar()->toolTip(), QStringLiteral("Actualizar"));
}

TEST_F(PantallaDietasClasicasTest, UnaLecturaFallidaMuestraElErrorYReintentarCarga) {
    entorno.guardarDieta("Alfa");
    entorno.romperAlmacen();
    PantallaDietasClasicas* p = abrirLista();
    EXPECT_EQ(p->estadoMostrado(), QStringLiteral("error"));
    EXPECT_EQ(p->textoError(), QStringLiteral("No fue posible cargar las dietas clásicas."));
    entorno.repararAlmacen();
    botonCon(p, QStringLiteral("Reintentar"))->click();
    ASSERT_TRUE(esperarQue([p] { return p->estadoMostrado() == QStringLiteral("lista"); }));
    EXPECT_EQ(titulos(p), QStringList{QStringLiteral("Alfa")});
}

TEST_F(PantallaDietasClasicasTest, OrdenaPorNombreYNombraElTipo) {
    entorno.guardarDieta("beta", "BUF");
    entorno.guardarDieta("Alfa", "XYZ");
    entorno.guardarDieta(std::nullopt, "");
    entorno.guardarDieta("   ", "GE");
    PantallaDietasClasicas* p = abrirLista();
    EXPECT_EQ(titulos(p), (QStringList{QStringLiteral("Dieta sin nombre"), QStringLiteral("Dieta sin nombre"),
                                       QStringLiteral("Alfa"), QStringLiteral("beta")}));
    QStringList tipos;
    for (int i = 0; i < 4; ++i) tipos << p->lista()->model()->index(i, 0).data(Qt::ToolTipRole).toString();
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("Sin tipo"), QStringLiteral("Ganado de engorda"), QStringLiteral("XYZ"),
                                  QStringLiteral("Búfalos")}));
}

TEST_F(PantallaDietasClasicasTest, CrearPruebaGuardaLaDietaYLaAbre) {
    PantallaDietasClasicas* p = abrirLista();
    p->botonCrearPrueba()->click();
    ASSERT_TRUE(esperarQue([this] { return editorAbierto() != nullptr; }));
    const ProviderDieta& e = *entorno.estado;
    EXPECT_FALSE(e.modoMensaje);
    EXPECT_DOUBLE_EQ(e.dieta.kilogramosMateriaSeca, 7);
    EXPECT_DOUBLE_EQ(e.dieta.kilogramosBaseHumeda, 20);
    EXPECT_DOUBLE_EQ(e.dieta.MateriaSecaDeLaRacion, 35);
    EXPECT_DOUBLE_EQ(e.dieta.costoDeLaRacion, 50);
    EXPECT_DOUBLE_EQ(e.dieta.costoPorKGenBaseHumeda, 2.5);
    EXPECT_DOUBLE_EQ(e.dieta.CMS, 21.9);
    EXPECT_EQ(e.requerimientoDieta.nombre, "Requerimiento de prueba");
    EXPECT_EQ(titulos(p), QStringList{QStringLiteral("Dieta clásica de prueba")});
    EXPECT_EQ(p->lista()->model()->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Ganado lechero"));
}

TEST_F(PantallaDietasClasicasTest, UnFalloAlCrearLaPruebaNoDejaNada) {
    PantallaDietasClasicas* p = abrirLista();
    entorno.romperAlmacen();
    esperarTarea(p->crearDietaDePrueba());
    EXPECT_EQ(barraVisible(), QStringLiteral("No se pudo crear la dieta de prueba."));
    EXPECT_EQ(editorAbierto(), nullptr);
    entorno.repararAlmacen();
    EXPECT_TRUE(esperarTarea(entorno.isar().getAllDietas()).empty());
}

TEST_F(PantallaDietasClasicasTest, UnaDietaSinRequerimientoNoSeAbre) {
    entorno.guardarDieta("Sin copia", "GL", {}, false);
    PantallaDietasClasicas* p = abrirLista();
    esperarTarea(p->abrirDieta(0));
    EXPECT_EQ(barraVisible(), QStringLiteral("No se pudo abrir esta dieta clásica."));
    EXPECT_EQ(editorAbierto(), nullptr);
    EXPECT_EQ(entorno.e.marco()->pantallaActual(), p);
}

TEST_F(PantallaDietasClasicasTest, UnNombreCambiadoEnElEditorSeVeAlVolver) {
    entorno.guardarDieta("Antes");
    PantallaDietasClasicas* p = abrirLista();
    esperarTarea(p->abrirDieta(0));
    DietaEditv3Legacy* editor = editorAbierto();
    ASSERT_NE(editor, nullptr);
    entorno.estado->set_nombre("Después");
    const int cargas = p->cargasIniciadas();
    cerrarPantalla(editor);
    ASSERT_TRUE(esperarQue([&] { return p->cargasIniciadas() > cargas && !p->cargando(); }));
    EXPECT_EQ(titulos(p), QStringList{QStringLiteral("Después")});
}

}  // namespace
