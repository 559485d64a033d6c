#pragma once
// `EditarReqDieta`: the full page on which the requirement set of the open diet is edited,
// on a private deep copy. Its nutrient panel adds restrictions (a hard minimum of 0), its
// set panel holds the name, description, kinds and one restriction card per restriction.
// "Usar en esta dieta" hands the copy back and stores nothing; a super administrator's
// "Actualizar para todos" publishes it to the shared catalogue and the local store first.
// Leaving by the back control hands nothing back.
//
// Wide (805 and more): both panels side by side; narrow: the two are the pages of a pager
// (swiped, or turned by the bottom bar's buttons). The page answers once through `alTerminar` (nothing when it closes unanswered).
// UI thread only.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloRequerimiento.h"
#include "base/Notificador.h"
#include "pantallas/restricciones/TipoEdicionRequerimiento.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace ralvenix {

class BarraSuperior;
class PanelesEditorRequerimiento;
class TarjetaRestriccion;
class VistaPaginas;

class EditarReqDieta : public QWidget {
public:
    using AlTerminar = std::function<void(std::optional<ModeloRequerimiento>)>;

    EditarReqDieta(enumTipoEdicionRequerimiento modo, const ModeloRequerimiento& requerimiento, AlTerminar alTerminar,
                   QWidget* padre = nullptr);
    ~EditarReqDieta() override;

    const ModeloRequerimiento& copia() const { return copia_; }
    bool disenoAncho() const { return ancho_; }
    bool ocupado() const { return ocupado_; }

    // ---- What the controls do (tests drive them) ----
    void usarEnEstaDieta();
    QCoro::Task<> actualizarRequerimientoParaTodos();
    void agregarRestriccion(std::int64_t idNutriente);
    void eliminarRestriccion(std::size_t indice);
    void fijarBusqueda(const QString& texto);
    void irAPagina(int pagina);
    void abrirInformacion();

    // ---- What is shown ----
    // The cards in order (a restriction without a catalogue row has none).
    std::vector<TarjetaRestriccion*> tarjetas() const;
    // The nutrient rows shown by the search, by id, and whether each offers the add button.
    std::vector<std::pair<std::int64_t, bool>> filasNutrientes() const;
    // The publish action shown now: none, the labelled button or the icon button.
    enum class Publicar { ninguno, etiqueta, icono };
    Publicar publicar() const;
    int paginaEstrecha() const;
    VistaPaginas* paginas() const { return paginas_; }
    // The narrow layout's bottom bar buttons ("Nutrientes", "Restricciones").
    QAbstractButton* botonPagina(int pagina) const { return botonesPagina_[pagina]; }
    QStringList textosVisibles() const;
    QLineEdit* campoNombre() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void aplicarDiseno();
    void refrescarBarra();
    void marcarPagina();
    bool validarAntesDeEntregar();
    void responder(std::optional<ModeloRequerimiento> resultado);

    enumTipoEdicionRequerimiento modo_;
    ModeloRequerimiento copia_;
    AlTerminar alTerminar_;
    bool ancho_ = true;
    bool disenoAplicado_ = false;
    bool ocupado_ = false;
    bool oscuro_ = false;
    Notificador* sistema_ = nullptr;
    Notificador::IdOyente oyente_ = 0;

    BarraSuperior* barra_;
    QAbstractButton* publicarEtiqueta_;
    QAbstractButton* publicarIcono_;
    QWidget* progreso_;
    QWidget* cuerpo_;
    QWidget* panelNutrientes_;
    QWidget* panelConjunto_;
    QWidget* separador_;
    VistaPaginas* paginas_;
    QWidget* barraInferior_;
    QAbstractButton* botonesPagina_[2] = {};
    QString iconosPagina_[2];
    PanelesEditorRequerimiento* paneles_;
};

// Opens the page over `pantalla` and waits for its answer (the diet editor's operation).
QCoro::Task<std::optional<ModeloRequerimiento>> abrirEditarReqDieta(QWidget* pantalla, ModeloRequerimiento requerimiento);

}  // namespace ralvenix
