#include "servicios/sincronizacion/FusionDeSubida.h"

#include <algorithm>

#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix::espejo {
namespace {

constexpr std::string_view kSincronizados = "/datosSincronizados/";
constexpr std::string_view kRegistros = "/registros/";

// Whether the kind's reader takes the document, as a listener would read it.
bool legible(std::string_view tipo, std::string_view id, const Mapa& datos) {
    bool leido = false;
    TiposEspejados::paraCada([&](auto clase) {
        using R = typename decltype(clase)::Tipo;
        if (TipoEspejo<R>::tipo != tipo) return;
        try {
            if constexpr (std::is_same_v<R, ModeloDieta>) {
                dietaDesdeMapa(datos, std::string(id));
            } else if constexpr (std::is_same_v<R, Productor>) {
                productorDesdeMapa(datos, std::string(id));
            } else if constexpr (std::is_same_v<R, ModeloAlimentoBase>) {
                ModeloAlimentoBase::fromMap(datos);
            } else {
                R registro;
                registro.fromMap(datos);
            }
            fechaDocumento(datos.buscar("fechaActualizacion"));
            leido = true;
        } catch (const std::exception&) {
            leido = false;
        }
    });
    return leido;
}

}  // namespace

std::string_view tipoDeRuta(std::string_view ruta) {
    const auto inicio = ruta.find(kSincronizados);
    if (inicio == std::string_view::npos) return {};
    ruta.remove_prefix(inicio + kSincronizados.size());
    const auto fin = ruta.find(kRegistros);
    return fin == std::string_view::npos ? std::string_view{} : ruta.substr(0, fin);
}

std::string_view idDeRuta(std::string_view ruta) {
    const auto barra = ruta.rfind('/');
    return barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
}

std::string rutaMarcaDeFusion(std::string_view ruta) {
    const auto registros = ruta.rfind(kRegistros);
    if (registros == std::string_view::npos) return {};
    return std::string(ruta.substr(0, registros)) + "/fusiones/" + std::string(ruta.substr(registros + kRegistros.size()));
}

std::vector<Conflicto> camposCedidos(const Mapa& base, const Mapa& enviado, const Mapa& llegado) {
    // The arrival as the later save over the push: its clashes are the push's values it replaced.
    std::vector<Conflicto> cedidos = fusionarTresVias(base, enviado, llegado, false).conflictos;
    std::erase_if(cedidos, [](const Conflicto& c) { return c.clave == "fechaActualizacion"; });
    return cedidos;
}

SubidaFusionada fusionarSubida(std::string_view ruta, const Mapa& datos, const std::optional<Mapa>& base,
                               const Mapa& actual, const ValoresDeReceta& valoresDeReceta) {
    SubidaFusionada subida;
    subida.datos = datos;
    if (base && actual == *base) return subida;  // nobody else wrote since: the record as it is
    if (actual == datos) return subida;
    const FechaHora fechaLocal = fechaDocumento(datos.buscar("fechaActualizacion"));
    const FechaHora fechaNube = fechaDocumento(actual.buscar("fechaActualizacion"));
    const bool localEsPosterior = !(fechaLocal < fechaNube);
    ResultadoFusion fusion = fusionarTresVias(base ? *base : Mapa{}, datos, actual, localEsPosterior, valoresDeReceta);
    std::erase_if(fusion.conflictos, [](const Conflicto& c) { return c.clave == "fechaActualizacion"; });
    // Later than both saves: a machine that holds either takes the merge as newer, this one
    // too (an open editor holding this machine's save takes the other machine's changes).
    const std::int64_t sello =
        std::max(fechaLocal.microsegundosDesdeEpoca(), fechaNube.microsegundosDesdeEpoca()) + 1;
    fusion.fusionado.poner("fechaActualizacion", marcaNube(FechaHora::desdeMicrosegundos(sello, true)));
    if (!legible(tipoDeRuta(ruta), idDeRuta(ruta), fusion.fusionado)) return subida;
    subida.datos = std::move(fusion.fusionado);
    subida.fusionada = true;
    subida.cedieronOtros = localEsPosterior && !fusion.conflictos.empty();
    // Without the version the push started from, nothing says which values this machine set:
    // every difference merges as a clash, and telling them would name values nobody here changed.
    if (!localEsPosterior && base) subida.reemplazadas = std::move(fusion.conflictos);
    return subida;
}

}  // namespace ralvenix::espejo
