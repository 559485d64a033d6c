#pragma once
// The Qt application a benchmark program runs in, made on its first use (screens run
// offscreen unless QT_QPA_PLATFORM says otherwise). It is never destroyed: an application
// destroyed at exit would outlive statics of Qt it still uses (the input devices the first
// widgets register) and crash the run after the table is printed.

#include <QApplication>

namespace ralvenix::bench {

inline QCoreApplication& aplicacionNucleo() {
    static int argc = 1;
    static char nombre[] = "ralvenix-bench";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

inline QApplication& aplicacionGrafica() {
    static int argc = 1;
    static char nombre[] = "ralvenix-bench";
    static char* argv[] = {nombre, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace ralvenix::bench
