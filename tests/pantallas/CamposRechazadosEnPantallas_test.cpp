// Every screen field whose value the screen's action refuses gets the keyboard back, as the
// dialogs' fields do: the user tabs to the action and presses it, the value is refused, and
// the text typed next replaces the refused one in its field instead of going to the button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/ZilQ_TextInput_Double.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"
#include "pantallas/NuevasPantallas/EditarConcentradoUser.h"
#include "pantallas/NuevasPantallas/EntradaNutriente.h"
#include "UI/Marco/ColaAlertas.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ControlAjusteDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditarReqDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"
#include "pantallas/restricciones/TarjetaRestriccion.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {
namespace {

class RechazosEnPantallas : public EditorDietaPrueba {
public:
    template <class Pantalla>
    Pantalla* abrirEncima(std::unique_ptr<Pantalla> p) {
        Pantalla* r = p.get();
        e.marco()->abrirEncima(std::move(p));
        VentanaPrueba::procesar();
        return r;
    }

    // The user's own feed "Heno" (dry matter 35 %, protein 8 %), stored, in its editor;
    // with no category when `conCategoria` is false.
    AgregarEditarAlimentoUser* editorAlimento(bool conCategoria = true) {
        ModeloAlimentoBase a;
        a.uid = "heno";
        a.nombre = "Heno";
        a.creacionUsuario = true;
        if (conCategoria) a.tipos = {"heno"};
        a.componentesNutricionales = {{1, 35}, {202, 8}};
        ModeloAlimentoBase guardado = a;
        EXPECT_TRUE(esperarTarea(IsarService(*e.apertura).guardarAlimentoBase(guardado)));
        return abrirEncima(std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::editar, a));
    }

    // The concentrate "Mezcla" of 60 kg of maize and 40 kg of soya, in its editor.
    EditarConcentradoUser* editorConcentrado() {
        sembrarAlimento("maiz", 88);
        sembrarAlimento("soya", 90);
        ModeloAlimentoBase c;
        c.uid = "conc";
        c.nombre = "Mezcla";
        c.creacionUsuario = true;
        c.convertirEnConcentrado();
        c.ingredientesConcentrado = {{"maiz", 60, 3}, {"soya", 40, 5}};
        auto* p = abrirEncima(std::make_unique<EditarConcentradoUser>(c));
        EXPECT_TRUE(esperarQue([p] { return p->alimentosCargados(); }));
        VentanaPrueba::procesar();
        return p;
    }

    // The diet editor on an empty diet.
    NuevaPantallaDieta* editorDieta() { return abrir(dieta({})); }
    QString barraVisible() const { return e.marco()->alertas().textoVisible(); }

    // The open diet's requirement set (a minimum of protein) in its editor.
    EditarReqDieta* editorRequerimiento() {
        requerimiento.restricciones = {restriccionMinima(202, 1)};
        esperarTarea(IsarService(*e.apertura).actualizarAlimentosYReq({}, {requerimiento}));
        abrir(dieta({}));
        iniciarSinEsperar(pantalla->editarRequerimiento());
        EXPECT_TRUE(esperarQue([this] { return dynamic_cast<EditarReqDieta*>(e.marco()->pantallaActual()); }));
        return dynamic_cast<EditarReqDieta*>(e.marco()->pantallaActual());
    }
};

void teclear(QLineEdit* campo, const QString& texto) {
    campo->setFocus(Qt::TabFocusReason);
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
}

// With the keyboard: Tab to the button, Space presses it.
void pulsarConTeclado(QAbstractButton* boton) {
    ASSERT_NE(boton, nullptr);
    boton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(boton, Qt::Key_Space);
    VentanaPrueba::procesar();
}

// One refused field: the screen opened, the refused text typed into its field and the
// action pressed; gives the field.
struct CampoRechazadoEnPantalla {
    const char* nombre;
    std::function<QLineEdit*(RechazosEnPantallas&)> rechazar;
};

