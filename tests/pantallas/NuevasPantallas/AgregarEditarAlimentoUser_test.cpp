// The user's feed editor on an embedded backend with the real cloud mirror and a temporary
// store: a new feed, the nutrient inputs, the category dialog, the refusals, a failed save
// retried, and editing a feed that lacks values, saved or left.
#include <gtest/gtest.h>

#include <QClipboard>
#include <cmath>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/ZilQ_TextInput_Double.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "servicios/herraminetas/Asincronia.h"
#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"
#include "pantallas/NuevasPantallas/DialogoSeleccionarCategorias.h"
#include "pantallas/NuevasPantallas/EntradaNutriente.h"
#include "pantallas/NuevasPantallas/apoyo/SubidasAlEspejo.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/apoyo/VolverYResponder.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/sincronizacion/EspejoNube.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class EditorAlimentoTest : public ::testing::Test {
protected:
    EditorAlimentoTest() : e({1280, 720}, false, true), subidas(e) {
        e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
        uid = e.entrarComo("ana@ejemplo.com", "Clave123");
        // Reconciled and listening: nothing of the mirror is left running at the end.
        esperarQue([this] { return e.espejo->suscripciones() > 0; }, 10000);
    }
    AgregarEditarAlimentoUser* abrir(std::unique_ptr<AgregarEditarAlimentoUser> editor) {
        AgregarEditarAlimentoUser* r = editor.get();
        e.marco()->abrirEncima(std::move(editor));
        VentanaPrueba::procesar();
        return r;
    }
    void elegirEnDialogo(AgregarEditarAlimentoUser* editor, const QStringList& chips, const QString& boton) {
        iniciarSinEsperar(editor->elegirCategorias());
        ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }));
        auto* d = dynamic_cast<DialogoSeleccionarCategorias*>(dialogoSuperior(e.marco()));
        ASSERT_NE(d, nullptr);
        for (const QString& c : chips) d->chip(c)->click();
        botonCon(d, boton)->click();
        VentanaPrueba::procesar();
    }
    std::vector<ModeloAlimentoBase> guardados() { return esperarTarea(puertosPantallas().isar().cargarAlimentosBase()); }

    EntornoPantallas e;
    SubidasAlEspejo subidas;
    std::string uid;
};

TEST_F(EditorAlimentoTest, UnoNuevoGuardaSetentaYUnCerosYLosTiposEnOrden) {
    std::optional<ModeloAlimentoBase> resultado;
    bool cerrado = false;
    auto* editor = abrir(std::make_unique<AgregarEditarAlimentoUser>(
        enumTipoEdicionAlimento::agregar, std::nullopt, [&](std::optional<ModeloAlimentoBase> a) {
            cerrado = true;
            resultado = std::move(a);
        }));
    EXPECT_EQ(editor->cantidadEntradas(), 71u);
    EXPECT_EQ(editor->entrada(1)->campo()->edicion()->text(), QStringLiteral("0.0"));
    esperarTarea(editor->guardar());
    EXPECT_EQ(e.marco()->alertas().textoVisible(), QStringLiteral("El nombre del alimento es requerido"));
    QTest::keyClicks(editor->campoNombre()->edicion(), QStringLiteral("  Heno mixto "));
    esperarTarea(editor->guardar());
    EXPECT_TRUE(guardados().empty());
    elegirEnDialogo(editor, {QStringLiteral("Heno"), QStringLiteral("Maíz")}, QStringLiteral("Guardar"));
    EXPECT_EQ(editor->textosCategorias(), (QStringList{QStringLiteral("Heno"), QStringLiteral("Maíz")}));
    esperarTarea(editor->guardar());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(cerrado);
    ASSERT_TRUE(resultado);
    const auto lista = guardados();
    ASSERT_EQ(lista.size(), 1u);
    const ModeloAlimentoBase& a = lista[0];
    EXPECT_EQ(a.nombre, "  Heno mixto ");
    EXPECT_EQ(a.tipos, (std::vector<std::string>{"heno", "maiz"}));
    EXPECT_TRUE(a.creacionUsuario);
    ASSERT_EQ(a.componentesNutricionales.size(), 71u);
    for (const auto& v : a.componentesNutricionales) EXPECT_EQ(v.valor, 0);
    EXPECT_EQ(resultado->uid, a.uid);
    const auto ruta = EspejoNube::coleccion(uid, "alimentos") + "/" + a.uid;
    EXPECT_TRUE(esperarQue([&] { return esperarTarea(e.cliente.baseDatos().documento(ruta).obtener()).existe; }, 10000));
}

