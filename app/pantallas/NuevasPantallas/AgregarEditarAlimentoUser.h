#pragma once
// The editor of one feed: name, categories, description and the value of each catalogue
// nutrient it has, in twelve sections. It works on its own copy of the feed: the caller's
// record changes only through a successful save. Where the feed comes from and how it is
// saved are the caller's (the user's own feeds by default; the shared catalogue's editor
// gives its own). Mode `agregar` closes after a successful save and hands the saved feed to
// `alCerrar`; mode `editar` stays open. `alCerrar` runs once, when the screen goes (with no
// feed when none was saved in mode `agregar`, always none in mode `editar`). UI thread only.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "UI/Entradas/ControladorTexto.h"
#include "pantallas/NuevasPantallas/TipoEdicionAlimento.h"

class QBoxLayout;
class QPlainTextEdit;

namespace ralvenix {

class BotonSimple;
class CampoTexto;
class DisposicionFluida;
class EntradaNutriente;
class PantallaCargando;
namespace catalogos {
class SeguimientoAlimento;
}

class AgregarEditarAlimentoUser : public QWidget {
public:
    // A new feed for mode `agregar`.
    using Preparar = std::function<ModeloAlimentoBase()>;
    // Stores the feed; true when stored. A failure it raises is shown with its reason.
    using Guardar = std::function<QCoro::Task<bool>(ModeloAlimentoBase&)>;
    using AlCerrar = std::function<void(std::optional<ModeloAlimentoBase>)>;

    // `alimento` is required in mode `editar`; empty `preparar`/`guardar`: the user's own.
    AgregarEditarAlimentoUser(enumTipoEdicionAlimento modo, std::optional<ModeloAlimentoBase> alimento,
                              AlCerrar alCerrar = {}, Preparar preparar = {}, Guardar guardar = {},
                              QWidget* padre = nullptr);
    ~AgregarEditarAlimentoUser() override;

    // The user's new feed: the id of a new document of the cloud collection "user" (nothing
    // is written there) and a value of 0 for every catalogue row.
    static ModeloAlimentoBase configurarAlimentoNuevo();
    // The user's save: the local store, which uploads it to the user's synchronised feeds.
    // With `cargado` (the feed as the editor loaded it), only what the editor changed goes
    // into the stored feed (EdicionSobreVersion.h), and `alimento` becomes the feed stored;
    // a feed deleted since raises ErrorRegistroEliminado.
    static QCoro::Task<bool> guardarAlimentoDeUsuario(ModeloAlimentoBase& alimento,
                                                      std::optional<ModeloAlimentoBase> cargado = std::nullopt);

    // "Guardar Alimento"; tests await it.
    QCoro::Task<> guardar();
    // "Agregar Tipo": the category dialog; completes when it closes.
    QCoro::Task<> elegirCategorias();
    // The back arrow (and Escape): with unsaved changes it asks before dropping them.
    QCoro::Task<> volver();
    bool cambiosSinGuardar() const;
    void quitarCategoria(const std::string& tipo);

    const ModeloAlimentoBase& alimento() const { return alimento_; }
    const std::vector<std::string>& categorias() const { return categorias_; }
    CampoTexto* campoNombre() const { return nombre_; }
    QPlainTextEdit* campoDescripcion() const { return descripcion_; }
    // The input of a catalogue row, or null when the feed has no value for it.
    EntradaNutriente* entrada(std::int64_t idNutriente) const;
    std::size_t cantidadEntradas() const { return entradas_.size(); }
    bool ocupado() const { return ocupado_; }
    // The chips' texts, in order.
    QStringList textosCategorias() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void dibujarCategorias();
    void fijarOcupado(bool ocupado);
    // The user's own feed, open for editing, follows its stored record: a newer version is
    // shown, merged under what the user changed and has not saved; a deleted feed closes
    // the editor.
    void seguirAlimento();
    void alimentoEliminado();
    // The feed as the screen shows it now, unsaved changes included.
    ModeloAlimentoBase alimentoEscrito() const;
    void mostrar(ModeloAlimentoBase alimento);
    // After a refused save: every value's field says what its rule refuses, and the first
    // one refused takes the keyboard back.
    void enfocarValorRechazado();

    enumTipoEdicionAlimento modo_;
    ModeloAlimentoBase alimento_;
    AlCerrar alCerrar_;
    Guardar guardar_;
    std::optional<ModeloAlimentoBase> guardado_;
    // The version of the feed the screen's edits start from (loaded, then each one stored
    // or taken in); shared with a save that may outlive the screen.
    std::shared_ptr<std::optional<ModeloAlimentoBase>> cargado_ = std::make_shared<std::optional<ModeloAlimentoBase>>();
    // What leaving would not drop where there is no such version (a new feed, the shared
    // catalogue's editor): the feed as opened, then as last stored.
    ModeloAlimentoBase sinCambios_;
    bool volviendo_ = false;
    std::unique_ptr<catalogos::SeguimientoAlimento> seguimiento_;
    std::vector<std::string> categorias_;
    ControladorTexto controladorNombre_;
    CampoTexto* nombre_;
    QPlainTextEdit* descripcion_;
    QWidget* chips_;
    DisposicionFluida* flujoChips_;
    QBoxLayout* filaGeneral_;
    QBoxLayout* filaGuardar_;  // subtitle and "Guardar Alimento"
    std::vector<EntradaNutriente*> entradas_;
    QWidget* cuerpo_;
    PantallaCargando* cargando_;
    bool ocupado_ = false;
};

}  // namespace ralvenix
