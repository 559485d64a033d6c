#pragma once
// The producers and their farm records in the local database: every change is stored
// locally and handed to the cloud mirror. Every operation waits on the latest opening of
// the AperturaCompartida it is given, which must outlive this object.

#include <cstdint>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"
#include "modelos/Productores/RegistrosDeCampo.h"
#include "modelos/Productores/productor.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/EdicionSobreVersion.h"

namespace ralvenix {

class ProductoresLocales {
public:
    explicit ProductoresLocales(const AperturaCompartida& apertura) : apertura_(&apertura) {}

    QCoro::Task<std::vector<Productor>> getAllProductores();
    QCoro::Task<std::optional<Productor>> getProductorByID(std::int64_t idProductor);
    QCoro::Task<Productor> createProductor(Productor productor);
    QCoro::Task<> editProductor(Productor productor);
    // A dialog's save of a stored producer, merged into it against the version the dialog
    // loaded (EdicionSobreVersion.h), stamped, stored and handed to the mirror. Gives the
    // producer stored; raises ErrorRegistroEliminado for a producer gone since.
    QCoro::Task<Productor> guardarEdicionProductor(EdicionDe<Productor> edicion);
    // Removes the producer with its classic diets and farm records; the cloud copies of the
    // producer and of its linked records are marked deleted without waiting.
    QCoro::Task<> deleteProductor(std::int64_t idProductor);
    // Prints every stored producer's id, name and uid.
    QCoro::Task<> comprobarDatosProductor();
    // Stores a producer copy map (CopiaProductor) as a new producer with its classic diets
    // and farm records: all of it or, on any bad value or failed write, nothing. Then hands
    // the producer and its records to the mirror as restored (a document marked deleted
    // comes back), written ahead before the write as a restore's are. Gives true.
    QCoro::Task<bool> fromFirestore(Mapa copia);

    // Farm records of every kind: store (insert or update, linked to the producer when it
    // has a uid), list of one producer, delete (the cloud copy is marked first).
    template <class Registro>
    QCoro::Task<Registro> guardarRegistro(Registro registro);
    // The same store, complete once written locally; the upload goes on without a wait.
    template <class Registro>
    QCoro::Task<Registro> guardarRegistroSinEsperarSubida(Registro registro);
    // A screen's save of a farm record against the version it loaded or stored last, the
    // same way, complete once written locally; a record or producer gone since is refused
    // (ErrorRegistroEliminado), nothing stored.
    template <class Registro>
    QCoro::Task<Registro> guardarEdicionRegistro(EdicionDe<Registro> edicion);
    template <class Registro>
    QCoro::Task<std::vector<Registro>> registrosDelProductor(std::int64_t idProductor);
    template <class Registro>
    QCoro::Task<> eliminarRegistro(std::int64_t id);

private:
    const AperturaCompartida* apertura_;
};

}  // namespace ralvenix
