#pragma once
// "Requerimiento": the classic requirement sets of the diet's type, in stored order (a
// progress indicator while they are read). A tap hands the set to the classic diet state
// and closes; a tap outside closes without a change. Each editor gives the list's width and
// what a failed read shows in place of the list (nothing given: an empty list). UI thread.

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
    explicit DialogoRequerimientoClasico(std::shared_ptr<ProviderDieta> estado, int ancho = 250,
                                         QString avisoFallo = {});

    QCoro::Task<> cargar(std::string tipo);
    const std::vector<Requeriments>& requerimientos() const { return requerimientos_; }

private:
    std::shared_ptr<ProviderDieta> estado_;
    std::vector<Requeriments> requerimientos_;
    QString avisoFallo_;
};

}  // namespace ralvenix
