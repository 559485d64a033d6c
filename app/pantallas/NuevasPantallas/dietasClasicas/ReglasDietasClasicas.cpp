#include "pantallas/NuevasPantallas/dietasClasicas/ReglasDietasClasicas.h"

#include "base/FechaHora.h"
#include "modelos/codigosGanado.h"

namespace ralvenix {

std::string tituloDietaClasica(const UserDieta& dieta) {
    const std::string nombre = dieta.nombre.value_or(std::string());
    if (nombre.find_first_not_of(" \t\r\n") == std::string::npos) return "Dieta sin nombre";
    return nombre;
}

UserDietaResult dietaClasicaDePrueba() {
    UserDietaResult r{UserDieta{}, {}, RequerimentsDietas(kIdAutomatico)};
    UserDieta& d = r.dieta;
    d.nombre = "Dieta clásica de prueba";
    d.descripcion = "Generada para comprobar el editor clásico.";
    d.fechaMod = FechaHora::ahora();
    d.tipo = std::string(kGanadoLechero);
    d.pesoVivo = 600;
    d.promedioLitros = 30;
    d.NumeroAnimales = 50;
    d.precioLeche = 9;

    r.requerimiento.nombre = "Requerimiento de prueba";
    r.requerimiento.tipo = std::string(kGanadoLechero);

    AlimentosDietas l;
    l.nombre = "Alimento de prueba";
    l.BH_kg = 20;
    l.MS = 35;
    l.Forraje = 1;
    l.precioKg = 2.5;
    l.FDN = 42;
    l.FAD = 25;
    l.PC = 10;
    l.Grasa = 3;
    l.ENL_Mcal_kg = 1.5;
    l.Eng_Mcal_kg = 1.1;
    l.EM_Mcal_kg = 2.2;
    l.Enm_Mcal_kg = 1.4;
    l.Ca = 0.4;
    l.P = 0.25;
    r.alimentos = {l};
    return r;
}

}  // namespace ralvenix
