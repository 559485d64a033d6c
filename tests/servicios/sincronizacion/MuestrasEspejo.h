#pragma once
// Records of each mirrored kind for the mirror's tests: a new one tagged by a number, how
// to read the tag back and how to change it.

#include <memory>
#include <string>

#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix::pruebas {

inline Productor productor(std::string uid, std::string nombre) {
    Productor p;
    p.uid = std::move(uid);
    p.nombre = std::move(nombre);
    p.correo = "p@ejemplo.com";
    p.noTelefono = "555";
    return p;
}

using espejo::uidDe;

// Per kind: a new record (tagged by a number), how to read the tag back, how to edit.
template <class R>
struct Muestra;

template <>
struct Muestra<ModeloDieta> {
    static ModeloDieta nuevo(int n, const Productor&) {
        ModeloDieta d;
        d.uid = "dieta1";
        d.nombre = "v" + std::to_string(n);
        d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"alf", 12.5, 3, 11}));
        return d;
    }
    static std::string marca(const ModeloDieta& d) { return d.nombre; }
    static void editar(ModeloDieta& d, int n) { d.nombre = "v" + std::to_string(n); }
};
template <>
struct Muestra<Productor> {
    static Productor nuevo(int n, const Productor&) { return productor("prod2", "v" + std::to_string(n)); }
    static std::string marca(const Productor& p) { return p.nombre.value_or(""); }
    static void editar(Productor& p, int n) { p.nombre = "v" + std::to_string(n); }
};
template <>
struct Muestra<ModeloAlimentoBase> {
    static ModeloAlimentoBase nuevo(int n, const Productor&) {
        ModeloAlimentoBase f;
        f.uid = "alim1";
        f.creacionUsuario = true;
        f.nombre = "v" + std::to_string(n);
        return f;
    }
    static std::string marca(const ModeloAlimentoBase& f) { return f.nombre; }
    static void editar(ModeloAlimentoBase& f, int n) { f.nombre = "v" + std::to_string(n); }
};
// Farm records: tagged by their date's day.
template <espejo::RegistroCampo R>
struct Muestra<R> {
    static R nuevo(int n, const Productor& p) {
        R r;
        r.uid = "reg1";
        r.uidProductor = *p.uid;
        r.idProductor = p.id;
        r.fecha = FechaHora::utc(2024, 3, n);
        // The sieve records read back only the sieves they wrote.
        if constexpr (requires { r.mallaAlta; }) {
            r.corral = "C1";
            r.mallaAlta = 1;
            r.mallaMedia = 2;
            r.mallaBaja = 3;
            r.noAnimales = 30;
        }
        if constexpr (requires { r.mallaMasBaja; }) r.mallaMasBaja = 4;
        return r;
    }
    static std::string marca(const R& r) { return r.fecha ? std::to_string(r.fecha->aUtc().campos().dia) : ""; }
    static void editar(R& r, int n) { r.fecha = FechaHora::utc(2024, 3, n); }
};

}  // namespace ralvenix::pruebas
