#pragma once
// Why a feed that a diet line or a concentrate's recipe line names is not counted, decided
// from what this machine holds of it, and how the screens say so. One rule for every place
// that shows such a line: the diet editor, the recipe card, the concentrate editor, the
// reports, the share codes.

#include <optional>
#include <string>
#include <string_view>

#include "ModelosFirebase/ModeloAlimentoBase.h"

namespace ralvenix {

enum class MotivoFaltante {
    // Held marked deleted: deleted here or on another machine (the mirror keeps the mark),
    // or withdrawn from the shared catalogue (its changes keep the withdrawal as a mark),
    // or a feed a share code named without bringing it; or not held and the shared
    // catalogue answered that it withdrew it (an earlier version removed it without a
    // mark). It will not come: the line can be taken out.
    eliminado,
    // Nothing of it is here and the shared catalogue holds it: a shared feed this machine
    // has not downloaded ("Actualizar Alimentos" brings it).
    sinDescargar,
    // Nothing of it is here and the shared catalogue is not known to hold it: an own feed of
    // the account on its way from another machine (diets and feeds arrive apart). It joins
    // when it arrives.
    porLlegar,
};

// What this machine knows of one feed a line names.
struct ConocimientoAlimento {
    // Its stored record, a deletion mark included; none when nothing of it is here.
    const ModeloAlimentoBase* guardado = nullptr;
    // For a feed not held: the shared catalogue answered that it holds it. An own feed's id
    // is never in the catalogue, so this tells a shared feed not downloaded from an own one
    // on its way whichever listener of the mirror brings what first. False while the
    // catalogue has not answered.
    bool enCatalogoCompartido = false;
    // For a feed not held: the shared catalogue answered that it holds the feed withdrawn.
    // It reads deleted, as its mark would.
    bool retiradoDelCatalogo = false;
};

// None while the feed is here and counted.
std::optional<MotivoFaltante> motivoFaltante(const ConocimientoAlimento& conocido);

// Where the line that names the feed is: its texts differ (a diet line leaves the
// calculation; a recipe line leaves the concentrate's values, or keeps the stored ones).
enum class LugarLinea { dieta, receta };

// The screen texts of a line whose feed is not counted. The title names the feed when its
// name is known (`nombre`: from the mark, the recipe or the line), else says the state.
struct TextosFaltante {
    std::string titulo;   // "Alimento eliminado · Maíz rolado"; the state alone without a name
    std::string estado;   // "Alimento eliminado", "Alimento sin descargar", "Alimento por llegar"
    std::string detalle;  // what it means for the calculation, one sentence
    std::string accion;   // the button's text, empty when the line offers none
    // Taking the line out: every diet line whose feed is not counted can be, a recipe line
    // only when its feed was deleted (empty otherwise). The same as `accion` for a deleted
    // feed.
    std::string quitar;
    // The question asked before taking out a line whose feed may still come (on its way, or
    // not downloaded); empty when the line goes without one (a deleted feed will not come).
    std::string pregunta;
};
TextosFaltante textosFaltante(MotivoFaltante motivo, LugarLinea lugar, std::string_view nombre = {});

// The name a mark or a record holds, none when it holds none (a mark heard from the cloud
// for a feed that was never here has no name).
std::optional<std::string> nombreConocido(const ModeloAlimentoBase* guardado);

}  // namespace ralvenix
