#include "pantallas/Productores/RegistrosDeCampoNuevos.h"

#include "base/FormasTexto.h"
#include "pantallas/Productores/ReglasListaProductores.h"

namespace ralvenix {

std::int64_t cuentaAnimalesNueva(const std::string& texto) {
    const std::string limpio = sinBlancosExtremos(texto);
    return limpio.empty() ? 0 : parseEnteroEstricto(limpio);
}

template <class R>
R registroConCorralNuevo(std::int64_t idProductor, const FechaHora& fecha, const std::string& corral,
                         const std::string& cuentaAnimales, const std::optional<std::string>& malla) {
    R r;
    r.fecha = fecha;
    r.idProductor = idProductor;
    r.corral = sinBlancosExtremos(corral);
    r.noAnimales = cuentaAnimalesNueva(cuentaAnimales);
    r.mallaAlta = 0.0;
    r.mallaMedia = 0.0;
    r.mallaBaja = 0.0;
    if constexpr (requires { r.mallaMasBaja; }) r.mallaMasBaja = 0.0;
    if constexpr (requires { r.mallaData; }) r.mallaData = malla;
    return r;
}

template <class R>
R registroPorCorralesNuevo(std::int64_t idProductor, const FechaHora& fecha) {
    R r;
    r.fecha = fecha;
    r.idProductor = idProductor;
    r.corral.emplace();
    return r;
}

template AnalisisDeDigestion registroConCorralNuevo<AnalisisDeDigestion>(std::int64_t, const FechaHora&,
                                                                          const std::string&, const std::string&,
                                                                          const std::optional<std::string>&);
template SeparadorDeParticulas3 registroConCorralNuevo<SeparadorDeParticulas3>(std::int64_t, const FechaHora&,
                                                                                const std::string&, const std::string&,
                                                                                const std::optional<std::string>&);
template SeparadorDeParticulas4 registroConCorralNuevo<SeparadorDeParticulas4>(std::int64_t, const FechaHora&,
                                                                                const std::string&, const std::string&,
                                                                                const std::optional<std::string>&);
template Rumia registroPorCorralesNuevo<Rumia>(std::int64_t, const FechaHora&);
template ScoreHeces registroPorCorralesNuevo<ScoreHeces>(std::int64_t, const FechaHora&);
template CondicionCorporal registroPorCorralesNuevo<CondicionCorporal>(std::int64_t, const FechaHora&);

}  // namespace ralvenix
