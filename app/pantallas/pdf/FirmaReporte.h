#pragma once
// What a diet report takes from outside its state: today's date text and the name it is
// signed for. Builders get it as an input so that tests can fix both.

#include <string>

namespace ralvenix {

class ProviderSystem;

struct FirmaReporte {
    std::string fecha;    // "1 de enero de 2025"
    std::string usuario;  // the signed-in user's name; the e-mail when there is no name
};

// Today's local date and the session record's name (or e-mail).
FirmaReporte firmaDeHoy(const ProviderSystem& sistema);

}  // namespace ralvenix
