#include <QApplication>
#include <QLibrary>
#include <QWidget>
#include <iostream>
#include <vector>

#include "main/PuntoEntrada.h"

// The host: a window titled "Ralvenix" in which the app library, loaded from `data`
// beside the program, draws its screens.
int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);

    QLibrary biblioteca(QCoreApplication::applicationDirPath() + QStringLiteral("/data/app"));
    auto puntoEntrada = reinterpret_cast<RalvenixPuntoEntrada>(biblioteca.resolve(kNombrePuntoEntrada));
    if (!puntoEntrada) {
        std::cerr << "ralvenix: no se pudo cargar la aplicación: " << biblioteca.errorString().toStdString()
                  << std::endl;
        return 1;
    }

    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Ralvenix"));
    ventana.move(10, 10);
    ventana.resize(1280, 720);

    std::vector<const char*> argumentos(argv + 1, argv + argc);
    puntoEntrada(static_cast<int>(argumentos.size()), argumentos.data(), &ventana);
    ventana.show();
    return aplicacion.exec();
}
