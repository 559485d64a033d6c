// A switch in a dialog ("Usar precio manual", "Activado"): Space sets it, Enter on it
// presses the dialog's "Guardar" as it does from any field, and leaves the switch as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <any>
#include <functional>
#include <memory>

#include "UI/Botones/Interruptor.h"
#include "UI/apoyo/Inspeccion.h"
#include "UI/apoyo/VentanaPrueba.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoPrecioConcentrado.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoRestriccionNutricional.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"

namespace ralvenix::pruebas {
namespace {

struct DialogoConInterruptor {
    const char* nombre;
    std::function<std::unique_ptr<DialogoEnVentana>()> crear;
    std::function<Interruptor*(DialogoEnVentana*)> interruptor;
};

TEST(InterruptoresEnDialogos, EspacioLoCambiaYEnterPulsaGuardar) {
    const DialogoConInterruptor casos[] = {
        {"Usar precio manual",
         [] { return std::make_unique<editorDieta::DialogoPrecioConcentrado>(false, QStringLiteral("10")); },
         [](DialogoEnVentana* d) { return static_cast<editorDieta::DialogoPrecioConcentrado*>(d)->interruptor(); }},
        {"Activado",
         [] {
             return std::make_unique<editorDieta::DialogoRestriccionNutricional>(restriccionMinima(202, 12), std::nullopt);
         },
         [](DialogoEnVentana* d) { return static_cast<editorDieta::DialogoRestriccionNutricional*>(d)->interruptor(); }},
    };
    for (const DialogoConInterruptor& c : casos) {
        SCOPED_TRACE(c.nombre);
        VentanaPrueba v;
        auto propio = c.crear();
        DialogoEnVentana* d = propio.get();
        QFuture<std::any> respuesta = mostrarEnVentana(v.marco, std::move(propio));
        VentanaPrueba::procesar();
        Interruptor* interruptor = c.interruptor(d);
        ASSERT_NE(interruptor, nullptr);
        const bool antes = interruptor->isChecked();
        int cambios = 0;
        QObject::connect(interruptor, &QAbstractButton::toggled, [&cambios] { ++cambios; });
        interruptor->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), interruptor);

        QTest::keyClick(interruptor, Qt::Key_Space);
        EXPECT_NE(interruptor->isChecked(), antes);
        EXPECT_FALSE(d->cerrado());
        QTest::keyClick(interruptor, Qt::Key_Space);
        ASSERT_EQ(interruptor->isChecked(), antes);

        QTest::keyClick(interruptor, Qt::Key_Return);
        EXPECT_TRUE(esperarCierre(d));
        EXPECT_EQ(cambios, 2);  // Space twice; Enter did not set it
        EXPECT_TRUE(respuesta.isFinished());
        if (respuesta.isFinished()) {
            EXPECT_TRUE(respuesta.result().has_value());  // "Guardar", not a close
        }
    }
}

}  // namespace
}  // namespace ralvenix::pruebas
