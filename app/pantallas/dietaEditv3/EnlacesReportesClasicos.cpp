#include "pantallas/dietaEditv3/EnlacesReportesClasicos.h"

#include "UI/Marco/Marco.h"
#include "pantallas/pdf/pdfCreatorCarroMezcladorClasica.h"
#include "pantallas/pdf/pdfCreatorDietaClasica.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

void enlazarReportesClasicos(EnlacesDietaClasica& enlaces) {
    // The viewer reads the state while it builds, possibly after the editor has closed:
    // it keeps the program-wide state alive through its own reference.
    enlaces.abrirReporteDieta = [](QWidget* contexto, ProviderDieta& estado) {
        abrirEncima(contexto, std::make_unique<PdfCreatorDietaClasica>(estado.shared_from_this()));
    };
    enlaces.abrirCarroMezclador = [](QWidget* contexto, ProviderDieta& estado, std::int64_t vacas,
                                     std::int64_t servidas) {
        abrirEncima(contexto,
                    std::make_unique<PdfCreatorCarroMezcladorClasica>(estado.shared_from_this(), vacas, servidas));
    };
}

}  // namespace ralvenix
