#pragma once
// What the legacy classic editor's controls do to the open diet, each through the classic
// diet state: the text dialogs (name, description, location), the number dialogs (live
// weight, litres), the note, the economic inputs, the requirement picker and the ration
// adjust. A value is applied only on the dialog's "Aceptar", and only when it changed;
// an emptied name, description or location, or a text that is not a number, changes
// nothing. `contexto` is the editor (its window shows the dialogs). UI thread only.

#include <QString>
#include <memory>

#include <qcoro/qcorotask.h>

#include "pantallas/dietaEditv3/EntradasEconomicasClasicas.h"

class QWidget;

namespace ralvenix {

class ProviderDieta;

enum class TextoDietaClasica { nombre, descripcion, ubicacion };

// `titulo`: the editor's own title for the dialog; empty: the legacy editor's.
QCoro::Task<> editarTextoDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado, TextoDietaClasica cual,
                               QString titulo = {});
// "Peso Vivo" (`litros` false) or "Promedio litros Animal/Leche".
QCoro::Task<> editarAnimalDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado, bool litros);
QCoro::Task<> editarNotaDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado);
QCoro::Task<> editarEntradaEconomica(QWidget* contexto, std::shared_ptr<ProviderDieta> estado,
                                     const EntradaEconomicaClasica& entrada);
// `ancho` and `avisoFallo`: see DialogoRequerimientoClasico.
QCoro::Task<> elegirRequerimientoDieta(QWidget* contexto, std::shared_ptr<ProviderDieta> estado, int ancho = 250,
                                       QString avisoFallo = {});
// "Ajustar en BH" (`baseSeca` false) or "Ajustar en BS" with the "Ajuste" field's text:
// starts the rescale without waiting; a text that is not a number changes nothing, says
// why in the state's message and gives false.
bool ajustarDieta(std::shared_ptr<ProviderDieta> estado, const QString& texto, bool baseSeca);

}  // namespace ralvenix
