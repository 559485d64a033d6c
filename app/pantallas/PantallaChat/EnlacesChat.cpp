#include "pantallas/PantallaChat/EnlacesChat.h"

namespace ralvenix {

EnlacesChat& enlacesChat() {
    static EnlacesChat enlaces;
    return enlaces;
}

}  // namespace ralvenix
