#pragma once
// The catalogue pages' "Actualizar Alimentos" / "Actualizar Requerimientos": the shared
// entries of one kind changed in the cloud since the session record's date for it (1
// January 2000 UTC without one), read within the network time of the settings and applied
// to the local store. No entry is written over a newer one held here. The feeds' download
// also mends what changes cannot bring, comparing what is here with what the catalogue
// holds: every withdrawal without its mark here (an earlier version removed withdrawn feeds
// without one) and the shared feeds the lines asked the catalogue about
// (CatalogoCompartidoEnNube) that are not here; its result's message says what it brought
// and what it could not (ResumenDescarga.h). A read that fails, times out or brings a
// document that cannot be read applies nothing and leaves the dates: the result says why
// instead of reporting success.
// UI thread; the local store and cloud of the screens' ports.

#include <qcoro/qcorotask.h>

#include <functional>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/ModeloRespuestaProceso.h"

class QWidget;

namespace ralvenix::catalogos {

enum class CatalogoCompartido { alimentos, requerimientos };

QCoro::Task<ModeloRespuestaProceso> descargarCambiosCatalogo(CatalogoCompartido cual);

// Applies downloaded changes to the local store (or through the ports' replacement, which
// tests inject): IsarService::actualizarAlimentosYReq.
QCoro::Task<ModeloRespuestaProceso> aplicarCambiosCatalogo(std::vector<ModeloAlimentoBase> alimentos,
                                                           std::vector<ModeloRequerimiento> requerimientos);

// The bar for the result, in the window of `contexto`: green with the result's message
// ("Datos actualizados correctamente" when it has none), or red "Error al actualizar datos:
// " and the result's message.
void avisarResultadoDescarga(QWidget* contexto, const ModeloRespuestaProceso& resultado);

// "Actualizar Alimentos" wherever a screen offers it (the feeds page, a diet or recipe line
// whose shared feed is not downloaded): the shared feeds' changes downloaded and applied
// (descargarCambiosCatalogo) while `ocupado` shows the screen busy (called with true, then
// false; it must check that its screen still lives), then the result's bar while
// `contexto` lives. Whether they were applied. The open screens hear the new feeds as a
// change of the feeds, as any write of the store. Once applied, the start's pending feeds
// (the shell's update panel) are dropped: what came is newer.
QCoro::Task<bool> actualizarAlimentosCompartidos(QWidget* contexto, std::function<void(bool)> ocupado);

}  // namespace ralvenix::catalogos
