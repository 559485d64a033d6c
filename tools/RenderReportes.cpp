// Writes the reports of the test states to PDF files and pictures their viewers, light and
// dark: the diet report (beef, dairy, 40 lines over two pages, a long note) and the feeding
// sheet, each viewer with its document, and the sheet's failure. Run by
// tools/render_reportes.sh under Xvfb, which also renders the PDF pages to PNG.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <iostream>

#include "apoyo/EsperarTarea.h"
#include "pantallas/Productores/Dietas/pdfCreator_DietaPorVaca.h"
#include "pantallas/Productores/Dietas/pdf_DietaPorVaca.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/pdf/DietaDePrueba.h"
#include "pantallas/pdf/pdf.h"
#include "pantallas/pdf/pdfCreator.h"
#include "servicios/baseDeDatos/IsarService.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

void escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    std::cout << ruta.toStdString() << std::endl;
}

void capturar(QWidget* ventana, const QString& ruta, int esperaMs = 400) {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QTest::qWait(esperaMs);
    ventana->grab().save(ruta);
    std::cout << ruta.toStdString() << std::endl;
}

void esperarVisor(VisorPdf* v) {
    if (!QTest::qWaitFor([&] { return v->estado() != VisorPdf::Estado::construyendo; }, 20000))
        std::cerr << "el visor no terminó" << std::endl;
}

void capturarVisores(const QString& carpeta, bool oscuro) {
    EntornoPantallas e({1280, 720}, oscuro);
    Productor productor;
    productor.nombre = "Rancho Ñandú";
    productor.uid = "prod-1";
    esperarTarea(puertosPantallas().isar().createProductor(productor));
    const QString tema = oscuro ? "oscuro" : "claro";

    auto reporte = std::make_unique<pdfCreator>(dietaDePrueba(EnumTipoGanado::GanadoEngorda, 6));
    auto* r = reporte.get();
    e.marco()->abrirEncima(std::move(reporte));
    capturar(e.ventana->ventana.get(), carpeta + "/visor_reporte_progreso_" + tema + ".png", 0);
    esperarVisor(r);
    capturar(e.ventana->ventana.get(), carpeta + "/visor_reporte_" + tema + ".png");

    auto hoja = std::make_unique<pdfCreator_DietaPorVaca>(10, 2, dietaDePrueba(EnumTipoGanado::GanadoLechero, 4));
    auto* h = hoja.get();
    e.marco()->abrirEncima(std::move(hoja));
    esperarVisor(h);
    capturar(e.ventana->ventana.get(), carpeta + "/visor_hoja_" + tema + ".png");

    auto fallo = std::make_unique<pdfCreator_DietaPorVaca>(10, 0, dietaDePrueba(EnumTipoGanado::GanadoLechero, 4));
    auto* f = fallo.get();
    e.marco()->abrirEncima(std::move(fallo));
    esperarVisor(f);
    capturar(e.ventana->ventana.get(), carpeta + "/visor_hoja_fallo_" + tema + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/capturas");
    QDir().mkpath(carpeta);
    {
        EntornoPantallas e;
        Productor productor;
        productor.nombre = "Rancho Ñandú";
        productor.uid = "prod-1";
        esperarTarea(puertosPantallas().isar().createProductor(productor));
        const FirmaReporte firma{"1 de enero de 2025", "Ana"};
        auto engorda = dietaDePrueba(EnumTipoGanado::GanadoEngorda, 6);
        engorda->dietaActual().observaciones = "Ofrecer en dos servidas; agua limpia siempre.";
        escribir(carpeta + "/reporte_engorda.pdf", esperarTarea(makePdf(engorda, firma)));
        escribir(carpeta + "/reporte_lechero.pdf",
                 esperarTarea(makePdf(dietaDePrueba(EnumTipoGanado::GanadoLechero, 5), firma)));
        escribir(carpeta + "/reporte_cuarenta_lineas.pdf",
                 esperarTarea(makePdf(dietaDePrueba(EnumTipoGanado::GanadoLechero, 40), firma)));
        auto nota = dietaDePrueba(EnumTipoGanado::GanadoLechero, 3);
        nota->dietaActual().observaciones = notaLarga(5000);
        escribir(carpeta + "/reporte_nota_larga.pdf", esperarTarea(makePdf(nota, firma)));
        escribir(carpeta + "/hoja_10_vacas_2_servidas.pdf",
                 esperarTarea(makePDF_DietaPorVaca(dietaDePrueba(EnumTipoGanado::GanadoLechero, 4), 10, 2)));
    }
    capturarVisores(carpeta, false);
    capturarVisores(carpeta, true);
    return 0;
}
