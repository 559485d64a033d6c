#pragma once
// Record types for the tests, shaped like the program's: a farm with every kind of field,
// embedded pens, their measurements and each measurement's range (three levels deep), each
// declared once with the binding.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::pruebas {

using namespace ralvenix;

enum class Especie { bovino = 10, ovino = 20, caprino = 30 };  // stored by position, not by value

struct Rango {
    double minimo = 0;
    double maximo = 0;
    bool operator==(const Rango&) const = default;
};

struct Medida {
    std::string unidad = "kg";
    double valor = 0;
    std::optional<Rango> rango;
    bool operator==(const Medida&) const = default;
};

struct Corral {
    std::string nombre;
    std::int64_t animales = 0;
    std::vector<Medida> medidas;
    bool operator==(const Corral&) const = default;
};

struct Granja {
    std::int64_t id = kIdAutomatico;
    std::string uid;
    std::optional<std::string> nombre;
    bool eliminado = false;
    Especie especie = Especie::ovino;
    double superficie = 1;                  // a stored NaN reads as 0
    std::optional<double> altitud;          // absent is stored as NaN
    std::int64_t codigo = 0;                // kEnteroAusente stays a number
    std::optional<std::int64_t> idDueno;    // absent is stored as kEnteroAusente
    FechaHora fechaActualizacion = FechaHora::ahoraUtc();
    std::vector<std::string> etiquetas;
    std::vector<double> pesos;
    std::optional<std::vector<std::int64_t>> codigos;
    Medida ubicacion;
    std::optional<Corral> principal;
    std::vector<Corral> corrales;

    std::int64_t totalAnimales() const {
        // Summed as unsigned: the edge-value records hold counts near the int64 limits, and a
        // signed overflow would be undefined behaviour rather than a value the index can store.
        std::uint64_t total = 0;
        for (const Corral& c : corrales) total += static_cast<std::uint64_t>(c.animales);
        return static_cast<std::int64_t>(total);
    }
    bool operator==(const Granja&) const = default;
};

inline const EsquemaLocal<Rango>& esquemaRango() {
    static const EsquemaLocal<Rango> e{"Rango", {
        campo("maximo", &Rango::maximo, 0.0),
        campo("minimo", &Rango::minimo, 0.0),
    }};
    return e;
}

inline const EsquemaLocal<Medida>& esquemaMedida() {
    static const EsquemaLocal<Medida> e{"Medida", {
        objeto("rango", &Medida::rango, esquemaRango()),
        campo("unidad", &Medida::unidad, ""),
        campo("valor", &Medida::valor, std::nan("")),
    }};
    return e;
}

inline const EsquemaLocal<Corral>& esquemaCorral() {
    static const EsquemaLocal<Corral> e{"Corral", {
        campo("animales", &Corral::animales, kEnteroAusente),
        objeto("medidas", &Corral::medidas, esquemaMedida()),
        campo("nombre", &Corral::nombre, ""),
    }};
    return e;
}

inline const FechaHora kEpoca = FechaHora::utc(1970, 1, 1);

inline const ColeccionLocal<Granja>& coleccionGranja() {
    static const ColeccionLocal<Granja> c{
        "Granja",
        &Granja::id,
        IndiceUid::unico,
        {
            campo("altitud", &Granja::altitud, std::nullopt),
            campo("codigo", &Granja::codigo, kEnteroAusente),
            campo("codigos", &Granja::codigos, std::nullopt),
            objeto("corrales", &Granja::corrales, esquemaCorral()),
            campo("eliminado", &Granja::eliminado, false),
            campo("etiquetas", &Granja::etiquetas, {}),
            campo("fechaActualizacion", &Granja::fechaActualizacion, kEpoca),
            campo("idDueno", &Granja::idDueno, std::nullopt),
            campo("nombre", &Granja::nombre, std::nullopt),
            campo("pesos", &Granja::pesos, {}),
            objeto("principal", &Granja::principal, esquemaCorral()),
            campo("superficie", &Granja::superficie, 0.0),
            derivado<Granja>("totalAnimales", &Granja::totalAnimales, 0),
            campo("uid", &Granja::uid, ""),
            objeto("ubicacion", &Granja::ubicacion, esquemaMedida(), Medida{"m", 0, std::nullopt}),
            enumeracion("zEspecie", &Granja::especie, {Especie::bovino, Especie::ovino, Especie::caprino},
                        Especie::bovino),
        },
        [](Granja& g) {
            if (std::isnan(g.superficie)) g.superficie = 0;
        }};
    return c;
}

// A farm using every field, three levels deep.
inline Granja granjaCompleta(std::string uid = "g-1") {
    Granja g;
    g.uid = std::move(uid);
    g.nombre = "La Loma";
    g.especie = Especie::caprino;
    g.superficie = 12.5;
    g.altitud = 2240.0;
    g.codigo = kEnteroAusente;
    g.idDueno = 7;
    g.fechaActualizacion = FechaHora::utc(2024, 3, 7, 14, 5, 9, 123456);
    g.etiquetas = {"norte", "riego"};
    g.pesos = {1.5, std::nan(""), -HUGE_VAL};
    g.codigos = std::vector<std::int64_t>{3, kEnteroAusente};
    g.ubicacion = {"msnm", 2240, Rango{2000, 2500}};
    g.principal = Corral{"Ordeña", 40, {}};
    g.corrales = {Corral{"A", 10, {Medida{"kg", 520.5, Rango{480, 560}}, Medida{"cm", 140, std::nullopt}}},
                  Corral{"B", 25, {}}};
    return g;
}

}  // namespace ralvenix::pruebas
