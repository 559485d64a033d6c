#pragma once
// The one local database of the process. Every construction of the store service starts
// an opening (abrir) and every operation waits on the latest one (baseDatos). Only the
// first opening opens the database, in "<documents>/Ralvenix" (created with any missing
// parent); a later one checks the folder again, prints its path and yields the same
// database, and one that overlaps the first waits for it and yields the same database.
// A failed opening fails whoever waits on it, with a text for the user; the next one tries
// again.

#include <QFuture>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "baseDatosLocal/IBaseDatosLocal.h"
#include "servicios/baseDeDatos/CarpetaDocumentos.h"

namespace ralvenix {

class AperturaCompartida {
public:
    struct Ajustes {
        std::shared_ptr<plugins::IBaseDatosLocal> fabrica;
        std::vector<plugins::EsquemaColeccion> colecciones;
        std::function<std::string()> carpetaDocumentos = carpetaDocumentosDelUsuario;  // runs off the UI thread
    };

    // The process's own, configured once at start-up.
    static AperturaCompartida& delProceso();

    void configurar(Ajustes ajustes) { ajustes_ = std::move(ajustes); }

    // Starts an opening and makes it the one that operations wait on; returns at once.
    void abrir();

    // The database the latest opening yields, or its failure. Before any opening: an error.
    QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> baseDatos() const;

    static constexpr const char* kCarpeta = "Ralvenix";
    static constexpr const char* kArchivo = "default.sqlite";

    // What a failed opening tells the user: the file (empty: the documents folder was not
    // found), why, and what to do. Every failure to open the file or make its folder is an
    // ErrorBaseDatos with this text.
    static std::string textoBaseDatosSinAbrir(const std::string& archivo, const std::string& motivo);

private:
    QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> abrirUnaVez();

    Ajustes ajustes_;
    std::optional<QFuture<std::shared_ptr<plugins::IBaseDatos>>> actual_;
    std::shared_ptr<QFuture<std::shared_ptr<plugins::IBaseDatos>>> primera_;  // the opening that opens
    std::shared_ptr<plugins::IBaseDatos> abierta_;
};

}  // namespace ralvenix
