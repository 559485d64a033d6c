#pragma once
// The form shared by the pen-based farm records (rumination, faecal score, body
// condition): a date and a list of pen rows. Only the pen row differs between them.

#include <optional>
#include <utility>
#include <vector>

#include "base/Valor.h"
#include "modelos/Productores/RegistroDeCampo/RegistroDeCampo.h"
#include "modelos/ReglasMapa.h"

namespace ralvenix {

// `Fila` is the pen row: default-constructible, with `toMap()` and `fromMap(const Mapa&)`.
template <class Fila>
struct RegistroPorCorrales : RegistroDeCampo {
    std::optional<std::vector<Fila>> corral;  // the pens, in the order they were added

    // "fecha" (date text, "null" when none), "corrales" (the pen-row maps, [] when
    // none), then the common keys.
    Mapa toMap() const { return escribirTabla(*this, tablaMapa()); }

    // "fecha" must be a date text and "corrales" a list of pen-row maps; `corral`
    // becomes a new list of those rows. Stops with ErrorLecturaMapa at the first bad
    // value; `id` and `idProductor` stay.
    void fromMap(const Mapa& mapa) { leerTabla(*this, mapa, tablaMapa()); }

    static const TablaMapa<RegistroPorCorrales>& tablaMapa() {
        using R = RegistroPorCorrales;
        static const TablaMapa<R> tabla = tablaRegistroDeCampo<R>({
            campo<R>("fecha", &R::fecha, reglas::FechaEnTexto{}),
            campo<R>("corrales", &R::corral, reglas::ListaDeRegistros<Fila>{}),
        });
        return tabla;
    }

    bool operator==(const RegistroPorCorrales&) const = default;
};

}  // namespace ralvenix
