/*
 * Turns scenes into PNG files, with montarEscena as the one path both renderers take. It builds an
 * environment, sets the theme, runs the group's `antes` and the scene's `preparar`, waits, and
 * hands the live screen to `mirar`; then it hides menus and runs `despues`. The environment is
 * destroyed on return, so whatever `mirar` learns must be copied out, not kept as widget pointers.
 * renderizarGrupos uses each scene's own widths, while renderizarTodo uses one list of sizes for
 * all and adds an index page with the defects found.
 */
#include "EscenasRender.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <iostream>

#include "apoyo/PantallaEntera.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix::pruebas {

// Waits at most one second. The result is dropped, so a window that never becomes active does not
// stop the scene.
void activarVentana(EntornoPantallas& e) {
    e.ventana->ventana->activateWindow();
    (void)QTest::qWaitForWindowActive(e.ventana->ventana.get(), 1000);
}

void guardarCapturaRender(QWidget* ventana, const QString& ruta, int esperaMs) {
    // Several rounds, because handling one event can post others, such as a layout followed by a
    // repaint.
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    QTest::qWait(esperaMs);
    // grab() paints this widget and its children, not the display, so separate windows are missing
    // from it.
    QPixmap imagen = ventana->grab();
    // A menu is a window of its own: painted over the screen where it opened.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) {
            QPainter pintor(&imagen);
            // A top-level window's pos() is in global coordinates. With the window at (100, 50), a
            // menu at (300, 200) is painted at (200, 150).
            pintor.drawPixmap(ventana->mapFromGlobal(menu->pos()), menu->grab());
        }
    imagen.save(ruta);
    std::cout << ruta.toStdString() << std::endl;
}

void montarEscena(const GrupoEscenas& grupo, const EscenaRender& escena, QSize tamano, bool oscuro,
                  const std::function<void(EntornoPantallas&)>& mirar) {
    EntornoPantallas e(tamano, oscuro);
    e.sistema().set_theme_bool(oscuro);
    // Runs before the scene builds its screens, so they find the group's state when they first
    // read it.
    if (grupo.opciones.antes) grupo.opciones.antes(e);
    escena.preparar(e);
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    QTest::qWait(grupo.opciones.esperaMs);
    mirar(e);
    // guardarCapturaRender paints every visible menu of the application, so one left open could
    // show up in a later picture.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) menu->hide();
    // Called while the environment still exists, since what it waits for may still use it.
    if (grupo.opciones.despues) grupo.opciones.despues(e);
}

namespace {

const char* tema(bool oscuro) { return oscuro ? "oscuro" : "claro"; }

void capturar(const GrupoEscenas& grupo, const EscenaRender& escena, QSize tamano, bool oscuro, const QString& ruta) {
    // No further wait is needed: montarEscena has already waited the group's `esperaMs`.
    montarEscena(grupo, escena, tamano, oscuro,
                 [&](EntornoPantallas& e) { guardarCapturaRender(e.ventana->ventana.get(), ruta, 0); });
}

}  // namespace

int renderizarGrupos(const std::vector<GrupoEscenas>& grupos, const QString& salida) {
    QDir().mkpath(salida);
    // The theme loop is outside the scenes, so a group is finished in light before dark starts.
    // The height is fixed at 720 and only the width is named, as in
    // productores_lista_claro_1280.png.
    for (const GrupoEscenas& grupo : grupos)
        for (const bool oscuro : {false, true})
            for (const EscenaRender& escena : grupo.escenas)
                for (const int ancho : escena.anchos)
                    capturar(grupo, escena, QSize(ancho, 720), oscuro,
                             QStringLiteral("%1/%2_%3_%4.png").arg(salida, escena.nombre, tema(oscuro)).arg(ancho));
    return 0;
}

int renderizarTodo(const std::vector<GrupoEscenas>& grupos, const std::vector<QSize>& tamanos, const QString& salida) {
    QDir().mkpath(salida);
    QString indice = QStringLiteral(
        "<!doctype html><html lang=\"es\"><meta charset=\"utf-8\"><title>Pantallas</title>\n"
        "<style>body{font-family:sans-serif;margin:16px}figure{display:inline-block;margin:6px;width:260px;"
        "vertical-align:top}img{width:256px;border:1px solid #999}figcaption{font-size:12px;word-break:break-all}"
        "</style>\n<h1>Pantallas</h1>\n");
    for (const GrupoEscenas& grupo : grupos) {
        indice += QStringLiteral("<h2>%1</h2>\n").arg(grupo.nombre);
        for (const EscenaRender& escena : grupo.escenas)
            for (const bool oscuro : {false, true})
                for (const QSize tamano : tamanos) {
                    const QString archivo = QStringLiteral("%1_%2_%3x%4.png")
                                                .arg(escena.nombre, tema(oscuro))
                                                .arg(tamano.width())
                                                .arg(tamano.height());
                    // Declared outside the callback because the screen is gone when montarEscena
                    // returns; the texts are copied here while its labels still exist.
                    std::vector<QString> defectos;
                    montarEscena(grupo, escena, tamano, oscuro, [&](EntornoPantallas& e) {
                        guardarCapturaRender(e.ventana->ventana.get(), salida + QLatin1Char('/') + archivo, 0);
                        defectos = defectosPantallaEntera(e.ventana->ventana.get());
                    });
                    QString notas;
                    for (const QString& d : defectos) {
                        std::cerr << archivo.toStdString() << ": " << d.toStdString() << std::endl;
                        // Defects quote label text, which may hold tags, so it is escaped to show
                        // as written in the page.
                        notas += QStringLiteral("<br><span style=\"color:#b00\">%1</span>").arg(d.toHtmlEscaped());
                    }
                    // The link is the bare file name, which works because the index is saved in
                    // the same folder as the pictures.
                    indice += QStringLiteral("<figure><a href=\"%1\"><img src=\"%1\" loading=\"lazy\"></a>"
                                             "<figcaption>%1%2</figcaption></figure>\n")
                                  .arg(archivo, notas);
                }
    }
    QFile archivo(salida + QStringLiteral("/index.html"));
    // The only failing exit code here: defects are printed and listed in the page but do not
    // change the result.
    if (!archivo.open(QIODevice::WriteOnly)) return 1;
    archivo.write(indice.toUtf8());
    std::cout << archivo.fileName().toStdString() << std::endl;
    return 0;
}

}  // namespace ralvenix::pruebas
