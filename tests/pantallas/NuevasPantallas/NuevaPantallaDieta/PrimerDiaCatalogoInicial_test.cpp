// A new installation's first day on the embedded backend, which starts with the starter
// catalogue: sign up, sign in, the feeds and requirement sets are on "Alimentos" and "Req",
// and a dairy diet of nine starter feeds on the early-lactation set optimises to a feasible
// ration that keeps every bound of the set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <cmath>
#include <vector>

#include "ModelosFirebase/CatalogoInicial.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AbrirNuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/PantallaVerRequerimientos.h"
#include "pantallas/NuevasPantallas/PantallaVistaAlimentos.h"
#include "pantallas/NuevasPantallas/catalogos/EncabezadoCatalogo.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "pantallas/pantalla_registrarUsuario.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {
namespace {

std::vector<plugins::DocumentoInicialNube> catalogoInicial() {
    std::vector<plugins::DocumentoInicialNube> r;
    for (DocumentoCatalogo& d : documentosCatalogoInicial()) r.push_back({d.ruta, d.datos});
    return r;
}

// The dry-matter share of a nutrient in the optimised diet: what the set's bounds apply to.
double enMateriaSeca(const ModeloDieta& dieta, const std::vector<ModeloAlimentoBase>& alimentos, std::int64_t id) {
    double ms = 0, nutriente = 0;
    for (const auto& l : dieta.ingredientes) {
        for (const ModeloAlimentoBase& a : alimentos) {
            if (a.uid != l->uidAlimento) continue;
            double materiaSeca = 0, valor = 0;
            for (const auto& v : a.componentesNutricionales) {
                if (v.idComponente == 1) materiaSeca = v.valor;
                if (v.idComponente == id) valor = v.valor;
            }
            const double kgMs = l->kgBH * materiaSeca / 100;
            ms += kgMs;
            nutriente += kgMs * valor;
        }
    }
    return ms > 0 ? nutriente / ms : 0;
}

TEST(PrimerDiaCatalogoInicial, RegistroCatalogosYDietaLecheraOptimizada) {
    EntornoPantallas e({1280, 720}, false, false, nullptr, catalogoInicial());

    // Sign up, then sign in: the sign-in's download brings the shared catalogue.
    auto r = std::make_unique<pantalla_registrarUsuario>();
    pantalla_registrarUsuario* registro = r.get();
    e.marco()->abrirEncima(std::move(r));
    registro->campoNombre()->controlador().fijarTexto(QStringLiteral("Ana Lopez"));
    QTest::keyClicks(registro->campoCorreo()->edicion(), QStringLiteral("ana@ejemplo.com"));
    QTest::keyClicks(registro->campoContrasena()->edicion(), QStringLiteral("Abcdef12"));
    QTest::keyClicks(registro->campoRepetida()->edicion(), QStringLiteral("Abcdef12"));
    esperarTarea(registro->validateUserv2());
    ASSERT_TRUE(registro->cuentaCreada());
    botonCon(registro, QStringLiteral("Continuar"))->click();
    esperarTarea(e.cliente.autenticacion->cerrarSesion());

    auto i = std::make_unique<pantalla_inicarSesion>();
    pantalla_inicarSesion* inicio = i.get();
    e.marco()->abrirEncima(std::move(i));
    QTest::keyClicks(inicio->campoCorreo()->edicion(), QStringLiteral("ana@ejemplo.com"));
    QTest::keyClicks(inicio->campoContrasena()->edicion(), QStringLiteral("Abcdef12"));
    esperarTarea(inicio->iniciarSesion());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* menu = dynamic_cast<menuScreen*>(e.marco()->pantallaActual());
    ASSERT_NE(menu, nullptr);

    const std::vector<ModeloAlimentoBase> alimentos = esperarTarea(IsarService(*e.apertura).cargarAlimentosBase());
    ASSERT_GE(alimentos.size(), 40u);
    menu->elegirPagina(0);
    auto* paginaAlimentos = dynamic_cast<PantallaVistaAlimentos*>(menu->pagina());
    ASSERT_NE(paginaAlimentos, nullptr);
    ASSERT_TRUE(esperarQue([&] { return !paginaAlimentos->ocupado(); }));
    EXPECT_EQ(paginaAlimentos->encabezado()->textoCuenta(),
              QString::number(alimentos.size()) + QStringLiteral(" alimentos registrados"));
    EXPECT_TRUE(paginaAlimentos->nombresMostrados().contains(QStringLiteral("Ensilado de maíz (típico)")));

    menu->elegirPagina(2);
    auto* paginaReq = dynamic_cast<PantallaVerRequerimientos*>(menu->pagina());
    ASSERT_NE(paginaReq, nullptr);
    ASSERT_TRUE(esperarQue([&] { return !paginaReq->cargando(); }));
    const auto secciones = paginaReq->secciones();
    ASSERT_EQ(secciones.size(), 3u);
    EXPECT_EQ(secciones[0].nombres.size(), 2);  // beef
    EXPECT_EQ(secciones[1].nombres.size(), 4);  // dairy
    EXPECT_EQ(secciones[2].nombres.size(), 2);  // sheep

    // A producer and a dairy diet of nine starter feeds on the early-lactation set.
    Productor productor;
    productor.nombre = "Rancho Uno";
    productor.uid = "p1";
    productor = esperarTarea(IsarService(*e.apertura).createProductor(productor));
    ModeloDieta dieta;
    dieta.uid = "d1";
    dieta.nombre = "Vacas frescas";
    dieta.uidProductor = *productor.uid;
    dieta.tipoGanado = EnumTipoGanado::GanadoLechero;
    dieta.uidRequerimiento = "inicial-lecheras-inicio";
    // A dairy feed list of the kind a farm has on day one: corn silage as the forage, corn,
    // two meals, whole cottonseed, soybean hulls and calcium soaps for energy and protein,
    // salt and limestone for the column's sodium and calcium.
    for (auto [uid, precio] : {std::pair{"inicial-ensilado-maiz", 0.9}, {"inicial-maiz-rolado-vapor", 6.0},
                               {"inicial-harina-soya-expeller", 12.0}, {"inicial-semilla-algodon", 7.0},
                               {"inicial-carbonato-calcio", 3.0}, {"inicial-sal", 3.0},
                               {"inicial-harina-canola", 8.0}, {"inicial-cascarilla-soya", 4.0},
                               {"inicial-jabones-calcicos", 28.0}}) {
        auto l = std::make_shared<IngredienteDieta>();
        l->uidAlimento = uid;
        l->kgBH = 8;
        l->costoKg = precio;
        dieta.ingredientes.push_back(l);
    }
    ASSERT_FALSE(esperarTarea(IsarService(*e.apertura).guardarModeloDieta(dieta)).has_value());
    NuevaPantallaDieta* editor = esperarTarea(abrirNuevaPantallaDieta(e.marco(), dieta));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(esperarQue([&] { return editor->cargaTerminada(); }));

    iniciarSinEsperar(editor->optimizar());
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }));
    QLineEdit* kg = hijosDeTipo<CampoTexto>(dialogoSuperior(e.marco())).front()->edicion();
    kg->selectAll();
    QTest::keyClick(kg, Qt::Key_Delete);
    QTest::keyClicks(kg, QStringLiteral("40"));
    // The editor takes the answer from the dialog on a later turn of the event loop: wait for
    // the amounts to change, not only for the editor to be idle.
    const auto cantidades = [&] {
        std::vector<double> kg;
        for (const auto& l : editor->proveedor()->dietaActual().ingredientes) kg.push_back(l->kgBH);
        return kg;
    };
    const std::vector<double> antes = cantidades();
    botonCon(dialogoSuperior(e.marco()), QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return !editor->cargando() && cantidades() != antes; }, 30000));
    EXPECT_FALSE(editor->proveedor()->mensajeError);

    const ModeloDieta& optima = editor->proveedor()->dietaActual();
    double total = 0;
    for (const auto& l : optima.ingredientes) total += l->kgBH;
    EXPECT_NEAR(total, 40, 1e-6);
    const ModeloRequerimiento conjunto =
        esperarTarea(IsarService(*e.apertura).obtenerRequerimientoPorUid("inicial-lecheras-inicio"));
    ASSERT_FALSE(conjunto.restricciones.empty());
    for (const RestriccionNutricional& c : conjunto.restricciones) {
        const double valor = enMateriaSeca(optima, alimentos, c.idNutriente);
        if (c.minimo) {
            EXPECT_GE(valor, c.minimo->cantidad - 1e-6) << c.idNutriente;
        }
        if (c.maximo) {
            EXPECT_LE(valor, c.maximo->cantidad + 1e-6) << c.idNutriente;
        }
        if (c.rango) {
            EXPECT_GE(valor, c.rango->cantidadMinima.cantidad - 1e-6) << c.idNutriente;
            EXPECT_LE(valor, c.rango->cantidadMaxima.cantidad + 1e-6) << c.idNutriente;
        }
    }
}

}  // namespace
}  // namespace ralvenix::pruebas
