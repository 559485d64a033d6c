#pragma once
// A diet of the current system: a ration for one kind of livestock, owned by a producer
// (`uidProductor`), balanced against a requirement set (`uidRequerimiento`), made of
// lines that refer to feeds by uid. It keeps no copy of its feeds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ModelosFirebase/Enums/Enums.h"
#include "base/FechaHora.h"
#include "base/IdLocal.h"

namespace ralvenix {

// One line of a diet.
struct IngredienteDieta {
    std::string uidAlimento;
    double kgBH = 0;                 // kg as fed
    double costoKg = 0;              // price per kg as fed
    double materiaSecaAlimento = 0;  // kg of dry matter; rewritten by every calculation

    bool operator==(const IngredienteDieta&) const = default;
};

// Creators give every field but `id`; the defaults only make a record built empty well
// defined (empty texts, zero figures, the current time, dairy cattle).
struct ModeloDieta {
    std::int64_t id = kIdAutomatico;
    std::string uid;
    std::string nombre;
    std::string descripcion;
    std::string observaciones;
    std::string ubicacion;
    FechaHora fechaCreacion = FechaHora::ahora();
    FechaHora fechaActualizacion = FechaHora::ahora();
    bool eliminado = false;
    std::string uidProductor;
    std::string uidRequerimiento;
    // The lines are shared objects: the calculation state holds these very lines and
    // changes them in place, and a list rebuilt from the old lines keeps them. Never null.
    // Copying a diet therefore shares its lines; `copia()` gives one with lines of its own.
    std::vector<std::shared_ptr<IngredienteDieta>> ingredientes;
    double pesoVivo = 0;
    double promedioLitrosAnimalLeche = 0;
    double precioLeche = 0;
    double precioCompraKg = 0;
    double mermaCompra = 0;
    std::int64_t numeroDeAnimales = 0;
    double pesoVivoDeEntrada = 0;
    double gdpEsperado = 0;
    std::int64_t diasEnFase = 0;
    double precioDeVenta = 0;
    double mermaVenta = 0;
    double grasa = 0;
    double prot = 0;
    double lactosa = 0;
    EnumTipoGanado tipoGanado = EnumTipoGanado::GanadoLechero;

    // The same diet with new line objects of equal content.
    ModeloDieta copia() const;
};

}  // namespace ralvenix
