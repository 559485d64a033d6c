#pragma once
// A drop-down that looks like the outlined text fields beside it (same height, corners,
// font and colours in both themes, following the theme), its arrow drawn from the icon font,
// as wide as its layout gives it.

#include <QComboBox>
#include <memory>

namespace ralvenix {

class SeguidorTema;

class DesplegableCampo : public QComboBox {
public:
    explicit DesplegableCampo(QWidget* padre = nullptr);
    ~DesplegableCampo() override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void aplicarTema(bool oscuro);

    bool oscuro_ = false;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
