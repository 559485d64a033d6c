#pragma once
// The back arrow of a screen that asks before it drops unsaved changes, pressed as the user
// does, and its question ("Descartar cambios") answered, for the editors' tests.

#include <gtest/gtest.h>

#include <QApplication>

#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/apoyo/Inspeccion.h"
#include "UI/apoyo/VentanaPrueba.h"

namespace ralvenix::pruebas {

// `respuesta` null: no question is expected. "Enter": the key on the question's focused
// button (its safe one). Any other text: that button. Waits until the question has closed.
inline void volverYResponder(QWidget* pantalla, const QWidget* marco, const char* respuesta) {
    pantalla->findChild<BarraSuperior*>()->volver()->click();
    VentanaPrueba::procesar();
    DialogoEnVentana* d = dialogoSuperior(marco);
    if (!respuesta) {
        EXPECT_EQ(d, nullptr);
        return;
    }
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(textosDe(d).contains(QStringLiteral("Descartar cambios")));
    EXPECT_TRUE(d->destructivo());  // discarding is not the default
    if (QString::fromUtf8(respuesta) == QStringLiteral("Enter"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        botonCon(d, QString::fromUtf8(respuesta))->click();
    ASSERT_TRUE(esperarQue([marco] { return dialogoSuperior(marco) == nullptr; }));
    VentanaPrueba::procesar();  // the answer reaches the screen on a later turn
}

}  // namespace ralvenix::pruebas
