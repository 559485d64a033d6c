#pragma once
// How an open screen follows records that change under it (CambiosDeRegistros): brought
// from the cloud by the mirror, merged into an edit, or replaced by a restore. A list names
// the collections it shows and reloads when one of them changes; a burst of changes (a
// restore, a listener's batches) costs one reload, on the next turn of the event loop. A
// screen open on one record also hears whether that record was deleted or replaced.
// The listener goes with the follower. UI thread only.

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "servicios/baseDeDatos/CambiosDeRegistros.h"

namespace ralvenix {

class SeguidorRegistros {
public:
    // `recargar` runs once per burst of changes to any of `tipos` ("productores", …;
    // CambiosDeRegistros::kTodos for every change), while `dueno` lives.
    SeguidorRegistros(std::vector<std::string> tipos, std::function<void()> recargar, QObject* dueno);

    // For a screen open on the record `uid` of the kind `tipo`: `alEliminar` when it was
    // deleted, `alGuardar` when another version of it was stored.
    void seguirRegistro(std::string tipo, std::string uid, std::function<void()> alGuardar,
                        std::function<void()> alEliminar);

    // Reloads still to run (0 or 1).
    bool recargaPendiente() const { return pendiente_; }

private:
    void oir(const CambiosDeRegistros::Cambio& cambio);

    std::vector<std::string> tipos_;
    std::function<void()> recargar_;
    QPointer<QObject> dueno_;
    bool pendiente_ = false;
    std::string tipoRegistro_, uidRegistro_;
    std::function<void()> alGuardar_, alEliminar_;
    OyenteCambios oyente_;
};

}  // namespace ralvenix
