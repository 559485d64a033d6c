#include "servicios/baseDeDatos/RestauracionAnunciada.h"

#include <exception>
#include <functional>
#include <type_traits>

#include "base/Consola.h"
#include "servicios/baseDeDatos/CadaTipoDeRegistro.h"
#include "servicios/baseDeDatos/IdDocumentoNube.h"

namespace ralvenix {
namespace {

template <class V>
using RegistroDe = typename std::decay_t<V>::value_type;

bool conUid(const Productor& p) { return p.uid && !p.uid->empty(); }

}  // namespace

IdsReservados::IdsReservados(const std::vector<CopiaProductor::Leida>& productores) {
    for (const CopiaProductor::Leida& p : productores) {
        if (!conUid(p.productor)) continue;
        paraCadaTipo(
            [&](const auto& registros) {
                for (const auto& r : registros)
                    if (r.uid.empty())
                        ids_[RegistroDeCampoLocal<RegistroDe<decltype(registros)>>::tipoNube].push_back(
                            nuevoIdDocumentoNube());
            },
            p.registros);
    }
}

std::string IdsReservados::tomar(const std::string& tipo) {
    std::deque<std::string>& ids = ids_[tipo];
    if (ids.empty()) return nuevoIdDocumentoNube();
    std::string id = std::move(ids.front());
    ids.pop_front();
    return id;
}

void IdsReservados::anunciarEn(std::vector<CambioPorHacer>& cambios) const {
    for (const auto& [tipo, ids] : ids_)
        for (const std::string& id : ids) cambios.push_back({tipo, id, false, OrigenSubida::restauracion});
}

std::vector<CambioPorHacer> cambiosDeRestauracion(const std::vector<CopiaProductor::Leida>& productores) {
    std::vector<CambioPorHacer> cambios;
    for (const CopiaProductor::Leida& p : productores) {
        if (conUid(p.productor)) cambios.push_back({"productores", *p.productor.uid, false, OrigenSubida::restauracion});
        paraCadaTipo(
            [&](const auto& registros) {
                for (const auto& r : registros)
                    if (!r.uid.empty())
                        cambios.push_back({RegistroDeCampoLocal<RegistroDe<decltype(registros)>>::tipoNube, r.uid, false,
                                           OrigenSubida::restauracion});
            },
            p.registros);
    }
    return cambios;
}

// These pushes bring back a cloud document marked deleted since the backup: the user asked
// for the record, and an edit's push would remove it here instead.
QCoro::Task<> subirRestaurados(std::string cuenta, std::vector<CopiaProductor::Leida> productores) {
    std::vector<std::function<QCoro::Task<>()>> subidas;
    for (const CopiaProductor::Leida& p : productores) {
        subidas.push_back([cuenta, productor = p.productor] {
            return anunciarGuardado(cuenta, productor, OrigenSubida::restauracion);
        });
        paraCadaTipo(
            [&](const auto& registros) {
                for (const auto& r : registros)
                    subidas.push_back([cuenta, r] {
                        return RegistroDeCampoLocal<RegistroDe<decltype(registros)>>::subir(cuenta, r,
                                                                                             OrigenSubida::restauracion);
                    });
            },
            p.registros);
    }
    for (const auto& subir : subidas) {
        try {
            co_await subir();
        } catch (const std::exception& e) {
            escribirEnConsola(std::string("Error al subir un registro restaurado: ") + e.what());
        }
    }
}

}  // namespace ralvenix
