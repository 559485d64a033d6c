// The dialog kit as a caller sees it: each dialog's answers, what cancel leaves in the
// caller's controller, stacking, and the keys (Enter, Escape, Tab).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <functional>
#include <variant>

#include "ModelosFirebase/ReglasNumero.h"
#include "SystemaAlerta/CierrePorEliminacion.h"
#include "SystemaAlerta/MostraraDialogo.h"
#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Dialogos/DialogoMensaje.h"
#include "UI/Dialogos/Dialogs.h"
#include "UI/Dialogos/Preguntar.h"
#include "UI/Dialogos/RespuestaCorral.h"
#include "UI/Dialogos/ZilQ_DialogCancel.h"
#include "UI/Dialogos/ZilQ_DialogListProductores.h"
#include "UI/Dialogos/ZilQ_Dialog_1Double.h"
#include "UI/Dialogos/ZilQ_Dialog_1Int.h"
#include "UI/Dialogos/ZilQ_Dialog_2Int.h"
#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"
#include "UI/Dialogos/ZilQ_Dialog_ListSimpleBotonCancel.h"
#include "UI/Dialogos/Zilq_Dialog1String.h"
#include "UI/Dialogos/Zilq_Dialog_1String1Int.h"
#include "UI/Dialogos/Zilq_Dialog_CondicionCorporal.h"
#include "UI/Dialogos/Zilq_Dialog_ScoreHeces.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/HijosDeTipo.h"
#include "UI/Marco/Marco.h"
#include "UI/Teclado/AnilloFoco.h"
#include "UI/apoyo/Inspeccion.h"
#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/EsperarTarea.h"
#include "servicios/herraminetas/Asincronia.h"

using namespace ralvenix;
using pruebas::VentanaPrueba;

namespace {

class DialogosTest : public ::testing::Test {
protected:
    VentanaPrueba v;

