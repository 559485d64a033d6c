#pragma once
// The cloud forms of the mirrored records that the mirror writes and reads itself: the
// diet and producer documents, the date rule of mirrored documents, and the fingerprints
// by which a local record is recognised in the cloud under another id.

#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/ModeloDieta.h"
#include "base/Valor.h"
#include "modelos/Productores/productor.h"

namespace ralvenix::espejo {

// The cloud timestamp of the instant, to the microsecond.
MarcaTiempo marcaNube(const FechaHora& fecha);

// A mirrored document's date: a timestamp's instant, or an ISO date text (local time when
// it names no zone), in UTC; anything else, or nothing, 1970-01-01T00:00:00Z.
FechaHora fechaDocumento(const Valor* valor);

// Lenient number of a cloud value: a number, or its text with "," read as "."; 0 otherwise.
double numeroLenient(const Valor* valor);

Mapa mapaDieta(const ModeloDieta& dieta);
Mapa mapaIngredienteDieta(const IngredienteDieta& linea);
// Raises ErrorLecturaMapa for a value of the wrong kind or an unknown livestock type.
ModeloDieta dietaDesdeMapa(const Mapa& mapa, const std::string& id);
IngredienteDieta ingredienteDietaDesdeMapa(const Mapa& mapa);

// `eliminado` is always false: a producer is pushed only while it lives.
Mapa mapaProductor(const Productor& productor);
Productor productorDesdeMapa(const Mapa& mapa, const std::string& id);

// Producers: name, e-mail and phone, trimmed and in lower case, joined by "|".
std::string huellaProductor(const Productor& productor);
std::string huellaProductorMapa(const Mapa& mapa);

// Farm records: the producer's cloud id, then the texts of `claves` in `mapa` (a null or
// absent value as the empty text), then, with `contarCorrales`, the number of items of
// "corrales" (raises ErrorLecturaMapa when that value is there but is not a list).
std::string huellaRegistroMapa(std::string_view uidProductor, const Mapa& mapa,
                               const std::vector<std::string_view>& claves, bool contarCorrales);

}  // namespace ralvenix::espejo
