/*
 * Defines how the keys common to the farm records are written and read. The three rules differ in
 * what a missing or unusable value does: texts and date keep what the record holds, while the
 * deletion mark is reset.
 */
#include "modelos/Productores/RegistroDeCampo/RegistroDeCampo.h"

#include "base/FormasTexto.h"

namespace ralvenix {

namespace {

struct TextoSiHay {
    Valor escribir(const std::string& t) const { return Valor(t); }
    void leer(const Valor* v, std::string& destino) const {
        if (v && !v->esNulo()) destino = v->aTexto();
    }
};

// Only a format error is swallowed here; the assignment comes after parsing, so a failed parse
// leaves the date untouched.
struct FechaUtcSiLegible {
    Valor escribir(const FechaHora& f) const { return Valor(textoFechaIso(f)); }
    void leer(const Valor* v, FechaHora& destino) const {
        if (!v || v->esNulo()) return;
        try {
            destino = parseFecha(v->aTexto()).aUtc();
        } catch (const ErrorFormato&) {
            // Not a date (a cloud timestamp value among others): the held instant stays.
        }
    }
};

// A missing key, a null or the text "true" all read as false, overwriting a mark held before.
struct SoloVerdadero {
    Valor escribir(bool b) const { return Valor(b); }
    void leer(const Valor* v, bool& destino) const { destino = v && v->esBooleano() && v->comoBooleano(); }
};

}  // namespace

const TablaMapa<RegistroDeCampo>& RegistroDeCampo::tablaClavesComunes() {
    using R = RegistroDeCampo;
    static const TablaMapa<R> tabla{
        campo<R>("uid", &R::uid, TextoSiHay{}),
        campo<R>("uidProductor", &R::uidProductor, TextoSiHay{}),
        campo<R>("fechaActualizacion", &R::fechaActualizacion, FechaUtcSiLegible{}),
        campo<R>("eliminado", &R::eliminado, SoloVerdadero{}),
    };
    return tabla;
}

}  // namespace ralvenix
