#include "calculoDieta/AlimentoFaltante.h"

namespace ralvenix {

std::optional<MotivoFaltante> motivoFaltante(const ConocimientoAlimento& conocido) {
    if (conocido.guardado) {
        if (conocido.guardado->eliminado) return MotivoFaltante::eliminado;
        return std::nullopt;
    }
    if (conocido.retiradoDelCatalogo) return MotivoFaltante::eliminado;
    return conocido.enCatalogoCompartido ? MotivoFaltante::sinDescargar : MotivoFaltante::porLlegar;
}

TextosFaltante textosFaltante(MotivoFaltante motivo, LugarLinea lugar, std::string_view nombre) {
    const bool dieta = lugar == LugarLinea::dieta;
    TextosFaltante t;
    switch (motivo) {
        case MotivoFaltante::eliminado:
            t.estado = "Alimento eliminado";
            t.detalle = dieta ? "se eliminó y no cuenta en los cálculos."
                              : "se eliminó: el concentrado se calcula sin él y el resto conserva sus kg.";
            t.accion = dieta ? "Quitar de la dieta" : "Quitar del concentrado";
            break;
        case MotivoFaltante::sinDescargar:
            t.estado = "Alimento sin descargar";
            t.detalle = dieta ? "es un alimento compartido que este equipo no ha descargado; cuenta en los cálculos en "
                                "cuanto lo descargues."
                              : "es un alimento compartido que este equipo no ha descargado; el concentrado conserva "
                                "sus valores guardados.";
            t.accion = "Actualizar Alimentos";
            break;
        case MotivoFaltante::porLlegar:
            t.estado = "Alimento por llegar";
            t.detalle = dieta ? "aún no llega a este equipo; cuenta en los cálculos en cuanto llegue."
                              : "aún no llega a este equipo; el concentrado conserva sus valores guardados hasta que "
                                "llegue.";
            break;
    }
    t.titulo = nombre.empty() ? t.estado : t.estado + " · " + std::string(nombre);
    if (!dieta) {
        if (motivo == MotivoFaltante::eliminado) t.quitar = t.accion;
        return t;
    }
    t.quitar = "Quitar de la dieta";
    const std::string cual = nombre.empty() ? std::string("Este alimento") : "«" + std::string(nombre) + "»";
    if (motivo == MotivoFaltante::sinDescargar)
        t.pregunta = cual + " es un alimento compartido que aún puedes descargar con «Actualizar Alimentos». Si lo "
                            "quitas, la dieta ya no lo incluirá aunque lo descargues después.";
    else if (motivo == MotivoFaltante::porLlegar)
        t.pregunta = cual + " aún no llega a este equipo y puede llegar más tarde. Si lo quitas, la dieta ya no lo "
                            "esperará ni lo incluirá cuando llegue.";
    return t;
}

std::optional<std::string> nombreConocido(const ModeloAlimentoBase* guardado) {
    if (!guardado || guardado->nombre.empty()) return std::nullopt;
    return guardado->nombre;
}

}  // namespace ralvenix
