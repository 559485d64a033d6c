#include "modelos/Productores/AnalisisDeDigestion/AnalisisDeDigestion.h"

#include "modelos/ReglasMapa.h"

namespace ralvenix {

const TablaMapa<AnalisisDeDigestion>& AnalisisDeDigestion::tablaMapa() {
    using A = AnalisisDeDigestion;
    static const TablaMapa<A> tabla = [] {
        // A sieve never weighed is written "null" and reads back as none, so a record
        // with one (older data, another machine) still restores and mirrors.
        const reglas::DecimalEnTexto malla{.leeAusente = true};
        return tablaRegistroDeCampo<A>({
            campo<A>("corral", &A::corral, reglas::TextoOpcional{Valor()}),
            campo<A>("fecha", &A::fecha, reglas::FechaEnTexto{}),
            campo<A>("mallaAlta", &A::mallaAlta, malla),
            campo<A>("mallaMedia", &A::mallaMedia, malla),
            campo<A>("mallaBaja", &A::mallaBaja, malla),
            campo<A>("noAnimales", &A::noAnimales, reglas::EnteroONulo{}),
        });
    }();
    return tabla;
}

Mapa AnalisisDeDigestion::toMap() const { return escribirTabla(*this, tablaMapa()); }

void AnalisisDeDigestion::fromMap(const Mapa& mapa) { leerTabla(*this, mapa, tablaMapa()); }

}  // namespace ralvenix
