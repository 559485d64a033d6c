#pragma once
// "Ajuste BS" and "Ajuste BH" side by side: the classic editors' pair of basis boxes
// (CajasBaseClasica) as the classic diet editor shows them, and its " Agregar alimento "
// button, which opens the classic feed picker. UI thread only.

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;

namespace ralvenix {

class BotonSimple;
class ProviderDieta;

class InterruptoresBase : public QWidget {
public:
    // `alAlternar`: the editor repaints (the state does not notify for the basis).
    InterruptoresBase(std::shared_ptr<ProviderDieta> estado, std::function<void()> alAlternar, QWidget* padre = nullptr);

    void refrescar();
    void aplicarTema(bool oscuro);
    QCheckBox* cajaBS() const { return bs_; }
    QCheckBox* cajaBH() const { return bh_; }

private:
    std::shared_ptr<ProviderDieta> estado_;
    QCheckBox* bs_;
    QCheckBox* bh_;
};

BotonSimple* botonAgregarAlimento(std::shared_ptr<ProviderDieta> estado, QWidget* padre);

}  // namespace ralvenix
