#pragma once
// Answering a dialog as the user does, for the screens' tests: typing into a field (all of
// it selected, erased, then typed key by key), and the dialog on top of a frame answered
// with a text and one of its buttons, waiting until it has closed.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "UI/apoyo/Inspeccion.h"
#include "UI/apoyo/VentanaPrueba.h"
#include "pantallas/dietaEditv3/DialogoTextoClasico.h"

namespace ralvenix::pruebas {

inline void teclearEn(QLineEdit* campo, const QString& texto) {
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, texto);
}

// The dialog on top once one has opened (a failure when none does).
inline DialogoEnVentana* dialogoAbierto(const QWidget* marco) {
    EXPECT_TRUE(esperarQue([marco] { return dialogoSuperior(marco) != nullptr; }));
    return dialogoSuperior(marco);
}

// The classic text dialog takes its text whole; any other dialog has it typed into its field.
inline void responderDialogo(const QWidget* marco, const QString& texto, const QString& boton) {
    DialogoEnVentana* d = dialogoAbierto(marco);
    ASSERT_NE(d, nullptr);
    if (auto* t = dynamic_cast<DialogoTextoClasico*>(d))
        t->fijarTexto(texto);
    else
        teclearEn(d->findChild<QLineEdit*>(), texto);
    QAbstractButton* b = botonCon(d, boton);
    ASSERT_NE(b, nullptr) << boton.toStdString();
    b->click();
    ASSERT_TRUE(esperarCierre(d));
    VentanaPrueba::procesar();
}

}  // namespace ralvenix::pruebas