    // The dialog on top, its buttons and fields.
    DialogoEnVentana* superior() {
        VentanaPrueba::procesar();
        DialogoEnVentana* d = nullptr;
        for (auto* c : hijosDeTipo<DialogoEnVentana>(v.marco))
            if (!c->cerrado()) d = c;
        return d;
    }
    QAbstractButton* boton(const QString& texto) {
        for (auto* b : superior()->findChildren<QAbstractButton*>())
            if (b->text() == texto) return b;
        return nullptr;
    }
    std::vector<CampoTexto*> campos() { return hijosDeTipo<CampoTexto>(superior()); }
    void escribir(CampoTexto* c, const QString& t) {
        c->edicion()->selectAll();
        QTest::keyClicks(c->edicion(), t);
    }
    void tocarFuera() {
        QWidget* barrera = superior()->parentWidget();
        QTest::mouseClick(barrera, Qt::LeftButton, {}, QPoint(3, 3));
    }
    void tecla(Qt::Key k) { QTest::keyClick(superior()->focusWidget() ? superior()->focusWidget() : superior(), k); }
};

enum class Cierre { aceptar, cancelar, fuera, escape };

TEST_F(DialogosTest, UnEnteroAceptarRecortaYCancelarDevuelveElTextoDeApertura) {
    const std::tuple<Cierre, QString> casos[] = {
        {Cierre::aceptar, QStringLiteral("12")},
        {Cierre::cancelar, QStringLiteral("7")},
        {Cierre::fuera, QStringLiteral("7")},
        {Cierre::escape, QStringLiteral("7")},
    };
    for (const auto& [cierre, esperado] : casos) {
        ControladorTexto c(QStringLiteral("7"));
        auto tarea = abrirDialogo<std::monostate>(
            v.marco,
            std::make_unique<ZilQ_Dialog_1Int>(QStringLiteral("Editar Valor"), QStringLiteral("Vacas"), true, c));
        escribir(campos().at(0), QStringLiteral("  12 "));
        switch (cierre) {
            case Cierre::aceptar:
                boton(QStringLiteral("Aceptar"))->click();
                break;
            case Cierre::cancelar:
                boton(QStringLiteral("Cancelar"))->click();
                break;
            case Cierre::fuera:
                tocarFuera();
                break;
            case Cierre::escape:
                tecla(Qt::Key_Escape);
                break;
        }
        const auto r = esperarTarea(std::move(tarea));
        EXPECT_EQ(r.has_value(), cierre == Cierre::aceptar);
        EXPECT_EQ(c.texto(), esperado) << static_cast<int>(cierre);
    }
}

TEST_F(DialogosTest, UnEnteroNoRequeridoAceptaVacioYUnoRequeridoSeQuedaAbierto) {
    ControladorTexto opcional;
    auto t1 = abrirDialogo<std::monostate>(
        v.marco,
        std::make_unique<ZilQ_Dialog_1Int>(QStringLiteral("Editar Valor"), QStringLiteral("X"), false, opcional));
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_TRUE(esperarTarea(std::move(t1)).has_value());
    EXPECT_EQ(opcional.texto(), QString());

    ControladorTexto requerido;
    auto t2 = abrirDialogo<std::monostate>(
        v.marco,
        std::make_unique<ZilQ_Dialog_1Int>(QStringLiteral("Editar Valor"), QStringLiteral("X"), true, requerido));
    tecla(Qt::Key_Return);  // Enter presses "Aceptar"
    ASSERT_NE(superior(), nullptr);
    EXPECT_EQ(campos().at(0)->mensaje(), QStringLiteral("El campo no puede quedar vacío"));
    boton(QStringLiteral("Cancelar"))->click();
    EXPECT_FALSE(esperarTarea(std::move(t2)).has_value());
}

TEST_F(DialogosTest, UnDecimalEscribeSoloUnValorValido) {
    ControladorTexto c(QStringLiteral("1.5"));
    auto t = abrirDialogo<std::monostate>(
        v.marco,
        std::make_unique<ZilQ_Dialog_1Double>(QStringLiteral("Editar Valor"), QStringLiteral("Precio"), false, c));
    escribir(campos().at(0), QStringLiteral("1,5"));
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(campos().at(0)->mensaje(), QStringLiteral("Por favor, ingrese un número válido"));
    EXPECT_EQ(c.texto(), QStringLiteral("1.5"));
    escribir(campos().at(0), QStringLiteral(" .25 "));
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_TRUE(esperarTarea(std::move(t)).has_value());
    EXPECT_EQ(c.texto(), QStringLiteral(".25"));
}

// A refusal that wraps over two lines sits under the field, a few pixels below its edge,
// with the height both lines need: none is drawn over the field.
// A value refused on "Aceptar", pressed with the mouse or reached by Tab, hands the keyboard
// back to its field with the text selected: the corrected value typed next replaces it, and
// Enter submits that one.
TEST_F(DialogosTest, UnValorRechazadoDevuelveElFocoASuCampo) {
    for (const bool conRaton : {true, false}) {
        SCOPED_TRACE(conRaton);
        ControladorTexto c(QStringLiteral("450"));
        auto t = abrirDialogo<std::monostate>(v.marco, std::make_unique<ZilQ_Dialog_1Double>(
                                                           QStringLiteral("Editar Valor"), QStringLiteral("Peso"), false,
                                                           c, &reglas::kPesoVivo));
        DialogoEnVentana* d = superior();
        escribir(campos().at(0), QStringLiteral("-3"));
        if (conRaton) {
            QTest::mouseClick(boton(QStringLiteral("Aceptar")), Qt::LeftButton);
        } else {
            tecla(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), boton(QStringLiteral("Aceptar")));
            tecla(Qt::Key_Return);
        }
        ASSERT_NE(superior(), nullptr);
        EXPECT_FALSE(campos().at(0)->mensaje().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), campos().at(0)->edicion());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("480"));
        tecla(Qt::Key_Return);
        ASSERT_TRUE(pruebas::esperarCierre(d));
        EXPECT_TRUE(esperarTarea(std::move(t)).has_value());
        EXPECT_EQ(c.texto(), QStringLiteral("480"));
    }
}

