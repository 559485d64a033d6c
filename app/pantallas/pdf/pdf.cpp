#include "pantallas/pdf/pdf.h"

#include <algorithm>

#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/pdf/EscrituraReporte.h"
#include "pantallas/pdf/LineasDietaNuevo.h"
#include "pantallas/pdf/ReporteDietaNuevo.h"

namespace ralvenix {
namespace {

// The name of the producer the diet belongs to (by its uid), or none.
QCoro::Task<std::string> nombreProductor(std::string uid) {
    if (uid.empty()) co_return std::string();
    const auto productores = co_await puertosPantallas().isar().getAllProductores();
    const auto it = std::find_if(productores.begin(), productores.end(),
                                 [&](const Productor& p) { return p.uid && *p.uid == uid; });
    co_return it == productores.end() ? std::string() : it->nombre.value_or("");
}

reporte::DatosReporteDieta leerEstado(const ProviderDietaNuevo& estado, FirmaReporte firma, std::string productor) {
    reporte::DatosReporteDieta d;
    d.fecha = std::move(firma.fecha);
    d.usuario = std::move(firma.usuario);
    d.productor = std::move(productor);
    d.dieta = estado.dietaActual();
    d.dieta.ingredientes.clear();
    d.etapa = estado.requerimiento().nombre;
    d.tipoRequerimiento = estado.requerimiento().tipoGanado;
    d.resultados = estado;
    for (auto id : reporte::nutrientesReporteDieta()) d.aportes[id] = estado.obtenerAporteBalance(id).aporte;
    d.lineas = reporte::lineasDietaNuevo(estado, false);
    return d;
}

}  // namespace

QCoro::Task<QByteArray> makePdf(std::shared_ptr<ProviderDietaNuevo> estado, FirmaReporte firma) {
    const std::string uid = estado->dietaActual().uidProductor;
    std::string productor = co_await nombreProductor(uid);
    // The state is read here, in one step, after the only wait.
    const auto contenido = reporte::contenidoReporteDieta(leerEstado(*estado, std::move(firma), std::move(productor)));
    auto bytes = co_await reporte::escribirReporte(contenido);
    co_return bytes;
}

}  // namespace ralvenix
