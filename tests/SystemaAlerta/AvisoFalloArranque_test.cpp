// A start-up that cannot go on shows why in the kit's error dialog, over an empty screen of
// the window's frame; closing the dialog ends it.
#include <gtest/gtest.h>

#include "SystemaAlerta/AvisoFalloArranque.h"
#include "UI/apoyo/Inspeccion.h"
#include "UI/apoyo/VentanaPrueba.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

TEST(AvisoFalloArranque, ElDialogoDeErrorDelKitDiceElMotivoYAlCerrarseTermina) {
    const QString motivo = QStringLiteral("No se pudo abrir la base de datos local \"/x/default.sqlite\": el disco está lleno.");
    VentanaPrueba v;
    v.marco->abrirEncima(std::make_unique<QWidget>());
    int cierres = 0;
    mostrarFalloArranque(v.ventana.get(), motivo, [&] { ++cierres; });
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(v.marco) != nullptr; }));
    EXPECT_EQ(v.ventana->findChildren<Marco*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(v.marco->profundidad(), 1) << "only the empty screen stays under the dialog";
    DialogoEnVentana* d = dialogoSuperior(v.marco);
    // As read: the break points after the path's separators are not seen.
    const QStringList t = textosDe(d).replaceInStrings(QStringLiteral("\u200B"), QString());
    EXPECT_TRUE(t.contains(QStringLiteral("Error"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Ralvenix no pudo arrancar.\n\n") + motivo)) << t.join(u'|').toStdString();
    EXPECT_EQ(cierres, 0);
    QAbstractButton* aceptar = botonCon(d, QStringLiteral("Aceptar"));
    ASSERT_NE(aceptar, nullptr);
    aceptar->click();
    EXPECT_TRUE(esperarQue([&] { return cierres == 1; }));
}

}  // namespace
