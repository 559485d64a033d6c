#pragma once
// The viewer of the classic mixer-wagon loading sheet ("Carro mezclador"): save, share and
// print.

#include <cstdint>
#include <memory>

#include "pantallas/pdf/VisorPdf.h"

namespace ralvenix {

class ProviderDieta;

class PdfCreatorCarroMezcladorClasica : public VisorPdf {
public:
    PdfCreatorCarroMezcladorClasica(std::shared_ptr<ProviderDieta> estado, std::int64_t vacas, std::int64_t servidas,
                                    QWidget* padre = nullptr);
};

}  // namespace ralvenix
