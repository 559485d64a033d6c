#pragma once
// The signed-in account as the chat screens use it: its cloud uid (the own side of every
// pair and the sender of every message) and its e-mail ("" when nobody is signed in).

#include <string>

namespace ralvenix {

std::string uidEnSesion();
std::string correoEnSesion();

}  // namespace ralvenix
