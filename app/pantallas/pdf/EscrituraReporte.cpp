/*
 * Turns a list of blocks into the bytes of a PDF. escribirReporteAhora does the whole job on the
 * thread that calls it; escribirReporte hands that function to fueraDelHilo and awaits the bytes.
 */
#include "pantallas/pdf/EscrituraReporte.h"

#include <QFile>

#include "UI/Recursos/Recursos.h"
#include "pantallas/pdf/DocumentoPdf.h"
#include "pantallas/pdf/ErrorReporte.h"
#include "pantallas/pdf/MaquetacionReporte.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::reporte {

QString rutaLogoReporte() { return rutaRecurso(QStringLiteral("images/icons/icon-app.png")); }

QByteArray escribirReporteAhora(const std::vector<Bloque>& bloques, const QString& rutaLogo) {
    QFile archivo(rutaLogo);
    if (!archivo.open(QIODevice::ReadOnly)) throw ErrorReporte("No se pudo leer el logo del reporte.");
    const QByteArray png = archivo.readAll();
    DocumentoPdf documento;
    const double proporcion = documento.cargarLogo({png.begin(), png.end()});
    const FormatoPagina formato;
    // The layout needs the document's font metrics and the logo's proportions, so both are ready
    // before it runs. Layout and painting must share one formato, or the flipped heights would not
    // match.
    const auto bytes = documento.escribir(maquetar(bloques, documento.medidor(), proporcion, formato), formato);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QCoro::Task<QByteArray> escribirReporte(std::vector<Bloque> bloques) {
    const QString ruta = rutaLogoReporte();
    // The closure owns the blocks, so it does not depend on the caller's data while it runs.
    auto trabajo = [bloques = std::move(bloques), ruta] { return escribirReporteAhora(bloques, ruta); };
    auto bytes = co_await fueraDelHilo(trabajo);
    co_return bytes;
}

}  // namespace ralvenix::reporte