TEST_F(DialogosTest, ElMensajeDelCampoQuedaBajoElCampoConAireYSinCortarse) {
    ControladorTexto c(QStringLiteral("450"));
    auto t = abrirDialogo<std::monostate>(v.marco, std::make_unique<ZilQ_Dialog_1Double>(
                                                       QStringLiteral("Editar Valor"), QStringLiteral("Peso vivo entrada"),
                                                       false, c, &reglas::kPesoVivo));
    CampoTexto* campo = campos().at(0);
    escribir(campo, QStringLiteral("-450"));
    boton(QStringLiteral("Aceptar"))->click();
    VentanaPrueba::procesar(10);
    ASSERT_FALSE(campo->mensaje().isEmpty());
    QLabel* mensaje = nullptr;
    for (QLabel* l : campo->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == campo->mensaje()) mensaje = l;
    ASSERT_NE(mensaje, nullptr);
    const QRect borde = campo->edicion()->geometry();
    const QRect caja = mensaje->geometry();
    EXPECT_GE(caja.top(), borde.bottom() + 1) << "the message box starts under the field";
    EXPECT_GE(caja.top() + mensaje->contentsMargins().top() - borde.bottom(), 4) << "some air under the field";
    EXPECT_GE(caja.height(), mensaje->heightForWidth(caja.width())) << "every line of the message fits";
    EXPECT_LE(caja.bottom(), campo->height()) << "inside its field";
    boton(QStringLiteral("Cancelar"))->click();
    esperarTarea(std::move(t));
}

// A card given a minimum width wider than its content (a form of a set width) is centred at
// that width, not placed for its narrower natural width and then widened to the right.
TEST_F(DialogosTest, UnaTarjetaConAnchoMinimoQuedaCentrada) {
    for (const int ancho : {1280, 800}) {
        v.ventana->resize(ancho, 600);
        VentanaPrueba::procesar();
        FormaDialogoMensaje forma;
        forma.mensaje = QStringLiteral("corto");
        auto tarjeta = std::make_unique<DialogoMensaje>(std::move(forma));
        tarjeta->setMinimumWidth(600);
        auto t = abrirDialogoSinValor(v.marco, std::move(tarjeta));
        DialogoEnVentana* d = superior();
        ASSERT_NE(d, nullptr);
        const QRect caja = d->geometry();
        const QRect barrera = d->parentWidget()->rect();
        EXPECT_EQ(caja.width(), 600) << ancho;
        EXPECT_LE(std::abs(caja.center().x() - barrera.center().x()), 1) << ancho;
        EXPECT_TRUE(barrera.contains(caja)) << ancho;
        d->cerrarSinValor();
        esperarTarea(std::move(t));
    }
}

TEST_F(DialogosTest, DosEnterosRespondeVerdaderoFalsoONada) {
    ControladorTexto vacas, servidas;
    auto t1 = abrirDialogo<bool>(v.marco, std::make_unique<ZilQ_Dialog_2Int>(vacas, servidas));
    escribir(campos().at(0), QStringLiteral("10"));
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(campos().at(1)->mensaje(), QStringLiteral("El campo no puede quedar vacío"));
    escribir(campos().at(1), QStringLiteral("0"));
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(esperarTarea(std::move(t1)), std::optional<bool>(true));
    EXPECT_EQ(vacas.texto(), QStringLiteral("10"));

    auto t2 = abrirDialogo<bool>(v.marco, std::make_unique<ZilQ_Dialog_2Int>(vacas, servidas));
    boton(QStringLiteral("Cancelar"))->click();
    EXPECT_EQ(esperarTarea(std::move(t2)), std::optional<bool>(false));

    auto t3 = abrirDialogo<bool>(v.marco, std::make_unique<ZilQ_Dialog_2Int>(vacas, servidas));
    tocarFuera();
    EXPECT_EQ(esperarTarea(std::move(t3)), std::nullopt);
}

TEST_F(DialogosTest, CorralesRespondenSuMapaRecortado) {
    ControladorTexto nombre, numero;
    auto t1 = abrirDialogo<RespuestaCorral>(v.marco, std::make_unique<Zilq_Dialog_1String1Int>(nombre, numero));
    escribir(campos().at(0), QStringLiteral("  Corral 1 "));
    escribir(campos().at(1), QStringLiteral(" 25 "));
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(esperarTarea(std::move(t1)), (RespuestaCorral{{"string", "Corral 1"}, {"int", "25"}}));

    const QString nota = QStringLiteral("Nota");
    ControladorTexto c1(QStringLiteral("A ")), c2(QStringLiteral("B"));
    auto t2 = abrirDialogo<RespuestaCorral>(
        v.marco, std::make_unique<Zilq_Dialog_CondicionCorporal>(QStringLiteral("Añadir Corral"),
                                                                 QStringLiteral("Nombre"), nota, true, c1));
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(esperarTarea(std::move(t2)), (RespuestaCorral{{"string", "A"}, {"tipo", "Servicio"}}));
    auto t3 = abrirDialogo<RespuestaCorral>(
        v.marco, std::make_unique<Zilq_Dialog_ScoreHeces>(QStringLiteral("Añadir Corral"), QStringLiteral("Nombre"),
                                                          nota, true, c2));
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(esperarTarea(std::move(t3)), (RespuestaCorral{{"string", "B"}, {"tipo", "Pre Parto"}}));
}

