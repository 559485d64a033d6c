#pragma once
// What a push of a whole record writes when the cloud's document changed since this
// machine last had it in step: the record merged into it (FusionTresVias), stamped after
// both saves so every machine takes it, the one that pushed included, and checked with the
// kind's own reader.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Valor.h"
#include "servicios/baseDeDatos/FusionTresVias.h"

namespace ralvenix::espejo {

// The kind ("dietas", …) of a mirrored document's path
// (user/{uid}/datosSincronizados/{tipo}/registros/{id}); empty for any other path.
std::string_view tipoDeRuta(std::string_view ruta);
std::string_view idDeRuta(std::string_view ruta);

// Beside a mirrored document, the mark its latest merge that kept values of this machine over
// values another machine had saved earlier leaves: user/{uid}/datosSincronizados/{tipo}/fusiones/{id},
// holding that merge's "fechaActualizacion". A machine whose values a version replaced can
// tell such a merge (a true clash: its save did not start from them) from a save made over
// the very version it replaced, which another machine is not told about. Written in the
// push's own transaction, so the mark and the version agree.
std::string rutaMarcaDeFusion(std::string_view ruta);

struct SubidaFusionada {
    Mapa datos;  // what the push writes
    // The values this machine changed that the other machine changed too and saved later:
    // they now hold the other machine's values.
    std::vector<Conflicto> reemplazadas;
    bool fusionada = false;  // the cloud had changed since the base: `datos` is not the record pushed
    // The merge kept values of this machine's save over values another machine changed too
    // and saved earlier: theirs gave way, and the push leaves the merge's mark.
    bool cedieronOtros = false;
};

// The document to write over the cloud's `actual` (an existing, live document) for the
// pushed `datos`, which started from `base` (nothing: not known; every difference then
// counts as changed on both sides). A merge the kind's reader would refuse is dropped for
// the pushed record whole.
// The values a push changed (`enviado` against `base`, the date left aside) that a version
// arriving afterwards (`llegado`) holds with a third value, neither the push's nor the
// base's: this machine's values that gave way to another machine's later save. Compared
// as the merge compares them: a list of rows row by row, so a list whose rows this push
// changed and that still holds them gave nothing way. In the document's order.
std::vector<Conflicto> camposCedidos(const Mapa& base, const Mapa& enviado, const Mapa& llegado);

// `valoresDeReceta`: a concentrate's values for a recipe merged line by line (FusionTresVias).
SubidaFusionada fusionarSubida(std::string_view ruta, const Mapa& datos, const std::optional<Mapa>& base,
                               const Mapa& actual, const ValoresDeReceta& valoresDeReceta = {});

}  // namespace ralvenix::espejo
