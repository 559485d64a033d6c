#include "pantallas/pdf/pdfCreator.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/pdf/pdf.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

pdfCreator::pdfCreator(std::shared_ptr<ProviderDietaNuevo> estado, QWidget* padre)
    : VisorPdf(modeloVisorReporteDieta(),
               [estado]() { return makePdf(estado, firmaDeHoy(sistemaPantallas())); }, padre) {}

}  // namespace ralvenix
