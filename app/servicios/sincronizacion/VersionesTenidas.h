#pragma once
// The last versions of one mirrored document that this machine held in step with the cloud
// (applied from it, written to it, or first heard), each under the stamp of the local
// record that held it, and the one a push merges against: the version its save started
// from. A save knows that version by the `fechaActualizacion` its record had before the
// save stamped it; the document's own date is no guide to it (a farm record's document is
// dated when it is pushed), nor is its content (an edit may bring a record back to exactly
// an earlier version, and an older version is then no more its start than a newer one).
//
// Plain data, no Qt and no cloud.

#include <optional>
#include <vector>

#include "base/FechaHora.h"
#include "base/Valor.h"

namespace ralvenix::espejo {

class VersionesTenidas {
public:
    // Oldest first; a copy older than the last `kVersiones` merges as of the guess below.
    static constexpr std::size_t kVersiones = 8;

    // `datos` as the local record stamped `sello` held it. The same content under the same
    // stamp as the newest one changes nothing: false.
    bool recordar(const FechaHora& sello, Mapa datos);
    bool vacia() const { return datos_.empty(); }
    // The newest version held; nullptr when none is.
    const Mapa* ultima() const { return datos_.empty() ? nullptr : &datos_.back(); }

    // The version a push of `local` merges against. With `versionInicial` (the stamp its
    // record had when the save began), the newest version held under that stamp; when it
    // is not known, or no longer held, the one `local` most likely started from
    // (versionDeOrigen). nullptr when none is held.
    const Mapa* baseDe(const Mapa& local, const std::optional<FechaHora>& versionInicial) const;

private:
    std::vector<FechaHora> sellos_;
    std::vector<Mapa> datos_;  // datos_[i] was held under sellos_[i]
};

}  // namespace ralvenix::espejo
