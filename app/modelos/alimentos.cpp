/*
 * Moves a classic feed to and from its backup map through one table of rows, and copies it into a
 * diet's feed line.
 */
#include "modelos/alimentos.h"

#include "modelos/ReglasMapa.h"

namespace ralvenix {

const TablaMapa<Alimentos>& Alimentos::tablaMapa() {
    using A = Alimentos;
    static const TablaMapa<A> tabla = [] {
        TablaMapa<A> t{
            campo<A>("nombre", &A::nombre, reglas::TextoDeCualquierValor{Valor()}),
            campo<A>("tipo", &A::tipo, reglas::ListaDeTextos{}),
        };
        anadirTabla(t, ValoresAlimento::tablaMapa());
        return t;
    }();
    return tabla;
}

Mapa Alimentos::toMap() const { return escribirTabla(*this, tablaMapa()); }

void Alimentos::fromMap(const Mapa& mapa) {
    leerTabla(*this, mapa, tablaMapa());
    // Set last, so a read that throws leaves the flag as it was.
    creadaUsuario = true;
}

AlimentosDietas Alimentos::toAlimentosDietas() const {
    AlimentosDietas linea;
    // Assigns just the base part; the line's ids, price and quantities keep their defaults.
    static_cast<ValoresAlimento&>(linea) = *this;
    linea.nombre = nombre;
    linea.tipo = tipo;
    linea.databaseVersion = databaseVersion;
    return linea;
}

}  // namespace ralvenix
