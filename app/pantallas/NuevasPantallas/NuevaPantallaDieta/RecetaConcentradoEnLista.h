#pragma once
// `_RecetaConcentradoEnLista`: the collapsible card under a concentrate line: its recipe's
// count, kg and price, "Guardar en mis alimentos" and one row per recipe line with
// "Sacar del concentrado" ("Quitar del concentrado" for a feed gone). It keeps no state of the recipe: refrescar() reads the line
// again (rebuilding its rows only when the recipe's length changed).

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculoDieta/AlimentoCompuesto.h"

class QAbstractButton;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace ralvenix {
class EtiquetaIcono;
}

namespace ralvenix::editorDieta {

struct AccionesReceta {
    // The recipe line's feed uid and the name shown.
    std::function<void(const std::string& uidAlimento, const std::string& nombre)> sacar;
    // A line whose feed is gone ("Alimento eliminado"): its button removes it instead.
    std::function<void(const std::string& uidAlimento)> quitarEliminado;
    // A line of a shared feed not downloaded: its button downloads the shared feeds.
    std::function<void()> descargar;
    std::function<void()> guardarEnAlimentos;
};

class RecetaConcentradoEnLista : public TarjetaPintada {
public:
    RecetaConcentradoEnLista(std::shared_ptr<AlimentoCompuesto> concentrado, bool oscuro, AccionesReceta acciones,
                             QWidget* padre = nullptr);

    void refrescar();
    bool expandida() const { return expandida_; }
    void fijarExpandida(bool si);
    QString titulo() const;
    QString subtitulo() const;
    QAbstractButton* botonGuardar() const;
    // Per recipe line: the name, the detail and its take-out button.
    struct RenglonReceta {
        QLabel* nombre;
        QLabel* detalle;
        QToolButton* sacar;
    };
    const std::vector<RenglonReceta>& renglones() const { return renglones_; }
    QLabel* aviso() const { return aviso_; }

private:
    void reconstruirRenglones();

    std::shared_ptr<AlimentoCompuesto> concentrado_;
    bool oscuro_;
    AccionesReceta acciones_;
    QToolButton* cabecera_;
    EtiquetaIcono* flecha_;
    QLabel* titulo_;
    QLabel* subtitulo_;
    QWidget* contenido_;
    QVBoxLayout* lista_;
    QAbstractButton* guardar_;
    QLabel* aviso_;
    std::vector<RenglonReceta> renglones_;
    std::vector<QWidget*> widgetsRenglones_;
    bool expandida_ = false;
};

}  // namespace ralvenix::editorDieta
