#pragma once
// The viewer of the classic diet report ("PDF de dieta clásica"): save, share and print.

#include <memory>

#include "pantallas/pdf/VisorPdf.h"

namespace ralvenix {

class ProviderDieta;

class PdfCreatorDietaClasica : public VisorPdf {
public:
    explicit PdfCreatorDietaClasica(std::shared_ptr<ProviderDieta> estado, QWidget* padre = nullptr);
};

}  // namespace ralvenix
