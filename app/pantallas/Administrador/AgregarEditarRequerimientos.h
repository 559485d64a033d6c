#pragma once
// The administrators' editor of a shared requirement set: both panels of the requirement
// editor side by side at every width, whose cards also move up and down, choose whether the
// solver applies them and carry a colour. It works on a copy of the set (leaving unsaved
// changes nothing) and writes straight into the cloud's shared catalogue
// (databaseRequerimientos) with the server's time, storing nothing locally. A new set's
// document id is drawn once, when the page opens; the save runs under the busy layer with
// its button disabled, refuses while a bound does not read, and shows the reason of a
// refused or failed write. UI thread only.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloRequerimiento.h"
#include "pantallas/restricciones/TipoEdicionRequerimiento.h"

class QAbstractButton;

namespace ralvenix {

class PanelesEditorRequerimiento;
class PantallaCargando;

class AgregarEditarRequerimientos : public QWidget {
public:
    // True when the set was saved; runs once, when the page goes.
    using AlCerrar = std::function<void(bool)>;

    // `requerimiento` is required in mode `editar`.
    AgregarEditarRequerimientos(enumTipoEdicionRequerimiento modo, std::optional<ModeloRequerimiento> requerimiento,
                                AlCerrar alCerrar = {}, QWidget* padre = nullptr);
    ~AgregarEditarRequerimientos() override;

    // Opens the page over `contexto` and completes with its result when it goes.
    static QCoro::Task<bool> abrir(QWidget* contexto, enumTipoEdicionRequerimiento modo,
                                   std::optional<ModeloRequerimiento> requerimiento);

    // "Guardar" / "Actualizar".
    QCoro::Task<> guardar();

    const ModeloRequerimiento& copia() const { return copia_; }
    PanelesEditorRequerimiento& paneles() const { return *paneles_; }
    QAbstractButton* botonGuardar() const { return botonGuardar_; }
    bool ocupado() const { return ocupado_; }

private:
    void fijarOcupado(bool ocupado);

    enumTipoEdicionRequerimiento modo_;
    ModeloRequerimiento copia_;
    AlCerrar alCerrar_;
    bool guardado_ = false;
    bool ocupado_ = false;
    PanelesEditorRequerimiento* paneles_;
    QAbstractButton* botonGuardar_;
    QWidget* cuerpo_;
    PantallaCargando* cargando_;
};

}  // namespace ralvenix