// The pen dialogs stand at a narrow column, yet every empty field shows its hint whole
// (the line edit cuts a hint wider than its text area with "…") and every note whole.
TEST_F(DialogosTest, LosDialogosDeCorralMuestranSusPistasEnteras) {
    ControladorTexto nombre, numero;
    const QString nota = QStringLiteral("Nota: no repetir nombres de corrales en la Condicion Corporal esto puede hacer "
                                        "que las graficas fallen");
    std::vector<std::function<std::unique_ptr<DialogoEnVentana>()>> dialogos{
        [&] { return std::make_unique<Zilq_Dialog_1String1Int>(nombre, numero); },
        [&] {
            return std::make_unique<Zilq_Dialog_CondicionCorporal>(QStringLiteral("Añadir Corral"),
                                                                   QStringLiteral("Nombre"), nota, true, nombre);
        },
        [&] {
            return std::make_unique<Zilq_Dialog_ScoreHeces>(QStringLiteral("Añadir Corral"), QStringLiteral("Nombre"),
                                                            nota, true, nombre);
        },
        [&] { return std::make_unique<Zilq_Dialog1String>([](const QString&) {}, QStringLiteral("Crear"), nota); },
    };
    for (std::size_t k = 0; k < dialogos.size(); ++k) {
        SCOPED_TRACE(k);
        auto t = abrirDialogoSinValor(v.marco, dialogos[k]());
        VentanaPrueba::procesar();
        ASSERT_FALSE(campos().empty());
        for (CampoTexto* campo : campos()) {
            QLineEdit* e = campo->edicion();
            QStyleOptionFrame opcion;
            opcion.initFrom(e);
            opcion.rect = e->rect();
            const QRect texto = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, e);
            const QMargins margenes = e->textMargins();
            const int disponible = texto.width() - margenes.left() - margenes.right() - 4;  // 2 px each side
            EXPECT_LE(e->fontMetrics().horizontalAdvance(e->placeholderText()), disponible)
                << e->placeholderText().toStdString();
        }
        for (auto* l : superior()->findChildren<QLabel*>()) {
            if (!l->wordWrap()) continue;
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
        }
        cerrarDialogoSuperior(v.marco);
        esperarTarea(std::move(t));
    }
}

TEST_F(DialogosTest, UnTextoLlamaConElNombreYSigueAbiertoHastaQueLoCierran) {
    QString recibido;
    auto t = abrirDialogo<std::monostate>(
        v.marco, std::make_unique<Zilq_Dialog1String>([&](const QString& n) { recibido = n; }, QStringLiteral("Crear"),
                                                      QString(), QStringLiteral(" Mezcla ")));
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(recibido, QStringLiteral("Mezcla"));
    ASSERT_NE(superior(), nullptr);
    cerrarDialogoSuperior(v.marco);
    EXPECT_FALSE(esperarTarea(std::move(t)).has_value());
}

TEST_F(DialogosTest, UnaNotaCortaOLargaSeVeEntera) {
    for (const QString& nota : {QStringLiteral("¿Crear análisis de rumia?"),
                                QStringLiteral("Una nota larga que no cabe en una línea del diálogo y tiene que partirse "
                                               "en varias líneas sin que ninguna quede cortada.")}) {
        auto t = abrirDialogo<std::monostate>(
            v.marco, std::make_unique<Zilq_Dialog1String>([](const QString&) {}, QStringLiteral("Crear"), nota));
        QLabel* etiqueta = nullptr;
        for (auto* l : superior()->findChildren<QLabel*>())
            if (l->text() == nota) etiqueta = l;
        ASSERT_NE(etiqueta, nullptr);
        EXPECT_GE(etiqueta->height(), etiqueta->heightForWidth(etiqueta->width())) << nota.toStdString();
        cerrarDialogoSuperior(v.marco);
        esperarTarea(std::move(t));
    }
}

