/*
 * Maps a rumination pen to and from its stored form through one key table, built on first use.
 * Since writing and reading share that table, a key changed there changes in both directions at
 * once.
 */
#include "modelos/Productores/Rumia/CorralRumia.h"

#include "modelos/ReglasMapa.h"

namespace ralvenix {

const TablaMapa<CorralRumia>& CorralRumia::tablaMapa() {
    using C = CorralRumia;
    static const TablaMapa<C> tabla{
        campo<C>("nombre", &C::nombre, reglas::TextoOpcional{Valor("")}),
        campo<C>("siRumia", &C::siRumia, reglas::EnteroONulo{}),
        campo<C>("noRumia", &C::noRumia, reglas::EnteroONulo{}),
        campo<C>("masticando", &C::masticando, reglas::ListaDeEnteros{}),
    };
    return tabla;
}

Mapa CorralRumia::toMap() const { return escribirTabla(*this, tablaMapa()); }

void CorralRumia::fromMap(const Mapa& mapa) { leerTabla(*this, mapa, tablaMapa()); }

}  // namespace ralvenix
