#pragma once
// The type chips of a feed row: the first two types on pale blue, then a grey "+N más" for
// the rest, left to right and wrapping, 6 px apart. A long type is cut with an ellipsis.

#include <QWidget>
#include <string>
#include <vector>

namespace ralvenix {

class ChipsTipos : public QWidget {
public:
    explicit ChipsTipos(QWidget* padre = nullptr);

    void fijarTipos(const std::vector<std::string>& tipos);
    QStringList textos() const;
    void aplicarTema(bool oscuro);

private:
    std::vector<std::string> tipos_;
    bool oscuro_ = false;
};

}  // namespace ralvenix