TEST_F(DialogosTest, ListaConCancelarTieneElRojoAlFinal) {
    QString elegido;
    auto d = std::make_unique<ZilQ_Dialog_ListSimpleBotonCancel>(
        QStringList{QStringLiteral("Guardar"), QStringLiteral("Abrir")}, [&](const QString& t) { elegido = t; });
    auto* lista = d.get();
    auto t = abrirDialogoSinValor(v.marco, std::move(d));
    VentanaPrueba::procesar();
    ASSERT_EQ(lista->cantidadMosaicos(), 3);
    EXPECT_EQ(lista->mosaico(2)->text(), QStringLiteral("Cancelar"));
    lista->mosaico(1)->click();
    EXPECT_EQ(elegido, QStringLiteral("Abrir"));
    EXPECT_FALSE(lista->cerrado());
    lista->mosaico(2)->click();
    esperarTarea(std::move(t));
}

TEST_F(DialogosTest, ProductoresVaciosDanUnSelectorVacioDe200Por400) {
    auto d = std::make_unique<ZilQ_DialogListProductores>([](const Productor&) {}, std::vector<Productor>{});
    auto* selector = d.get();
    auto t = abrirDialogoSinValor(v.marco, std::move(d));
    VentanaPrueba::procesar();
    EXPECT_EQ(selector->cantidadMosaicos(), 0);
    auto* area = selector->findChild<QAbstractScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->size(), QSize(200, 400));
    tocarFuera();
    esperarTarea(std::move(t));
}

