#pragma once
// What a restore brings back, written ahead as every other write of a mirrored record: each
// producer and farm record it stores under a cloud id is announced to the mirror (with the
// restore's origin, which brings back a document marked deleted since) before the restore's
// transaction is queued, so that a program ended right after the commit still sends them at
// its next start, whatever the cloud holds by then. Ids a restore draws inside its
// transaction (a farm record linked to its producer for the first time) are drawn before it
// and announced with the rest.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "modelos/Productores/copiaProductor.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/baseDeDatos/RegistrosDeCampoLocales.h"

namespace ralvenix {

// Cloud ids drawn ahead for the farm records a restore will link, per cloud kind.
class IdsReservados {
public:
    // As many ids of each kind as the producers' records without one whose producer has a
    // cloud id.
    explicit IdsReservados(const std::vector<CopiaProductor::Leida>& productores);
    // An id reserved for the kind, in order (a new one once they ran out).
    std::string tomar(const std::string& tipo);
    // Each reserved id as a restore's save of its kind.
    void anunciarEn(std::vector<CambioPorHacer>& cambios) const;

private:
    std::map<std::string, std::deque<std::string>> ids_;
};

// The restore's saves of the producers and farm records that have a cloud id.
std::vector<CambioPorHacer> cambiosDeRestauracion(const std::vector<CopiaProductor::Leida>& productores);

// Links a record to its producer, as a store does, the id it lacks taken from `ids`.
template <class R>
void vincularRestaurado(R& registro, const std::optional<Productor>& productor, IdsReservados& ids) {
    if (registro.uid.empty() && productor && productor->uid && !productor->uid->empty())
        registro.uid = ids.tomar(RegistroDeCampoLocal<R>::tipoNube);
    vincularAlProductor(registro, productor);
}

// After the commit: each restored producer and farm record handed to the mirror, the
// producers first (the farm records link to them), each push waited for; a push that fails
// is reported and the next goes (its change waits in the mirror's journal).
QCoro::Task<> subirRestaurados(std::string cuenta, std::vector<CopiaProductor::Leida> productores);

}  // namespace ralvenix
