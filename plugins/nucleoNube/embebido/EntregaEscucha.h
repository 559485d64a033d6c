#pragma once

namespace ralvenix::plugins::embebido {

// What a query listener's events carry: the whole result with its changes, or the
// changes only (IDocumentosNube::escucharCambios).
enum class EntregaEscucha { resultado, cambios };

}  // namespace ralvenix::plugins::embebido
