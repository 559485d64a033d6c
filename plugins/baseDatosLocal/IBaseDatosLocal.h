#pragma once
// The local database as the app sees it: collections of map documents, each with a 64-bit
// local id under "id", declared by schemas (EsquemaColeccion.h). Reads see committed
// data; every change happens inside a write transaction, which stores all of its changes
// or none. Failures raise ErrorBaseDatos (ErrorBaseDatos.h).
//
// Accounts: in a collection declared porCuenta every read, count, store and removal
// reaches only the documents of the account the database works for (usarCuenta; none, the
// empty account, until one is given) and the shared ones; a store stamps the document with
// that account. Another account's documents stay as they are, unseen, until the database
// works for that account again.
//
// Threads: an IBaseDatos is shared (std::shared_ptr) and every method of it may be called
// from any thread; callbacks run on the thread each method names. An IEscritura belongs to
// the transaction it is handed to: use it only inside that `trabajo`, on its thread.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Valor.h"
#include "baseDatosLocal/EsquemaColeccion.h"
#include "baseDatosLocal/ErrorBaseDatos.h"
#include "baseDatosLocal/ILectorDocumento.h"

namespace ralvenix::plugins {

// Equality on one text, boolean, integer or enumeration property (an enumeration by its
// position). A document that lacks the property compares with the property's absent value.
struct FiltroLocal {
    std::string propiedad;
    Valor valor;
};

struct ConsultaLocal {
    std::vector<FiltroLocal> filtros;  // all must hold
    std::string ordenarPor;       // a text property, ascending; empty: by id
};

class ILectura {
public:
    virtual ~ILectura() = default;

    virtual std::optional<Mapa> obtener(std::string_view coleccion, std::int64_t id) = 0;
    // Hands each matching document to `alLeer`, in order, on the calling thread.
    virtual void recorrer(std::string_view coleccion, const ConsultaLocal& consulta,
                          const std::function<void(Mapa&&)>& alLeer) = 0;
    // As recorrer, for a list the caller turns into something else as it is read:
    // `alContar` hears first how many documents there are, then `alLeer` gets each with its
    // position in the order, on several threads at once and in no particular order. It must
    // not use the database. The first failure met stops the reading and is raised.
    virtual void recorrerEnParalelo(std::string_view coleccion, const ConsultaLocal& consulta,
                                    const std::function<void(std::size_t)>& alContar,
                                    const std::function<void(std::size_t, Mapa&&)>& alLeer) = 0;
    // As recorrerEnParalelo, for a caller that reads each document straight from its stored
    // form into its own record: `alDecodificar` walks it (ILectorDocumento.h). A document
    // it raises on, or leaves unfinished, is read the usual way and handed to `alLeer`
    // instead, whose failure, if any, is the one raised. A database that stores no text
    // hands every document to `alLeer`.
    virtual void recorrerDirectoEnParalelo(std::string_view coleccion, const ConsultaLocal& consulta,
                                           const std::function<void(std::size_t)>& alContar,
                                           const std::function<void(std::size_t, ILectorDocumento&)>& alDecodificar,
                                           const std::function<void(std::size_t, Mapa&&)>& alLeer) {
        (void)alDecodificar;
        recorrerEnParalelo(coleccion, consulta, alContar, alLeer);
    }
    std::vector<Mapa> buscar(std::string_view coleccion, const ConsultaLocal& consulta) {
        std::vector<Mapa> documentos;
        recorrerEnParalelo(
            coleccion, consulta, [&](std::size_t n) { documentos.resize(n); },
            [&](std::size_t i, Mapa&& d) { documentos[i] = std::move(d); });
        return documentos;
    }
    virtual std::optional<Mapa> buscarPrimero(std::string_view coleccion, const ConsultaLocal& consulta) = 0;
    // Through the unique `uid` index (case-sensitive); a collection without it refuses.
    virtual std::optional<Mapa> obtenerPorUid(std::string_view coleccion, std::string_view uid) = 0;
    // The local id of the document holding `uid`, through the same index, without reading
    // the document; none when no document holds it.
    virtual std::optional<std::int64_t> idPorUid(std::string_view coleccion, std::string_view uid) = 0;
    // One entry per given uid, in the given order; empty for a uid that is not stored.
    virtual std::vector<std::optional<Mapa>> obtenerPorUids(std::string_view coleccion,
                                                            const std::vector<std::string>& uids) = 0;
    virtual std::int64_t contar(std::string_view coleccion) = 0;
};

// What a write transaction works with; it also reads its own uncommitted changes.
class IEscritura : public ILectura {
public:
    // Inserts or replaces by "id". A document whose "id" is kIdAutomatico (or missing) gets
    // the next free id of its collection, written back into `documento` and returned.
    // Keys must be declared properties holding values of their kinds.
    virtual std::int64_t poner(std::string_view coleccion, Mapa& documento) = 0;
    virtual bool eliminar(std::string_view coleccion, std::int64_t id) = 0;  // whether it was stored
    virtual std::int64_t vaciar(std::string_view coleccion) = 0;             // how many were removed
    // The documents of no account (stored while nobody was signed in, or before the
    // collection kept accounts) become this transaction's account's, in every collection
    // declared porCuenta; none when the transaction works for no account. How many.
    virtual std::int64_t adoptarSinCuenta() = 0;
    // Removes every document of this transaction's account from every collection declared
    // porCuenta (the shared documents and other accounts' stay); nothing when the
    // transaction works for no account. How many.
    virtual std::int64_t eliminarLoDeLaCuenta() = 0;
};

class IBaseDatos : public ILectura {
public:
    // Runs `trabajo` in a write transaction on the calling thread and commits; when it
    // raises, nothing it did is stored and the error goes on to the caller. Refused while
    // an asynchronous write transaction is queued or running, and inside another one.
    virtual void escribir(const std::function<void(IEscritura&)>& trabajo) = 0;

    // Queues `trabajo` as a write transaction for the database's writer thread; queued
    // transactions run one after another in the order queued. `alTerminar` is then called
    // on that thread with null or the failure (nothing stored).
    virtual void escribirAsincrono(std::function<void(IEscritura&)> trabajo,
                                   std::function<void(std::exception_ptr)> alTerminar) = 0;

    virtual const std::string& ruta() const = 0;

    // The account whose documents reads started and transactions queued from now on reach
    // (the empty text: no account). A transaction works for the account of the moment it
    // was queued (or began, when synchronous), whatever changes while it waits.
    virtual void usarCuenta(std::string cuenta) = 0;
    virtual std::string cuenta() const = 0;
};

// The plug-in's published interface.
class IBaseDatosLocal {
public:
    virtual ~IBaseDatosLocal() = default;

    // Opens the database file at `ruta` (created when missing; its folder must exist) with
    // these collections, creating their tables. A file already open in this process gives
    // the same database (the collections must then be the same).
    virtual std::shared_ptr<IBaseDatos> abrir(const std::string& ruta,
                                              const std::vector<EsquemaColeccion>& colecciones) = 0;
};

}  // namespace ralvenix::plugins
