#include "pantallas/pdf/pdfCreatorDietaClasica.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/pdf/pdfDietaClasica.h"
#include "servicios/providers/ProviderDieta.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

PdfCreatorDietaClasica::PdfCreatorDietaClasica(std::shared_ptr<ProviderDieta> estado, QWidget* padre)
    : VisorPdf(modeloVisorDietaClasica(),
               [estado]() { return generarPdfDietaClasica(estado, firmaDeHoy(sistemaPantallas())); }, padre) {}

}  // namespace ralvenix
