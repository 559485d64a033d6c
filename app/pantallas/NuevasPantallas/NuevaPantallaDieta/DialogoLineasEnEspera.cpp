#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoLineasEnEspera.h"

#include <QVBoxLayout>
#include <algorithm>
#include <QWidget>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaLineaFaltante.h"

namespace ralvenix::editorDieta {
namespace {

FormaDialogoMensaje formaDe(const std::vector<LineaEnEspera>& lineas) {
    const bool uno = lineas.size() == 1;
    const bool compartidos = std::any_of(lineas.begin(), lineas.end(),
                                         [](const auto& l) { return l.motivo == MotivoFaltante::sinDescargar; });
    FormaDialogoMensaje forma;
    forma.icono = QStringLiteral("cloud_download");
    forma.colorIcono = QColor(0xFFF59E0B);
    forma.titulo = QStringLiteral("Antes de optimizar");
    forma.mensaje =
        (uno ? QStringLiteral("Un alimento de la dieta aún no está en este equipo: optimizada sin él, la dieta "
                              "cambiaría otra vez al llegar. ")
             : QStringLiteral("%1 alimentos de la dieta aún no están en este equipo: optimizada sin ellos, la dieta "
                              "cambiaría otra vez al llegar. ")
                   .arg(lineas.size())) +
        (compartidos ? QStringLiteral("Descarga los compartidos con «Actualizar Alimentos» o quita de la dieta los que "
                                      "no vayas a usar.")
                     : (uno ? QStringLiteral("Espera a que llegue o quítalo de la dieta para optimizar ahora.")
                            : QStringLiteral("Espera a que lleguen o quítalos de la dieta para optimizar ahora.")));
    forma.botones.push_back({QStringLiteral("Cerrar"), true, {}});
    return forma;
}

}  // namespace

DialogoLineasEnEspera::DialogoLineasEnEspera(const std::vector<LineaEnEspera>& lineas, bool oscuro)
    : DialogoMensaje(formaDe(lineas)) {
    auto* contenido = new QWidget;
    auto* lista = new QVBoxLayout(contenido);
    lista->setContentsMargins(0, 4, 0, 4);
    lista->setSpacing(8);
    for (const LineaEnEspera& l : lineas) {
        auto* fila = new FilaLineaFaltante(
            l.motivo, l.nombre, l.linea->kgBH, oscuro,
            [this, linea = l.linea] { cerrarCon(EleccionLineaEnEspera{linea, true}); },
            [this, linea = l.linea] { cerrarCon(EleccionLineaEnEspera{linea, false}); }, contenido);
        lista->addWidget(fila);
        filas_.push_back(fila);
    }
    agregarContenido(contenido);
}

}  // namespace ralvenix::editorDieta
