#pragma once
// Page 0 of the menu shell ("Alimentos"): every feed of the local store not marked deleted
// (shared and own), searched by name on every keystroke, as cards in a wrapping list; the
// user's own feeds have a menu to edit or delete them; "Nuevo alimento" opens the feed
// editor; "Actualizar Alimentos" downloads the shared catalogue's changes and reads the
// list again. Created afresh at each selection; loads when created, after a delete and
// when an editor opened from a card closes. UI thread only.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"

class QListView;
class QMenu;
class QStackedLayout;

namespace ralvenix {

class BotonSimple;
class CampoTexto;
class DelegadoTarjetaAlimento;
class EncabezadoCatalogo;
class ListaConHolguraFinal;
class ModeloListaAlimentos;
class SeguidorRegistros;
class SeguidorTema;

class PantallaVistaAlimentos : public QWidget {
public:
    explicit PantallaVistaAlimentos(QWidget* padre = nullptr);
    ~PantallaVistaAlimentos() override;

    // Reads the feeds again (run at creation; tests may await another).
    QCoro::Task<> cargar();
    // Hands the page a load's feeds (what cargar does once they are read).
    void mostrarCargados(std::vector<ModeloAlimentoBase> alimentos);
    // The download button's work; tests await it.
    QCoro::Task<> actualizar();
    // "Nuevo alimento".
    void nuevoAlimento();
    // A card menu's choice ("compartir", "editar" or "eliminar") for the shown row; a
    // delete asks first.
    QCoro::Task<> elegirEnMenu(int fila, QString accion);

    bool ocupado() const { return ocupado_; }
    const std::vector<ModeloAlimentoBase>& cargados() const;
    QStringList nombresMostrados() const;
    EncabezadoCatalogo* encabezado() const { return encabezado_; }
    CampoTexto* campoBusqueda() const;
    QListView* lista() const;
    BotonSimple* botonNuevo() const { return nuevo_; }
    // The card menu open now, if any.
    QMenu* menuTarjeta() const;
    // Whether the empty-result notice shows.
    bool muestraSinResultados() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void fijarOcupado(bool ocupado);
    void mostrarEstado();
    void abrirMenu(int fila, QPoint global);
    void abrirEditor(const ModeloAlimentoBase& alimento);
    // Publishes the feed under a share code; a failure is shown while the page is.
    QCoro::Task<> compartir(ModeloAlimentoBase alimento);
    QCoro::Task<> eliminar(ModeloAlimentoBase alimento);
    void aplicarTema(bool oscuro);

    std::unique_ptr<ModeloListaAlimentos> modelo_;
    DelegadoTarjetaAlimento* delegado_;
    EncabezadoCatalogo* encabezado_;
    QStackedLayout* estados_;
    QWidget* indicador_;
    QWidget* sinResultados_;
    ListaConHolguraFinal* lista_;
    BotonSimple* nuevo_;
    QPointer<QMenu> menu_;
    QString busqueda_;
    bool ocupado_ = true;
    std::unique_ptr<SeguidorTema> tema_;
    std::unique_ptr<SeguidorRegistros> seguidor_;  // redraws when the collection changes elsewhere
};

}  // namespace ralvenix
