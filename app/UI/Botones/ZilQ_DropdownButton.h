#pragma once
// A drop-down over a list of texts, as wide as its parent. It reports its first entry
// through the change callback as soon as it is created, and every later choice likewise.

#include <QComboBox>
#include <QStringList>
#include <functional>
#include <memory>

#include "UI/Tema/SeguidorTema.h"

namespace ralvenix {

class ZilQ_DropdownButton : public QComboBox {
public:
    ZilQ_DropdownButton(const QStringList& textos, std::function<void(const QString&)> alCambiar,
                        QWidget* padre = nullptr);

    const QString& dropdownValue() const { return dropdownValue_; }
    void elegir(const QString& texto);

private:
    QString dropdownValue_;
    std::function<void(const QString&)> alCambiar_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
