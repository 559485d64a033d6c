#pragma once
// Where the classic editors lead that is built elsewhere: the classic diet report and the
// classic mixer-wagon sheet viewers. Start-up connects them (enlazarReportesClasicos); until
// then each does nothing, and tests put their own to see what was asked for. UI thread only.

#include <cstdint>
#include <functional>

class QWidget;

namespace ralvenix {

class ProviderDieta;

struct EnlacesDietaClasica {
    // "Generar PDF": the classic diet report viewer over the state.
    std::function<void(QWidget* contexto, ProviderDieta& estado)> abrirReporteDieta;
    // " Carro Mezclador": the mixer-wagon sheet viewer for that many cows and servings.
    std::function<void(QWidget* contexto, ProviderDieta& estado, std::int64_t vacas, std::int64_t servidas)>
        abrirCarroMezclador;
};

EnlacesDietaClasica& enlacesDietaClasica();

}  // namespace ralvenix
