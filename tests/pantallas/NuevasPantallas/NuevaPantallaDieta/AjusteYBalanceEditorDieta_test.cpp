// Scaling the diet, both balance views with the restriction hand-off, the requirement
// hand-off, the stage dialog, the per-cow sheet and sharing, through the editor.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>

#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/ColaAlertas.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoEtapaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelBalance.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {
namespace {

// Drives the diet editor as a user would and checks what the provider holds, what is stored and
// what is on screen. A test seeds the feeds or requirements it needs before opening the diet, then
// acts through `pantalla`. Dialogs and sheets from other parts are replaced by callbacks set in
// `enlaces()`, which must be in place before the action that calls them. Saving ends later than
// the change in memory, so stored diets are polled with `esperarQue` while the provider can be
// read at once after `ajustar`.
class AjusteYBalancePrueba : public EditorDietaPrueba {
protected:
    std::vector<double> kgLineas() {
        std::vector<double> kg;
        for (const auto& l : pantalla->proveedor()->dietaActual().ingredientes) kg.push_back(l->kgBH);
        return kg;
    }
};

TEST_F(AjusteYBalancePrueba, AjusteBHYBSAlObjetivo) {
    sembrarAlimento("maiz", 50);
    sembrarAlimento("silo", 50);
    // The diet starts at 2 + 6 = 8 kg as fed, so a target of 20 scales it by 2.5 to 5 and 15.
    // These values are exact in binary, which allows the equality check on doubles.
    abrir(dieta({{"maiz", 2}, {"silo", 6}}));
    pantalla->objetivoAjuste().fijarTexto(QStringLiteral("20"));
    pantalla->ajustar(true);
    EXPECT_EQ(kgLineas(), (std::vector<double>{5, 15}));
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().ingredientes.at(1)->kgBH == 15; }));

    // With both feeds at 50 % dry matter, the 20 kg hold 10 kg of it. A target of 8 therefore
    // scales by 0.8, leaving 16 kg as fed.
    pantalla->objetivoAjuste().fijarTexto(QStringLiteral("8"));
    pantalla->ajustar(false);
    EXPECT_NEAR(pantalla->proveedor()->kgBHTotales, 16, 1e-9);
    EXPECT_NEAR(pantalla->proveedor()->kgMSTotales, 8, 1e-9);
    EXPECT_EQ(pantalla->objetivoAjuste().texto(), QStringLiteral("8"));

    // Neither an empty field nor a decimal comma is accepted as a number, and the total must stay
    // at the 16 kg of the previous step.
    for (const char* t : {"", "12,5"}) {
        pantalla->objetivoAjuste().fijarTexto(QString::fromUtf8(t));
        pantalla->ajustar(true);
        EXPECT_NEAR(pantalla->proveedor()->kgBHTotales, 16, 1e-9) << t;
        EXPECT_EQ(ultimaBarra(), QStringLiteral("Por favor ingresa un número válido para el ajuste.")) << t;
    }
}

TEST_F(AjusteYBalancePrueba, AjusteBSSinMateriaSecaSeRechazaSinCambios) {
    // With no dry matter the current total is zero, so no factor can bring the diet to 8 kg.
    sembrarAlimento("agua", 0);
    abrir(dieta({{"agua", 10}}));
    pantalla->objetivoAjuste().fijarTexto(QStringLiteral("8"));
    pantalla->ajustar(false);
    EXPECT_EQ(kgLineas(), std::vector<double>{10});
    EXPECT_FALSE(ultimaBarra().isEmpty());
    EXPECT_EQ(e.marco()->alertas().colorVisible(), QColor::fromRgba(0xFFF44336));
}

