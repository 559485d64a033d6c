#pragma once
// Every classic diet of the local store, of whatever producer, sorted by name; a tap opens
// one in the legacy classic editor through the classic diet state, and the list reloads
// when the editor closes. "Crear prueba" stores a small ready-made dairy diet (diet,
// requirement copy and line in one transaction) and opens it. Loads when opened, on
// "Actualizar", on a pull down, on "Reintentar" and on coming back from the editor; when
// loads overlap, the latest one started decides what shows. It does not listen to the
// diet state. UI thread only.

#include <QWidget>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "modelos/userDieta.h"

class QLabel;
class QListView;
class QStackedLayout;
class QToolButton;

namespace ralvenix {

class DelegadoFilaDietaClasica;
class ProviderDieta;
class ModeloListaDietasClasicas;
class SeguidorRegistros;
class SeguidorTema;

class PantallaDietasClasicas : public QWidget {
public:
    explicit PantallaDietasClasicas(QWidget* padre = nullptr);
    ~PantallaDietasClasicas() override;

    QCoro::Task<> cargarDietas();
    // Loads the diet of that row into the classic diet state and opens the editor.
    QCoro::Task<> abrirDieta(int fila);
    QCoro::Task<> crearDietaDePrueba();

    bool cargando() const { return cargando_; }
    const std::vector<UserDieta>& mostradas() const;
    // What the body shows: "cargando", "error", "vacio" or "lista".
    QString estadoMostrado() const;
    QString textoError() const;
    QListView* lista() const { return lista_; }
    QToolButton* botonCrearPrueba() const { return crearPrueba_; }
    QToolButton* botonActualizar() const { return actualizar_; }
    int cargasIniciadas() const { return cargasIniciadas_; }

private:
    void mostrarEstado();
    void aplicarTema(bool oscuro);
    // Opens the diet with that local id once the state has loaded it.
    QCoro::Task<> abrirPorId(std::int64_t id);
    QCoro::Task<> recargarTrasEditor(std::shared_ptr<ProviderDieta> estado);

    std::unique_ptr<ModeloListaDietasClasicas> modelo_;
    DelegadoFilaDietaClasica* delegado_;
    QStackedLayout* estados_;
    QWidget* indicador_;
    QWidget* error_;
    QLabel* textoError_;
    QWidget* vacio_;
    QListView* lista_;
    QToolButton* crearPrueba_;
    QToolButton* actualizar_;
    bool cargando_ = true;
    bool conError_ = false;
    int cargasIniciadas_ = 0;
    std::unique_ptr<SeguidorTema> tema_;
    std::unique_ptr<SeguidorRegistros> seguidor_;  // redraws when the collection changes elsewhere
};

}  // namespace ralvenix
