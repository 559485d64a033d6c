#pragma once
// The editor of one of the user's concentrate recipes: its name, its description and the
// kilograms of each ingredient in a batch. The kilograms live only on this screen; saving
// turns them into the recipe's shares, recomputes the nutrient values from the recipe and
// stores the concentrate (locally and in the user's synchronised feeds). The estimate of
// the nutrient values follows the kilograms on screen. The screen works on its own copy;
// `alCerrar` runs once when it goes, with the saved concentrate or none. The save keeps
// only what the user changed over the stored concentrate as it is by then (another
// machine's save: EdicionSobreVersion.h). While open the screen follows the stored
// concentrate: the name, the description and the recipe the user has not touched take a
// newer version at once; the concentrate deleted elsewhere closes the screen. It follows
// its ingredients too: one deleted (here or elsewhere) shows deleted, named, out of the
// estimate, and a save leaves it out of the recipe; one that arrives joins the estimate;
// one not here (not downloaded, on its way) is said so and the stored values stand until
// it comes, a shared one not downloaded offering "Actualizar Alimentos". Leaving with
// unsaved changes asks first. UI thread only.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "UI/Entradas/ControladorTexto.h"
#include "pantallas/NuevasPantallas/catalogos/RecetaConcentrado.h"

class QLabel;
class QPlainTextEdit;
class QAbstractButton;
class QVBoxLayout;

namespace ralvenix {

class BotonSimple;
class PantallaCargando;
class SeguidorRegistros;
namespace catalogos {
class SeguimientoAlimento;
}
class CampoTexto;
class DisposicionFluida;

class EditarConcentradoUser : public QWidget {
public:
    using AlCerrar = std::function<void(std::optional<ModeloAlimentoBase>)>;
    explicit EditarConcentradoUser(ModeloAlimentoBase concentrado, AlCerrar alCerrar = {}, QWidget* padre = nullptr);
    ~EditarConcentradoUser() override;

    // The local feeds the recipe may use and what is stored of its own (started at opening
    // and on every change of the stored feeds; tests may await another).
    QCoro::Task<> cargarAlimentos();
    // The title bar's "Guardar"; tests await it.
    QCoro::Task<> guardar();
    // The save of a recipe whose only change is that it holds deleted feeds: asked first
    // (naming the diets that change), then the deleted feeds leave the concentrate and every
    // diet that uses it at once.
    QCoro::Task<> guardarQuitandoEliminados(QString nombre);
    // "Actualizar Alimentos" of a line whose shared feed is not downloaded: the feeds page's
    // download under the busy layer, then the recipe's feeds read again.
    QCoro::Task<> actualizarAlimentos();
    // The download button of the line of `uid`; none unless its shared feed is not downloaded.
    BotonSimple* botonDescargar(const std::string& uid) const;
    // "Ingrediente": the sheet of feeds that may join; completes when it closes.
    QCoro::Task<> agregarIngrediente();
    // The back arrow (and Escape): with unsaved changes it asks before dropping them.
    QCoro::Task<> volver();
    bool cambiosSinGuardar() const;
    void quitarIngrediente(const std::string& uid);

    const ModeloAlimentoBase& concentrado() const { return concentrado_; }
    bool alimentosCargados() const { return cargados_; }
    bool guardando() const { return guardando_; }
    // The batch: a deleted ingredient's kilograms are out of it.
    double totalKg() const { return catalogos::totalKg(catalogos::sinEliminados(concentrado_, receta_), kilos_); }
    CampoTexto* campoNombre() const { return nombre_; }
    QPlainTextEdit* campoDescripcion() const { return descripcion_; }
    // The kilograms field of a recipe line.
    CampoTexto* campoKilos(const std::string& uid) const;
    // Each line's name as shown, in recipe order.
    QStringList nombresIngredientes() const;
    // Each line's second line (its cost, and what a missing feed means), in recipe order.
    QStringList detallesIngredientes() const;
    // The estimate's tiles: "abbreviation value".
    QStringList teselas() const;
    QString textoLote() const;
    BotonSimple* botonIngrediente() const { return agregar_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Another stored version of the open concentrate, shown under what the user has not saved.
    void tomarVersion(ModeloAlimentoBase actual);
    void dibujarLineas();
    void actualizarCifras();
    // Reads what is stored of the recipe's feeds; a failed read keeps no line missing.
    QCoro::Task<> leerReceta();
    // The line's name, or the state of its missing feed with the name a mark holds.
    QString nombreIngrediente(const IngredienteConcentrado& linea) const;
    QString detalleIngrediente(const IngredienteConcentrado& linea) const;

    ModeloAlimentoBase concentrado_;
    ModeloAlimentoBase cargado_;  // the version the screen's changes start from
    // Follows the stored concentrate (none for one never stored).
    std::unique_ptr<catalogos::SeguimientoAlimento> seguimiento_;
    catalogos::KilosPorAlimento kilos_;
    std::vector<ModeloAlimentoBase> disponibles_;  // live feeds, for the ingredient sheet
    catalogos::AlimentosReceta receta_;
    // Follows the stored feeds: deletions and arrivals of the recipe's ingredients.
    std::unique_ptr<SeguidorRegistros> seguidorAlimentos_;
    std::map<std::string, std::unique_ptr<ControladorTexto>> controladoresKilos_;
    std::map<std::string, CampoTexto*> camposKilos_;
    std::map<std::string, BotonSimple*> botonesDescargar_;
    AlCerrar alCerrar_;
    std::optional<ModeloAlimentoBase> guardado_;
    bool cargados_ = false;
    bool guardando_ = false;
    bool volviendo_ = false;
    ControladorTexto controladorNombre_;
    CampoTexto* nombre_;
    QPlainTextEdit* descripcion_;
    QAbstractButton* botonGuardar_;
    BotonSimple* agregar_;
    PantallaCargando* cargando_;  // while "Actualizar Alimentos" downloads
    QLabel* lote_;
    QLabel* totalIngredientes_;
    QWidget* teselasWidget_;
    DisposicionFluida* flujoTeselas_;
    QWidget* lineasWidget_;
    QVBoxLayout* columnaLineas_;
};

}  // namespace ralvenix
