#pragma once
// The classic diet list as the producer list opens it (on top, with its back button).

#include <QWidget>
#include <memory>

namespace ralvenix {

std::unique_ptr<QWidget> crearPantallaDietasClasicas();

}  // namespace ralvenix
