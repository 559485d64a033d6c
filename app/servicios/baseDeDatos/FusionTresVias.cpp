#include "servicios/baseDeDatos/FusionTresVias.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ralvenix::espejo {
namespace {

// The lists whose rows carry their own identity, and the key that holds it.
std::string_view claveDeFila(std::string_view lista) {
    static constexpr std::pair<std::string_view, std::string_view> kListas[] = {
        {"ingredientes", "uidAlimento"},
        {"corrales", "nombre"},
        {"corral", "nombre"},  // the pens as the local store keeps them (a separator's "corral" is a text)
        {"ingredientesConcentrado", "uidAlimento"},
        {"zIngredientesConcentrado", "uidAlimento"},  // the recipe as the local store keeps it
        {"componentesNutricionales", "idComponente"},
    };
    for (const auto& [nombre, clave] : kListas)
        if (nombre == lista) return clave;
    return {};
}

// A concentrate's recipe (the cloud's key, the local store's) and the nutrient values
// computed from its shares. The shares of a recipe add to 100 % together, and its values
// are those of the recipe's mix: shares taken from two recipes, or one recipe's shares
// beside the other's values, would be neither machine's concentrate. A line's price is
// its own and merges as any row's key.
constexpr std::string_view kRecetas[] = {"ingredientesConcentrado", "zIngredientesConcentrado"};
constexpr std::string_view kResumenReceta = "componentesNutricionales";
constexpr std::string_view kParte = "porcentajeBH";

bool esReceta(std::string_view clave) {
    return std::find(std::begin(kRecetas), std::end(kRecetas), clave) != std::end(kRecetas);
}

bool iguales(const Valor* a, const Valor* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

const Valor* en(const Mapa* mapa, std::string_view clave) { return mapa ? mapa->buscar(clave) : nullptr; }

std::string textoDeIdentidad(const Valor& v) {
    if (v.esTexto()) return v.comoTexto();
    if (v.esEntero()) return std::to_string(v.comoEntero());
    if (v.esDecimal()) return std::to_string(v.comoDecimal());
    return {};
}

// A list's rows by identity: the row's identity value, numbered among the rows that share
// it (a diet may hold one feed twice). Nothing when the value is not a list of maps.
struct Filas {
    std::vector<std::pair<std::string, const Mapa*>> enOrden;
    std::unordered_map<std::string, const Mapa*> porId;

    const Mapa* fila(const std::string& id) const {
        auto it = porId.find(id);
        return it == porId.end() ? nullptr : it->second;
    }
};

std::optional<Filas> filasDe(const Valor* valor, std::string_view clave) {
    Filas filas;
    if (!valor) return filas;
    if (!valor->esLista()) return std::nullopt;
    std::unordered_map<std::string, int> vistas;
    for (const Valor& v : valor->comoLista()) {
        if (!v.esMapa()) return std::nullopt;
        const Valor* identidad = v.comoMapa().buscar(clave);
        std::string id = identidad ? textoDeIdentidad(*identidad) : std::string();
        const int vez = vistas[id]++;
        id += '#';
        id += std::to_string(vez);
        filas.enOrden.emplace_back(id, &v.comoMapa());
        filas.porId.emplace(std::move(id), &v.comoMapa());
    }
    return filas;
}

// A recipe's shares: each line (by its feed and occurrence) with its share. A value that is
// no list of rows stands for itself.
std::optional<std::vector<std::pair<std::string, std::optional<Valor>>>> partesDe(const Valor* receta) {
    const auto filas = filasDe(receta, "uidAlimento");
    if (!filas) return std::nullopt;
    std::vector<std::pair<std::string, std::optional<Valor>>> partes;
    for (const auto& [id, fila] : filas->enOrden) {
        const Valor* parte = fila->buscar(kParte);
        partes.emplace_back(id, parte ? std::optional<Valor>(*parte) : std::nullopt);
    }
    std::sort(partes.begin(), partes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return partes;
}

bool mismasPartes(const Valor* a, const Valor* b) {
    const auto pa = partesDe(a), pb = partesDe(b);
    if (!pa || !pb) return iguales(a, b);
    return *pa == *pb;
}

// Whether a recipe's shares add to 100 %, as a complete recipe's do.
bool sumanCien(const Valor& receta) {
    if (!receta.esLista() || receta.comoLista().empty()) return false;
    double total = 0;
    for (const Valor& linea : receta.comoLista()) {
        const Valor* parte = linea.esMapa() ? linea.comoMapa().buscar(kParte) : nullptr;
        if (!parte) return false;
        if (parte->esDecimal()) total += parte->comoDecimal();
        else if (parte->esEntero()) total += static_cast<double>(parte->comoEntero());
        else return false;
    }
    constexpr double kTolerancia = 0.001;
    return std::abs(total - 100) < kTolerancia;
}

// The row an identity stands for, as the user knows it: the identity value without its
// occurrence number.
std::string identidadVisible(const std::string& id) { return id.substr(0, id.rfind('#')); }

// Where a merge of maps stands: the document itself, or one row of one of its lists.
struct Lugar {
    std::string clave;
    std::string fila;
};

class Fusion {
public:
    Fusion(bool localEsPosterior, std::vector<Conflicto>* conflictos, const ValoresDeReceta* valoresDeReceta = nullptr)
        : localGana_(localEsPosterior), conflictos_(conflictos), valoresDeReceta_(valoresDeReceta) {}

    // `conflicto` turns true when any key of the maps (or of their rows) conflicted.
    Mapa mapas(const Mapa* base, const Mapa& local, const Mapa& remoto, std::vector<std::string>* claves,
               bool& conflicto, const Lugar* lugar = nullptr) const {
        Mapa fusionado;
        fusionado.reserve(std::max(local.size(), remoto.size()));
        // Shares that differ between the sides come from one side, its values with them.
        std::optional<LadoReceta> receta = lugar ? std::nullopt : ladoDeLaReceta(base, local, remoto);
        auto clave = [&](const std::string& k) {
            const Valor* b = en(base, k);
            const Valor* l = local.buscar(k);
            const Valor* r = remoto.buscar(k);
            bool enConflicto = false;
            std::optional<Valor> valor;
            const std::string_view claveFila = claveDeFila(k);
            const bool ambosCambiaron = !iguales(l, r) && !iguales(l, b) && !iguales(r, b);
            const bool deLaReceta = receta && (esReceta(k) || k == kResumenReceta);
            if (deLaReceta && receta->porFilas) {
                // Merged by line, the values computed from the merged shares.
                RecetaPorFilas& fusion = *receta->porFilas;
                if (esReceta(k)) {
                    valor = fusion.valor;
                    enConflicto = fusion.conflicto;
                    for (Conflicto& c : fusion.conflictos) anotar(std::move(c));
                    fusion.conflictos.clear();
                } else {
                    valor = fusion.valores;
                }
            } else if (deLaReceta) {
                const Valor* lado = receta->local ? l : r;
                if (lado) valor = *lado;
                if (esReceta(k) && ambosCambiaron) {
                    if (receta->entera) {
                        // Both rewrote the shares: the later recipe stays whole, and is named once.
                        enConflicto = true;
                        anotar({k, std::nullopt, {}, valor});
                    } else if (auto fusion = filasConPartesDe(k, b, l, r, lado)) {
                        // The other side changed only prices: they merge by line.
                        valor = std::move(fusion->valor);
                        enConflicto = fusion->conflicto;
                        for (Conflicto& c : fusion->conflictos) anotar(std::move(c));
                    }
                }
            } else if (ambosCambiaron && !claveFila.empty()) {
                valor = filas(k, b, l, r, claveFila, enConflicto);
            }
            if (!valor && !deLaReceta) {
                bool esteValor = false;
                const Valor* elegido = elegir(b, l, r, esteValor);
                if (elegido) valor = *elegido;
                if (esteValor) {
                    enConflicto = true;
                    if (lugar)
                        anotar({lugar->clave, lugar->fila, k, valor});
                    else
                        anotar({k, std::nullopt, {}, valor});
                }
            }
            if (enConflicto) {
                conflicto = true;
                if (claves) claves->push_back(k);
            }
            if (valor) fusionado.poner(k, std::move(*valor));
        };
        for (const auto& [k, v] : local) clave(k);
        for (const auto& [k, v] : remoto)
            if (!local.contiene(k)) clave(k);
        return fusionado;
    }

private:
    // A recipe merged line by line, with its values when they are known.
    struct RecetaPorFilas {
        Valor valor;
        bool conflicto = false;
        std::vector<Conflicto> conflictos;
        std::optional<Valor> valores;  // the merged recipe's nutrient values; nothing: no such key
    };

    // Whether the recipe comes from this machine's side (true) or the cloud's (false); nothing
    // when both sides hold the same recipe, which then merges as any other key.
    struct LadoReceta {
        bool local;   // the shares stay this machine's (otherwise the cloud's)
        bool entera;  // both sides changed the shares: that side's recipe stays whole
        // Both sides changed the shares and their line-by-line merge still adds to 100 %:
        // the merge, and not one side's recipe, is kept.
        std::optional<RecetaPorFilas> porFilas;
    };
    std::optional<LadoReceta> ladoDeLaReceta(const Mapa* base, const Mapa& local, const Mapa& remoto) const {
        for (std::string_view receta : kRecetas) {
            const std::string k(receta);
            const Valor* l = local.buscar(k);
            const Valor* r = remoto.buscar(k);
            if (!l && !r) continue;
            if (mismasPartes(l, r)) return std::nullopt;
            const Valor* b = en(base, k);
            if (mismasPartes(r, b)) return LadoReceta{true, false, std::nullopt};
            if (mismasPartes(l, b)) return LadoReceta{false, false, std::nullopt};
            return LadoReceta{localGana_, true, recetaPorFilas(k, b, l, r, local, remoto)};
        }
        return std::nullopt;
    }

    // Both sides' share changes merged line by line, when the merged shares add to 100 % and
    // the merged recipe's values are known: one side's own when the merge is its recipe,
    // otherwise computed by the caller. Nothing otherwise: one side's recipe then stays whole.
    std::optional<RecetaPorFilas> recetaPorFilas(const std::string& k, const Valor* b, const Valor* l, const Valor* r,
                                                 const Mapa& local, const Mapa& remoto) const {
        RecetaPorFilas fusion;
        const Fusion aparte(localGana_, &fusion.conflictos);
        std::optional<Valor> receta = aparte.filas(k, b, l, r, "uidAlimento", fusion.conflicto);
        if (!receta || !sumanCien(*receta)) return std::nullopt;
        const std::string resumen(kResumenReceta);
        auto valoresDe = [&](const Mapa& lado) {
            const Valor* v = lado.buscar(resumen);
            return v ? std::optional<Valor>(*v) : std::nullopt;
        };
        if (mismasPartes(&*receta, l)) {
            fusion.valores = valoresDe(local);
        } else if (mismasPartes(&*receta, r)) {
            fusion.valores = valoresDe(remoto);
        } else {
            if (!valoresDeReceta_ || !*valoresDeReceta_) return std::nullopt;
            fusion.valores = (*valoresDeReceta_)(*receta);
            if (!fusion.valores) return std::nullopt;
        }
        fusion.valor = std::move(*receta);
        return fusion;
    }

    // The recipe merged line by line, when that keeps the shares of `lado`; nothing otherwise
    // (a line one side removed and the other repriced), and `lado` then stays whole.
    std::optional<RecetaPorFilas> filasConPartesDe(const std::string& k, const Valor* b, const Valor* l,
                                                   const Valor* r, const Valor* lado) const {
        RecetaPorFilas fusion;
        const Fusion aparte(localGana_, &fusion.conflictos);
        std::optional<Valor> valor = aparte.filas(k, b, l, r, "uidAlimento", fusion.conflicto);
        if (!valor || !mismasPartes(&*valor, lado)) return std::nullopt;
        fusion.valor = std::move(*valor);
        return fusion;
    }

    // One value: the side that changed it, or on both, the later save's.
    const Valor* elegir(const Valor* base, const Valor* local, const Valor* remoto, bool& conflicto) const {
        if (iguales(local, remoto) || iguales(remoto, base)) return local;
        if (iguales(local, base)) return remoto;
        conflicto = true;
        return localGana_ ? local : remoto;
    }

    // Rows present on both sides merge key by key; a row added on one side stays; a row
    // removed on one side goes unless the other side changed it (then the later save
    // decides). Rows keep the cloud's order, the ones added here follow in their order.
    std::optional<Valor> filas(const std::string& nombreLista, const Valor* base, const Valor* local, const Valor* remoto,
                               std::string_view clave, bool& conflicto) const {
        auto b = filasDe(base, clave), l = filasDe(local, clave), r = filasDe(remoto, clave);
        if (!b || !l || !r) return std::nullopt;
        Lista filasFusionadas;
        auto fila = [&](const std::string& id) {
            const Mapa* fb = b->fila(id);
            const Mapa* fl = l->fila(id);
            const Mapa* fr = r->fila(id);
            if (fl && fr) {
                const Lugar lugar{nombreLista, identidadVisible(id)};
                filasFusionadas.emplace_back(mapas(fb, *fl, *fr, nullptr, conflicto, &lugar));
                return;
            }
            const Mapa* queda = fl ? fl : fr;
            if (!fb) {
                filasFusionadas.emplace_back(*queda);  // added on that side
                return;
            }
            if (*queda == *fb) return;  // removed on one side, untouched on the other
            conflicto = true;
            const bool sigue = (fl != nullptr) == localGana_;
            if (sigue) filasFusionadas.emplace_back(*queda);
            anotar({nombreLista, identidadVisible(id), {}, sigue ? std::optional<Valor>(*queda) : std::nullopt});
        };
        for (const auto& [id, f] : r->enOrden) fila(id);
        for (const auto& [id, f] : l->enOrden)
            if (!r->fila(id)) fila(id);
        return Valor(std::move(filasFusionadas));
    }

    void anotar(Conflicto c) const {
        if (conflictos_) conflictos_->push_back(std::move(c));
    }

    bool localGana_;
    std::vector<Conflicto>* conflictos_;
    const ValoresDeReceta* valoresDeReceta_;
};

// Keys apart, counting a list of rows by its rows apart; the date is no edit.
std::size_t distancia(const Mapa& a, const Mapa& b) {
    std::size_t n = 0;
    auto clave = [&](const std::string& k) {
        if (k == "fechaActualizacion") return;
        const Valor* x = a.buscar(k);
        const Valor* y = b.buscar(k);
        if (iguales(x, y)) return;
        const std::string_view claveFila = claveDeFila(k);
        auto fx = claveFila.empty() ? std::nullopt : filasDe(x, claveFila);
        auto fy = claveFila.empty() ? std::nullopt : filasDe(y, claveFila);
        if (!fx || !fy) {
            ++n;
            return;
        }
        for (const auto& [id, f] : fx->enOrden) {
            const Mapa* otra = fy->fila(id);
            if (!otra || !(*otra == *f)) ++n;
        }
        for (const auto& [id, f] : fy->enOrden)
            if (!fx->fila(id)) ++n;
    };
    for (const auto& [k, v] : a) clave(k);
    for (const auto& [k, v] : b)
        if (!a.contiene(k)) clave(k);
    return n;
}

}  // namespace

const Mapa* versionDeOrigen(const std::vector<Mapa>& versiones, const Mapa& local) {
    const Mapa* elegida = nullptr;
    std::size_t menor = 0;
    for (const Mapa& v : versiones) {
        const std::size_t d = distancia(v, local);
        if (!elegida || d <= menor) {
            elegida = &v;
            menor = d;
        }
    }
    return elegida;
}

ResultadoFusion fusionarTresVias(const Mapa& base, const Mapa& local, const Mapa& remoto, bool localEsPosterior,
                                 const ValoresDeReceta& valoresDeReceta) {
    ResultadoFusion r;
    bool conflicto = false;
    r.fusionado = Fusion(localEsPosterior, &r.conflictos, &valoresDeReceta).mapas(&base, local, remoto, &r.enConflicto, conflicto);
    return r;
}

}  // namespace ralvenix::espejo
