#include "servicios/baseDeDatos/PlanRestauracion.h"

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "servicios/baseDeDatos/CadaTipoDeRegistro.h"

namespace ralvenix::copiaSeguridad {

namespace {

// The stored records of one kind; each can be taken by one record of the backup only.
template <class T>
class Candidatos {
public:
    explicit Candidatos(const std::vector<T>& locales) : locales_(locales), tomado_(locales.size(), false) {}

    // The first record not yet taken that `igual` accepts, now taken; nullptr when none.
    template <class F>
    const T* tomar(F&& igual) {
        for (std::size_t i = 0; i < locales_.size(); ++i) {
            if (tomado_[i] || !igual(locales_[i])) continue;
            tomado_[i] = true;
            return &locales_[i];
        }
        return nullptr;
    }

private:
    const std::vector<T>& locales_;
    std::vector<bool> tomado_;
};

std::int64_t idDe(const auto* local) { return local ? local->id : kIdAutomatico; }

bool sinUid(const std::optional<std::string>& uid) { return !uid || uid->empty(); }

bool mismaHuella(const Productor& a, const Productor& b) {
    const auto texto = [](const std::optional<std::string>& t) { return t.value_or(""); };
    return texto(a.nombre) == texto(b.nombre) && texto(a.noTelefono) == texto(b.noTelefono) &&
           texto(a.correo) == texto(b.correo);
}

// The producer's uid as the backup knows it: its own, or the one its farm records were
// linked to when the backup was made.
std::string uidConocido(const CopiaProductor::Leida& p) {
    if (!sinUid(p.productor.uid)) return *p.productor.uid;
    std::string uid;
    paraCadaTipo(
        [&uid](const auto& registros) {
            for (const auto& r : registros)
                if (uid.empty()) uid = r.uidProductor;
        },
        p.registros);
    return uid;
}

// A farm record without what identifies, links or stamps it: two records equal in this
// form are one measurement.
template <class R>
R contenido(R r) {
    r.id = kIdAutomatico;
    r.uid.clear();
    r.uidProductor.clear();
    r.fechaActualizacion = FechaHora();
    r.eliminado = false;
    r.idProductor.reset();
    if (r.fecha) r.fecha = r.fecha->aUtc();
    return r;
}

bool mismaVersion(const UserDieta& a, const UserDieta& b) {
    return a.nombre == b.nombre && a.fechaMod && b.fechaMod && a.fechaMod->mismoInstante(*b.fechaMod);
}

void planificarDietas(std::vector<UserDietaResult>& dietas, Candidatos<UserDieta>& locales,
                      std::optional<std::int64_t> idProductor) {
    for (UserDietaResult& d : dietas)
        d.dieta.id = idDe(locales.tomar([&](const UserDieta& l) { return l.idProductor == idProductor && mismaVersion(l, d.dieta); }));
}

}  // namespace

void planificar(CopiaLeida& copia, const EstadoLocal& local) {
    Candidatos<Productor> productores(local.productores);
    Candidatos<UserDieta> dietas(local.dietas);
    const RegistrosDeCampo& guardados = local.registros;
    std::tuple<Candidatos<SeparadorDeParticulas3>, Candidatos<SeparadorDeParticulas4>, Candidatos<Rumia>,
               Candidatos<ScoreHeces>, Candidatos<AnalisisDeDigestion>, Candidatos<CondicionCorporal>>
        registrosPorTipo{Candidatos(guardados.separadorP3), Candidatos(guardados.separadorP4),
                         Candidatos(guardados.rumia),       Candidatos(guardados.scoreDeHeces),
                         Candidatos(guardados.digestion),   Candidatos(guardados.condicionCorporal)};

    for (CopiaProductor::Leida& p : copia.productores) {
        const std::string uid = uidConocido(p);
        const Productor* local = nullptr;
        if (!uid.empty()) local = productores.tomar([&](const Productor& l) { return l.uid == uid; });
        if (!local)
            local = productores.tomar([&](const Productor& l) {
                return (sinUid(l.uid) || sinUid(p.productor.uid)) && mismaHuella(l, p.productor);
            });
        p.productor.id = idDe(local);
        if (local && sinUid(p.productor.uid)) p.productor.uid = local->uid;

        const std::optional<std::int64_t> delLocal = local ? std::optional(local->id) : std::nullopt;
        if (delLocal)
            planificarDietas(p.dietas, dietas, delLocal);
        else
            for (UserDietaResult& d : p.dietas) d.dieta.id = kIdAutomatico;
        paraCadaTipo(
            [&](auto& registros) {
                using R = typename std::decay_t<decltype(registros)>::value_type;
                auto& locales = std::get<Candidatos<R>>(registrosPorTipo);
                for (R& r : registros) {
                    const R* igual = nullptr;
                    if (!r.uid.empty())
                        igual = locales.tomar([&](const R& l) { return l.uid == r.uid; });
                    else if (delLocal)
                        igual = locales.tomar([&](const R& l) { return l.idProductor == delLocal && contenido(l) == contenido(r); });
                    r.id = idDe(igual);
                    // The same measurement keeps the cloud id it has been given since.
                    if (igual) r.uid = igual->uid;
                }
            },
            p.registros);
    }

    planificarDietas(copia.dietasSinProductor, dietas, std::nullopt);

    Candidatos<Alimentos> alimentos(local.alimentosPropios);
    for (Alimentos& a : copia.alimentos)
        a.id = idDe(alimentos.tomar([&](const Alimentos& l) { return l.toMap() == a.toMap(); }));
}

}  // namespace ralvenix::copiaSeguridad