TEST_F(DialogosTest, ConfirmacionSoloEjecutaSusLlamadas) {
    int aceptadas = 0;
    DialogoAceptCancel(v.marco, [&] { ++aceptadas; });
    boton(QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(aceptadas, 1);
    ASSERT_NE(superior(), nullptr);
    boton(QStringLiteral("Cancelar"))->click();
    EXPECT_EQ(superior(), nullptr);
}

// The compact actions row of a dialog of its own, its "Si" deleting.
class ConfirmacionCompacta : public DialogoEnVentana {
public:
    explicit ConfirmacionCompacta(std::shared_ptr<bool> hecho) {
        agregarFilaAcciones(
            disposicion(), QStringLiteral("No"), QStringLiteral("Si"), 0xFFF44336,
            [this, hecho] {
                *hecho = true;
                cerrarCon(true);
            },
            EfectoPrincipal::destructivo);
    }
};

QCoro::Task<> anotarRespuesta(QCoro::Task<bool> pregunta, std::shared_ptr<bool> hecho) {
    *hecho = co_await std::move(pregunta);
}

QCoro::Task<> anotarRespuestaMensaje(QWidget* contexto, FormaDialogoMensaje forma, std::shared_ptr<bool> hecho) {
    const std::optional<bool> r = co_await abrirDialogo<bool>(contexto, std::make_unique<DialogoMensaje>(std::move(forma)));
    *hecho = r.value_or(false);
}

// Each way the kit builds a confirmation whose main button deletes: its safe button and its
// destructive one, and how to open it over a frame (the answer says whether it deleted).
struct ConfirmacionDestructiva {
    const char* forma;
    QString seguro;
    QString destructivo;
    std::function<std::shared_ptr<bool>(Marco*)> abrir;
};

std::vector<ConfirmacionDestructiva> confirmacionesDestructivas() {
    return {
        {"ZilQ_Dialog_AceptCancel", QStringLiteral("Cancelar"), QStringLiteral("Aceptar"),
         [](Marco* m) {
             auto hecho = std::make_shared<bool>(false);
             auto propio = std::make_shared<QPointer<DialogoEnVentana>>();
             auto cerrar = [propio] {
                 if (*propio) (*propio)->cerrarSinValor();
             };
             auto d = std::make_unique<ZilQ_Dialog_AceptCancel>(
                 [hecho, cerrar] {
                     *hecho = true;
                     cerrar();
                 },
                 cerrar, QStringLiteral("Eliminar"), QStringLiteral("¿Seguro?"), EfectoPrincipal::destructivo);
             *propio = d.get();
             mostrarEnVentana(m, std::move(d));
             return hecho;
         }},
        {"preguntar", QStringLiteral("Cancelar"), QStringLiteral("Aceptar"),
         [](Marco* m) {
             auto hecho = std::make_shared<bool>(false);
             iniciarSinEsperar(anotarRespuesta(
                 preguntar(m, QStringLiteral("Eliminar"), QStringLiteral("¿Seguro?"), EfectoPrincipal::destructivo),
                 hecho));
             return hecho;
         }},
        {"DialogoMensaje", QStringLiteral("Cancelar"), QStringLiteral("Eliminar"),
         [](Marco* m) {
             auto hecho = std::make_shared<bool>(false);
             FormaDialogoMensaje f;
             f.titulo = QStringLiteral("Eliminar");
             f.botones = {{QStringLiteral("Cancelar"), true, false}, {QStringLiteral("Eliminar"), false, true}};
             f.efecto = EfectoPrincipal::destructivo;
             iniciarSinEsperar(anotarRespuestaMensaje(m, std::move(f), hecho));
             return hecho;
         }},
        {"agregarFilaAcciones", QStringLiteral("No"), QStringLiteral("Si"),
         [](Marco* m) {
             auto hecho = std::make_shared<bool>(false);
             mostrarEnVentana(m, std::make_unique<ConfirmacionCompacta>(hecho));
             return hecho;
         }},
        {"ZilQ_DialogCancel", QStringLiteral("Cancelar"), QStringLiteral("Copia + (Eliminar)"),
         [](Marco* m) {
             auto hecho = std::make_shared<bool>(false);
             auto propio = std::make_shared<QPointer<DialogoEnVentana>>();
             auto* opcion = new QPushButton(QStringLiteral("Copia + (Eliminar)"));
             QObject::connect(opcion, &QPushButton::clicked, opcion, [hecho, propio] {
                 *hecho = true;
                 if (*propio) (*propio)->cerrarSinValor();
             });
             std::vector<std::unique_ptr<QWidget>> controles;
             controles.emplace_back(opcion);
             auto d = std::make_unique<ZilQ_DialogCancel>(std::move(controles));
             *propio = d.get();
             mostrarEnVentana(m, std::move(d));
             return hecho;
         }},
    };
}

// However the kit builds a destructive confirmation, and however it was opened (the mouse
// last), it opens with the focus and the ring on its safe button; Enter, Space and Escape
// leave everything as it was. Only Tab to the destructive button, and Enter there, goes on.
TEST_F(DialogosTest, UnaConfirmacionDestructivaSoloHaceLoQueMuestraSuAnillo) {
    for (const ConfirmacionDestructiva& c : confirmacionesDestructivas()) {
        SCOPED_TRACE(c.forma);
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
            SCOPED_TRACE(k);
            QTest::mouseClick(v.marco, Qt::LeftButton, {}, QPoint(2, 2));
            const std::shared_ptr<bool> hecho = c.abrir(v.marco);
            DialogoEnVentana* d = superior();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->destructivo());
            ASSERT_EQ(QApplication::focusWidget(), boton(c.seguro));
            EXPECT_EQ(controlConAnilloFoco(), boton(c.seguro));
            tecla(k);
            EXPECT_TRUE(pruebas::esperarCierre(d));
            VentanaPrueba::procesar();
            EXPECT_FALSE(*hecho);
        }
        const std::shared_ptr<bool> hecho = c.abrir(v.marco);
        DialogoEnVentana* d = superior();
        ASSERT_NE(d, nullptr);
        tecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), boton(c.destructivo));
        EXPECT_EQ(controlConAnilloFoco(), boton(c.destructivo));
        tecla(Qt::Key_Return);
        EXPECT_TRUE(pruebas::esperarCierre(d));
        EXPECT_TRUE(pruebas::esperarQue([&] { return *hecho; }));
    }
}

