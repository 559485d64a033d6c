#pragma once
// The hub's two families of farm-record add dialogs, each driven by a form row of the
// record kinds' table. The pen family asks for the pen name, the animal count and, for the
// separators, the sample type ("Malla", first choice preselected); the confirm family only
// asks its question. "Aceptar" stores the new record of the producer being edited and
// closes once it is written locally (its upload goes on); a failed write keeps the dialog
// and its texts and says so in a red bar. "Cancelar" closes it and stores nothing. Neither
// answers anything. UI thread only.

#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "UI/Dialogos/DialogoFormulario.h"
#include "UI/Entradas/ControladorTexto.h"
#include "base/FechaHora.h"

namespace ralvenix {

struct FormaAddConCorral {
    QString titulo;
    QStringList mallas;  // empty: the kind has no sample type
    QCoro::Task<> (*guardar)(std::int64_t idProductor, FechaHora fecha, std::string corral, std::string cuenta,
                             std::optional<std::string> malla);
};

struct FormaAddPorCorrales {
    QString titulo;
    QString pregunta;
    QCoro::Task<> (*guardar)(std::int64_t idProductor, FechaHora fecha);
};

// What both families share: the store behind "Aceptar", its failure bar, its closing.
class DialogoAddRegistroDeCampo : public DialogoFormulario {
public:
    bool guardando() const { return guardando_; }

protected:
    DialogoAddRegistroDeCampo(const QString& titulo, int anchoContenido) : DialogoFormulario(titulo, anchoContenido) {}
    void alAceptar() override;
    virtual QCoro::Task<> guardarNuevo() = 0;

private:
    QCoro::Task<> guardarYCerrar();
    bool guardando_ = false;
};

class DialogoAddRegistroConCorral : public DialogoAddRegistroDeCampo {
public:
    DialogoAddRegistroConCorral(FormaAddConCorral forma, std::int64_t idProductor);

    ControladorTexto& corral() { return corral_; }
    ControladorTexto& cuenta() { return cuenta_; }
    const QString& malla() const { return malla_; }

protected:
    QCoro::Task<> guardarNuevo() override;

private:
    FormaAddConCorral forma_;
    std::int64_t idProductor_;
    ControladorTexto corral_;
    ControladorTexto cuenta_;
    QString malla_;
};

class DialogoAddRegistroPorCorrales : public DialogoAddRegistroDeCampo {
public:
    DialogoAddRegistroPorCorrales(FormaAddPorCorrales forma, std::int64_t idProductor);

protected:
    QCoro::Task<> guardarNuevo() override;

private:
    FormaAddPorCorrales forma_;
    std::int64_t idProductor_;
};

}  // namespace ralvenix
