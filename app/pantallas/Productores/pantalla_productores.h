#pragma once
// The hub of the producer being edited (the session state's): a collapsing header with the
// producer's data and its menu ("Editar Productor"), a pinned row of seven module tabs, the
// selected module's body (the diets with their filter, or one farm-record kind's list) and
// a floating add button with the module's dialog. It redraws (reading the producer again
// and re-running the module's query, older results discarded) when a tab or filter is
// chosen, after each dialog it opened closes, on coming back from a screen it opened and
// whenever the session state notifies. It follows its records: a change of the producer
// from the cloud shows at once (its data are edited in a dialog, never held unsaved here),
// a change of its diets or farm records re-runs the module's query, and a producer deleted
// on another machine closes the hub with a message. Takes no arguments. UI thread only.

#include <QWidget>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/Enums/Enums.h"

class QScrollArea;
class QVBoxLayout;

namespace ralvenix {

class AccesosProductor;
class BotonSimple;
class EncabezadoHubProductor;
class ListaRegistrosDeCampo;
class ModuloDietasProductor;
class OyenteDietaClasica;
class OyenteSesion;
class SeguidorRegistros;
class SeguidorTema;

class pantalla_productores : public QWidget {
public:
    explicit pantalla_productores(QWidget* padre = nullptr);
    ~pantalla_productores() override;

    void elegirModulo(int modulo);
    void fijarFiltro(std::optional<EnumTipoGanado> filtro);
    void redibujar();
    // The add button: the module's dialog, then a redraw however it closed.
    QCoro::Task<> agregar();
    // The header menu's "Editar Productor", then a redraw.
    QCoro::Task<> editarProductor();
    void abrirMenuEncabezado();

    int modulo() const { return modulo_; }
    std::optional<EnumTipoGanado> filtro() const { return filtro_; }
    EncabezadoHubProductor* encabezado() const { return encabezado_; }
    AccesosProductor* accesos() const { return accesos_; }
    BotonSimple* botonAgregar() const { return agregar_; }
    QScrollArea* area() const { return area_; }
    // The body shown now: one of these is set.
    ModuloDietasProductor* moduloDietas() const { return dietas_; }
    ListaRegistrosDeCampo* listaRegistros() const { return registros_; }
    int redibujados() const { return redibujados_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void colocarCapas();
    void cambiarCuerpo();
    void aplicarTema(bool oscuro);
    QCoro::Task<> releerProductor();
    void productorEliminado();

    int modulo_ = 1;
    std::optional<EnumTipoGanado> filtro_;
    EncabezadoHubProductor* encabezado_;
    AccesosProductor* accesos_;
    QScrollArea* area_;
    QWidget* contenido_;
    QVBoxLayout* columna_;
    QWidget* reserva_;  // under the header and the tabs
    QWidget* cuerpo_ = nullptr;
    ModuloDietasProductor* dietas_ = nullptr;
    ListaRegistrosDeCampo* registros_ = nullptr;
    BotonSimple* agregar_;
    int redibujados_ = 0;
    std::unique_ptr<OyenteSesion> oyente_;
    std::unique_ptr<OyenteDietaClasica> oyenteDieta_;
    std::unique_ptr<SeguidorTema> tema_;
    std::unique_ptr<SeguidorRegistros> seguidor_;
};

}  // namespace ralvenix
