// The import screen on an embedded backend and a temporary store: a diet published by one
// account found by another with its code typed loosely, the producer choice, the import and
// the screen's closing; a code in the hint's form; a feed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "UI/Botones/BotonSimple.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/CompartirDieta/PantallaImportarDieta.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "documentosNube/CodigoCompartido.h"
#include "servicios/Compartir/servicio_contenido_compartido.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

using namespace pruebas;

class PantallaImportarDietaTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.crearCuenta("jefa@ejemplo.com", "Clave123", "Jefa");
        e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
        e.entrarComo("ana@ejemplo.com", "Clave123");
        for (auto [nombre, uid] : {std::pair{"Rancho", "p1"}, std::pair{"Sin uid", ""}}) {
            Productor p;
            p.nombre = nombre;
            if (*uid) p.uid = uid;
            esperarTarea(puertosPantallas().isar().createProductor(p));
        }
    }

    // Published by the signed-in account itself: importing one's own share makes a copy.
    // `lineas`: the feeds the diet's lines name.
    std::string publicar(bool dieta, const std::vector<std::string>& lineas = {}) {
        ServicioContenidoCompartido::Puertos p;
        p.nube = e.cliente.baseDatos();
        p.autenticacion = e.cliente.autenticacion;
        p.apertura = e.apertura.get();
        ServicioContenidoCompartido servicio(std::move(p));
        if (dieta) {
            ModeloDieta d;
            d.nombre = "Engorda";
            for (const std::string& uid : lineas)
                d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{uid, 2, 1, 0}));
            return esperarTarea(servicio.compartirDieta(d));
        }
        ModeloAlimentoBase a;
        a.uid = "f1";
        a.nombre = "Mezcla";
        a.creacionUsuario = true;
        esperarTarea(IsarService(*e.apertura).guardarAlimentoBase(a));
        return esperarTarea(servicio.compartirAlimento(a));
    }

    PantallaImportarDieta* abrir() {
        auto p = std::make_unique<PantallaImportarDieta>();
        PantallaImportarDieta* r = p.get();
        e.marco()->abrirEncima(std::move(p));
        VentanaPrueba::procesar();
        return r;
    }

    void teclear(PantallaImportarDieta* p, const QString& codigo) {
        p->campoCodigo()->edicion()->clear();
        QTest::keyClicks(p->campoCodigo()->edicion(), codigo);
    }

    QString barra() { return e.marco()->alertas().textoVisible(); }

    EntornoPantallas e;
};

TEST_F(PantallaImportarDietaTest, UnaDietaEncontradaSeImportaEnElProductorElegido) {
    const std::string codigo = publicar(true);
    PantallaImportarDieta* p = abrir();
    ASSERT_TRUE(esperarQue([&] { return p->productores()->count() == 1; }));  // producers without uid are not offered
    teclear(p, QStringLiteral("  ") + QString::fromStdString(codigo).toLower() + QStringLiteral(" "));
    esperarTarea(p->buscar());
    ASSERT_TRUE(p->encontrado());
    EXPECT_EQ(p->textoEncontrado(), QStringLiteral("Dieta encontrada Engorda"));
    EXPECT_EQ(p->botonImportar()->text(), QStringLiteral("Importar como copia"));
    p->productores()->setCurrentIndex(0);
    QPointer<PantallaImportarDieta> vivo(p);
    esperarTarea(p->importar());
    EXPECT_TRUE(esperarQue([&] { return vivo.isNull(); }));  // closed
    EXPECT_EQ(barra(), QStringLiteral("Dieta importada correctamente."));
    const auto copias = esperarTarea(puertosPantallas().isar().obtenerModeloDietaPorproductorFiltro("p1", std::nullopt));
    ASSERT_EQ(copias.size(), 1u);
    EXPECT_EQ(copias[0].nombre, "Engorda (importada)");
}

// The success says which lines arrived without their feed: one the publisher had deleted
// (named by its mark) and one the publisher did not hold, which the code does not carry: a
// code of this same account, so the feed may still come: not called deleted, and told as the
// editor then shows it, on its way (the shared catalogue does not hold it).
TEST_F(PantallaImportarDietaTest, LaImportacionDiceQueLineasLleganSinSuAlimento) {
    for (const char* uid : {"maiz", "silo"}) {
        ModeloAlimentoBase a;
        a.uid = uid;
        a.nombre = uid == std::string("silo") ? "Silo" : "Maíz";
        a.creacionUsuario = true;
        ASSERT_TRUE(esperarTarea(IsarService(*e.apertura).guardarAlimentoBase(a)));
        if (a.uid == "silo") {
            ASSERT_TRUE(esperarTarea(IsarService(*e.apertura).eliminarAlimentoBase(a)));
        }
    }
    const std::string codigo = publicar(true, {"maiz", "silo", "lejano"});
    PantallaImportarDieta* p = abrir();
    ASSERT_TRUE(esperarQue([&] { return p->productores()->count() == 1; }));
    teclear(p, QString::fromStdString(codigo));
    esperarTarea(p->buscar());
    p->productores()->setCurrentIndex(0);
    esperarTarea(p->importar());
    EXPECT_TRUE(esperarQue([&] {
        return barra() == QStringLiteral("Dieta importada correctamente. 2 líneas llegaron sin su alimento: "
                                         "Alimento eliminado · Silo; Alimento por llegar.");
    })) << barra().toStdString();
}

