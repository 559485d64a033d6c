/*
 * Runs the queries on the feed and requirement collections and turns the documents they return
 * into records. A read copies db_, builds its query, gets the documents through documentosDe and
 * converts them with registrosDe. The two cargar reads wait as long as the cloud takes and swallow
 * failures; the other reads wait through conLimiteDeTiempo and let the exception reach the caller.
 * That limit covers the cloud read alone, since conversion starts after it.
 */
#include "servicios/api/ApiFirestore.h"

#include <QElapsedTimer>
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "ModelosFirebase/CambioTipos.h"
#include "base/Consola.h"
#include "servicios/api/LimiteTiempo.h"
#include "servicios/api/NubePredeterminada.h"

namespace ralvenix {
namespace {

// Any catalogue record read from a document: the document id is its identity. A document
// that cannot be read is left out with a console line naming it (one bad shared document
// must not keep every user from signing in), or, `todos`, fails the whole read (a download
// the user asked for applies all or nothing and says why).
template <class Registro>
std::vector<Registro> registrosDe(const std::vector<plugins::InstantaneaDocumento>& documentos, bool todos = false) {
    std::vector<Registro> registros;
    registros.reserve(documentos.size());
    for (const plugins::InstantaneaDocumento& d : documentos) {
        try {
            Registro r = Registro::fromMap(d.datos);
            // Set after fromMap, so that a different or missing uid field in the data cannot win.
            r.uid = d.id;
            registros.push_back(std::move(r));
        } catch (const std::exception& e) {
            if (todos) throw std::runtime_error("documento ilegible " + d.ruta + ": " + e.what());
            escribirEnConsola("Documento del catálogo omitido, ilegible: " + d.ruta + ": " + e.what());
        }
    }
    return registros;
}

// The comparison is strict: an entry dated exactly `desde` does not come back, so passing the
// newest date held fetches only later changes. Firestore leaves documents without
// fechaActualizacion out of such a filter.
plugins::ConsultaNube cambiadosDesde(const plugins::BaseDatosNube& db, const char* coleccion, const FechaHora& desde) {
    return db.coleccion(coleccion)
        .donde("fechaActualizacion", plugins::Operador::mayor, CambioTipos::dateToTimestamp(desde))
        .ordenarPor("fechaActualizacion");
}

QCoro::Task<std::vector<plugins::InstantaneaDocumento>> documentosDe(plugins::ConsultaNube consulta) {
    plugins::InstantaneaConsulta r = co_await consulta.obtener();
    // `r.documentos` is a member, not a local, so without std::move the whole vector would be
    // copied.
    co_return std::move(r.documentos);
}

}  // namespace

ApiFirestore::ApiFirestore() : db_(baseDatosNube()) {}

QCoro::Task<std::vector<ModeloAlimentoBase>> ApiFirestore::cargarAlimentosBase(FechaHora desde) const {
    // Copied before the first wait, so that what runs after the coroutine resumes does not read a
    // member of this object.
    auto db = db_;
    try {
        QElapsedTimer cronometro;
        cronometro.start();
        auto documentos = co_await documentosDe(cambiadosDesde(db, kColeccionAlimentos, desde));
        escribirEnConsola("ConsultaLimit: " + std::to_string(cronometro.elapsed()));
        auto alimentos = registrosDe<ModeloAlimentoBase>(documentos);
        co_return alimentos;
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al cargar alimentos base: ") + e.what());
    }
    // Reached only after a failure; the caller cannot tell this list from that of a catalogue
    // without changes.
    co_return std::vector<ModeloAlimentoBase>{};
}

QCoro::Task<std::vector<ModeloRequerimiento>> ApiFirestore::cargarRequerimientos(FechaHora desde) const {
    auto db = db_;
    try {
        auto documentos = co_await documentosDe(cambiadosDesde(db, "databaseRequerimientos", desde));
        auto requerimientos = registrosDe<ModeloRequerimiento>(documentos);
        co_return requerimientos;
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al cargar requerimientos: ") + e.what());
    }
    co_return std::vector<ModeloRequerimiento>{};
}

QCoro::Task<std::vector<ModeloAlimentoBase>> ApiFirestore::cambiosAlimentos(FechaHora desde,
                                                                            std::chrono::milliseconds limite) const {
    auto db = db_;
    auto documentos = co_await conLimiteDeTiempo(documentosDe(cambiadosDesde(db, kColeccionAlimentos, desde)), limite);
    auto alimentos = registrosDe<ModeloAlimentoBase>(documentos, true);
    co_return alimentos;
}

QCoro::Task<std::vector<ModeloRequerimiento>> ApiFirestore::cambiosRequerimientos(FechaHora desde,
                                                                                 std::chrono::milliseconds limite) const {
    auto db = db_;
    auto documentos =
        co_await conLimiteDeTiempo(documentosDe(cambiadosDesde(db, "databaseRequerimientos", desde)), limite);
    auto requerimientos = registrosDe<ModeloRequerimiento>(documentos, true);
    co_return requerimientos;
}

QCoro::Task<std::vector<ModeloAlimentoBase>> ApiFirestore::alimentosRetirados(std::chrono::milliseconds limite) const {
    auto db = db_;
    auto documentos = co_await conLimiteDeTiempo(
        documentosDe(db.coleccion(kColeccionAlimentos).donde("eliminado", plugins::Operador::igual, Valor(true))),
        limite);
    auto alimentos = registrosDe<ModeloAlimentoBase>(documentos);
    co_return alimentos;
}

QCoro::Task<std::vector<ModeloAlimentoBase>> ApiFirestore::alimentosPorId(std::vector<std::string> uids,
                                                                          std::chrono::milliseconds limite) const {
    auto db = db_;
    std::vector<ModeloAlimentoBase> alimentos;
    for (std::size_t i = 0; i < uids.size(); i += kIdsPorConsulta) {
        // 23 uids give the ranges 0 to 10, 10 to 20 and 20 to 23, the min keeping the last end
        // inside the vector. The batches run one after another, each with its own `limite`, so
        // these may take up to three times that. An empty list sends no query. Feeds arrive batch
        // by batch, not necessarily in the order of `uids`.
        const auto fin = uids.begin() + static_cast<std::ptrdiff_t>(std::min(uids.size(), i + kIdsPorConsulta));
        Lista ids(uids.begin() + static_cast<std::ptrdiff_t>(i), fin);
        plugins::ConsultaNube consulta =
            db.coleccion(kColeccionAlimentos).donde(plugins::kCampoIdDocumento, plugins::Operador::en, std::move(ids));
        auto documentos = co_await conLimiteDeTiempo(documentosDe(std::move(consulta)), limite);
        for (auto& a : registrosDe<ModeloAlimentoBase>(documentos)) alimentos.push_back(std::move(a));
    }
    co_return alimentos;
}

QCoro::Task<CatalogoDescargado> ApiFirestore::descargarCatalogo(std::chrono::milliseconds limite) const {
    auto db = db_;
    // Both gets start before either is waited for.
    auto alimentos = conLimiteDeTiempo(documentosDe(db.coleccion(kColeccionAlimentos)), limite);
    auto requerimientos = conLimiteDeTiempo(documentosDe(db.coleccion("databaseRequerimientos")), limite);
    // Both are waited for even when the first fails, so neither is left running.
    std::vector<plugins::InstantaneaDocumento> docsAlimentos, docsRequerimientos;
    // Carries the first failure past the second wait, since co_await is not allowed inside a catch
    // handler. If both reads fail, the failure of the feeds is the one raised.
    std::exception_ptr fallo;
    try {
        docsAlimentos = co_await std::move(alimentos);
    } catch (...) {
        fallo = std::current_exception();
    }
    try {
        docsRequerimientos = co_await std::move(requerimientos);
    } catch (...) {
        if (!fallo) fallo = std::current_exception();
    }
    if (fallo) std::rethrow_exception(fallo);
    CatalogoDescargado catalogo;
    catalogo.alimentos = registrosDe<ModeloAlimentoBase>(docsAlimentos);
    catalogo.requerimientos = registrosDe<ModeloRequerimiento>(docsRequerimientos);
    co_return catalogo;
}

QCoro::Task<CatalogoDescargado> descargarCatalogoCompleto(std::chrono::milliseconds limite) {
    // Lives in this coroutine's frame until the download ends. With no database bound its
    // constructor raises, and the caller meets that when awaiting the task.
    ApiFirestore api;
    auto catalogo = co_await api.descargarCatalogo(limite);
    co_return catalogo;
}

}  // namespace ralvenix
