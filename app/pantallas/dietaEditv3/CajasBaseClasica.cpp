#include "pantallas/dietaEditv3/CajasBaseClasica.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

void enlazarCajasBase(QCheckBox* bs, QCheckBox* bh, std::shared_ptr<ProviderDieta> estado,
                      std::function<void()> alAlternar) {
    auto alternar = [bs, bh, estado, alAlternar] {
        estado->set_agregarBH(!estado->dieta.agregarBS.value_or(false));
        mostrarBase(bs, bh, *estado);
        if (alAlternar) alAlternar();
    };
    QObject::connect(bs, &QCheckBox::clicked, bs, alternar);
    QObject::connect(bh, &QCheckBox::clicked, bh, alternar);
}

void mostrarBase(QCheckBox* bs, QCheckBox* bh, const ProviderDieta& estado) {
    const bool enMS = estado.dieta.agregarBS.value_or(false);
    const QSignalBlocker a(bs), b(bh);
    bs->setChecked(enMS);
    bh->setChecked(!enMS);
}

}  // namespace ralvenix
