#pragma once
// Page 1 of the menu shell ("Productores"): every stored producer as a card, sorted by
// name, in a wrapping list under a header with the count. A tap on a card opens the
// producer's hub (giving a producer without a cloud id one first); its menu deletes the
// producer with everything the local store hangs on it, after a confirmation; "Nuevo
// productor" opens DialogoAddProductor; the header opens the classic diet list. Loads when
// created, after the add dialog closes, after a delete and on coming back from the classic
// diet list; when loads overlap, the latest one started decides what shows. A change of the
// producers from the cloud or a restore redraws the list in place. UI thread only.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "modelos/Productores/productor.h"

class QListView;
class QMenu;
class QStackedLayout;

namespace ralvenix {

class BotonSimple;
class ListaConHolguraFinal;
class DelegadoTarjetaProductor;
class EncabezadoProductores;
class ModeloListaProductores;
class SeguidorRegistros;
class SeguidorTema;

class PantallaProductores : public QWidget {
public:
    explicit PantallaProductores(QWidget* padre = nullptr);
    ~PantallaProductores() override;

    QCoro::Task<> cargar();
    // The same read, keeping the cards on show until it ends (a change heard elsewhere).
    QCoro::Task<> recargar();
    // A tap on the card of that row.
    QCoro::Task<> abrirProductor(int fila);
    // The card menu's "Eliminar" for that row: asks, then deletes and reloads.
    QCoro::Task<> eliminarProductor(int fila);
    // "Nuevo productor": the add dialog, then a reload however it closed.
    QCoro::Task<> nuevoProductor();
    QCoro::Task<> abrirDietasClasicas();

    bool cargando() const { return cargando_; }
    const std::vector<Productor>& mostrados() const;
    EncabezadoProductores* encabezado() const { return encabezado_; }
    QListView* lista() const;
    BotonSimple* botonNuevo() const { return nuevo_; }
    QMenu* menuTarjeta() const;
    bool muestraVacio() const;
    // Loads started so far (each a read of the store).
    int cargasIniciadas() const { return cargasIniciadas_; }
    // Whether the latest load started has not ended yet (the indicator shows only for cargar).
    bool recargando() const { return cargasTerminadas_ != cargasIniciadas_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void mostrarEstado();
    void abrirMenu(int fila, QPoint global);
    void aplicarTema(bool oscuro);

    std::unique_ptr<ModeloListaProductores> modelo_;
    DelegadoTarjetaProductor* delegado_;
    EncabezadoProductores* encabezado_;
    QStackedLayout* estados_;
    QWidget* indicador_;
    QWidget* vacio_;
    ListaConHolguraFinal* lista_;
    BotonSimple* nuevo_;
    QPointer<QMenu> menu_;
    bool cargando_ = true;
    int cargasIniciadas_ = 0;
    int cargasTerminadas_ = 0;
    std::unique_ptr<SeguidorTema> tema_;
    std::unique_ptr<SeguidorRegistros> seguidor_;
    QCoro::Task<> leer(bool conIndicador);
};

}  // namespace ralvenix
