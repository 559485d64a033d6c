#pragma once
// " Carro Mezclador" of the classic editors: asks for "Número de vacas" and "Número de
// servidas" and opens the classic mixer-wagon sheet viewer for the diet the state holds, as
// a page over `contexto`. A cancelled dialog, or a context gone meanwhile, opens nothing; a
// number too large for a whole number opens nothing and says so in a red bar.

#include <memory>

#include <qcoro/qcorotask.h>

class QWidget;

namespace ralvenix {

class ProviderDieta;

QCoro::Task<> pedirCarroMezcladorClasico(QWidget* contexto, std::shared_ptr<ProviderDieta> estado);

}  // namespace ralvenix
