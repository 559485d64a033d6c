#pragma once
// Each mirrored kind's cloud collection, the name its push goes by and, for farm records,
// the parts of its fingerprint.

#include <string>
#include <string_view>
#include <vector>

#include "servicios/baseDeDatos/TiposEspejados.h"

namespace ralvenix::espejo {

template <class R>
struct TipoEspejo;

template <class R>
concept RegistroCampo = std::derived_from<R, RegistroDeCampo>;

template <>
struct TipoEspejo<ModeloDieta> {
    static constexpr std::string_view tipo = "dietas";
    static constexpr std::string_view subida = "subirDieta";
};
template <>
struct TipoEspejo<Productor> {
    static constexpr std::string_view tipo = "productores";
    static constexpr std::string_view subida = "subirProductor";
};
template <>
struct TipoEspejo<ModeloAlimentoBase> {
    static constexpr std::string_view tipo = "alimentos";
    static constexpr std::string_view subida = "subirAlimento";
};

// Farm records: the keys of the fingerprint after the producer's id, and whether it ends
// with the number of pen rows.
struct TipoCampo {
    std::string_view tipo;
    std::vector<std::string_view> claves;
    bool porCorrales = false;
};

template <>
struct TipoEspejo<SeparadorDeParticulas3> {
    static constexpr std::string_view tipo = "mediciones_separador3";
    static constexpr std::string_view subida = "subirSeparador3";
    static inline const TipoCampo campo{tipo, {"fecha", "corral", "mallaAlta", "mallaMedia", "mallaBaja", "noAnimales"}};
};
template <>
struct TipoEspejo<SeparadorDeParticulas4> {
    static constexpr std::string_view tipo = "mediciones_separador4";
    static constexpr std::string_view subida = "subirSeparador4";
    static inline const TipoCampo campo{
        tipo, {"fecha", "corral", "mallaAlta", "mallaMedia", "mallaBaja", "mallaMasBaja", "noAnimales"}};
};
template <>
struct TipoEspejo<Rumia> {
    static constexpr std::string_view tipo = "mediciones_rumia";
    static constexpr std::string_view subida = "subirRumia";
    static inline const TipoCampo campo{tipo, {"fecha"}, true};
};
template <>
struct TipoEspejo<ScoreHeces> {
    static constexpr std::string_view tipo = "mediciones_score_heces";
    static constexpr std::string_view subida = "subirScoreHeces";
    static inline const TipoCampo campo{tipo, {"fecha"}, true};
};
template <>
struct TipoEspejo<AnalisisDeDigestion> {
    static constexpr std::string_view tipo = "mediciones_digestion";
    static constexpr std::string_view subida = "subirAnalisisDigestion";
    static inline const TipoCampo campo{tipo, {"fecha", "corral", "noAnimales"}};
};
template <>
struct TipoEspejo<CondicionCorporal> {
    static constexpr std::string_view tipo = "mediciones_condicion_corporal";
    static constexpr std::string_view subida = "subirCondicionCorporal";
    static inline const TipoCampo campo{tipo, {"fecha"}, true};
};

}  // namespace ralvenix::espejo