// A confirmation that deletes nothing opens on its main button, ringed; Enter presses what
// the ring shows: the focused button, and the main one when no button has the focus.
TEST_F(DialogosTest, UnaConfirmacionQueNoDestruyeAceptaConEnterDondeMuestraSuAnillo) {
    int aceptadas = 0;
    DialogoAceptCancel(v.marco, [&] { ++aceptadas; });
    EXPECT_FALSE(superior()->destructivo());
    EXPECT_EQ(QApplication::focusWidget(), boton(QStringLiteral("Aceptar")));
    EXPECT_EQ(controlConAnilloFoco(), boton(QStringLiteral("Aceptar")));
    tecla(Qt::Key_Return);
    EXPECT_EQ(aceptadas, 1);
    superior()->setFocus(Qt::OtherFocusReason);  // the card itself
    tecla(Qt::Key_Return);
    EXPECT_EQ(aceptadas, 2);
    boton(QStringLiteral("Cancelar"))->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Return);
    EXPECT_EQ(aceptadas, 2);
    EXPECT_EQ(superior(), nullptr);
}

TEST_F(DialogosTest, AdvertenciaTerminaSinValorPorCualquierCamino) {
    for (const QString& cierre : {QStringLiteral("Cancelar"), QStringLiteral("Aceptar"), QString()}) {
        auto t = MostrarDialogo::advertencia(v.marco, QStringLiteral("<b>cuidado</b>"));
        if (cierre.isEmpty())
            tocarFuera();
        else
            boton(cierre)->click();
        esperarTarea(std::move(t));
        EXPECT_EQ(superior(), nullptr);
    }
}

TEST_F(DialogosTest, MostrarConCancelarVacioPoneUnBotonSinTexto) {
    auto t = MostrarDialogo::mostrar(Qt::blue, v.marco, QStringLiteral("info"), QStringLiteral("m"),
                                     QStringLiteral("t"), QString());
    EXPECT_NE(boton(QString()), nullptr);
    boton(QStringLiteral("Aceptar"))->click();
    esperarTarea(std::move(t));
    auto t2 = MostrarDialogo::error(v.marco, QStringLiteral("m"));
    EXPECT_EQ(superior()->findChildren<QAbstractButton*>().size(), 1);
    tecla(Qt::Key_Escape);
    esperarTarea(std::move(t2));
}

TEST_F(DialogosTest, ShowMyDialogSoloSeCierraConAceptarYMuestraTextoPlano) {
    bool cerrado = false;
    auto envoltura = [&]() -> QCoro::Task<> {
        co_await showMyDialog(QStringLiteral("<i>cuerpo</i>"), v.marco, QStringLiteral("ERROR"));
        cerrado = true;
    };
    auto t = envoltura();
    tocarFuera();
    tecla(Qt::Key_Escape);
    VentanaPrueba::procesar();
    EXPECT_FALSE(cerrado);
    bool textoPlano = false;
    for (auto* l : superior()->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("<i>cuerpo</i>")) textoPlano = l->textFormat() == Qt::PlainText;
    EXPECT_TRUE(textoPlano);
    boton(QStringLiteral("Aceptar"))->click();
    esperarTarea(std::move(t));
    EXPECT_TRUE(cerrado);
}

TEST_F(DialogosTest, LosDialogosSeApilanYTabNoSaleDelSuperior) {
    ControladorTexto a, b;
    auto t1 = abrirDialogo<bool>(v.marco, std::make_unique<ZilQ_Dialog_2Int>(a, b));
    DialogoEnVentana* abajo = superior();
    auto t2 = MostrarDialogo::error(v.marco, QStringLiteral("arriba"));
    DialogoEnVentana* arriba = superior();
    ASSERT_NE(abajo, arriba);
    EXPECT_TRUE(arriba->parentWidget()->geometry().contains(abajo->parentWidget()->geometry()));
    for (int i = 0; i < 4; ++i) {
        tecla(Qt::Key_Tab);
        EXPECT_TRUE(arriba->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == arriba);
    }
    tecla(Qt::Key_Escape);
    esperarTarea(std::move(t2));
    EXPECT_EQ(superior(), abajo);
    tocarFuera();
    EXPECT_EQ(esperarTarea(std::move(t1)), std::nullopt);
}

