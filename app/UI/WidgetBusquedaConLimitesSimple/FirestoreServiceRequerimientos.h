#pragma once
// The pager of the shared requirement sets (databaseRequerimientos): ordered by "nombre",
// searched by the prefix of the name as stored (capitals and accents count); a search of
// blanks only lists them all. Made with make_shared.

#include "ModelosFirebase/ModeloRequerimiento.h"
#include "UI/WidgetBusquedaConLimitesSimple/PaginadorNube.h"

namespace ralvenix {

class FirestoreServiceRequerimientos : public PaginadorNube<ModeloRequerimiento> {
public:
    static const ColeccionPaginada kColeccion;

    explicit FirestoreServiceRequerimientos(plugins::BaseDatosNube db);
    FirestoreServiceRequerimientos();  // the default cloud database
};

}  // namespace ralvenix
