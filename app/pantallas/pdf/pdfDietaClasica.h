#pragma once
// `generarPdfDietaClasica`: the PDF report of the classic diet open in the classic diet
// state, as it stands when the content is built. Reads the diet's producer from the local
// store; changes nothing. UI thread; the layout and writing run off it.

#include <QByteArray>
#include <memory>

#include <qcoro/qcorotask.h>

#include "pantallas/pdf/FirmaReporte.h"

namespace ralvenix {

class ProviderDieta;

// Raises reporte::ErrorReporte (or the store's error) when no document can be made.
QCoro::Task<QByteArray> generarPdfDietaClasica(std::shared_ptr<ProviderDieta> estado, FirmaReporte firma);

}  // namespace ralvenix
