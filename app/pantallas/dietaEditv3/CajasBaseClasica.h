#pragma once
// The two tick boxes of the classic editors that choose the basis of the feed amounts: one
// for dry matter, one for as fed, always opposite. A tap on either, whatever the box
// proposes, turns the diet's `agregarBS` over and stores the diet; the state does not
// notify for it, so the editor repaints through `alAlternar`. UI thread only.

#include <functional>
#include <memory>

class QCheckBox;

namespace ralvenix {

class ProviderDieta;

void enlazarCajasBase(QCheckBox* bs, QCheckBox* bh, std::shared_ptr<ProviderDieta> estado,
                      std::function<void()> alAlternar);
void mostrarBase(QCheckBox* bs, QCheckBox* bh, const ProviderDieta& estado);

}  // namespace ralvenix
