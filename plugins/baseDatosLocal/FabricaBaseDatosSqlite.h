#pragma once
#include "baseDatosLocal/IBaseDatosLocal.h"

namespace ralvenix::plugins {

// Opens local databases on SQLite. Every opening of one file in the process, from any
// factory, yields the one database open on it while anybody holds it. abrir() may be
// called from any thread; openings wait for each other. The callers own the database; the
// factory keeps only a weak reference to it.
class FabricaBaseDatosSqlite : public IBaseDatosLocal {
public:
    std::shared_ptr<IBaseDatos> abrir(const std::string& ruta,
                                      const std::vector<EsquemaColeccion>& colecciones) override;
};

}  // namespace ralvenix::plugins
