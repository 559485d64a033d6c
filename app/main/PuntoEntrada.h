#pragma once
// The app library's entry point, the one symbol the host looks up after loading it.
// `vista` is the widget the host's view gives the application to draw its screens in.

class QWidget;

extern "C" {
using RalvenixPuntoEntrada = int (*)(int argc, const char* const* argv, QWidget* vista);
__attribute__((visibility("default"))) int ralvenix_app_main(int argc, const char* const* argv, QWidget* vista);
}

inline constexpr const char* kNombrePuntoEntrada = "ralvenix_app_main";
