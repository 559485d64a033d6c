#pragma once
// Where the user stands in a part of a screen that is built again (a new version of the
// record it shows): how far each of its named scroll areas is scrolled, and which control
// has the focus. Taken before the old widgets go, given to the new ones once built, so the
// rebuild neither jumps back to the top nor drops the focus. UI thread.
//
// Scroll areas are matched by their object name; the focused control by its place below
// its nearest named ancestor (the n-th widget of its class among its siblings, level by
// level), which a rebuild of the same content gives again.

#include <QString>
#include <vector>

class QWidget;

namespace ralvenix {

class VistaConservada {
public:
    // Takes what `raiz` shows now.
    explicit VistaConservada(const QWidget* raiz);

    // Scrolls the named areas below `raiz` as they were (as far as their new content allows,
    // once it is laid out) and gives the focus back to the control in the same place.
    void aplicar(QWidget* raiz) const;

private:
    struct Paso {
        QString clase;
        int indice;
    };
    struct Desplazamiento {
        QString nombre;
        int vertical;
        int horizontal;
    };
    std::vector<Desplazamiento> desplazamientos_;
    QString anclaFoco_;  // the focused control's nearest named ancestor ("": `raiz`)
    std::vector<Paso> caminoFoco_;
    bool conFoco_ = false;
};

}  // namespace ralvenix
