#pragma once
// One feed line of the classic diet editor, in one of two shapes. The wide row (feed
// column): number, name, type chips (wide windows only), the amount and price boxes, the
// cost and the delete button. The reduced row (the "Alimentos" page of narrow windows): the
// name (two lines at most), the cost and the delete button over the amount and price boxes.
// The amount is in the diet's shown basis (dry matter while `agregarBS` is on); the cost is
// always price × kg as fed. Every action works on this row's own line object, so a row
// never edits another line after the list changed. refrescar() rewrites the texts. The
// rows' look is a set of style rules (estilo) that the list applies once for all its rows:
// a sheet of each row's own would restyle the row's every widget each time. UI thread.

#include <QColor>
#include <QFrame>
#include <memory>
#include <vector>

class QLabel;
class QLayout;
class QPushButton;
class QToolButton;

namespace ralvenix {

class AlimentosDietas;
class ChipsTipos;
class ProviderDieta;

class FilaLineaDieta : public QFrame {
public:
    enum class Forma { ancha, reducida };

    FilaLineaDieta(Forma forma, std::shared_ptr<ProviderDieta> estado, std::shared_ptr<AlimentosDietas> linea,
                   QWidget* padre = nullptr);

    // `numero`: the line's position, from 1.
    void refrescar(int numero);
    void mostrarTipos(bool si);
    // The cells' lines; the rest of the look is the list's sheet (estilo).
    void aplicarTema(bool oscuro);
    static QString estilo(bool oscuro);

    const std::shared_ptr<AlimentosDietas>& linea() const { return linea_; }
    QString textoCantidad() const;
    QString textoPrecio() const;
    QString textoCosto() const;
    QString textoNumero() const;
    bool tiposVisibles() const;
    ChipsTipos* chips() const { return chips_; }

    // The actions, as a tap would run them.
    void editarCantidad();
    void editarPrecio();
    void eliminar();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    static QColor colorLineas(bool oscuro);

    Forma forma_;
    std::shared_ptr<ProviderDieta> estado_;
    std::shared_ptr<AlimentosDietas> linea_;
    QLabel* numero_ = nullptr;
    QLabel* nombre_;
    ChipsTipos* chips_ = nullptr;
    QPushButton* cantidad_;
    QPushButton* precio_;
    QLabel* costo_;
    QToolButton* borrar_;
    std::vector<QLayout*> celdas_;  // owned by the row's grid
    bool oscuro_ = false;
};

}  // namespace ralvenix
