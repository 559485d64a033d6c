#include "pantallas/pdf/pdfCarroMezcladorClasica.h"

#include "pantallas/pdf/EscrituraReporte.h"
#include "pantallas/pdf/HojaPorVaca.h"
#include "pantallas/pdf/ReporteDietaClasica.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

QCoro::Task<QByteArray> generarPdfCarroMezcladorClasica(std::shared_ptr<ProviderDieta> estado, std::int64_t vacas,
                                                        std::int64_t servidas) {
    std::vector<reporte::LineaReporte> lineas;
    for (const auto& linea : estado->alimentosDieta) lineas.push_back(reporte::lineaClasica(*linea));
    auto bytes = co_await reporte::escribirReporte(reporte::contenidoHojaPorVaca(lineas, vacas, servidas));
    co_return bytes;
}

}  // namespace ralvenix
