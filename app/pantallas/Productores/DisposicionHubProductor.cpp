#include "pantallas/Productores/DisposicionHubProductor.h"

#include <algorithm>

namespace ralvenix {

std::array<PosicionAcceso, 7> posicionesAccesosProductor(int anchoVentana) {
    const int disponible = anchoVentana - 16;
    std::array<PosicionAcceso, 7> posiciones{};
    int fila = 0;
    int ocupado = 0;
    for (std::size_t i = 0; i < kAnchosAccesosProductor.size(); ++i) {
        const int ancho = kAnchosAccesosProductor[i];
        const int hueco = ocupado != 0 ? kSeparacionAccesos : 0;
        if (ocupado > 0 && ocupado + hueco + ancho > disponible) {
            ++fila;
            posiciones[i] = {fila, 0};
            ocupado = ancho;
        } else {
            posiciones[i] = {fila, ocupado + hueco};
            ocupado += hueco + ancho;
        }
    }
    return posiciones;
}

int _alturaAccesosProductor(int anchoVentana) {
    const int filas = posicionesAccesosProductor(anchoVentana).back().fila + 1;
    return filas * kAltoAccesoProductor + (filas - 1) * kSeparacionAccesos + kSeparacionAccesos;
}

double proporcionEncabezado(double colapso) {
    const double s = std::clamp(colapso, 0.0, kAltoMaximoEncabezado - kAltoMinimoEncabezado);
    return (kAltoMaximoEncabezado - s) / kAltoMaximoEncabezado;
}

double opacidadLineasEncabezado(double p) { return p < 0.0 || p > 1.0 ? 0.0 : p; }

int lineasNombreEncabezado(double p) { return p > 0.3 ? 2 : 1; }

}  // namespace ralvenix
