#pragma once
// `generarPdfCarroMezcladorClasica`: the mixer-wagon loading sheet of the classic diet open
// in the classic diet state: the feeding sheet per cow over its lines as they stand in
// memory. Changes nothing. UI thread; the layout and writing run off it.

#include <QByteArray>
#include <cstdint>
#include <memory>

#include <qcoro/qcorotask.h>

namespace ralvenix {

class ProviderDieta;

// Raises reporte::ErrorReporte for fewer than 1 cow or serving, or when no document can
// be made.
QCoro::Task<QByteArray> generarPdfCarroMezcladorClasica(std::shared_ptr<ProviderDieta> estado, std::int64_t vacas,
                                                        std::int64_t servidas);

}  // namespace ralvenix
