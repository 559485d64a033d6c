// The inputs in place: the phone input's validity and E.164, the search field's clear
// button, the password eye, a form's Tab and Enter, and the drop-down that looks like the fields.
#include <gtest/gtest.h>

#include <QAction>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/DesplegableCampo.h"
#include "UI/Entradas/EntradaTexto_GeneralConIcono.h"
#include "UI/Entradas/FormPelmorPass.h"
#include "UI/Entradas/Formulario.h"
#include "UI/Entradas/Telefono/ZilQ_TextInput_Phone.h"
#include "UI/Entradas/ZilQ_TextInput_Mail.h"
#include "UI/apoyo/VentanaPrueba.h"

using namespace ralvenix;
using pruebas::VentanaPrueba;

TEST(ZilQ_TextInput_Phone, EmpiezaEnMexicoYReportaE164) {
    VentanaPrueba v;
    ControladorTexto c;
    std::string reportado;
    bool valido = false;
    auto* tel = new ZilQ_TextInput_Phone(
        c,
        [&](const std::string& e, bool ok) {
            reportado = e;
            valido = ok;
        },
        v.marco);
    tel->show();
    EXPECT_EQ(tel->region(), "MX");
    EXPECT_TRUE(tel->campo()->validar());  // no report yet
    QTest::keyClicks(tel->campo()->edicion(), QStringLiteral("5512"));
    EXPECT_FALSE(valido);
    EXPECT_FALSE(tel->campo()->validar());
    EXPECT_EQ(
        tel->campo()->mensaje().toStdString(),
        std::string("El número de teléfono es opcional ingresa un número válido o de lo contrario déjalo vacío."));
    QTest::keyClicks(tel->campo()->edicion(), QStringLiteral("345678"));
    EXPECT_TRUE(valido);
    EXPECT_EQ(reportado, "+525512345678");
    EXPECT_EQ(c.texto(), QStringLiteral("55 1234 5678"));
    tel->campo()->edicion()->selectAll();
    QTest::keyClick(tel->campo()->edicion(), Qt::Key_Backspace);
    EXPECT_EQ(reportado, "");
    EXPECT_TRUE(tel->campo()->validar());  // empty is accepted whatever was reported
}

TEST(EntradaTexto_GeneralConIcono, BorrarVaciaYAvisaUnaVezConVacio) {
    VentanaPrueba v;
    ControladorTexto c(QStringLiteral("maíz"));
    QStringList avisos;
    auto* e = new EntradaTexto_GeneralConIcono(
        c, QStringLiteral("Buscar"), 300, QStringLiteral("search"), true, true, [&](const QString& t) { avisos << t; },
        v.marco);
    e->show();
    EXPECT_LE(e->maximumWidth(), 300);
    QAction* borrar = nullptr;
    for (QAction* a : e->edicion()->actions()) borrar = a;  // the clear button comes last
    ASSERT_NE(borrar, nullptr);
    borrar->trigger();
    EXPECT_EQ(avisos, QStringList{QString()});
    EXPECT_EQ(c.texto(), QString());
    EXPECT_EQ(e->edicion()->text(), QString());
}

TEST(FormPelmorPass, ElOjoMuestraYOcultaElTexto) {
    VentanaPrueba v;
    ControladorTexto c;
    FormPelmorPass p(QStringLiteral("Contraseña..."), c);
    EXPECT_TRUE(p.textoOculto());
    p.alternarOculto();
    EXPECT_FALSE(p.textoOculto());
}

TEST(Formulario, TabSigueElOrdenYEnterPulsaElBotonPrincipal) {
    VentanaPrueba v;
    auto pantalla = std::make_unique<QWidget>();
    QWidget* w = pantalla.get();
    ControladorTexto a, b;
    auto* ca = new ZilQ_TextInput_Mail(a, w);
    auto* cb = new ZilQ_TextInput_Mail(b, w);
    ca->move(0, 0);
    cb->move(0, 100);
    int pulsado = 0;
    auto* boton = new BotonSimple([&] { ++pulsado; }, QStringLiteral("Enviar"), {}, w);
    boton->move(0, 200);
    Formulario f;
    f.agregar(cb);  // added first: Tab starts here whatever the layout
    f.agregar(ca);
    f.fijarBotonPrincipal(boton);
    v.marco->abrirEncima(std::move(pantalla));
    VentanaPrueba::procesar();
    cb->edicion()->setFocus();
    QTest::keyClick(cb->edicion(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ca->edicion());
    QTest::keyClick(ca->edicion(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), boton);
    QTest::keyClicks(ca->edicion(), QStringLiteral("x"));
    QTest::keyClick(ca->edicion(), Qt::Key_Return);
    EXPECT_EQ(pulsado, 1);
    EXPECT_FALSE(f.validar());
    EXPECT_EQ(ca->mensaje(), QStringLiteral("Ingresa un correo electrónico valido"));
    EXPECT_EQ(cb->mensaje(), QString());
}

// The kit's drop-down beside an outlined text field looks like it in both themes and across
// a change of theme: the same height and font, the same fill inside the outline, the same
// outline, the same rounded corner.
TEST(DesplegableCampo, SeVeComoElCampoDeContornoDeAlLado) {
    VentanaPrueba v;
    auto* columna = new QWidget(v.marco);
    auto* disposicion = new QVBoxLayout(columna);
    ControladorTexto c;
    auto* campo = new CampoTexto(c, {}, aspectoContornoInicioSesion(QStringLiteral("Nombre")), columna);
    auto* desplegable = new DesplegableCampo(columna);
    desplegable->addItem(QStringLiteral("Rancho El Sauz"));
    disposicion->addWidget(campo);
    disposicion->addWidget(desplegable);
    columna->setGeometry(20, 20, 400, 160);
    columna->show();
    for (const bool oscuro : {false, true, false}) {
        SCOPED_TRACE(oscuro ? "oscuro" : "claro");
        v.sistema->set_theme_bool(oscuro);
        VentanaPrueba::procesar();
        QLineEdit* edicion = campo->edicion();
        EXPECT_EQ(desplegable->height(), edicion->height());
        EXPECT_EQ(desplegable->font().pixelSize(), edicion->font().pixelSize());
        const QImage a = edicion->grab().toImage();
        const QImage b = desplegable->grab().toImage();
        const int medio = a.height() / 2;
        for (const QPoint p : {QPoint(4, medio), QPoint(0, medio), QPoint(1, 1)}) {
            SCOPED_TRACE(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()).toStdString());
            EXPECT_EQ(b.pixelColor(p).rgba(), a.pixelColor(p).rgba());
        }
    }
}
