#pragma once
// The text a form field edits, owned by the caller: it may pre-fill it, reads it after the
// form is validated, and keeps it as long as it likes. Fields bound to it follow changes.

#include <QString>
#include <memory>

#include "base/Notificador.h"

namespace ralvenix {

class ControladorTexto : public Notificador {
public:
    ControladorTexto() = default;
    explicit ControladorTexto(QString texto) : texto_(std::move(texto)) {}

    const QString& texto() const { return texto_; }
    // Expires when the controller goes: a field may outlive it (a screen's members go
    // before its child widgets) and must not touch it then.
    std::weak_ptr<void> testigo() const { return vida_; }
    // Notifies only when the text changes.
    void fijarTexto(const QString& texto) {
        if (texto == texto_) return;
        texto_ = texto;
        notificar();
    }

private:
    QString texto_;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace ralvenix
