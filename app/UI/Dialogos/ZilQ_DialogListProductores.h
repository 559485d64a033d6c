#pragma once
// The producer picker: a scrolling list 200 wide and 400 high with a tile per producer
// (its name); a tap hands that producer to the callback and the dialog stays open.

#include <vector>

#include "UI/Dialogos/DialogoMosaicos.h"
#include "modelos/Productores/productor.h"

namespace ralvenix {

class ZilQ_DialogListProductores : public DialogoMosaicos {
public:
    ZilQ_DialogListProductores(std::function<void(const Productor&)> alElegir, std::vector<Productor> productores);

private:
    std::vector<Productor> productores_;
};

}  // namespace ralvenix
