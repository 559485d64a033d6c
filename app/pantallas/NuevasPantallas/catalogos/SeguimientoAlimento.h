#pragma once
// An editor open on a user's stored feed (the feed editor, the concentrate editor) follows
// it through the store's announcements: each one reads the feed as stored now; a feed gone
// (or marked deleted) closes the editor, and those above it, with one message; a version
// other than the one the editor's changes start from is handed to the editor to show. What
// arrives while the editor saves waits for the save's end, which takes the stored result.
// UI thread only; lives inside its editor.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "base/FechaHora.h"

class QWidget;

namespace ralvenix {

class SeguidorRegistros;

namespace catalogos {

class SeguimientoAlimento {
public:
    struct Editor {
        std::function<bool()> guardando;
        // The stored version the editor's changes start from; none while it has none.
        std::function<std::optional<FechaHora>()> version;
        // Another stored version: the editor shows it under what the user has not saved.
        std::function<void(ModeloAlimentoBase)> tomar;
    };

    SeguimientoAlimento(QWidget* editor, std::string uid, QString mensajeEliminado, Editor acciones);
    ~SeguimientoAlimento();

    // The feed is gone (heard, or a save refused for it): the editor closes, once.
    void eliminado();
    bool fueEliminado() const { return eliminado_; }
    // The save ended: a version that arrived meanwhile is read now.
    void terminarGuardado();

private:
    QCoro::Task<> tomarVersionGuardada();

    QWidget* editor_;
    std::string uid_;
    QString mensaje_;
    Editor acciones_;
    std::unique_ptr<SeguidorRegistros> seguidor_;
    bool pendiente_ = false;  // a version arrived while a save ran
    bool eliminado_ = false;
};

}  // namespace catalogos
}  // namespace ralvenix
