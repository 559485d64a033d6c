// Test main for code that needs Qt's event loop: one QApplication for the whole program,
// headless through QT_QPA_PLATFORM=offscreen, in a profile of its own.
#include <QApplication>
#include <gtest/gtest.h>

#include "apoyo/PerfilAislado.h"

int main(int argc, char** argv) {
    PerfilAislado perfil;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
