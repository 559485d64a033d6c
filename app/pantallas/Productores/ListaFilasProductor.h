#pragma once
// The body of a hub module's list: a progress indicator while its query runs, a centred
// text (the kind's failure or empty text), or the rows. The rows' view is as tall as its
// rows, inside the hub's scrolling page, and paints only the rows in sight. UI thread only.

#include <QWidget>
#include <functional>
#include <vector>

#include "pantallas/Productores/ModeloFilasProductor.h"

class QLabel;
class QListView;
class QStackedLayout;

namespace ralvenix {

class DelegadoFilaProductor;
class SeguidorTema;

class ListaFilasProductor : public QWidget {
public:
    ListaFilasProductor(std::function<void(int)> alTocar, std::function<void(int, bool)> alPedirMenu,
                        QWidget* padre = nullptr);
    ~ListaFilasProductor() override;

    void mostrarCargando();
    void mostrarTexto(const QString& texto);
    void mostrarFilas(std::vector<ContenidoFilaProductor> filas);

    bool cargando() const;
    // The centred text showing now ("" while loading or listing).
    QString textoMostrado() const;
    const ModeloFilasProductor& modelo() const { return modelo_; }
    QListView* vista() const { return vista_; }

private:
    ModeloFilasProductor modelo_;
    DelegadoFilaProductor* delegado_;
    QStackedLayout* estados_;
    QWidget* indicador_;
    QLabel* texto_;
    QListView* vista_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
