#pragma once
// A list view whose rows sit at its bottom edge while they are fewer than it can show (a
// short conversation stands right above the text field, as in every chat) and scroll as
// usual once they fill it. The empty part above them is left out of the viewport. UI thread.

#include <QListView>

namespace ralvenix {

class ListaDesdeAbajo : public QListView {
public:
    using QListView::QListView;

    // The height left empty above the rows.
    int huecoArriba() const { return viewportMargins().top(); }

protected:
    void updateGeometries() override;
};

}  // namespace ralvenix
