#include "EscenasRender.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <iostream>

#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix::pruebas {

void guardarCapturaRender(QWidget* ventana, const QString& ruta, int esperaMs) {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    QTest::qWait(esperaMs);
    ventana->grab().save(ruta);
    std::cout << ruta.toStdString() << std::endl;
}

int renderizarEscenas(int argc, char** argv, const std::vector<EscenaRender>& escenas, OpcionesEscenas opciones) {
    QApplication app(argc, argv);
    const QString salida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("capturas");
    QDir().mkpath(salida);
    for (const bool oscuro : {false, true})
        for (const EscenaRender& escena : escenas)
            for (const int ancho : escena.anchos) {
                EntornoPantallas e(QSize(ancho, 720), oscuro);
                e.sistema().set_theme_bool(oscuro);
                if (opciones.antes) opciones.antes(e);
                escena.preparar(e);
                guardarCapturaRender(e.ventana->ventana.get(),
                                     QStringLiteral("%1/%2_%3_%4.png")
                                         .arg(salida, escena.nombre, oscuro ? "oscuro" : "claro")
                                         .arg(ancho),
                                     opciones.esperaMs);
                if (opciones.despues) opciones.despues(e);
            }
    return 0;
}

}  // namespace ralvenix::pruebas
