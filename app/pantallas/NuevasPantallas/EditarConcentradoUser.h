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
// newer version at once; the concentrate deleted elsewhere closes the screen. Leaving with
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

    // The local feeds the recipe may use (started at opening; tests may await another).
    QCoro::Task<> cargarAlimentos();
    // The title bar's "Guardar"; tests await it.
    QCoro::Task<> guardar();
    // "Ingrediente": the sheet of feeds that may join; completes when it closes.
    QCoro::Task<> agregarIngrediente();
    // The back arrow (and Escape): with unsaved changes it asks before dropping them.
    QCoro::Task<> volver();
    bool cambiosSinGuardar() const;
    void quitarIngrediente(const std::string& uid);

    const ModeloAlimentoBase& concentrado() const { return concentrado_; }
    bool alimentosCargados() const { return cargados_; }
    bool guardando() const { return guardando_; }
    double totalKg() const { return catalogos::totalKg(concentrado_, kilos_); }
    CampoTexto* campoNombre() const { return nombre_; }
    QPlainTextEdit* campoDescripcion() const { return descripcion_; }
    // The kilograms field of a recipe line.
    CampoTexto* campoKilos(const std::string& uid) const;
    // Each line's name as shown, in recipe order.
    QStringList nombresIngredientes() const;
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
    const ModeloAlimentoBase* alimentoDisponible(const std::string& uid) const;
    // The feed's name; "Alimento eliminado" once the feeds are read and it is not among them.
    QString nombreIngrediente(const ModeloAlimentoBase* alimento) const;

    ModeloAlimentoBase concentrado_;
    ModeloAlimentoBase cargado_;  // the version the screen's changes start from
    // Follows the stored concentrate (none for one never stored).
    std::unique_ptr<catalogos::SeguimientoAlimento> seguimiento_;
    catalogos::KilosPorAlimento kilos_;
    std::vector<ModeloAlimentoBase> disponibles_;
    std::map<std::string, std::unique_ptr<ControladorTexto>> controladoresKilos_;
    std::map<std::string, CampoTexto*> camposKilos_;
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
    QLabel* lote_;
    QLabel* totalIngredientes_;
    QWidget* teselasWidget_;
    DisposicionFluida* flujoTeselas_;
    QWidget* lineasWidget_;
    QVBoxLayout* columnaLineas_;
};

}  // namespace ralvenix
