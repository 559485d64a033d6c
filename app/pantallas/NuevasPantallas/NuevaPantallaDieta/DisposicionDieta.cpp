#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DisposicionDieta.h"

namespace ralvenix::editorDieta {

MedidasDieta medidasPara(int ancho) {
    MedidasDieta m;
    m.disposicion = ancho < 700 ? Disposicion::compacta : ancho < 1060 ? Disposicion::media : Disposicion::ancha;
    m.parteAlimentos = ancho > 1220 && m.disposicion == Disposicion::ancha ? 20 : 16;
    m.tituloAlimentosCompleto = ancho > 1150;
    m.agregarEnTitulo = m.disposicion == Disposicion::ancha;
    return m;
}

int paginaParaAncho(int pagina, int ancho) {
    return ancho >= 700 && pagina == kPaginaAlimentos ? kPaginaInformacion : pagina;
}

BloquesResumen bloquesResumen(Disposicion disposicion, int pagina, int panelAlimentos) {
    const bool compacta = disposicion == Disposicion::compacta;
    const bool media = disposicion == Disposicion::media;
    const bool paginaAlimentos = compacta && pagina == kPaginaAlimentos;
    BloquesResumen b;
    b.datosYRacion = !paginaAlimentos;
    b.agregarYBuscar = media;
    b.nuevoConcentrado = (compacta && !paginaAlimentos) || media;
    b.basesYForma = media;
    b.cabeceraAlimentos = paginaAlimentos;
    b.selectorSegmentos = (compacta && !paginaAlimentos) || media;
    b.pestanas = disposicion == Disposicion::ancha;
    b.balance = paginaAlimentos ? panelAlimentos == 0 : pagina == kPaginaInformacion;
    b.restricciones = paginaAlimentos ? panelAlimentos == 1 : pagina == kPaginaRestricciones;
    b.herramientasAlimentos = compacta && !paginaAlimentos;
    b.economia = !paginaAlimentos;
    b.ajusteAlFinal = paginaAlimentos;
    b.columnaAlimentos = !compacta || paginaAlimentos;
    return b;
}

}  // namespace ralvenix::editorDieta
