#pragma once
// What a cloud document backend offers a client: the small port that BaseDatosNube
// builds its references, queries, batches and transactions on. Every operation is
// asynchronous and resumes on the caller's thread; listener events arrive on the thread
// that started the listen. Failures raise ErrorNube with the service's code.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"
#include "documentosNube/Consulta.h"
#include "documentosNube/Instantaneas.h"
#include "comunNube/ErrorNube.h"
#include "comunNube/Suscripcion.h"

namespace ralvenix::plugins {

enum class TipoEscritura {
    establecer,  // the document becomes exactly `datos`
    fusionar,    // only the given keys change (nested maps merge); created when missing
    actualizar,  // keys are field paths ("a.b"); the document must exist (not-found)
    eliminar,    // removes the document; a missing one is no error
    crear,       // like establecer, but the document must not exist (already-exists)
};

// One write. A value MarcaTiempoServidor becomes the commit time; FechaHora values are
// stored as MarcaTiempo (the cloud has one kind of instant). Snapshots never hold
// MarcaTiempoServidor: a client that shows its own writes before their commit reads such
// a field as null until then (the embedded client reports only committed states).
struct Escritura {
    TipoEscritura tipo = TipoEscritura::establecer;
    std::string ruta;
    Mapa datos;
};

// A read a transaction relied on: the document must still be at this version (0: absent).
struct VersionLeida {
    std::string ruta;
    std::int64_t version = 0;
};

using AlCambiarDocumento = std::function<void(const InstantaneaDocumento&)>;
using AlCambiarConsulta = std::function<void(const InstantaneaConsulta&)>;
using AlFallarEscucha = std::function<void(const ErrorNube&)>;

class IDocumentosNube {
public:
    virtual ~IDocumentosNube() = default;

    // A new document id made on this machine: 20 letters and digits.
    virtual std::string idAutomatico() = 0;

    virtual QCoro::Task<InstantaneaDocumento> leer(std::string ruta) = 0;
    virtual QCoro::Task<std::vector<InstantaneaDocumento>> consultar(Consulta consulta) = 0;

    // Applies every write or none. With `lecturas`, fails with "aborted" (nothing written)
    // when any of those documents changed since it was read.
    virtual QCoro::Task<> escribir(std::vector<Escritura> escrituras, std::vector<VersionLeida> lecturas = {}) = 0;

    // The first event is the current state; later events follow each commit that changes
    // the result. A refusal ends the listen with one call of `alFallar`.
    virtual Suscripcion escucharDocumento(std::string ruta, AlCambiarDocumento alCambiar, AlFallarEscucha alFallar) = 0;
    virtual Suscripcion escucharConsulta(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) = 0;
    // The same listen, but its events carry only `cambios` (the first lists every document
    // as added) and leave `documentos` empty: for a listener that keeps what it needs
    // itself, so that an event costs what changed rather than the whole result. By default
    // the query listen with the documents left out.
    virtual Suscripcion escucharCambios(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) {
        auto soloCambios = [alCambiar = std::move(alCambiar)](const InstantaneaConsulta& i) {
            InstantaneaConsulta cambios;
            cambios.cambios = i.cambios;
            alCambiar(cambios);
        };
        return escucharConsulta(std::move(consulta), std::move(soloCambios), std::move(alFallar));
    }
};

}  // namespace ralvenix::plugins
