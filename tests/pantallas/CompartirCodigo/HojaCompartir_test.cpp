// The desktop share sheet's "Enviar por correo", with and without an e-mail program: the
// message reaches the user either way, and a machine without one says where it went.
#include "pantallas/CompartirCodigo/HojaCompartir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/HijosDeTipo.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/EsperarTarea.h"
#include "compartir/CompartirQt.h"

using namespace ralvenix;
using pruebas::VentanaPrueba;

namespace {

// Finds a button by its exact text in the dialogs of `marco` that are not closed. Pending events
// run first, so a sheet that has just been requested can appear before the search. With no match
// it returns nullptr, so callers check the result before clicking.
QAbstractButton* botonDeLaHoja(Marco* marco, const QString& texto) {
    VentanaPrueba::procesar();
    for (auto* d : hijosDeTipo<DialogoEnVentana>(marco))
        if (!d->cerrado())
            for (auto* b : d->findChildren<QAbstractButton*>())
                if (b->text() == texto) return b;
    return nullptr;
}

TEST(HojaCompartirTest, EnviarPorCorreoSinProgramaDeCorreoLoDice) {
    // `barra` is the alert text expected once the sheet is done; an empty one means no alert may
    // show.
    const struct {
        bool hayProgramaDeCorreo;
        QString barra;
    } casos[] = {
        {true, QString()},
        {false, QStringLiteral("No hay un programa de correo en este equipo: el mensaje se copió al portapapeles.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.hayProgramaDeCorreo);
        VentanaPrueba v;
        QStringList abiertas;
        // The first callback stands in for opening a URL: it records the scheme, and its result
        // says whether a mail program took the message.
        puertosPantallas().compartir = std::make_shared<plugins::CompartirQt>(
            [&](const QUrl& u) {
                abiertas << u.scheme();
                return caso.hayProgramaDeCorreo;
            },
            [] { return QString(); });
        // The clipboard outlives each pass, so text left there earlier could be mistaken for this
        // case's result.
        QGuiApplication::clipboard()->clear();
        const QString texto = QStringLiteral("Código: AB12CD");
        auto hoja = mostrarHojaCompartir(v.marco, texto, QStringLiteral("Dieta de Ralvenix"));
        QAbstractButton* correo = botonDeLaHoja(v.marco, QStringLiteral("Enviar por correo"));
        ASSERT_NE(correo, nullptr);
        correo->click();
        pruebas::esperarTarea(std::move(hoja));
        VentanaPrueba::procesar();
        // The port is global and its callback refers to locals of this pass, so it is dropped
        // before they go away.
        puertosPantallas().compartir.reset();

        // Both cases try mailto exactly once. When the opener returns false, the clipboard must
        // then hold "Código: AB12CD"; when it returns true, it must stay empty.
        EXPECT_EQ(abiertas, QStringList{QStringLiteral("mailto")});
        EXPECT_EQ(v.marco->alertas().textoVisible(), caso.barra);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), caso.hayProgramaDeCorreo ? QString() : texto);
    }
}

// A sheet that sends opens on the choice that sends nothing: Enter at once closes it.
TEST(HojaCompartirTest, AbreEnCerrarYEnterNoEnviaNada) {
    VentanaPrueba v;
    QStringList abiertas;
    puertosPantallas().compartir = std::make_shared<plugins::CompartirQt>(
        [&](const QUrl& u) {
            abiertas << u.scheme();
            return true;
        },
        [] { return QString(); });
    QGuiApplication::clipboard()->clear();
    auto hoja = mostrarHojaCompartir(v.marco, QStringLiteral("Código: AB12CD"), QStringLiteral("Dieta de Ralvenix"));
    QAbstractButton* cerrar = botonDeLaHoja(v.marco, QStringLiteral("Cerrar"));
    ASSERT_NE(cerrar, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), cerrar);
    // The key goes to whichever widget has focus, as it would for a user who presses Enter without
    // choosing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    pruebas::esperarTarea(std::move(hoja));
    puertosPantallas().compartir.reset();
    // The opener accepts everything, so an attempted send would leave a scheme here.
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

}  // namespace
