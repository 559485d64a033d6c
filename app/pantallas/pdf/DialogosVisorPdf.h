#pragma once
// What the report viewers ask the desktop for besides the plug-ins: the save dialog of an
// export and the documents and temporary folders. Process-wide; tests replace them so that
// nothing blocks. UI thread only.

#include <QString>
#include <functional>

class QWidget;

namespace ralvenix {

struct DialogosVisorPdf {
    // The chosen path, or an empty text when the user cancels.
    std::function<QString(QWidget* pantalla, const QString& titulo, const QString& nombrePropuesto)> elegirRutaGuardar;
    std::function<QString()> carpetaDocumentos;
    std::function<QString()> carpetaTemporal;
};

DialogosVisorPdf& dialogosVisorPdf();

}  // namespace ralvenix