TEST_F(PantallaImportarDietaTest, SinProductorElegidoUnaDietaNoSeImportaYLoDice) {
    const std::string codigo = publicar(true);
    PantallaImportarDieta* p = abrir();
    ASSERT_TRUE(esperarQue([&] { return p->productores()->count() == 1; }));
    teclear(p, QString::fromStdString(codigo));
    esperarTarea(p->buscar());
    ASSERT_TRUE(p->encontrado());
    ASSERT_TRUE(p->botonImportar()->isEnabled());
    p->botonImportar()->click();
    ASSERT_TRUE(esperarQue([&] { return !barra().isEmpty(); }));
    EXPECT_EQ(barra(), QStringLiteral("Elige el productor destino para importar la dieta."));
    EXPECT_FALSE(p->ocupado());
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(esperarTarea(puertosPantallas().isar().obtenerModeloDietaPorproductorFiltro("p1", std::nullopt)).empty());
}

TEST_F(PantallaImportarDietaTest, SinProductoresUnaDietaNoSeImportaYLoDice) {
    const std::string codigo = publicar(true);
    // Only the producer without a cloud id remains: no destination can be offered.
    for (const Productor& p : esperarTarea(puertosPantallas().isar().getAllProductores()))
        if (p.uid && !p.uid->empty()) esperarTarea(puertosPantallas().isar().deleteProductor(p.id));
    PantallaImportarDieta* p = abrir();
    teclear(p, QString::fromStdString(codigo));
    esperarTarea(p->buscar());
    ASSERT_TRUE(p->encontrado());
    EXPECT_EQ(p->productores()->count(), 0);
    p->botonImportar()->click();
    ASSERT_TRUE(esperarQue([&] { return !barra().isEmpty(); }));
    EXPECT_EQ(barra(), QStringLiteral("No tienes productores donde guardar la copia: crea uno en \"Productores\" y "
                                      "vuelve a intentarlo."));
    EXPECT_TRUE(p->isVisible());
}

TEST_F(PantallaImportarDietaTest, EtiquetasJuntoASusCamposYTemaOscuro) {
    const std::string codigo = publicar(true);
    PantallaImportarDieta* p = abrir();
    const auto hueco = [p](CampoTexto* campo) {
        QLabel* etiqueta = campo->etiquetaFlotante();
        if (!etiqueta || !etiqueta->isVisible()) return -1;
        return campo->edicion()->mapTo(p, QPoint(0, 0)).y() - etiqueta->mapTo(p, QPoint(0, etiqueta->height())).y();
    };
    // Label above, hint inside, typed or not.
    // The example is a code of the form the program draws.
    const QString ejemplo = p->campoCodigo()->edicion()->placeholderText();
    ASSERT_TRUE(ejemplo.startsWith(QStringLiteral("Ej. ")));
    EXPECT_TRUE(plugins::esCodigoCompartido(ejemplo.mid(4).toStdString())) << ejemplo.toStdString();
    teclear(p, QString::fromStdString(codigo));
    esperarTarea(p->buscar());
    ASSERT_TRUE(p->encontrado());
    p->productores()->setCurrentIndex(0);
    VentanaPrueba::procesar();
    for (CampoTexto* campo : {p->campoCodigo(), p->campoNombre()}) {
        SCOPED_TRACE(campo->etiqueta().toStdString());
        EXPECT_GE(hueco(campo), 0);
        EXPECT_LE(hueco(campo), 8);
    }
    EXPECT_EQ(p->campoNombre()->etiquetaFlotante()->text(), QStringLiteral("Nombre para la copia (opcional)"));
    EXPECT_EQ(p->campoNombre()->edicion()->placeholderText(), QStringLiteral("Usar nombre original"));
    // The producer drop-down darkens with the theme like the fields.
    EXPECT_GT(claridadMedia(p->productores()->grab().toImage()), 180);
    e.sistema().set_theme_bool(true);
    VentanaPrueba::procesar();
    EXPECT_LT(claridadMedia(p->productores()->grab().toImage()), 110);
}

TEST_F(PantallaImportarDietaTest, UnCodigoConGuionNoExiste) {
    PantallaImportarDieta* p = abrir();
    teclear(p, QStringLiteral("AB12-CD34"));
    QTest::keyClick(p->campoCodigo()->edicion(), Qt::Key_Return);
    ASSERT_TRUE(esperarQue([&] { return !barra().isEmpty(); }));
    EXPECT_EQ(barra(), QStringLiteral("Bad state: El código no existe."));
    ASSERT_TRUE(esperarQue([&] { return !p->ocupado(); }));
    EXPECT_FALSE(p->encontrado());
}

TEST_F(PantallaImportarDietaTest, UnIngredienteConSuNombre) {
    const std::string codigo = publicar(false);
    PantallaImportarDieta* p = abrir();
    teclear(p, QString::fromStdString(codigo));
    esperarTarea(p->buscar());
    ASSERT_TRUE(p->encontrado());
    EXPECT_TRUE(p->productores()->isHidden());
    EXPECT_TRUE(p->botonImportar()->isEnabled());
    QTest::keyClicks(p->campoNombre()->edicion(), QStringLiteral("Mi mezcla"));
    esperarTarea(p->importar());
    EXPECT_EQ(barra(), QStringLiteral("Ingrediente importado correctamente."));
    bool copia = false;
    for (const auto& a : esperarTarea(puertosPantallas().isar().cargarAlimentosBase()))
        copia = copia || (a.nombre == "Mi mezcla" && a.uid != "f1");
    EXPECT_TRUE(copia);
}

}  // namespace
}  // namespace ralvenix
