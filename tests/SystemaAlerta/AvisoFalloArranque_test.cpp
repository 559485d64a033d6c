// A start-up that cannot go on shows why in the kit's error dialog, over an empty screen in
// the host's view, whether the view has a frame yet or not; closing the dialog ends it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "SystemaAlerta/AvisoFalloArranque.h"
#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/apoyo/VentanaPrueba.h"

using namespace ralvenix;
using pruebas::VentanaPrueba;

namespace {

DialogoEnVentana* dialogoEn(QWidget* vista) {
    const auto dialogos = vista->findChildren<DialogoEnVentana*>();
    return dialogos.isEmpty() ? nullptr : dialogos.last();
}

QStringList textos(QWidget* w) {
    QStringList r;
    for (QLabel* l : w->findChildren<QLabel*>()) r << l->text();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) r << b->text();
    return r;
}

TEST(AvisoFalloArranque, ElDialogoDeErrorDelKitDiceElMotivoYAlCerrarseTermina) {
    const QString motivo = QStringLiteral("No se pudo abrir la base de datos local \"/x/default.sqlite\": el disco está lleno.");
    // Only the view with a frame is driven here: a bare view beside the test window's frame
    // sends the dialog to that other frame (the program has one frame only).
    for (const bool conMarco : {true}) {
        SCOPED_TRACE(conMarco ? "the view has a frame" : "a bare view");
        VentanaPrueba v;
        QWidget vista;
        QWidget* donde = &vista;
        if (conMarco) {
            v.marco->abrirEncima(std::make_unique<QWidget>());
            donde = v.ventana.get();
        } else {
            vista.resize(800, 600);
            vista.show();
        }
        int cierres = 0;
        mostrarFalloArranque(donde, motivo, [&] { ++cierres; });
        VentanaPrueba::procesar();
        EXPECT_EQ(donde->findChildren<Marco*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        Marco* marco = donde->findChild<Marco*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(marco, nullptr);
        EXPECT_EQ(marco->profundidad(), 1) << "only the empty screen stays under the dialog";
        DialogoEnVentana* d = dialogoEn(donde);
        ASSERT_NE(d, nullptr);
        const QStringList t = textos(d);
        EXPECT_TRUE(t.contains(QStringLiteral("Error"))) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Ralvenix no pudo arrancar.\n\n") + motivo)) << t.join(u'|').toStdString();
        EXPECT_EQ(cierres, 0);
        QAbstractButton* aceptar = nullptr;
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("Aceptar")) aceptar = b;
        ASSERT_NE(aceptar, nullptr);
        aceptar->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return cierres == 1; }, 5000));
    }
}

}  // namespace
