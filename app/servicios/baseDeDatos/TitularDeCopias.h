#pragma once
// Whose cloud backups the store writes. The session state (ProviderSystem) answers for the
// signed-in user; the store asks through this port, so that it does not depend on the
// session state, which itself uses the store.

#include <string>

namespace ralvenix {

class TitularDeCopias {
public:
    virtual ~TitularDeCopias() = default;
    // The signed-in user's cloud id; empty when nobody is signed in.
    virtual std::string idFirebaseDelTitular() const = 0;
};

}  // namespace ralvenix
