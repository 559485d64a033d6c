// Renders the registry's scenes to PNG files, light and dark, on an embedded backend and a
// temporary store; run under Xvfb by tools/render_*.sh.
//   render_escenas <output folder> <group>   each scene of the group at its own widths
//   render_escenas <output folder> --todo [group]   every scene (of the group) at 1280 × 720
//                                                  and at the smallest window, with index.html
#include <QApplication>
#include <iostream>

#include "UI/Herramientas/TraduccionesQt.h"
#include "UI/Marco/TamanoMinimoVentana.h"
#include "apoyo/RegistroEscenas.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    instalarTraduccionesQt();  // Qt's own texts as the program shows them
    const QStringList args = app.arguments();
    const bool todo = args.size() > 2 && args[2] == QStringLiteral("--todo");
    if (args.size() != 3 && !(todo && args.size() == 4)) {
        std::cerr << "uso: render_escenas <carpeta> <grupo|--todo [grupo]>" << std::endl;
        return 2;
    }
    std::vector<GrupoEscenas> grupos = registroEscenas();
    if (todo) {
        if (args.size() == 4)
            std::erase_if(grupos, [&](const GrupoEscenas& g) { return g.nombre != args[3]; });
        return renderizarTodo(grupos, {QSize(1280, 720), kTamanoMinimoVentana}, args[1]);
    }
    for (const GrupoEscenas& grupo : grupos)
        if (grupo.nombre == args[2]) return renderizarGrupos({grupo}, args[1]);
    std::cerr << "grupo desconocido: " << args[2].toStdString() << std::endl;
    return 2;
}
