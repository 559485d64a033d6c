#include "pantallas/pdf/LineaReporte.h"

#include "base/FormasTexto.h"

namespace ralvenix::reporte {

LineaReporte lineaSinAlimento(MotivoFaltante motivo, std::string_view nombre, double kgBH) {
    LineaReporte l;
    l.nombre = textosFaltante(motivo, LugarLinea::dieta, nombre).titulo + " (no cuenta en los cálculos)";
    l.kgBH = kgBH;
    l.sinAlimento = true;
    return l;
}

TotalesLineas totalesDe(const std::vector<LineaReporte>& lineas) {
    TotalesLineas t;
    for (const auto& l : lineas) {
        if (l.sinAlimento) continue;
        t.kgBH += l.kgBH;
        t.kgBS += l.kgBH * l.materiaSeca / 100;
        t.costo += l.kgBH * l.precioKg;
    }
    return t;
}

std::string dec2(double valor) { return textoDecimalesFijos(valor, 2); }
std::string numero(double valor) { return textoNumero(valor); }

std::vector<std::string> textosLinea(const LineaReporte& l, const TotalesLineas& t) {
    if (l.sinAlimento) return {l.nombre, kSinCifra, kSinCifra, dec2(l.kgBH) + " kg", kSinCifra, kSinCifra, kSinCifra};
    return {l.nombre,
            dec2(l.precioKg) + "$",
            dec2(l.materiaSeca) + "%",
            dec2(l.kgBH) + " kg",
            dec2(l.kgBH * l.materiaSeca / 100) + " kg",
            dec2(l.kgBH / t.kgBH * 100) + "%",
            dec2(l.kgBH * l.precioKg) + "$"};
}

std::vector<std::string> textosTotal(const TotalesLineas& t) {
    // The price and dry-matter cells hold a line break so that the row is two lines high.
    return {"Total:", "\n", "\n", dec2(t.kgBH) + " kg", dec2(t.kgBS) + " kg", "100%", dec2(t.costo) + "$"};
}

}  // namespace ralvenix::reporte
