/*
 * Builds a project from its data folder and anchors relative paths at the program's folder.
 */
#include "motor/ProyectoMotor.h"

#include <QDir>

namespace ralvenix::host {

ProyectoMotor proyectoEnCarpeta(const std::string& carpetaDatos) {
    ProyectoMotor proyecto;
    proyecto.carpetaRecursos = carpetaDatos + "/recursos";
    proyecto.bibliotecaApp = carpetaDatos + "/app";
    return proyecto;
}

QString rutaDesdePrograma(const std::string& ruta, const QString& carpetaPrograma) {
    // With program folder /opt/x, the path "datos/../app" gives /opt/x/app.
    return QDir::cleanPath(QDir(carpetaPrograma).absoluteFilePath(QString::fromStdString(ruta)));
}

}  // namespace ralvenix::host