TEST_F(AjusteYBalancePrueba, VistasDelBalanceYEdicionDeRestricciones) {
    RestriccionNutricional fdn;
    fdn.idNutriente = 214;
    fdn.condicion = EnumCondicionRestriccion::maximo;
    fdn.maximo = ConfiguracionRestriccionSimple{12, EnumTipoRestriccion::dura, std::nullopt};
    fdn.activo = false;
    // The same nutrient is restricted twice, so an edit matched by nutrient instead of by position
    // would show up in the wrong entry.
    requerimiento.restricciones = {fdn, fdn};
    esperarTarea(IsarService(*e.apertura).actualizarAlimentosYReq({}, {requerimiento}));
    abrir(dieta({}));
    auto* info = pantalla->panelBalance();
    ASSERT_EQ(info->cantidadFilas(), 55u);
    EXPECT_EQ(info->textosFila(1), (QStringList{QStringLiteral("FDN"), QStringLiteral("0.00 %"),
                                                QStringLiteral("- 12.0/D")}));
    // This colour marks the inactive restriction; it must be gone once the double returns an
    // active copy.
    EXPECT_EQ(info->colorRequerimiento(1), QColor(0xC6, 0x28, 0x28));

    // The restriction dialog belongs to another part: a double answers an active copy.
    std::vector<double> vistos;
    // The double works on its own copy and records the maximum it received, so `vistos` also
    // counts how often the editor was opened.
    pantalla->enlaces().editarRestriccion = [&](QWidget*, auto, RestriccionNutricional r)
        -> QCoro::Task<std::optional<RestriccionNutricional>> {
        vistos.push_back(r.maximo->cantidad);
        r.activo = true;
        r.maximo->cantidad = 30;
        co_return r;
    };
    info->tocarRequerimiento(1);
    ASSERT_TRUE(esperarQue([&] { return info->textosFila(1).at(2) == QStringLiteral("- 30.0/D"); }));
    EXPECT_NE(info->colorRequerimiento(1), QColor(0xC6, 0x28, 0x28));
    // Only the first entry took the 30; its twin for the same nutrient keeps 12.
    EXPECT_EQ(pantalla->proveedor()->requerimiento().restricciones[1].maximo->cantidad, 12);
    info->tocarRequerimiento(0);  // "Forraje" has no restriction: nothing opens
    // Pending events run first, so an editor opened by mistake would already be in `vistos` when
    // it is counted.
    VentanaPrueba::procesar();
    EXPECT_EQ(vistos.size(), 1u);

    pantalla->fijarPagina(editorDieta::kPaginaRestricciones);
    auto* restricciones = pantalla->panelRestricciones();
    ASSERT_NE(restricciones, nullptr);
    // This view has one row per restriction, so the repeated nutrient takes two rows here.
    ASSERT_EQ(restricciones->cantidadFilas(), 2u);
    EXPECT_EQ(restricciones->textosFila(1).at(2), QStringLiteral("- 30.0/D"));  // the first one's text
    EXPECT_EQ(restricciones->colorRequerimiento(1), QColor(0xC6, 0x28, 0x28));  // its own flag
    restricciones->tocarRequerimiento(1);
    ASSERT_TRUE(esperarQue([&] { return pantalla->proveedor()->requerimiento().restricciones[1].activo; }));
}

TEST_F(AjusteYBalancePrueba, RequerimientoDevueltoSeUsaSinGuardarNiRecalcular) {
    abrir(dieta({}));
    pantalla->enlaces().editarRequerimiento = [](QWidget*, ModeloRequerimiento r)
        -> QCoro::Task<std::optional<ModeloRequerimiento>> {
        r.nombre = "Editado";
        co_return r;
    };
    esperarTarea(pantalla->editarRequerimiento());
    EXPECT_EQ(pantalla->proveedor()->requerimiento().nombre, "Editado");
    // The edited requirement replaces the one in use, but the diet still points to the same uid.
    EXPECT_EQ(pantalla->proveedor()->dietaActual().uidRequerimiento, "req1");
    EXPECT_TRUE(pantalla->textosVisibles().contains(QStringLiteral("Editado")));
}

TEST_F(AjusteYBalancePrueba, EtapaElegidaSeGuardaConLaDieta) {
    ModeloRequerimiento otro;
    otro.uid = "req2";
    otro.nombre = "Engorda final";
    otro.tipoGanado = EnumTipoGanado::GanadoEngorda;
    esperarTarea(IsarService(*e.apertura).actualizarAlimentosYReq({}, {otro}));
    abrir(dieta({}));
    // The task ends only after a choice is made, so waiting for it here would block the clicks
    // below.
    iniciarSinEsperar(pantalla->cambiarEtapa());
    auto* d = dynamic_cast<editorDieta::DialogoEtapaDieta*>(dialogo());
    ASSERT_NE(d, nullptr);
    // The buttons depend on the stored requirements being read, hence the wait before clicking the
    // second.
    ASSERT_TRUE(esperarQue([&] { return d->botones().size() == 2; }));
    d->botones().at(1)->click();
    ASSERT_TRUE(sinDialogo());
    // Lets the editor resume after the dialog closes and take the chosen requirement before it is
    // read.
    VentanaPrueba::procesar();
    EXPECT_EQ(pantalla->proveedor()->requerimiento().nombre, "Engorda final");
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().uidRequerimiento == "req2"; }));
}

