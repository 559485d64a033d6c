#include "pantallas/Productores/Dietas/pdfCreator_DietaPorVaca.h"

#include "pantallas/Productores/Dietas/pdf_DietaPorVaca.h"

namespace ralvenix {

pdfCreator_DietaPorVaca::pdfCreator_DietaPorVaca(std::int64_t vacas, std::int64_t servidas,
                                                 std::shared_ptr<ProviderDietaNuevo> estado, QWidget* padre)
    : VisorPdf(modeloVisorHojaPorVaca(),
               [estado, vacas, servidas]() { return makePDF_DietaPorVaca(estado, vacas, servidas); }, padre) {}

}  // namespace ralvenix