TEST_F(RechazosEnPantallas, ElTextoSiguienteEntraEnElCampoRechazado) {
    const std::vector<CampoRechazadoEnPantalla> casos = {
        {"materia seca del alimento propio",
         [](RechazosEnPantallas& t) {
             AgregarEditarAlimentoUser* p = t.editorAlimento();
             QLineEdit* ms = p->entrada(1)->campo()->edicion();
             teclear(ms, QStringLiteral("150"));
             pulsarConTeclado(botonCon(p, QStringLiteral("Guardar Alimento")));
             return ms;
         }},
        {"materia seca guardada fuera de regla en el alimento propio",
         [](RechazosEnPantallas& t) {
             AgregarEditarAlimentoUser* p = t.editorAlimento();
             // Typed by the program, not the user: the field has not said anything yet.
             p->entrada(1)->campo()->controlador().fijarTexto(QStringLiteral("0.001"));
             p->entrada(202)->campo()->edicion()->setFocus();
             pulsarConTeclado(botonCon(p, QStringLiteral("Guardar Alimento")));
             return p->entrada(1)->campo()->edicion();
         }},
        {"nombre en blanco del alimento propio",
         [](RechazosEnPantallas& t) {
             AgregarEditarAlimentoUser* p = t.editorAlimento();
             teclear(p->campoNombre()->edicion(), QStringLiteral("  "));
             pulsarConTeclado(botonCon(p, QStringLiteral("Guardar Alimento")));
             return p->campoNombre()->edicion();
         }},
        {"materia seca del alimento propio sin categoría",
         [](RechazosEnPantallas& t) {
             AgregarEditarAlimentoUser* p = t.editorAlimento(false);
             QLineEdit* ms = p->entrada(1)->campo()->edicion();
             teclear(ms, QStringLiteral("150"));
             pulsarConTeclado(botonCon(p, QStringLiteral("Guardar Alimento")));
             // The bar names both: the value and the missing category.
             EXPECT_TRUE(t.barraVisible().startsWith(QStringLiteral("MS"))) << t.barraVisible().toStdString();
             EXPECT_TRUE(t.barraVisible().endsWith(
                 QStringLiteral("Seleccione al menos una categoría para el alimento")));
             return ms;
         }},
        {"cantidad a ajustar del editor de dietas",
         [](RechazosEnPantallas& t) {
             NuevaPantallaDieta* p = t.editorDieta();
             auto* control = p->controlAjuste();
             EXPECT_NE(control, nullptr);
             if (!control) return static_cast<QLineEdit*>(nullptr);
             teclear(control->campo()->edicion(), QStringLiteral("abc"));
             pulsarConTeclado(control->botonBS());
             return p->controlAjuste()->campo()->edicion();
         }},
        {"nombre en blanco del requerimiento de la dieta",
         [](RechazosEnPantallas& t) {
             EditarReqDieta* p = t.editorRequerimiento();
             teclear(p->campoNombre(), QStringLiteral("  "));
             pulsarConTeclado(botonCon(p, QStringLiteral("Usar en esta dieta")));
             return p->campoNombre();
         }},
        {"kilos de un ingrediente del concentrado",
         [](RechazosEnPantallas& t) {
             EditarConcentradoUser* p = t.editorConcentrado();
             QLineEdit* kilos = p->campoKilos("soya")->edicion();
             teclear(kilos, QStringLiteral("-2"));
             pulsarConTeclado(botonCon(p, QStringLiteral("Guardar")));
             return kilos;
         }},
        {"nombre en blanco del concentrado",
         [](RechazosEnPantallas& t) {
             EditarConcentradoUser* p = t.editorConcentrado();
             teclear(p->campoNombre()->edicion(), QStringLiteral(" "));
             pulsarConTeclado(botonCon(p, QStringLiteral("Guardar")));
             return p->campoNombre()->edicion();
         }},
        {"cota de una restricción del requerimiento",
         [](RechazosEnPantallas& t) {
             EditarReqDieta* p = t.editorRequerimiento();
             QLineEdit* cota = p->tarjetas().at(0)->findChild<QLineEdit*>();
             teclear(cota, QStringLiteral("-1"));
             pulsarConTeclado(botonCon(p, QStringLiteral("Usar en esta dieta")));
             return cota;
         }},
    };
    for (const CampoRechazadoEnPantalla& c : casos) {
        SCOPED_TRACE(c.nombre);
        QLineEdit* campo = c.rechazar(*this);
        ASSERT_NE(campo, nullptr);
        ASSERT_TRUE(esperarQue([&] { return QApplication::focusWidget() == campo; }))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nada");
        EXPECT_EQ(campo->selectedText(), campo->text());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("33"));
        EXPECT_EQ(campo->text(), QStringLiteral("33"));
        while (e.marco()->profundidad() > 1) cerrarPantalla(e.marco()->pantallaActual());
        VentanaPrueba::procesar();
        e.despejarAlertas();
    }
}

}  // namespace
}  // namespace ralvenix::pruebas
