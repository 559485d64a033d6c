#pragma once
// What a feed line's controls do in either classic editor, each on the line object the
// control belongs to: the amount (typed in the shown basis, as fed or dry matter), the price
// and the removal after "¿Estas seguro de eliminar este alimento?". A value applies only on
// "Aceptar", when it is a number and differs from what the dialog started with. A line
// that left the diet meanwhile (removed, or the diet replaced) is never acted on. `contexto`
// shows the dialogs. UI thread only.

#include <memory>

#include <qcoro/qcorotask.h>

class QWidget;

namespace ralvenix {

class ProviderDieta;
class AlimentosDietas;

// Whether the diet the state holds still has that very line.
bool lineaEnDieta(const ProviderDieta& estado, const AlimentosDietas* linea);

// Each gives whether the diet changed.
QCoro::Task<bool> editarCantidadLinea(QWidget* contexto, std::shared_ptr<ProviderDieta> estado,
                                      std::shared_ptr<AlimentosDietas> linea);
QCoro::Task<bool> editarPrecioLinea(QWidget* contexto, std::shared_ptr<ProviderDieta> estado,
                                    std::shared_ptr<AlimentosDietas> linea);
QCoro::Task<> eliminarLineaDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado,
                                 std::shared_ptr<AlimentosDietas> linea);

}  // namespace ralvenix