// Narrow, "Guardar Alimento" goes below the subtitle rather than squeezing it into a column.
TEST_F(EditorAlimentoTest, GuardarBajaDebajoDelSubtituloEnVentanasAngostas) {
    auto* editor = abrir(std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::agregar, std::nullopt));
    QAbstractButton* guardar = botonCon(editor, QStringLiteral("Guardar Alimento"));
    ASSERT_NE(guardar, nullptr);
    QLabel* subtitulo = nullptr;
    for (QLabel* l : editor->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Complete los detalles"))) subtitulo = l;
    ASSERT_NE(subtitulo, nullptr);
    struct Caso {
        int ancho;
        bool debajo;
    };
    for (const Caso c : {Caso{1280, false}, Caso{800, false}, Caso{600, true}, Caso{1280, false}}) {
        e.ventana->ventana->resize(c.ancho, 720);
        VentanaPrueba::procesar();
        const int arribaBoton = guardar->mapTo(editor, QPoint(0, 0)).y();
        const int abajoSubtitulo = subtitulo->mapTo(editor, QPoint(0, subtitulo->height())).y();
        EXPECT_EQ(arribaBoton >= abajoSubtitulo, c.debajo) << c.ancho;
    }
}

TEST_F(EditorAlimentoTest, CadaTextoDeNutrienteSeLeeComoSeEscribe) {
    auto* editor = abrir(std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::agregar, std::nullopt));
    CampoTexto* entrada = editor->entrada(202)->campo();
    QLineEdit* campo = entrada->edicion();
    auto valor = [&] {
        for (const auto& v : editor->alimento().componentesNutricionales)
            if (v.idComponente == 202) return v.valor;
        return -1.0;
    };
    // Emptied, the text stays empty and the value is 0.
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    EXPECT_EQ(campo->text(), QString());
    EXPECT_DOUBLE_EQ(valor(), 0);
    // Typed at the end, or pasted over the whole text, as a user does: the text stays as
    // typed ("-5" is never turned into "05"), the value follows (NaN while unreadable) and
    // the field says at once what its rule refuses, reading the text as the value does
    // ("1." is 1, "2.5e1" is 25).
    const double nan = std::nan("");
    const struct {
        const char* texto;
        bool pegado;
        const char* queda;
        double valor;
        const char* mensaje;
    } pasos[] = {
        {"-", false, "-", nan, "PC debe ser un número."},
        {"5", false, "-5", -5, "PC no puede ser menor que 0."},
        {"1", true, "1", 1, ""},
        {",", false, "1,", nan, "PC debe ser un número."},
        {"1.", true, "1.", 1, ""},
        {"2.5e1", true, "2.5e1", 25, ""},
        {".5", true, ".5", 0.5, ""},
        {"1e400", true, "1e400", nan, "PC debe ser un número."},
        {"5000", true, "5000", 5000, "PC no puede ser mayor que 1,000%."},
        {"12.5", true, "12.5", 12.5, ""},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.texto);
        if (paso.pegado) {
            QApplication::clipboard()->setText(QString::fromUtf8(paso.texto));
            campo->selectAll();
            QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(campo, QString::fromUtf8(paso.texto));
        }
        EXPECT_EQ(campo->text(), QString::fromUtf8(paso.queda));
        if (std::isnan(paso.valor))
            EXPECT_TRUE(std::isnan(valor()));
        else
            EXPECT_DOUBLE_EQ(valor(), paso.valor);
        EXPECT_EQ(entrada->mensaje(), QString::fromUtf8(paso.mensaje));
    }
}

