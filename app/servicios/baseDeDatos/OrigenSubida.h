#pragma once
// Why a record is pushed. An edit gives way to a cloud document marked deleted
// (the local record goes instead); a restore is the user asking for the record
// back, so its push makes the document live again.

namespace ralvenix {

enum class OrigenSubida { edicion, restauracion };

}  // namespace ralvenix
