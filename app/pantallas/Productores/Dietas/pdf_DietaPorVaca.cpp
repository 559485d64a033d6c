#include "pantallas/Productores/Dietas/pdf_DietaPorVaca.h"

#include "pantallas/pdf/EscrituraReporte.h"
#include "pantallas/pdf/HojaPorVaca.h"
#include "pantallas/pdf/LineasDietaNuevo.h"

namespace ralvenix {

QCoro::Task<QByteArray> makePDF_DietaPorVaca(std::shared_ptr<ProviderDietaNuevo> estado, std::int64_t vacas,
                                             std::int64_t servidas) {
    auto contenido = reporte::contenidoHojaPorVaca(reporte::lineasDietaNuevo(*estado, true), vacas, servidas);
    auto bytes = co_await reporte::escribirReporte(std::move(contenido));
    co_return bytes;
}

}  // namespace ralvenix
