#pragma once
// A list view that scrolls a given room past its last row, so that a button floating over
// the list's lower edge never hides the last items: scrolled to the end, they stand above
// it. UI thread only.

#include <QListView>

namespace ralvenix {

class ListaConHolguraFinal : public QListView {
public:
    explicit ListaConHolguraFinal(QWidget* padre = nullptr) : QListView(padre) {}

    // The room after the last row, in pixels (0: none).
    void fijarHolguraFinal(int pixeles);
    int holguraFinal() const { return holgura_; }

protected:
    void updateGeometries() override;

private:
    int holgura_ = 0;
};

}  // namespace ralvenix
