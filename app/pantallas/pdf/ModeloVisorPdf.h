#pragma once
// What tells the four report viewers apart, as data: title, buttons, the file name of
// saves and shares, how sharing goes and what a failure shows. The mechanism is VisorPdf.

#include <QString>
#include <vector>

namespace ralvenix {

enum class AccionVisorPdf { exportar, guardar, compartir, imprimir };

struct BotonVisorPdf {
    AccionVisorPdf accion;
    QString texto;
    QString icono;  // icon-font name
};

struct ModeloVisorPdf {
    QString titulo;
    std::vector<BotonVisorPdf> botones;  // left to right
    bool barraInferior = false;          // buttons centred in a bar at the bottom
    bool imprimirEnTitulo = false;       // a print button in the title bar too
    QString nombreArchivo;               // saved into the documents folder (numbered when taken), shared under it
    bool compartirEnMemoria = false;     // shares the bytes without a file of their own
    QString textoFallo;
    bool mostrarMotivoFallo = false;     // the builder's reason below the failure text
    bool reconstruirConSesion = false;   // builds again at each notification of the session
};

// `pdfCreator`, `pdfCreator_DietaPorVaca`, `PdfCreatorDietaClasica`,
// `PdfCreatorCarroMezcladorClasica`.
ModeloVisorPdf modeloVisorReporteDieta();
ModeloVisorPdf modeloVisorHojaPorVaca();
ModeloVisorPdf modeloVisorDietaClasica();
ModeloVisorPdf modeloVisorCarroMezclador();

}  // namespace ralvenix
