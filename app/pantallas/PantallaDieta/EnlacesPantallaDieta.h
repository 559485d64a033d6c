#pragma once
// Where the classic diet editor for received diets leads that is built elsewhere: the
// send-diet screen of "Comparitir dieta", opened with the diet's copy map as shown (every
// change made on the editor included). Until the chat connects it, it opens a page that
// names it; tests put their own to see what was handed over. UI thread only.

#include <functional>

#include "base/Valor.h"

class QWidget;

namespace ralvenix {

struct EnlacesPantallaDieta {
    std::function<void(QWidget* contexto, Mapa dieta)> abrirCompartirDieta;
};

EnlacesPantallaDieta& enlacesPantallaDieta();

}  // namespace ralvenix
