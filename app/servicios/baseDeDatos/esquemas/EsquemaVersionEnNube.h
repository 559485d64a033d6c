#pragma once
#include "ModelosFirebase/VersionEnNube.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

// The cloud versions the mirror last held of each mirrored record, one per record, with
// the unique uid index (the kind and the document's id).
const ColeccionLocal<VersionEnNube>& coleccionVersionEnNube();

}  // namespace ralvenix::esquemas
