// Writes the reports of the test states to PDF files and pictures their viewers, light and
// dark: the diet report (beef, dairy, 40 lines over two pages, a long note, a line whose feed
// was deleted), the feeding sheet (also with that line), the classic diet report (fattening, dairy) and the classic mixer-wagon sheet, each
// viewer with its document, and the sheets' failures. Run by tools/render_reportes.sh under
// Xvfb, which also renders the PDF pages to PNG.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <iostream>

#include "apoyo/EscenasRender.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/Productores/Dietas/pdfCreator_DietaPorVaca.h"
#include "pantallas/Productores/Dietas/pdf_DietaPorVaca.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/pdf/DietaClasicaDePrueba.h"
#include "pantallas/pdf/DietaDePrueba.h"
#include "pantallas/pdf/pdf.h"
#include "pantallas/pdf/pdfCarroMezcladorClasica.h"
#include "pantallas/pdf/pdfCreator.h"
#include "pantallas/pdf/pdfCreatorCarroMezcladorClasica.h"
#include "pantallas/pdf/pdfCreatorDietaClasica.h"
#include "pantallas/pdf/pdfDietaClasica.h"
#include "servicios/baseDeDatos/IsarService.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// WriteOnly truncates, so a second run into the same folder replaces the earlier PDF instead of
// adding to it. The folder must exist already; main creates it.
void escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    std::cout << ruta.toStdString() << std::endl;
}

// Runs the event loop for up to 20 seconds until the viewer leaves `construyendo`. Any other state
// ends the wait, a failure included, which is what lets the failed sheets be pictured. After a
// timeout it only prints a message, and the caller takes its picture all the same.
void esperarVisor(VisorPdf* v) {
    if (!QTest::qWaitFor([&] { return v->estado() != VisorPdf::Estado::construyendo; }, 20000))
        std::cerr << "el visor no terminó" << std::endl;
}

// Takes the viewers of one theme on a single environment. Each viewer opens over the previous one
// and none is closed, so every picture shows the latest, and the order of the blocks matters.
void capturarVisores(const QString& carpeta, bool oscuro) {
    EntornoPantallas e({1280, 720}, oscuro);
    Productor productor;
    productor.nombre = "Rancho Ñandú";
    productor.uid = "prod-1";
    // The producer is stored again because this environment does not share the one main used for
    // the PDFs.
    esperarTarea(puertosPantallas().isar().createProductor(productor));
    const QString tema = oscuro ? "oscuro" : "claro";

    auto reporte = std::make_unique<pdfCreator>(dietaDePrueba(EnumTipoGanado::GanadoEngorda, 6));
    // The frame takes the viewer over on the next line, so a plain pointer is kept to follow its
    // state.
    auto* r = reporte.get();
    e.marco()->abrirEncima(std::move(reporte));
    // With no wait, only pending events run before the picture, which catches the viewer while it
    // is still building. The picture 400 ms after esperarVisor shows the end result.
    guardarCapturaRender(e.ventana->ventana.get(), carpeta + "/visor_reporte_progreso_" + tema + ".png", 0);
    esperarVisor(r);
    guardarCapturaRender(e.ventana->ventana.get(), carpeta + "/visor_reporte_" + tema + ".png", 400);

    // The numbers are cows and servings, 10 and 2, ahead of the diet; makePDF_DietaPorVaca takes
    // the diet first.
    auto hoja = std::make_unique<pdfCreator_DietaPorVaca>(10, 2, dietaDePrueba(EnumTipoGanado::GanadoLechero, 4));
    auto* h = hoja.get();
    e.marco()->abrirEncima(std::move(hoja));
    esperarVisor(h);
    guardarCapturaRender(e.ventana->ventana.get(), carpeta + "/visor_hoja_" + tema + ".png", 400);

    // Zero servings is the input that makes this sheet fail. The wait still ends, because the
    // failed viewer is no longer in `construyendo`.
    auto fallo = std::make_unique<pdfCreator_DietaPorVaca>(10, 0, dietaDePrueba(EnumTipoGanado::GanadoLechero, 4));
    auto* f = fallo.get();
    e.marco()->abrirEncima(std::move(fallo));
    esperarVisor(f);
    guardarCapturaRender(e.ventana->ventana.get(), carpeta + "/visor_hoja_fallo_" + tema + ".png", 400);

    // The same classic diet is handed to the report and to both wagon sheets below, so those
    // pictures differ only by document and counts.
    auto clasica = dietaClasicaDePrueba(*e.apertura, "GE", "GE");
    auto reporteClasico = std::make_unique<PdfCreatorDietaClasica>(clasica);
    auto* rc = reporteClasico.get();
    e.marco()->abrirEncima(std::move(reporteClasico));
    guardarCapturaRender(e.ventana->ventana.get(), carpeta + "/visor_clasica_progreso_" + tema + ".png", 0);
    esperarVisor(rc);
    guardarCapturaRender(e.ventana->ventana.get(), carpeta + "/visor_clasica_" + tema + ".png", 400);

    // Here the diet comes first, then cows and servings.
    auto carro = std::make_unique<PdfCreatorCarroMezcladorClasica>(clasica, 10, 2);
    auto* c = carro.get();
    e.marco()->abrirEncima(std::move(carro));
    esperarVisor(c);
    guardarCapturaRender(e.ventana->ventana.get(), carpeta + "/visor_carro_" + tema + ".png", 400);

    // The wagon sheet is made to fail by zero cows with 2 servings, whereas the other sheet failed
    // by zero servings.
    auto carroFallido = std::make_unique<PdfCreatorCarroMezcladorClasica>(clasica, 0, 2);
    auto* cf = carroFallido.get();
    e.marco()->abrirEncima(std::move(carroFallido));
    esperarVisor(cf);
    guardarCapturaRender(e.ventana->ventana.get(), carpeta + "/visor_carro_fallo_" + tema + ".png", 400);
}

}  // namespace

