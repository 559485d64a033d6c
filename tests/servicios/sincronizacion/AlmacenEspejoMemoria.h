#pragma once
// The mirror's local side held in memory: one simulated machine's local database.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "servicios/sincronizacion/PuertoAlmacenEspejo.h"

namespace ralvenix::pruebas {

class AlmacenEspejoMemoria : public PuertoAlmacenEspejo {
public:
    std::optional<std::string> usuario;

    template <class R>
    std::vector<R>& de() {
        return std::get<std::vector<R>>(registros_);
    }

    // A local save as the local store makes it: new records get the next local id.
    template <class R>
    R guardar(R r) {
        auto& v = de<R>();
        if (r.id == kIdAutomatico) r.id = siguienteId_++;
        auto it = std::find_if(v.begin(), v.end(), [&](const R& x) { return x.id == r.id; });
        if (it == v.end())
            v.push_back(r);
        else
            *it = r;
        return r;
    }
    template <class R>
    void quitar(std::int64_t id) {
        std::erase_if(de<R>(), [&](const R& x) { return x.id == id; });
    }

    QCoro::Task<std::optional<std::string>> uidUsuario() override {
        std::optional<std::string> u = usuario;
        co_return u;
    }
    QCoro::Task<RegistrosEspejados> listarTipo(std::size_t posicion,
                                               std::optional<std::vector<std::string>> uids) override {
        auto leer = [&](auto clase) { return RegistrosEspejados(leidos(clase, uids)); };
        RegistrosEspejados registros = TiposEspejados::enPosicion(posicion, leer);
        ++lecturas;
        co_return registros;
    }

    QCoro::Task<std::vector<VersionEnNube>> versionesEnNube(std::string tipo,
                                                             std::optional<std::vector<std::string>> ids) override {
        std::vector<VersionEnNube> leidas;
        for (const auto& [uid, v] : versiones) {
            if (v.tipo != tipo) continue;
            if (ids && std::find(ids->begin(), ids->end(), uid.substr(tipo.size() + 1)) == ids->end()) continue;
            leidas.push_back(v);
        }
        co_return leidas;
    }

    // Every feed held, the ones not mirrored (the shared catalogue's) included.
    QCoro::Task<std::vector<ModeloAlimentoBase>> alimentos(std::vector<std::string> uids) override {
        std::vector<ModeloAlimentoBase> leidos;
        for (const ModeloAlimentoBase& a : de<ModeloAlimentoBase>())
            if (std::find(uids.begin(), uids.end(), a.uid) != uids.end()) leidos.push_back(a);
        co_return leidos;
    }

    QCoro::Task<> escribir(LoteLocal lote) override {
        if (lote.cuenta && usuario && *lote.cuenta != *usuario) co_return;
        for (const auto& uid : lote.versionesQuitadas) versiones.erase(uid);
        for (auto& v : lote.versiones) versiones.insert_or_assign(v.uid, v);
        std::apply(
            [this](auto&... cambios) {
                (aplicar(cambios), ...);
            },
            lote.cambios);
        ++escrituras;
        co_return;
    }

    int escrituras = 0;
    int lecturas = 0;  // the listings asked for
    std::map<std::string, VersionEnNube> versiones;  // the cloud versions kept, by uid

private:
    // Feeds: the user's own only. With uids, those whose uid is among them.
    template <class R>
    std::vector<R> leidos(Clase<R>, const std::optional<std::vector<std::string>>& uids) {
        std::vector<R> r;
        for (const R& x : de<R>()) {
            if constexpr (std::is_same_v<R, ModeloAlimentoBase>)
                if (!x.creacionUsuario) continue;
            if (uids && std::find(uids->begin(), uids->end(), espejo::uidDe(x)) == uids->end()) continue;
            r.push_back(x);
        }
        return r;
    }

    template <class R>
    void aplicar(const CambiosLocales<R>& c) {
        for (auto id : c.eliminar) quitar<R>(id);
        for (const auto& r : c.guardar) {
            if (r.id != kIdAutomatico && c.siSigue.contains(r.id)) {
                const auto& v = de<R>();
                const auto it = std::find_if(v.begin(), v.end(), [&](const R& x) { return x.id == r.id; });
                if (!c.sigue(r.id, it == v.end() ? std::nullopt : std::optional(it->fechaActualizacion))) continue;
            }
            guardar(r);
        }
    }

    TiposEspejados::Tupla<RegistrosDe> registros_;
    std::int64_t siguienteId_ = 1;
};

}  // namespace ralvenix::pruebas
