#include "pantallas/Productores/PantallasRegistrosDeCampo.h"

#include "pantallas/Productores/CondicionCorporal/pantalla_CondicionCorporal.h"
#include "pantallas/Productores/AnalisisDeDigestion/pantalla_analisisDeDigestion.h"
#include "pantallas/Productores/Rumia/pantalla_rumia.h"
#include "pantallas/Productores/ScoreDeHeces/pantalla_ScoreDeHeces.h"
#include "pantallas/Productores/SeparadorDeParticulas3/pantalla_separadorDeParticulas3.h"
#include "pantallas/Productores/SeparadorDeParticulas4/pantalla_separadorDeParticulas4.h"

namespace ralvenix {
namespace {

template <class R, class Pantalla>
AbrirPantallaRegistro<R> pantallaDeRegistro() {
    return [](R r) -> std::unique_ptr<QWidget> { return std::make_unique<Pantalla>(std::move(r)); };
}

}  // namespace

const PantallasRegistrosDeCampo& pantallasRegistrosDeCampo() {
    static const PantallasRegistrosDeCampo pantallas{
        pantallaDeRegistro<SeparadorDeParticulas3, pantalla_separadorDeParticulas3>(),
        pantallaDeRegistro<SeparadorDeParticulas4, pantalla_separadorDeParticulas4>(),
        pantallaDeRegistro<Rumia, pantalla_rumia>(),
        pantallaDeRegistro<ScoreHeces, pantalla_ScoreDeHeces>(),
        pantallaDeRegistro<AnalisisDeDigestion, pantalla_analisisDeDigestion>(),
        pantallaDeRegistro<CondicionCorporal, pantalla_CondicionCorporal>(),
    };
    return pantallas;
}

}  // namespace ralvenix