// A third dialog keeps the first two in their order: an error above a confirmation above
// a choice, and closing the error shows the confirmation again, not the choice.
TEST_F(DialogosTest, TresDialogosConservanSuOrden) {
    ControladorTexto a, b, c, d;
    auto t1 = abrirDialogo<bool>(v.marco, std::make_unique<ZilQ_Dialog_2Int>(a, b));
    DialogoEnVentana* primero = superior();
    auto t2 = abrirDialogo<bool>(v.marco, std::make_unique<ZilQ_Dialog_2Int>(c, d));
    DialogoEnVentana* segundo = superior();
    auto t3 = MostrarDialogo::error(v.marco, QStringLiteral("arriba"));
    DialogoEnVentana* tercero = superior();
    ASSERT_NE(segundo, tercero);
    const QObjectList capas = v.marco->children();
    const auto posicion = [&](DialogoEnVentana* dlg) { return capas.indexOf(dlg->parentWidget()); };
    EXPECT_LT(posicion(primero), posicion(segundo));
    EXPECT_LT(posicion(segundo), posicion(tercero));
    tecla(Qt::Key_Escape);
    esperarTarea(std::move(t3));
    EXPECT_EQ(superior(), segundo);
    tocarFuera();
    esperarTarea(std::move(t2));
    EXPECT_EQ(superior(), primero);
    tocarFuera();
    esperarTarea(std::move(t1));
}

TEST_F(DialogosTest, CerrarLaVentanaTerminaLosDialogosSinValor) {
    ControladorTexto a, b;
    auto t = abrirDialogo<bool>(v.marco, std::make_unique<ZilQ_Dialog_2Int>(a, b));
    v.ventana.reset();
    EXPECT_EQ(esperarTarea(std::move(t)), std::nullopt);
}

// A screen closed because its record was deleted elsewhere takes with it, and with the
// screens above it, the dialogs open over them (one opened from another included), which
// answer nothing; a dialog over the screen below stays open over it.
TEST_F(DialogosTest, CerrarPorEliminacionCierraLosDialogosDeSusPantallas) {
    auto abrirPantalla = [&] {
        auto p = std::make_unique<QWidget>();
        QWidget* w = p.get();
        v.marco->abrirEncima(std::move(p));
        return QPointer<QWidget>(w);
    };
    const QPointer<QWidget> abajo = abrirPantalla();
    ControladorTexto a, b, c, d, e, f;
    auto deAbajo = abrirDialogo<bool>(abajo, std::make_unique<ZilQ_Dialog_2Int>(a, b));
    DialogoEnVentana* dialogoDeAbajo = superior();
    const QPointer<QWidget> borrada = abrirPantalla();
    auto deLaBorrada = abrirDialogo<bool>(borrada, std::make_unique<ZilQ_Dialog_2Int>(c, d));
    QPointer<DialogoEnVentana> dialogoDeLaBorrada = superior();
    auto delDialogo = abrirDialogo<bool>(dialogoDeLaBorrada, std::make_unique<ZilQ_Dialog_2Int>(e, f));
    QPointer<DialogoEnVentana> dialogoDelDialogo = superior();
    const QPointer<QWidget> encima = abrirPantalla();
    ASSERT_NE(dialogoDeLaBorrada, dialogoDelDialogo);

    cerrarPorEliminacion(borrada, QStringLiteral("Este registro se eliminó en otro equipo"));
    EXPECT_EQ(esperarTarea(std::move(delDialogo)), std::nullopt);
    EXPECT_EQ(esperarTarea(std::move(deLaBorrada)), std::nullopt);
    EXPECT_TRUE(!dialogoDeLaBorrada || dialogoDeLaBorrada->cerrado());
    EXPECT_TRUE(!dialogoDelDialogo || dialogoDelDialogo->cerrado());
    EXPECT_EQ(v.marco->pantallaActual(), abajo.data());
    EXPECT_TRUE(pruebas::esperarQue(
        [&] { return v.marco->alertas().textoVisible() == QStringLiteral("Este registro se eliminó en otro equipo"); }));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(borrada.isNull());
    EXPECT_TRUE(encima.isNull());
    // The dialog over the screen below is the one still open, and still answers.
    EXPECT_EQ(superior(), dialogoDeAbajo);
    EXPECT_FALSE(dialogoDeAbajo->cerrado());
    boton(QStringLiteral("Cancelar"))->click();
    EXPECT_EQ(esperarTarea(std::move(deAbajo)), std::optional<bool>(false));
}

}  // namespace
