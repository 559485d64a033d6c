/*
 * Builds the blocks, runs and cells of a report. Each block function sets tipo and fills the one
 * member that belongs to it, leaving the others at their defaults, so code that reads a Bloque
 * must look at tipo first.
 */
#include "pantallas/pdf/ContenidoReporte.h"

namespace ralvenix::reporte {

Bloque hueco(double alto) {
    Bloque b;
    b.tipo = Bloque::Tipo::hueco;
    b.hueco.alto = alto;
    return b;
}

Bloque parrafo(Parrafo p) {
    Bloque b;
    b.tipo = Bloque::Tipo::parrafo;
    b.parrafo = std::move(p);
    return b;
}

Bloque tabla(Tabla t) {
    Bloque b;
    b.tipo = Bloque::Tipo::tabla;
    b.tabla = std::move(t);
    return b;
}

Bloque regla(double grosor) {
    Bloque b;
    b.tipo = Bloque::Tipo::regla;
    b.regla.grosor = grosor;
    return b;
}

Bloque logo(double alto) {
    Bloque b;
    b.tipo = Bloque::Tipo::logo;
    b.logo.alto = alto;
    return b;
}

Bloque caja(Caja c) {
    Bloque b;
    b.tipo = Bloque::Tipo::caja;
    // A Caja itself contains blocks, so it sits behind a pointer; as the target is const, copies
    // of the block can share it without altering one another.
    b.caja = std::make_shared<const Caja>(std::move(c));
    return b;
}

Bloque fila(FilaBloques f) {
    Bloque b;
    b.tipo = Bloque::Tipo::fila;
    b.fila = std::make_shared<const FilaBloques>(std::move(f));
    return b;
}

Tramo normal(std::string texto, double tamano) { return Tramo{std::move(texto), tamano, false}; }
Tramo negrita(std::string texto, double tamano) { return Tramo{std::move(texto), tamano, true}; }

Celda celda(std::vector<Tramo> tramos, bool lineaAbajo, bool lineaDerecha) {
    Celda c;
    c.parrafo.tramos = std::move(tramos);
    c.lineaAbajo = lineaAbajo;
    c.lineaDerecha = lineaDerecha;
    return c;
}

}  // namespace ralvenix::reporte
