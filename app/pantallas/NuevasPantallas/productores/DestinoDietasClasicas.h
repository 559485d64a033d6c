#pragma once
// The classic diet list as the producer list opens it (on top, with its back button); a
// later version puts the real screen here in one line, until then a placeholder names it.

#include <QWidget>
#include <memory>

namespace ralvenix {

std::unique_ptr<QWidget> crearPantallaDietasClasicas();

}  // namespace ralvenix
