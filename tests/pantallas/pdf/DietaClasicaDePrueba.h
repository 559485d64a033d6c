#pragma once
// Classic diets for the report tests, in the classic diet state on the tests' store: three
// lines, the requirement copy of the given type code, the diet of its own type code,
// calculated.

#include <memory>
#include <string>

#include "servicios/providers/AlmacenClasicoDePrueba.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix::pruebas {

inline std::shared_ptr<ProviderDieta> dietaClasicaDePrueba(AperturaCompartida& apertura, const std::string& tipoReq,
                                                           const std::string& tipoDieta, int lineas = 3) {
    auto p = std::make_shared<ProviderDieta>(std::make_shared<AlmacenClasicoDePrueba>(apertura));
    UserDieta& d = p->dieta;
    d.nombre = "Dieta clásica";
    d.descripcion = "Corral 4";
    d.tipo = tipoDieta;
    d.pesoVivo = 450;
    d.promedioLitros = 28;
    d.precioLeche = 7.5;
    d.precioKgCompra = 38;
    d.mermaCompra = 3;
    d.NumeroAnimales = 25;
    d.pesoVivoDeEntrada = 280;
    d.gananciaPesoEsp = 1.4;
    d.DiasEnFase = 100;
    d.precioKgVenta = 42;
    d.mermaVenta = 3;
    d.nota = "Nota de la dieta clásica.";
    p->requerimientoDieta.nombre = "Finalización";
    p->requerimientoDieta.tipo = tipoReq;
    static const char* const kNombres[] = {"Maíz quebrado", "Rastrojo", "Pasta de soya"};
    for (int i = 0; i < lineas; ++i) {
        auto linea = std::make_shared<AlimentosDietas>();
        linea->nombre = kNombres[i % 3];
        linea->BH_kg = 20.0 - 5 * i;
        linea->MS = 50.0 + 10 * i;
        linea->precioKg = 1.5 + i;
        p->alimentosDieta.push_back(linea);
    }
    p->calcularCMS();
    p->calcularDieta();
    return p;
}

}  // namespace ralvenix::pruebas
