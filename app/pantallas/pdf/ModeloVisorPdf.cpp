#include "pantallas/pdf/ModeloVisorPdf.h"

namespace ralvenix {
namespace {

const BotonVisorPdf kExportar{AccionVisorPdf::exportar, QStringLiteral("Exportar"), QStringLiteral("save")};
const BotonVisorPdf kImprimir{AccionVisorPdf::imprimir, QStringLiteral("Imprimir"), QStringLiteral("print")};
const BotonVisorPdf kCompartir{AccionVisorPdf::compartir, QStringLiteral("Compartir"), QStringLiteral("share")};
BotonVisorPdf guardarCon(const char* icono) {
    return {AccionVisorPdf::guardar, QStringLiteral("Guardar"), QString::fromLatin1(icono)};
}
const QString kNoSeGenero = QStringLiteral("No se pudo generar el PDF.");

}  // namespace

ModeloVisorPdf modeloVisorReporteDieta() {
    ModeloVisorPdf m;
    m.titulo = QStringLiteral("Vista PDF");
    m.botones = {kExportar, kImprimir};
    m.textoFallo = QStringLiteral("Error");
    m.reconstruirConSesion = true;
    return m;
}

ModeloVisorPdf modeloVisorHojaPorVaca() {
    ModeloVisorPdf m;
    m.titulo = QStringLiteral("Vista PDF");
    m.botones = {guardarCon("download"), kCompartir, kImprimir};
    m.barraInferior = true;
    m.imprimirEnTitulo = true;
    m.nombreArchivo = QStringLiteral("dieta_vaca.pdf");
    m.textoFallo = kNoSeGenero;
    m.mostrarMotivoFallo = true;
    return m;
}

ModeloVisorPdf modeloVisorDietaClasica() {
    ModeloVisorPdf m;
    m.titulo = QStringLiteral("PDF de dieta clásica");
    m.botones = {guardarCon("download"), kCompartir, kImprimir};
    m.nombreArchivo = QStringLiteral("dieta_clasica.pdf");
    m.compartirEnMemoria = true;
    m.textoFallo = kNoSeGenero;
    return m;
}

ModeloVisorPdf modeloVisorCarroMezclador() {
    ModeloVisorPdf m;
    m.titulo = QStringLiteral("Carro mezclador");
    m.botones = {guardarCon("save"), kCompartir, kImprimir};
    m.barraInferior = true;
    m.nombreArchivo = QStringLiteral("carro_mezclador_clasica.pdf");
    m.textoFallo = kNoSeGenero;
    m.mostrarMotivoFallo = true;
    return m;
}

}  // namespace ralvenix
