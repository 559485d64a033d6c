#include "pantallas/Productores/AnalisisDeDigestion/pantalla_analisisDeDigestion.h"

namespace ralvenix {

pantalla_analisisDeDigestion::pantalla_analisisDeDigestion(AnalisisDeDigestion registro, QWidget* padre)
    : PantallaMallas(tablaDigestion(),
                     std::make_unique<RegistroMallasDe<AnalisisDeDigestion, 3>>(
                         std::move(registro), RegistroMallasDe<AnalisisDeDigestion, 3>::Pesos{&AnalisisDeDigestion::mallaAlta, &AnalisisDeDigestion::mallaMedia, &AnalisisDeDigestion::mallaBaja}),
                     padre) {}

}  // namespace ralvenix
