#pragma once
// Answering a dialog as the user does, for the screens' tests: typing into a field (all of
// it selected, erased, then typed key by key), and the dialog on top of a frame answered
// with a text and one of its buttons, waiting until it has closed.

#include <gtest/gtest.h>

#include <QApplication>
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

// A number the classic dialog refuses: its text given and "Aceptar" pressed, the dialog stays
// open with the refusal under its field, which has the keyboard back with its text selected;
// then "Cancelar". Gives the refusal.
inline QString respuestaRechazada(const QWidget* marco, const QString& texto) {
    auto* d = dynamic_cast<DialogoTextoClasico*>(dialogoAbierto(marco));
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    d->fijarTexto(texto);
    botonCon(d, QStringLiteral("Aceptar"))->click();
    VentanaPrueba::procesar();
    EXPECT_FALSE(d->cerrado());
    auto* linea = d->findChild<QLineEdit*>();
    EXPECT_EQ(QApplication::focusWidget(), linea);
    EXPECT_EQ(linea->selectedText(), texto);
    const QString mensaje = d->mensaje();
    botonCon(d, QStringLiteral("Cancelar"))->click();
    EXPECT_TRUE(esperarCierre(d));
    VentanaPrueba::procesar();
    return mensaje;
}

}  // namespace ralvenix::pruebas
