#pragma once
// The shared form of the pick-one dialogs: no title, one tappable tile per entry in a
// column (scrolling when given a fixed size). A tile's tap runs its action; the dialog
// stays open unless the action closes it. Tile colours follow the theme; a long entry wraps
// onto more lines, never cut.

#include <QColor>
#include <QSize>
#include <cstdint>
#include <functional>
#include <vector>

#include "UI/Dialogos/DialogoEnVentana.h"

class QVBoxLayout;

namespace ralvenix {

struct AspectoMosaico {
    std::uint32_t fondoOscuro;
    std::uint32_t fondoClaro;
    std::uint32_t textoOscuro = 0xFF000000;
    std::uint32_t textoClaro = 0xFF000000;
    int radio = 5;
    int alto = 0;  // 0: as the text needs
    bool centrado = false;
};

class DialogoMosaicos : public DialogoEnVentana {
public:
    // `areaFija` set: the tiles scroll inside an area of that size. A dialog with a title or
    // text above the tiles inserts them at the top of disposicion().
    explicit DialogoMosaicos(QSize areaFija = {});

    QAbstractButton* agregarMosaico(const QString& texto, AspectoMosaico aspecto, std::function<void()> accion);
    int cantidadMosaicos() const { return static_cast<int>(mosaicos_.size()); }
    QAbstractButton* mosaico(int i) const { return mosaicos_.at(static_cast<std::size_t>(i)); }

protected:
    void aplicarTema(bool oscuro) override;

private:
    QVBoxLayout* columna_;
    std::vector<QAbstractButton*> mosaicos_;
    bool oscuro_ = false;  // the theme the tiles are painted in, also those added later
};

}  // namespace ralvenix
