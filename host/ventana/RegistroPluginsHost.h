#pragma once
// The nine plug-ins the host registers with the engine.

namespace ralvenix::host {

class Motor;

// Registers every plug-in with `motor`, each under its own identifier, in this fixed order:
// the cloud documents, sign-in and the cloud core, then secure storage, the local database,
// printing, sharing, the PDF page renderer and the address launcher. Each has published its
// interfaces when its registration function returns.
void RegisterHostPlugins(Motor& motor);

}  // namespace ralvenix::host
