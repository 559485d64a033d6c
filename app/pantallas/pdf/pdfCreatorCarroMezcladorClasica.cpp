#include "pantallas/pdf/pdfCreatorCarroMezcladorClasica.h"

#include "pantallas/pdf/pdfCarroMezcladorClasica.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

PdfCreatorCarroMezcladorClasica::PdfCreatorCarroMezcladorClasica(std::shared_ptr<ProviderDieta> estado,
                                                                 std::int64_t vacas, std::int64_t servidas,
                                                                 QWidget* padre)
    : VisorPdf(modeloVisorCarroMezclador(),
               [estado, vacas, servidas]() { return generarPdfCarroMezcladorClasica(estado, vacas, servidas); },
               padre) {}

}  // namespace ralvenix