// In the dark theme each set's name reads light on its dark tile, and a long one wraps whole
// instead of being cut at the list's width.
TEST(DialogoEtapaDieta, EnElTemaOscuroCadaNombreSeLeeEntero) {
    VentanaPrueba v({1280, 720}, true);
    ModeloRequerimiento largo;
    largo.uid = "inicio";
    largo.nombre = "Vacas lecheras, inicio de lactancia (680 kg, 35-45 kg leche), con un nombre largo";
    auto propio = std::make_unique<editorDieta::DialogoEtapaDieta>(
        [largo]() -> QCoro::Task<std::vector<ModeloRequerimiento>> { co_return std::vector<ModeloRequerimiento>{largo}; });
    // The raw pointer is taken before ownership moves to the window.
    editorDieta::DialogoEtapaDieta* d = propio.get();
    auto respuesta = mostrarEnVentana(v.marco, std::move(propio));
    esperarTarea(d->cargar());
    VentanaPrueba::procesar();
    ASSERT_EQ(d->botones().size(), 1u);
    QAbstractButton* tile = d->botones()[0];
    const QFontMetrics medidas(tile->font());
    ASSERT_GT(medidas.horizontalAdvance(tile->text()), tile->width());  // more than one line's worth
    EXPECT_GE(tile->height(), 2 * medidas.lineSpacing());                // and it has the lines
    // The height must be what the wrapped text needs at this width, so no line is cut.
    EXPECT_EQ(tile->height(), tile->heightForWidth(tile->width()));
    // Light text on a dark tile: the tile's pixels hold both.
    const QImage imagen = tile->grab().toImage();
    // Greys from 60 to 200, such as smoothed letter edges, count for neither side. Dark pixels
    // must fill over half the tile, while thin text needs just over 50 light ones.
    int claros = 0, oscuros = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const int gris = qGray(imagen.pixel(x, y));
            if (gris > 200) ++claros;
            if (gris < 60) ++oscuros;
        }
    EXPECT_GT(claros, 50);
    EXPECT_GT(oscuros, imagen.width() * imagen.height() / 2);
    d->cerrarSinValor();
}

TEST_F(AjusteYBalancePrueba, ConsultaDeEtapasFallidaLoDiceEnElDialogo) {
    abrir(dieta({}));
    auto dialogo = std::make_unique<editorDieta::DialogoEtapaDieta>(
        []() -> QCoro::Task<std::vector<ModeloRequerimiento>> {
            // The unreachable `co_return` below makes the lambda a coroutine, so the exception
            // surfaces when the task is awaited, inside `cargar`, and not at the call.
            throw std::runtime_error("disco");
            co_return {};
        });
    esperarTarea(dialogo->cargar());
    EXPECT_EQ(dialogo->aviso(), QStringLiteral("No se pudieron cargar los requerimientos."));
}

TEST_F(AjusteYBalancePrueba, CargaPorVacaYCompartir) {
    abrir(dieta({}));
    int abiertas = 0;
    pantalla->enlaces().cargaPorVaca = [&](std::int64_t vacas, std::int64_t servidas, auto) {
        ++abiertas;
        EXPECT_EQ(vacas, 12);
        EXPECT_EQ(servidas, 3);
        return std::make_unique<QWidget>();
    };
    // A failed assertion leaves only this lambda, not the test that calls it.
    const auto llenarYAceptar = [&](const QString& vacas, const QString& servidas) {
        iniciarSinEsperar(pantalla->abrirCargaPorVaca());
        ASSERT_TRUE(esperarQue([&] { return dialogo() != nullptr; }));
        auto campos = hijosDeTipo<CampoTexto>(dialogo());
        ASSERT_EQ(campos.size(), 2u);
        QTest::keyClicks(campos[0]->edicion(), vacas);
        QTest::keyClicks(campos[1]->edicion(), servidas);
        botonCon(dialogo(), QStringLiteral("Aceptar"))->click();
        // The kit's check keeps it open on a number too large for a whole number.
        if (dialogo()) botonCon(dialogo(), QStringLiteral("Cancelar"))->click();
        ASSERT_TRUE(sinDialogo());
        VentanaPrueba::procesar();
    };
    // Twenty digits exceed the 64-bit maximum of about 9.2e18, so the sheet must not open.
    llenarYAceptar(QStringLiteral("99999999999999999999"), QStringLiteral("3"));
    EXPECT_EQ(abiertas, 0);
    llenarYAceptar(QStringLiteral("12"), QStringLiteral("3"));
    EXPECT_EQ(abiertas, 1);

    // Earlier bars are made to expire at once, so the text read at the end can only come from
    // sharing.
    e.marco()->alertas().fijarDuracion(std::chrono::milliseconds(1));
    ASSERT_TRUE(esperarQue([&] { return ultimaBarra().isEmpty(); }));
    pantalla->enlaces().compartirDieta = [](ModeloDieta) -> QCoro::Task<std::string> {
        throw std::runtime_error("sin red");
        co_return "";
    };
    // The longer duration is restored before sharing, or the failure message could vanish before
    // it is read.
    e.marco()->alertas().fijarDuracion(std::chrono::milliseconds(3000));
    esperarTarea(pantalla->compartirDietaEditable());
    EXPECT_EQ(ultimaBarra(), QStringLiteral("No fue posible compartir la dieta."));
}

}  // namespace
}  // namespace ralvenix::pruebas
