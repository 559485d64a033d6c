#pragma once
// The screen each farm-record kind opens on one record, as the hub's lists open them (on
// top, with the record as their only argument; the screen stores what it changes). One
// slot per kind.

#include <QWidget>
#include <functional>
#include <memory>

#include "modelos/Productores/RegistrosDeCampo.h"

namespace ralvenix {

template <class R>
using AbrirPantallaRegistro = std::function<std::unique_ptr<QWidget>(R registro)>;

struct PantallasRegistrosDeCampo {
    AbrirPantallaRegistro<SeparadorDeParticulas3> separador3;  // pantalla_separadorDeParticulas3
    AbrirPantallaRegistro<SeparadorDeParticulas4> separador4;  // pantalla_separadorDeParticulas4
    AbrirPantallaRegistro<Rumia> rumia;                        // pantalla_rumia
    AbrirPantallaRegistro<ScoreHeces> scoreHeces;              // pantalla_ScoreDeHeces
    AbrirPantallaRegistro<AnalisisDeDigestion> digestion;      // pantalla_analisisDeDigestion
    AbrirPantallaRegistro<CondicionCorporal> condicionCorporal;  // pantalla_CondicionCorporal
};

const PantallasRegistrosDeCampo& pantallasRegistrosDeCampo();

}  // namespace ralvenix
