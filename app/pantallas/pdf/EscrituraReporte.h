#pragma once
// The last steps every report builder shares: off the UI thread, read and decode the logo,
// lay the blocks out over landscape A4 pages and write the PDF. Raises ErrorReporte.

#include <QByteArray>
#include <vector>

#include <qcoro/qcorotask.h>

#include "pantallas/pdf/ContenidoReporte.h"

namespace ralvenix::reporte {

// The logo the reports print (the program's assets).
QString rutaLogoReporte();

QCoro::Task<QByteArray> escribirReporte(std::vector<Bloque> bloques);

// The same on the calling thread (benchmarks, tools).
QByteArray escribirReporteAhora(const std::vector<Bloque>& bloques, const QString& rutaLogo);

}  // namespace ralvenix::reporte
