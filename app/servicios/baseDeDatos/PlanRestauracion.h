#pragma once
// Which stored record each record of a backup replaces, so that restoring a backup twice,
// or on a machine that already holds its records, adds nothing twice. Each stored record
// is replaced by at most one record of the backup; what matches nothing is added.
//
// - Producer: the stored one with the same `uid` (the map's "uid", or else the
//   `uidProductor` its farm records carry); else one that was stored before the restore
//   with the same name, telephone and e-mail, when one of the two has no `uid` (the
//   fingerprint by which the cloud mirror also adopts producers).
// - Farm record: the stored one of its kind with the same `uid`, whatever its producer
//   (the uid is unique in each kind); a record without `uid`, one of the replaced
//   producer's records with the same content apart from ids, link and stamps, whose
//   `uid` it then takes (the one drawn when it was first restored).
// - Classic diet (no uid): one of the replaced producer's diets (or, in the older format,
//   of the diets of no producer) with the same name and the same `fechaMod`, the instant
//   of its last change; any other version of a diet is kept beside it.
// - Own classic feed (no uid): an own feed with the same map (name, tags, every value).
//   A feed with the same name and other values is kept beside it.

#include <vector>

#include "modelos/Productores/RegistrosDeCampo.h"
#include "modelos/Productores/productor.h"
#include "modelos/alimentos.h"
#include "modelos/userDieta.h"
#include "servicios/baseDeDatos/CopiaDeSeguridad.h"

namespace ralvenix::copiaSeguridad {

// What the local store holds that a restore may meet again: every producer, classic diet,
// own classic feed and farm record.
struct EstadoLocal {
    std::vector<Productor> productores;
    std::vector<UserDieta> dietas;
    std::vector<Alimentos> alimentosPropios;
    RegistrosDeCampo registros;
};

// Sets in the backup the local id of the record each one replaces, kIdAutomatico for a
// new one: on every producer, diet (`dieta.id`, the diet to remove with its lines and
// requirement copy before the backup's is stored), farm record and feed. A replaced
// producer without "uid" in the backup keeps its stored `uid`; so does a farm record
// found by its content.
void planificar(CopiaLeida& copia, const EstadoLocal& local);

}  // namespace ralvenix::copiaSeguridad
