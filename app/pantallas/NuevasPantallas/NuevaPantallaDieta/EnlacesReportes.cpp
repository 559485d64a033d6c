#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesReportes.h"

#include "pantallas/Productores/Dietas/pdfCreator_DietaPorVaca.h"
#include "pantallas/pdf/pdfCreator.h"

namespace ralvenix {

void enlazarReportes(EnlacesEditorDieta& enlaces) {
    enlaces.reporteDieta = [](EnlacesEditorDieta::Proveedor estado) -> std::unique_ptr<QWidget> {
        return std::make_unique<pdfCreator>(std::move(estado));
    };
    enlaces.cargaPorVaca = [](std::int64_t vacas, std::int64_t servidas,
                              EnlacesEditorDieta::Proveedor estado) -> std::unique_ptr<QWidget> {
        return std::make_unique<pdfCreator_DietaPorVaca>(vacas, servidas, std::move(estado));
    };
}

}  // namespace ralvenix
