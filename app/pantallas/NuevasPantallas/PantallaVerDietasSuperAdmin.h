#pragma once
// The super administrator's read-only viewer of other users' synchronised diets. Only its
// gate exists so far: the settings page asks it at every redraw whether to offer the viewer;
// until the viewer lands, its card opens the shell's placeholder.

namespace ralvenix {

class PantallaVerDietasSuperAdmin {
public:
    // True only when the account signed in to the sign-in service has an e-mail that,
    // trimmed and lower-cased, is the configured super-administrator address.
    static bool puedeAbrir();
};

}  // namespace ralvenix