// Writes all the PDFs first, then pictures the viewers in each theme. The optional first argument
// is the output folder.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Arguments arrive in the system's encoding, so fromLocal8Bit keeps accents in the folder
    // name.
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/capturas");
    // Creates missing parent folders as well; it has to come before the first escribir, which
    // creates none.
    QDir().mkpath(carpeta);
    {
        // This environment lives only inside the block, so it is gone before capturarVisores
        // builds its own and two never exist at once.
        EntornoPantallas e;
        Productor productor;
        productor.nombre = "Rancho Ñandú";
        productor.uid = "prod-1";
        esperarTarea(puertosPantallas().isar().createProductor(productor));
        // A fixed date and name, so the signature does not change from one run to the next. The
        // reports take it; the feeding and wagon sheets have no such parameter.
        const FirmaReporte firma{"1 de enero de 2025", "Ana"};
        auto engorda = dietaDePrueba(EnumTipoGanado::GanadoEngorda, 6);
        // The note is set through the diet's pointer before makePdf starts, so it is part of the
        // printed report.
        engorda->dietaActual().observaciones = "Ofrecer en dos servidas; agua limpia siempre.";
        escribir(carpeta + "/reporte_engorda.pdf", esperarTarea(makePdf(engorda, firma)));
        escribir(carpeta + "/reporte_lechero.pdf",
                 esperarTarea(makePdf(dietaDePrueba(EnumTipoGanado::GanadoLechero, 5), firma)));
        escribir(carpeta + "/reporte_cuarenta_lineas.pdf",
                 esperarTarea(makePdf(dietaDePrueba(EnumTipoGanado::GanadoLechero, 40), firma)));
        auto nota = dietaDePrueba(EnumTipoGanado::GanadoLechero, 3);
        // Only three feed lines, so it is the note that makes this report long.
        nota->dietaActual().observaciones = notaLarga(5000);
        escribir(carpeta + "/reporte_nota_larga.pdf", esperarTarea(makePdf(nota, firma)));
        // The second line's feed was deleted: printed as the editor shows it, out of the sums.
        const auto conEliminado = dietaConAlimentoEliminado(EnumTipoGanado::GanadoLechero, 4, 1);
        // The last argument above, 1, is a zero-based index, hence the second line of four. The
        // same diet feeds the report and the sheet, so the two can be compared.
        escribir(carpeta + "/reporte_alimento_eliminado.pdf", esperarTarea(makePdf(conEliminado, firma)));
        escribir(carpeta + "/hoja_alimento_eliminado.pdf", esperarTarea(makePDF_DietaPorVaca(conEliminado, 10, 2)));
        escribir(carpeta + "/hoja_10_vacas_2_servidas.pdf",
                 esperarTarea(makePDF_DietaPorVaca(dietaDePrueba(EnumTipoGanado::GanadoLechero, 4), 10, 2)));
        escribir(carpeta + "/clasica_engorda.pdf",
                 esperarTarea(generarPdfDietaClasica(dietaClasicaDePrueba(*e.apertura, "GE", "GE"), firma)));
        escribir(carpeta + "/clasica_lechera.pdf",
                 esperarTarea(generarPdfDietaClasica(dietaClasicaDePrueba(*e.apertura, "GL", "GL"), firma)));
        // With 13 cows and 2 servings the count does not divide evenly, unlike the 10 and 2 of the
        // feeding sheet.
        escribir(carpeta + "/carro_13_vacas_2_servidas.pdf",
                 esperarTarea(generarPdfCarroMezcladorClasica(dietaClasicaDePrueba(*e.apertura, "GE", "GE"), 13, 2)));
        // Small herds: the first head-count table keeps only the real counts.
        for (auto [vacas, servidas] : {std::pair{8, 2}, std::pair{5, 5}, std::pair{1, 1}}) {
            // Each arg() fills the lowest marker left, so cows go first: 8 and 2 give
            // "8_vacas_2_servidas.pdf". Both documents of the pair share this ending and differ by
            // prefix.
            const QString nombre = QStringLiteral("%1_vacas_%2_servidas.pdf").arg(vacas).arg(servidas);
            escribir(carpeta + "/hoja_" + nombre,
                     esperarTarea(makePDF_DietaPorVaca(dietaDePrueba(EnumTipoGanado::GanadoLechero, 4), vacas, servidas)));
            // A new diet is built for each call, so no document depends on what an earlier one did
            // to its diet.
            escribir(carpeta + "/carro_" + nombre,
                     esperarTarea(generarPdfCarroMezcladorClasica(dietaClasicaDePrueba(*e.apertura, "GE", "GE"), vacas,
                                                                  servidas)));
        }
        // A third code, besides the "GE" and "GL" used above, goes through the same classic
        // report.
        escribir(carpeta + "/clasica_bufalos.pdf",
                 esperarTarea(generarPdfDietaClasica(dietaClasicaDePrueba(*e.apertura, "BUF", "BUF"), firma)));
        // The third argument gives the requirement a cattle type other than the diet's: a beef
        // diet measured against a dairy requirement.
        escribir(carpeta + "/reporte_engorda_requerimiento_lechero.pdf",
                 esperarTarea(makePdf(dietaDePrueba(EnumTipoGanado::GanadoEngorda, 3, EnumTipoGanado::GanadoLechero),
                                      firma)));
    }
    // Light first, then dark. The theme is part of each file name, so the second pass does not
    // overwrite the first.
    capturarVisores(carpeta, false);
    capturarVisores(carpeta, true);
    return 0;
}
