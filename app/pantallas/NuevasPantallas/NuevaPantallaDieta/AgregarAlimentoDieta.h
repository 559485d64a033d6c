#pragma once
// What both feed pickers do with a chosen feed: add it to the diet as a new line, telling
// whether that worked instead of raising, and the short message of a failed addition.

#include <QString>
#include <memory>

#include <qcoro/qcorotask.h>

#include "servicios/dietaNueva/ProviderDietaNuevo.h"

namespace ralvenix::editorDieta {

enum class ResultadoAgregar {
    agregado,
    fallido,
    dietaEliminada,  // the diet is gone: its editor closes and says so, the picker says nothing
};

// `ProviderDietaNuevo.agregarAlimento`, its refusal told apart instead of raised.
QCoro::Task<ResultadoAgregar> agregarAlimentoADieta(std::shared_ptr<ProviderDietaNuevo> proveedor,
                                                   ModeloAlimentoBase alimento);

// "No se pudo agregar " + name + ".".
QString avisoNoSeAgrego(const std::string& nombre);

}  // namespace ralvenix::editorDieta
