#pragma once
// The pager of the shared feeds (databaseAlimentos): ordered by "nombreMinusculas", searched
// by the prefix of the normalised name (trimmed, lower-cased). Made with make_shared.

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "UI/WidgetBusquedaConLimitesSimple/PaginadorNube.h"

namespace ralvenix {

class FirestoreServiceAlimentos : public PaginadorNube<ModeloAlimentoBase> {
public:
    static const ColeccionPaginada kColeccion;

    explicit FirestoreServiceAlimentos(plugins::BaseDatosNube db);
    FirestoreServiceAlimentos();  // the default cloud database
};

}  // namespace ralvenix