// A value no feed can have is named in a red bar and nothing is stored; once mended the
// feed is stored.
TEST_F(EditorAlimentoTest, ValoresImposiblesNoSeGuardan) {
    auto* editor = abrir(std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::agregar, std::nullopt));
    QTest::keyClicks(editor->campoNombre()->edicion(), QStringLiteral("Heno"));
    elegirEnDialogo(editor, {QStringLiteral("Heno")}, QStringLiteral("Guardar"));
    const struct {
        std::int64_t id;
        const char* texto;
        const char* alerta;
    } casos[] = {
        {1, "150", "MS no puede ser mayor que 100%."},
        {1, "-1", "MS no puede ser menor que 0."},
        {1, "0.005", "MS debe ser 0 o al menos 0.01%."},
        {202, "-3", "PC no puede ser menor que 0."},
        {202, "-5", "PC no puede ser menor que 0."},
        {202, "abc", "PC debe ser un número."},
        {202, "NaN", "PC debe ser un número."},
        {202, "Infinity", "PC debe ser un número."},
        {202, "1e30", "PC no puede ser mayor que 1,000%."},
        {253, "1e300", "VitA no puede ser mayor que 10,000,000,000 UI/kg."},
    };
    for (const auto& c : casos) {
        QLineEdit* campo = editor->entrada(c.id)->campo()->edicion();
        campo->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.texto));
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        esperarTarea(editor->guardar());
        EXPECT_EQ(e.marco()->alertas().textoVisible(), QString::fromUtf8(c.alerta)) << c.texto;
        EXPECT_TRUE(guardados().empty()) << c.texto;
        campo->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("35"));
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        e.despejarAlertas();
    }
    esperarTarea(editor->guardar());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(guardados().size(), 1u);
}

TEST_F(EditorAlimentoTest, CancelarEnElDialogoDejaLasCategorias) {
    ModeloAlimentoBase a;
    a.uid = "h1";
    a.nombre = "Heno";
    a.creacionUsuario = true;
    a.tipos = {"heno", "Forraje verde"};
    auto* editor = abrir(std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::editar, a));
    EXPECT_EQ(editor->textosCategorias(), (QStringList{QStringLiteral("Heno"), QStringLiteral("Forraje verde")}));
    elegirEnDialogo(editor, {QStringLiteral("Maíz"), QStringLiteral("Heno")}, QStringLiteral("Cancelar"));
    EXPECT_EQ(editor->textosCategorias(), (QStringList{QStringLiteral("Heno"), QStringLiteral("Forraje verde")}));
    editor->quitarCategoria("heno");
    editor->quitarCategoria("Forraje verde");
    esperarTarea(editor->guardar());
    EXPECT_EQ(e.marco()->alertas().textoVisible(), QStringLiteral("Seleccione al menos una categoría para el alimento"));
}

TEST_F(EditorAlimentoTest, EditarConservaLasFilasQueFaltanYSalirSinGuardarNoCambiaNada) {
    ModeloAlimentoBase original;
    original.uid = "e1";
    original.nombre = "Ensilaje";
    original.creacionUsuario = true;
    original.tipos = {"silo", "Forraje verde"};
    original.componentesNutricionales = {{1, 35}, {202, 8}};
    ModeloAlimentoBase guardado = original;
    ASSERT_TRUE(esperarTarea(puertosPantallas().isar().guardarAlimentoBase(guardado)));

    auto* editor = abrir(std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::editar, original));
    EXPECT_EQ(editor->cantidadEntradas(), 2u);
    EXPECT_EQ(editor->entrada(1)->campo()->edicion()->text(), QStringLiteral("35.0"));
    QLineEdit* pc = editor->entrada(202)->campo()->edicion();
    pc->selectAll();
    QTest::keyClicks(pc, QStringLiteral("9"));
    esperarTarea(editor->guardar());
    EXPECT_EQ(e.marco()->alertas().textoVisible(), QStringLiteral("Alimento actualizado correctamente"));
    EXPECT_EQ(e.marco()->pantallaActual(), editor);  // stays for further changes
    auto lista = guardados();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].componentesNutricionales, (std::vector<ValorComponenteNutricional>{{1, 35}, {202, 9}}));
    EXPECT_EQ(lista[0].tipos, (std::vector<std::string>{"silo", "Forraje verde"}));  // the unknown text kept in place

    pc->selectAll();
    QTest::keyClicks(pc, QStringLiteral("44"));
    cerrarPantalla(editor);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(original.componentesNutricionales[1].valor, 8);  // the caller's record
    EXPECT_EQ(guardados()[0].componentesNutricionales[1].valor, 9);
}

