/*
 * Writes and reads a diet's feed line through one table: the line's own rows, the shared feed
 * values, then the version.
 */
#include "modelos/alimentosDietas.h"

#include "modelos/ReglasMapa.h"

namespace ralvenix {

const TablaMapa<AlimentosDietas>& AlimentosDietas::tablaMapa() {
    using A = AlimentosDietas;
    static const TablaMapa<A> tabla = [] {
        // Number text is required here: "2.5" reads as 2.5, while a missing key, null or a numeric
        // value stops the reading.
        const reglas::DecimalEnTexto d;
        TablaMapa<A> t{
            campo<A>("precioKg", &A::precioKg, d),
            campo<A>("materiaSecaAlim", &A::materiaSecaAlim, d),
            campo<A>("BH_kg", &A::BH_kg, d),
            campo<A>("BH_p", &A::BH_p, d),
            campo<A>("nombre", &A::nombre, reglas::TextoOpcional{Valor("null")}),
            campo<A>("tipo", &A::tipo, reglas::ListaDeTextos{}),
        };
        anadirTabla(t, ValoresAlimento::tablaMapa());
        // Lines written before the feed data had versions carry none: they read as 0.
        t.push_back(campo<A>("databaseVersion", &A::databaseVersion,
                             reglas::SiFalta<reglas::EnteroEnTexto, std::int64_t>{{.siAusente = "0"}, 0}));
        // A line without a version is written as "0" and so reads back as 0, not as none.
        return t;
    }();
    return tabla;
}

Mapa AlimentosDietas::toMap() const { return escribirTabla(*this, tablaMapa()); }

void AlimentosDietas::FromMap(const Mapa& mapa) { leerTabla(*this, mapa, tablaMapa()); }

}  // namespace ralvenix
