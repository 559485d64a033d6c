#pragma once
// An input table cell: the text at the left on yellow 0xFFFFEB9C (grey 0xFFDFDFDF in the
// dark theme), as high as its row; a tap runs the callback.

#include <QLabel>
#include <functional>
#include <memory>

#include "UI/Tema/SeguidorTema.h"

namespace ralvenix {

class TextoInput_Table : public QLabel {
public:
    TextoInput_Table(const QString& texto, std::function<void()> alTocar, QWidget* padre = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    std::function<void()> alTocar_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