// The back arrow (Escape presses it too) with unsaved changes asks before it drops them; the
// question starts on "Cancelar", so Enter keeps them. Without changes, and after a save, it
// just closes.
TEST_F(EditorAlimentoTest, VolverConCambiosPreguntaAntesDeDescartarlos) {
    ModeloAlimentoBase original;
    original.uid = "e1";
    original.nombre = "Ensilaje";
    original.creacionUsuario = true;
    original.tipos = {"silo"};
    original.componentesNutricionales = {{1, 35}, {202, 8}};
    ModeloAlimentoBase guardado = original;
    ASSERT_TRUE(esperarTarea(puertosPantallas().isar().guardarAlimentoBase(guardado)));
    const auto escribir = [](QLineEdit* campo, const QString& texto) {
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    };
    const struct {
        const char* nombre;
        bool nuevo;  // mode agregar
        std::function<void(AgregarEditarAlimentoUser*)> cambiar;
        const char* respuesta;  // null: no question
        bool cierra;
    } casos[] = {
        {"sin cambios", false, [](AgregarEditarAlimentoUser*) {}, nullptr, true},
        {"uno nuevo sin cambios", true, [](AgregarEditarAlimentoUser*) {}, nullptr, true},
        {"materia seca escrita, se conserva", false,
         [&](AgregarEditarAlimentoUser* p) { escribir(p->entrada(1)->campo()->edicion(), QStringLiteral("33")); },
         "Cancelar", false},
        {"materia seca escrita, Enter la conserva", false,
         [&](AgregarEditarAlimentoUser* p) { escribir(p->entrada(1)->campo()->edicion(), QStringLiteral("33")); },
         "Enter", false},
        {"nombre de uno nuevo, se descarta", true,
         [&](AgregarEditarAlimentoUser* p) { escribir(p->campoNombre()->edicion(), QStringLiteral("Heno")); }, "Aceptar",
         true},
        {"categoría quitada, se descarta", false, [](AgregarEditarAlimentoUser* p) { p->quitarCategoria("silo"); },
         "Aceptar", true},
        {"guardado y sin cambios después", false,
         [&](AgregarEditarAlimentoUser* p) {
             escribir(p->entrada(202)->campo()->edicion(), QStringLiteral("9"));
             esperarTarea(p->guardar());
         },
         nullptr, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::size_t antes = guardados().size();
        QPointer<AgregarEditarAlimentoUser> p(
            c.nuevo ? abrir(std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::agregar, std::nullopt))
                    : abrir(std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::editar,
                                                                       guardados().at(0))));
        c.cambiar(p);
        EXPECT_EQ(p->cambiosSinGuardar(), c.respuesta != nullptr);
        e.despejarAlertas();
        volverYResponder(p, e.marco(), c.respuesta);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(p.isNull() || e.marco()->pantallaActual() != p, c.cierra);
        EXPECT_EQ(guardados().size(), antes);
        if (p && e.marco()->pantallaActual() == p) {
            EXPECT_EQ(p->entrada(1)->campo()->edicion()->text(), QStringLiteral("33"));  // still there
            cerrarPantalla(p);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(EditorAlimentoTest, UnGuardadoFallidoAvisaYUnReintentoNoDuplica) {
    int intentos = 0;
    auto guardar = [&intentos](ModeloAlimentoBase& a) -> QCoro::Task<bool> {
        if (++intentos == 1) co_return false;
        const bool hecho = co_await AgregarEditarAlimentoUser::guardarAlimentoDeUsuario(a);
        co_return hecho;
    };
    auto* editor = abrir(std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::agregar, std::nullopt,
                                                                    nullptr, nullptr, guardar));
    QTest::keyClicks(editor->campoNombre()->edicion(), QStringLiteral("Sorgo"));
    elegirEnDialogo(editor, {QStringLiteral("Sorgo")}, QStringLiteral("Guardar"));
    esperarTarea(editor->guardar());
    EXPECT_EQ(e.marco()->alertas().textoVisible(), QStringLiteral("No fue posible guardar el alimento."));
    EXPECT_FALSE(editor->ocupado());
    EXPECT_EQ(editor->campoNombre()->edicion()->text(), QStringLiteral("Sorgo"));
    esperarTarea(editor->guardar());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(intentos, 2);
    EXPECT_EQ(guardados().size(), 1u);
}

}  // namespace
