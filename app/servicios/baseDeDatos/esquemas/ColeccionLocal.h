#pragma once
// A record type's collection in the local database: its schema declared once (EsquemaLocal.h),
// its local id field, and the typed store operations. Reads take the database (committed
// data) or the write transaction in progress (its own changes too); writes take the
// transaction.
//
//   const ColeccionLocal<Granja>& coleccionGranja() {
//       static const ColeccionLocal<Granja> c{"Granja", &Granja::id, IndiceUid::unico, {
//           campo("uid", &Granja::uid, ""),
//           campo("nombre", &Granja::nombre, std::nullopt),
//           objeto("corrales", &Granja::corrales, esquemaCorral()),
//       }};
//       return c;
//   }
//   bd.escribir([&](plugins::IEscritura& e) { coleccionGranja().poner(e, granja); });
//   std::vector<Granja> todas = coleccionGranja().buscar(bd, {{{"eliminado", false}}, "nombre"});

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "baseDatosLocal/IBaseDatosLocal.h"
#include "servicios/baseDeDatos/esquemas/EsquemaLocal.h"

namespace ralvenix {

// Whether the text property "uid" carries the unique index (no two records with one uid;
// lookups by uid).
enum class IndiceUid { sinIndice, unico };

template <class T>
class ColeccionLocal {
public:
    ColeccionLocal(std::string nombre, std::int64_t T::*id, IndiceUid indice, std::vector<PropiedadLocal<T>> propiedades,
                   std::function<void(T&)> alLeer = {})
        : registro_(std::move(nombre), std::move(propiedades), std::move(alLeer)), id_(id), indice_(indice) {}

    const std::string& nombre() const { return registro_.nombre(); }

    // What the database is opened with.
    plugins::EsquemaColeccion esquema() const {
        plugins::EsquemaColeccion e;
        static_cast<plugins::EsquemaObjeto&>(e) = *registro_.esquemaObjeto();
        e.indiceUnicoUid = indice_ == IndiceUid::unico;
        return e;
    }

    // The stored document: "id" first, then the properties in declaration order.
    Mapa aMapa(const T& registro) const {
        Mapa m;
        m.poner(std::string(plugins::kClaveId), registro.*id_);
        registro_.escribirEn(registro, m);
        return m;
    }

    T desdeMapa(const Mapa& documento) const {
        T registro = registro_.leer(documento);
        const Valor* id = documento.buscar(plugins::kClaveId);
        registro.*id_ = id ? id->comoEntero() : kIdAutomatico;
        return registro;
    }

    // The same record, read straight from the stored document (EsquemaLocal::leerDirecto).
    T leidoDirecto(plugins::ILectorDocumento& lector) const {
        T registro = RegistroNuevo<T>::crear();
        registro_.leerDirecto(lector, registro);
        registro.*id_ = lector.id();
        return registro;
    }

    std::optional<T> obtener(plugins::ILectura& bd, std::int64_t id) const { return convertido(bd.obtener(nombre(), id)); }

    // A long list is mostly reading documents and converting them, which runs on several
    // threads, each record read straight from its stored text; each lands in its place in
    // the order.
    std::vector<T> buscar(plugins::ILectura& bd, const plugins::ConsultaLocal& consulta = {}) const {
        std::vector<std::optional<T>> leidos;
        bd.recorrerDirectoEnParalelo(
            nombre(), consulta, [&](std::size_t n) { leidos.resize(n); },
            [&](std::size_t i, plugins::ILectorDocumento& lector) { leidos[i].emplace(leidoDirecto(lector)); },
            [&](std::size_t i, Mapa&& d) { leidos[i].emplace(desdeMapa(d)); });
        std::vector<T> registros;
        registros.reserve(leidos.size());
        for (std::optional<T>& r : leidos) registros.push_back(std::move(*r));
        return registros;
    }

    std::optional<T> buscarPrimero(plugins::ILectura& bd, const plugins::ConsultaLocal& consulta = {}) const {
        return convertido(bd.buscarPrimero(nombre(), consulta));
    }

    std::optional<T> obtenerPorUid(plugins::ILectura& bd, std::string_view uid) const {
        return convertido(bd.obtenerPorUid(nombre(), uid));
    }

    // The local id of the record holding `uid`, without reading the record.
    std::optional<std::int64_t> idPorUid(plugins::ILectura& bd, std::string_view uid) const {
        return bd.idPorUid(nombre(), uid);
    }

    // One entry per uid, in order; empty for a uid that is not stored.
    std::vector<std::optional<T>> obtenerPorUids(plugins::ILectura& bd, const std::vector<std::string>& uids) const {
        std::vector<std::optional<T>> registros;
        for (std::optional<Mapa>& d : bd.obtenerPorUids(nombre(), uids)) registros.push_back(convertido(std::move(d)));
        return registros;
    }

    std::int64_t contar(plugins::ILectura& bd) const { return bd.contar(nombre()); }

    // Inserts or replaces by id; a record with the automatic id gets the next free one,
    // written back into it.
    std::int64_t poner(plugins::IEscritura& e, T& registro) const {
        Mapa documento = aMapa(registro);
        registro.*id_ = e.poner(nombre(), documento);
        return registro.*id_;
    }

    bool eliminar(plugins::IEscritura& e, std::int64_t id) const { return e.eliminar(nombre(), id); }
    std::int64_t vaciar(plugins::IEscritura& e) const { return e.vaciar(nombre()); }

private:
    std::optional<T> convertido(std::optional<Mapa> documento) const {
        if (!documento) return std::nullopt;
        return desdeMapa(*documento);
    }

    EsquemaLocal<T> registro_;
    std::int64_t T::*id_;
    IndiceUid indice_;
};

}  // namespace ralvenix
