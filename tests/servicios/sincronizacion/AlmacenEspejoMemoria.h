#pragma once
// The mirror's local side held in memory: one simulated machine's local database.

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "servicios/sincronizacion/AlmacenLocalEspejo.h"

namespace ralvenix::pruebas {

class AlmacenEspejoMemoria : public AlmacenLocalEspejo {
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

    // QCoro moves from what `co_return` names: hand out copies, never the held lists.
    template <class R>
    std::vector<R> copia() {
        return de<R>();
    }

    QCoro::Task<std::optional<std::string>> uidUsuario() override {
        std::optional<std::string> u = usuario;
        co_return u;
    }
    QCoro::Task<std::vector<ModeloDieta>> listar(Clase<ModeloDieta>) override { co_return copia<ModeloDieta>(); }
    QCoro::Task<std::vector<Productor>> listar(Clase<Productor>) override { co_return copia<Productor>(); }
    QCoro::Task<std::vector<ModeloAlimentoBase>> listar(Clase<ModeloAlimentoBase>) override {
        std::vector<ModeloAlimentoBase> propios;
        for (const auto& a : de<ModeloAlimentoBase>())
            if (a.creacionUsuario) propios.push_back(a);
        co_return propios;
    }
    QCoro::Task<std::vector<SeparadorDeParticulas3>> listar(Clase<SeparadorDeParticulas3>) override {
        co_return copia<SeparadorDeParticulas3>();
    }
    QCoro::Task<std::vector<SeparadorDeParticulas4>> listar(Clase<SeparadorDeParticulas4>) override {
        co_return copia<SeparadorDeParticulas4>();
    }
    QCoro::Task<std::vector<Rumia>> listar(Clase<Rumia>) override { co_return copia<Rumia>(); }
    QCoro::Task<std::vector<ScoreHeces>> listar(Clase<ScoreHeces>) override { co_return copia<ScoreHeces>(); }
    QCoro::Task<std::vector<AnalisisDeDigestion>> listar(Clase<AnalisisDeDigestion>) override {
        co_return copia<AnalisisDeDigestion>();
    }
    QCoro::Task<std::vector<CondicionCorporal>> listar(Clase<CondicionCorporal>) override {
        co_return copia<CondicionCorporal>();
    }

    QCoro::Task<> escribir(LoteLocal lote) override {
        std::apply(
            [this](auto&... cambios) {
                (aplicar(cambios), ...);
            },
            lote.cambios);
        ++escrituras;
        co_return;
    }

    int escrituras = 0;

private:
    template <class R>
    void aplicar(const CambiosLocales<R>& c) {
        for (auto id : c.eliminar) quitar<R>(id);
        for (const auto& r : c.guardar) guardar(r);
    }

    std::tuple<std::vector<ModeloDieta>, std::vector<Productor>, std::vector<ModeloAlimentoBase>,
               std::vector<SeparadorDeParticulas3>, std::vector<SeparadorDeParticulas4>, std::vector<Rumia>,
               std::vector<ScoreHeces>, std::vector<AnalisisDeDigestion>, std::vector<CondicionCorporal>>
        registros_;
    std::int64_t siguienteId_ = 1;
};

}  // namespace ralvenix::pruebas
