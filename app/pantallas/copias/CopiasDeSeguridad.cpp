#include "pantallas/copias/CopiasDeSeguridad.h"

#include "base/FormasTexto.h"

namespace ralvenix::copias {

std::string textoHora12(const FechaHora& fecha) {
    const CamposFecha c = fecha.campos();
    const int hora = c.hora % 12 == 0 ? 12 : c.hora % 12;
    const std::string minutos = (c.minuto < 10 ? "0" : "") + std::to_string(c.minuto);
    return std::to_string(hora) + ":" + minutos + (c.hora < 12 ? "AM" : "PM");
}

std::string tituloCopia(const Mapa& documento) {
    const Valor* v = documento.buscar("FechaCarga");
    std::optional<FechaHora> fecha;
    if (v && v->esMarcaTiempo()) fecha = v->comoMarcaTiempo().aFechaHora();
    if (v && v->esFechaHora()) fecha = v->comoFechaHora();
    if (!fecha) return kFechaDesconocida;
    const FechaHora local = fecha->aLocal();
    return textoFechaLarga(local) + " " + textoHora12(local);
}

Restauracion restauracionPara(const Mapa& documento, CopiasDeSeguridadLocales::Antes antes) {
    if (esFormatoActual(documento))
        return {CopiasDeSeguridadLocales::Formato::actual, antes, "Copia de seguridad restaurada con exito"};
    return {CopiasDeSeguridadLocales::Formato::antiguo, antes, std::nullopt};
}

}  // namespace ralvenix::copias
