#pragma once
// The rows of a long scrolling list, built in batches so that a screen opens at once: the
// rows its view shows are built at the start (a list not yet shown builds one row, then the
// rest of those in view once it is shown and sized, before it is painted), the others one
// screenful per turn of the event loop once the list has been painted the first time. Until they are built, a gap of
// their height holds their place below the built rows, so the scroll bar shows the whole
// list from the first frame and nothing moves when they arrive. Rows are inserted in order
// into the given column from `primeraPosicion` on; every row of one list has the same
// height. A list never painted (a page not shown) builds its other rows once it is.
// UI thread only.

#include <QObject>
#include <cstddef>
#include <functional>

class QBoxLayout;
class QSpacerItem;
class QWidget;

namespace ralvenix {

class FilasEnTandas : public QObject {
public:
    // Builds row `fila` as a child of the column's widget; the column takes it.
    using Construir = std::function<QWidget*(std::size_t fila)>;

    // The column's widget owns this and is the one whose first paint calls for the rest.
    FilasEnTandas(QBoxLayout* columna, int primeraPosicion, Construir construir);

    // Drops what was still to be built and starts over with `cantidad` rows. The rows
    // already built are the caller's to remove.
    void empezar(std::size_t cantidad);
    // Builds the rows still pending, now.
    void completar();
    std::size_t construidas() const { return construidas_; }
    std::size_t pendientes() const { return cantidad_ - construidas_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Builds `alto` pixels more of rows, or all that remain.
    void construirHasta(int alto);
    // Builds the rows that reach the bottom of the part in view, and at least one.
    void cubrirVista();
    void construirUna();
    void programarTanda();
    void ajustarReserva();
    // The most a list can show at once: its window's height, or the screen's before the
    // list is shown in a window.
    int altoVisible() const;
    // How far down the column its view reaches (a rebuild may happen scrolled down); 0 while
    // the list is not shown.
    int altoHastaElFondoDeLaVista() const;

    QBoxLayout* columna_;
    QWidget* contenido_;
    int primeraPosicion_;
    Construir construir_;
    std::size_t cantidad_ = 0;
    std::size_t construidas_ = 0;
    int altoFila_ = 0;
    QSpacerItem* reserva_ = nullptr;  // owned by the column once inserted
    bool programada_ = false;
    // Bumped by every start: a batch scheduled for an earlier start does nothing.
    unsigned generacion_ = 0;
};

}  // namespace ralvenix
