#include "pantallas/Productores/PantallasRegistrosDeCampo.h"

#include "pantallas/menu/PantallaPendiente.h"

namespace ralvenix {
namespace {

template <class R>
AbrirPantallaRegistro<R> pendienteDeRegistro(const char* nombre) {
    return [nombre](R) { return std::make_unique<PantallaPendiente>(QString::fromUtf8(nombre), true); };
}

}  // namespace

const PantallasRegistrosDeCampo& pantallasRegistrosDeCampo() {
    static const PantallasRegistrosDeCampo pantallas{
        pendienteDeRegistro<SeparadorDeParticulas3>("pantalla_separadorDeParticulas3"),
        pendienteDeRegistro<SeparadorDeParticulas4>("pantalla_separadorDeParticulas4"),
        pendienteDeRegistro<Rumia>("pantalla_rumia"),
        pendienteDeRegistro<ScoreHeces>("pantalla_ScoreDeHeces"),
        pendienteDeRegistro<AnalisisDeDigestion>("pantalla_analisisDeDigestion"),
        pendienteDeRegistro<CondicionCorporal>("pantalla_CondicionCorporal"),
    };
    return pantallas;
}

}  // namespace ralvenix
