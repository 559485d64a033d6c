#pragma once
// Page 2 of the menu shell ("Req"): every requirement set of the local store in three
// sections by livestock type, filtered as the user types (name or description), each card
// opening the read-only viewer, and "Actualizar Requerimientos", which downloads the shared
// sets changed since the last download and then reads the list again. Created afresh at
// each selection; loads once when created. UI thread only.

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloRequerimiento.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace ralvenix {

class CampoTexto;
class EncabezadoCatalogo;
class SeguidorRegistros;
class SeguidorTema;

class PantallaVerRequerimientos : public QWidget {
public:
    explicit PantallaVerRequerimientos(QWidget* padre = nullptr);
    ~PantallaVerRequerimientos() override;

    // Reads every set (run once at creation; tests may await another).
    QCoro::Task<> cargar();
    // The download button's work; tests await it.
    QCoro::Task<> actualizar();

    bool cargando() const { return cargando_; }
    const std::vector<ModeloRequerimiento>& requerimientos() const { return requerimientos_; }
    EncabezadoCatalogo* encabezado() const { return encabezado_; }
    CampoTexto* campoBusqueda() const;

    // What each section shows, in order: its count line and its cards' names (empty: "No
    // hay requerimientos").
    struct VistaSeccion {
        QString titulo;
        QString cuenta;
        QStringList nombres;
    };
    std::vector<VistaSeccion> secciones() const;
    // A card's "Ver requerimiento": the viewer on that set.
    void verRequerimiento(std::size_t indice);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void fijarCargando(bool cargando);
    void dibujar();

    std::vector<ModeloRequerimiento> requerimientos_;
    QString busqueda_;
    bool cargando_ = true;
    QScrollArea* desplazable_;
    EncabezadoCatalogo* encabezado_;
    QWidget* indicador_;
    QWidget* contenedorSecciones_;
    QVBoxLayout* columnaSecciones_;
    std::vector<VistaSeccion> vista_;
    std::unique_ptr<SeguidorTema> tema_;
    std::unique_ptr<SeguidorRegistros> seguidor_;  // redraws when the collection changes elsewhere
};

}  // namespace ralvenix
