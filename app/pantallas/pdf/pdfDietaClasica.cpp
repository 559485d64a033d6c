#include "pantallas/pdf/pdfDietaClasica.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/pdf/EscrituraReporte.h"
#include "pantallas/pdf/ReporteDietaClasica.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

QCoro::Task<std::string> nombreProductorClasico(std::optional<std::int64_t> id) {
    if (!id) co_return std::string();
    const auto productor = co_await puertosPantallas().isar().getProductorByID(*id);
    co_return productor ? productor->nombre.value_or("") : std::string();
}

}  // namespace

QCoro::Task<QByteArray> generarPdfDietaClasica(std::shared_ptr<ProviderDieta> estado, FirmaReporte firma) {
    std::string productor = co_await nombreProductorClasico(estado->dieta.idProductor);
    // The state is read here, in one step, after the only wait.
    reporte::DatosReporteClasico d;
    d.fecha = std::move(firma.fecha);
    d.usuario = std::move(firma.usuario);
    d.productor = std::move(productor);
    d.dieta = estado->dieta;
    for (const auto& linea : estado->alimentosDieta) d.lineas.push_back(reporte::lineaClasica(*linea));
    d.tipoRequerimiento = estado->requerimientoDieta.tipo;
    d.etapa = estado->requerimientoDieta.nombre;
    d.economia = *estado;
    auto bytes = co_await reporte::escribirReporte(reporte::contenidoReporteClasico(d));
    co_return bytes;
}

}  // namespace ralvenix
