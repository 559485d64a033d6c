/*
 * Supplies the process-wide desktop hooks, filled on first use with Qt's save dialog, the
 * documents folder and the temporary folder. The accessor returns a mutable reference, so a
 * replaced hook stays in force for later callers.
 */
#include "pantallas/pdf/DialogosVisorPdf.h"

#include <QDir>
#include <QFileDialog>

#include "servicios/baseDeDatos/CarpetaDocumentos.h"

namespace ralvenix {
namespace {

QString carpetaDocumentos() { return QString::fromStdString(carpetaDocumentosDelUsuario()); }

QString dialogoGuardar(QWidget* pantalla, const QString& titulo, const QString& nombrePropuesto) {
    return QFileDialog::getSaveFileName(pantalla, titulo, QDir(carpetaDocumentos()).filePath(nombrePropuesto),
                                        QStringLiteral("PDF (*.pdf)"));
}

}  // namespace

DialogosVisorPdf& dialogosVisorPdf() {
    static DialogosVisorPdf dialogos{dialogoGuardar, carpetaDocumentos, [] { return QDir::tempPath(); }};
    return dialogos;
}

}  // namespace ralvenix
