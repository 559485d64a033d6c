#pragma once
// A profile on a hosted project is two documents, both written by the account service
// alone: `user/{uid}` with what other accounts may read ("nombre", "correo-electronico")
// and `perfilesPrivados/{uid}` with the rest, which the rules give its owner only (they
// cannot hide single keys of one document). Its owner reads and listens to `user/{uid}`
// as one document, as the embedded backend shows a profile; any other account gets the
// public part alone.

#include <optional>
#include <string>

#include "autenticacion/IAutenticacion.h"
#include "documentosNube/Instantaneas.h"

namespace ralvenix::plugins::alojado {

// "perfilesPrivados/{uid}" when `ruta` is the profile "user/{uid}" of the signed-in
// `usuario`; "" for any other document.
std::string partePrivadaDePerfil(const std::string& ruta, const std::optional<UsuarioNube>& usuario);

// The profile as one document: the public part's keys and the private part's. It exists
// when its public part does (the service writes that part last and removes it first) and
// keeps the public part's version, the one document a transaction can guard.
InstantaneaDocumento unirPerfil(InstantaneaDocumento publico, const InstantaneaDocumento& privado);

}  // namespace ralvenix::plugins::alojado
