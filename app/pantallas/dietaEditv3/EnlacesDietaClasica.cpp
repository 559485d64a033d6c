#include "pantallas/dietaEditv3/EnlacesDietaClasica.h"

namespace ralvenix {

EnlacesDietaClasica& enlacesDietaClasica() {
    static EnlacesDietaClasica enlaces{
        [](QWidget*, ProviderDieta&) {},
        [](QWidget*, ProviderDieta&, std::int64_t, std::int64_t) {},
    };
    return enlaces;
}

}  // namespace ralvenix
