#pragma once
// The producer copy map (`CopiaProductor`) of a backup: the producer's texts with the
// classic diet copy of each of its diets and the map of each of its farm records.
// It carries neither the producer's `uid` nor its `fechaActualizacion`.

#include <vector>

#include "base/Valor.h"
#include "modelos/Mensajes/UserDietaResult.h"
#include "modelos/Productores/RegistrosDeCampo.h"
#include "modelos/Productores/productor.h"

namespace ralvenix::CopiaProductor {

// Map keys of the seven lists.
inline constexpr const char* kDietas = "dietas";
inline constexpr const char* kSeparadorP3 = "separadorP3";
inline constexpr const char* kSeparadorP4 = "separadorP4";
inline constexpr const char* kRumia = "rumia";
inline constexpr const char* kScoreDeHeces = "scoreDeHeces";
inline constexpr const char* kDigestion = "digestion";
inline constexpr const char* kCondicionCorporal = "condicionCorporal";

// The copy map: "nombre" (null when none), "imagen", "noTelefono", "correo" (empty
// text when none), "dietas" (the classic diet copy maps, CopiaUserDieta, as given, in
// the order given), then the six lists of farm record maps. Takes what the local store
// lists for the producer, in its order.
Mapa toFirestore(const Productor& productor, const std::vector<Mapa>& dietas, const RegistrosDeCampo& registros);

// A producer copy read whole into memory, nothing stored. The producer has a new
// automatic id and the map's "uid" when it has one; the diets and records carry no
// producer id yet: storing them under the new producer's local id is the caller's part.
struct Leida {
    Productor productor;
    std::vector<UserDietaResult> dietas;
    RegistrosDeCampo registros;
};

// Meant to run before a restore stores anything, so that a bad copy leaves nothing half
// restored. Every list must be present and be a list, every element a map that its reader
// accepts, and "nombre", "imagen", "noTelefono", "correo" and "uid" text, null or
// absent. Everything is checked before this returns: ErrorLecturaMapa names the first
// bad value ("rumia[1].corrales[0].masticando").
Leida leer(const Mapa& copia);

}  // namespace ralvenix::CopiaProductor
