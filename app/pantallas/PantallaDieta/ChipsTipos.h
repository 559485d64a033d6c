#pragma once
// The type chips of a feed row: the first two types on pale blue, then a grey "+N más" for
// the rest, left to right and wrapping, 6 px apart. A long type is cut with an ellipsis.
// The chips' look is a set of style rules (estilo) that the list holding the rows applies
// once for all of them.

#include <QWidget>
#include <string>
#include <vector>

namespace ralvenix {

class ChipsTipos : public QWidget {
public:
    explicit ChipsTipos(QWidget* padre = nullptr);

    void fijarTipos(const std::vector<std::string>& tipos);
    QStringList textos() const;
    static QString estilo(bool oscuro);

private:
    std::vector<std::string> tipos_;
};

}  // namespace ralvenix
