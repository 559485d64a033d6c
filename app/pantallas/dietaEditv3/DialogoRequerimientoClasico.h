#pragma once
// "Requerimiento": the classic requirement sets of the diet's type, in stored order (a
// progress indicator while they are read). A tap hands the set to the classic diet state
// and closes; a tap outside closes without a change. UI thread only.

#include <memory>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "modelos/requeriments.h"
#include "pantallas/dietaEditv3/DialogoListaClasica.h"

namespace ralvenix {

class ProviderDieta;

class DialogoRequerimientoClasico : public DialogoListaClasica {
public:
    explicit DialogoRequerimientoClasico(std::shared_ptr<ProviderDieta> estado);

    QCoro::Task<> cargar(std::string tipo);
    const std::vector<Requeriments>& requerimientos() const { return requerimientos_; }

private:
    std::shared_ptr<ProviderDieta> estado_;
    std::vector<Requeriments> requerimientos_;
};

}  // namespace ralvenix
