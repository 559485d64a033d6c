/*
 * Builds the document under which a diet or a feed is shared by code, and turns a received one
 * into records ready to store; it stores nothing itself. On import, comprobarDocumento comes
 * first, because the two plan functions check neither version nor expiry. alimentosNoTraidos then
 * tells which feeds the document names without carrying, and what is known of them can go into the
 * plan as sinAlimento. Each plan gives the feeds new uids through one old-to-new map, which also
 * redirects the recipes and the diet's lines. Content of the wrong shape ends in
 * ErrorContenidoCompartido, while unreadable figures become 0.
 */
#include "servicios/Compartir/ContenidoCompartido.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "ModelosFirebase/MapaDietaNube.h"
#include "ModelosFirebase/TextoUnicode.h"
#include "base/ErrorLecturaMapa.h"

namespace ralvenix::compartido {
namespace {

// The single way to refuse a document. Being noreturn, it lets callers go on without a branch for
// the refused case.
[[noreturn]] void rechazar(const char* mensaje) { throw ErrorContenidoCompartido(mensaje); }

// The reverse search stops at the last non-blank and base() points just past it, so the second
// erase takes only the tail. A text of blanks is already empty by then. The unsigned char
// parameter is needed because isspace is undefined for negative values.
std::string sinBlancosAscii(std::string t) {
    const auto blanco = [](unsigned char c) { return std::isspace(c) != 0; };
    t.erase(t.begin(), std::find_if_not(t.begin(), t.end(), blanco));
    t.erase(std::find_if_not(t.rbegin(), t.rend(), blanco).base(), t.end());
    return t;
}

// A text of the shared map: absent or null gives "", anything but a text is no document
// of ours.
std::string textoCompartido(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    if (!v || v->esNulo()) return {};
    if (!v->esTexto()) rechazar(kNoCompatible);
    return v->comoTexto();
}

// The empty list is static so that the returned reference outlives the call. Otherwise the
// reference points into `m`, which must stay alive and unchanged while it is used.
const Lista& listaCompartida(const Mapa& m, const char* clave) {
    static const Lista vacia;
    const Valor* v = m.buscar(clave);
    if (!v || v->esNulo()) return vacia;
    if (!v->esLista()) rechazar(kNoCompatible);
    return v->comoLista();
}

// Stricter than the two readers above: absent or null is refused too, since there is no sensible
// default for the content itself.
const Mapa& mapaCompartido(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    if (!v || !v->esMapa()) rechazar(kNoCompatible);
    return v->comoMapa();
}

std::string textoNumero(const Valor& v) { return v.esTexto() ? v.comoTexto() : v.aTexto(); }

// A deletion mark without a name says nothing of its feed: a publisher that held nothing of
// the feed wrote one.
bool marcaSinNombre(const Mapa& m) {
    // Only a boolean true counts as deleted. A name made of spaces still counts as a name here.
    const Valor* eliminado = m.buscar("eliminado");
    const Valor* nombre = m.buscar("nombre");
    return eliminado && eliminado->esBooleano() && eliminado->comoBooleano() &&
           (!nombre || nombre->esNulo() || (nombre->esTexto() && nombre->comoTexto().empty()));
}

// The entries of the list that carry a feed: maps with a uid, marks without a name left out.
std::vector<Mapa> alimentosTraidos(const Lista& lista) {
    // Returns copies because alimentosUsuario rewrites the maps. The mark is tested before the
    // uid, so a nameless mark is skipped whatever its uid holds, while any other map whose uid is
    // not a text refuses the document. Repeated uids are kept.
    std::vector<Mapa> r;
    for (const Valor& v : lista) {
        if (!v.esMapa() || marcaSinNombre(v.comoMapa())) continue;
        if (textoCompartido(v.comoMapa(), "uid").empty()) continue;
        r.push_back(v.comoMapa());
    }
    return r;
}

// The uids of the recipe lines of a feed map.
void uidsDeReceta(const Mapa& alimento, std::vector<std::string>& uids) {
    // Appends uids as they come, empty and repeated ones included; alimentosNoTraidos filters them
    // at its end.
    for (const Valor& linea : listaCompartida(alimento, "ingredientesConcentrado"))
        if (linea.esMapa()) uids.push_back(textoCompartido(linea.comoMapa(), "uidAlimento"));
}

// The user feeds of the list under new uids: entries that are maps with a uid (marks
// without a name left out), and a mark for each of `sinAlimento`, of the name it knows; each recipe
// pointing at the new uids (a feed not carried keeps its own), marked the user's own, a
// deletion mark kept a mark; `renombrar` gets `nombre` when that is not blank.
std::vector<ModeloAlimentoBase> alimentosUsuario(const Lista& lista, const NuevoUid& nuevoUid,
                                                 std::map<std::string, std::string>& nuevos,
                                                 const std::string& renombrar, const std::string& nombre,
                                                 const SinAlimento& sinAlimento) {
    std::vector<Mapa> entradas = alimentosTraidos(lista);
    for (const auto& [uid, nombre] : sinAlimento) entradas.push_back(marcaSinAlimento(uid, nombre));
    // New uids are all assigned before any recipe is rewritten, because a recipe can name a feed
    // that comes later in the list. With A, whose recipe names B, followed by B, this pass gives
    // A→N1 and B→N2, and the next one can already write N2 into A's recipe.
    for (const Mapa& m : entradas) {
        const std::string uid = m.buscar("uid")->comoTexto();
        // Entries repeating a uid share one new uid, so references to it stay unambiguous.
        if (!nuevos.count(uid)) nuevos[uid] = nuevoUid();
    }
    const std::string nombreNuevo = recortarBlancosUnicode(nombre);
    std::vector<ModeloAlimentoBase> r;
    for (Mapa& m : entradas) {
        // The old uid has to be read before the next line overwrites it, as the renaming test
        // still needs it.
        const std::string compartido = m.buscar("uid")->comoTexto();
        m.poner("uid", Valor(nuevos[compartido]));
        m.poner("creacionUsuario", Valor(true));
        // A feed the publisher had deleted travels as its deletion mark and is stored as one:
        // the lines that name it show it deleted (named when the mark holds a name) and can
        // be taken out, rather than counting a feed nobody keeps as a live one.
        if (compartido == renombrar && !nombreNuevo.empty()) {
            m.poner("nombre", Valor(nombreNuevo));
            // This value goes with the replaced name and would no longer match the new one.
            m.quitar("nombreMinusculas");
        }
        Lista receta;
        // The recipe is rebuilt rather than edited in place: entries that are not maps drop out,
        // and a feed without a recipe ends with an empty list.
        for (const Valor& linea : listaCompartida(m, "ingredientesConcentrado")) {
            if (!linea.esMapa()) continue;
            Mapa copia = linea.comoMapa();
            const std::string uid = textoCompartido(copia, "uidAlimento");
            if (auto n = nuevos.find(uid); n != nuevos.end()) copia.poner("uidAlimento", Valor(n->second));
            receta.emplace_back(std::move(copia));
        }
        m.poner("ingredientesConcentrado", Valor(std::move(receta)));
        try {
            r.push_back(ModeloAlimentoBase::fromMap(m));
        } catch (const ErrorLecturaMapa&) {
            // Translated so that callers meet a single kind of refusal. One unreadable feed
            // refuses the whole import, so no diet arrives with part of its feeds silently gone.
            rechazar(kNoCompatible);
        }
    }
    return r;
}

}  // namespace

// The mask keeps the low five bits, an index from 0 to 31: byte 71 gives 71 & 31 = 7. As 256 is a
// multiple of 32, evenly spread bytes give each index equally often. The alphabet must hold at
// least 32 characters.
std::string codigoDesdeBytes(const std::array<std::uint8_t, plugins::kLongitudCodigoCompartido>& bytes) {
    std::string codigo;
    for (std::uint8_t b : bytes) codigo += plugins::kAlfabetoCodigoCompartido[b & 0x1F];
    return codigo;
}

// Only blanks at the ends are removed: " ab3k " becomes "AB3K", but "ab 3k" keeps its inner space.
std::string normalizarCodigo(const std::string& tecleado) {
    std::string t = sinBlancosAscii(tecleado);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t;
}

// The 7 days here and in the feed's text are fixed wording, not computed from kVigenciaMicros, so
// a change to one needs the other.
std::string textoCompartirDieta(const std::string& nombre, const std::string& codigo) {
    return "Te comparto la dieta \"" + nombre +
           "\".\n\nAbre Ralvenix, entra a Configuración > Importar dieta y escribe este código:\n\n" + codigo +
           "\n\nVálido por 7 días.";
}

std::string textoCompartirAlimento(const std::string& nombre, const std::string& codigo) {
    return "Te comparto el ingrediente \"" + nombre +
           "\".\n\nAbre Ralvenix, entra a Configuración > Importar dieta e ingresa este código:\n\n" + codigo +
           "\n\nVálido por 7 días.";
}

// The keys set here hold no uid, producer or dates, because planImportarDieta gives the copy its
// own. tipoGanado travels as the enum's name, which the import looks up again by name, so renaming
// a value affects documents already shared.
Mapa mapaDieta(const ModeloDieta& d) {
    Lista lineas;
    for (const auto& l : d.ingredientes) lineas.emplace_back(mapaIngredienteDieta(*l));
    Mapa m{{"nombre", d.nombre},
           {"descripcion", d.descripcion},
           {"observaciones", d.observaciones},
           {"ubicacion", d.ubicacion},
           {"uidRequerimiento", d.uidRequerimiento},
           {"tipoGanado", std::string(nombreValor(d.tipoGanado))},
           {"ingredientes", std::move(lineas)}};
    agregarCifrasDieta(m, d);
    return m;
}

// Stands in for a feed whose data is not at hand, so that lines naming it still have a record to
// point to. The name may be empty. alimentosUsuario adds these marks after its filter, so a
// nameless one is kept there, although alimentosTraidos would skip the same mark in a received
// list.
Mapa marcaSinAlimento(const std::string& uid, const std::string& nombre) {
    ModeloAlimentoBase marca;
    marca.uid = uid;
    marca.nombre = nombre;
    marca.creacionUsuario = true;
    marca.eliminado = true;
    return marca.toMap();
}

Mapa documentoCompartido(const std::string& tipo, const std::string& creadoPor, std::int64_t ahoraMicros,
                         Mapa contenido, Lista alimentosUsuario) {
    Mapa m{{"version", 1},
           {"tipo", tipo},
           {"creadoPor", creadoPor},
           {"creadoEn", MarcaTiempoServidor{}},
           {"expiraEn", MarcaTiempo::desdeMicrosegundos(ahoraMicros + kVigenciaMicros)}};
    // The content's key is the type itself, so `tipo` must be "dieta" or "alimento":
    // comprobarDocumento accepts no other, and the plan functions look under those two keys.
    m.poner(tipo, Valor(std::move(contenido)));
    m.poner("alimentosUsuario", Valor(std::move(alimentosUsuario)));
    return m;
}

// Never refuses: absent, null, unparsable or out-of-range input gives 0. from_chars ignores the
// locale and takes no leading plus, hence its removal, and the whole text must be used up: " +3 "
// gives 3 and "12.5" gives 12.5, but "12,5" gives 0. It does accept "inf" and "nan", which the
// last line turns into 0.
double numero(const Valor* v) {
    if (!v || v->esNulo()) return 0;
    double r = 0;
    if (v->esNumero()) {
        r = v->comoNumero();
    } else {
        std::string t = sinBlancosAscii(textoNumero(*v));
        if (!t.empty() && t[0] == '+') t.erase(0, 1);
        const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), r);
        if (t.empty() || error != std::errc() || fin != t.data() + t.size()) return 0;
    }
    // Infinity or not-a-number would poison every total it enters.
    return std::isfinite(r) ? r : 0;
}

// A decimal value is cut towards zero, so 12.9 gives 12 and -3.7 gives -3, but the text "12.9"
// gives 0, because integer parsing stops at the point and leaves characters unread.
std::int64_t entero(const Valor* v) {
    if (!v || v->esNulo()) return 0;
    if (v->esEntero()) return v->comoEntero();
    if (v->esDecimal()) {
        // The range is checked before the cast because converting a double that does not fit is
        // undefined behaviour.
        const double d = std::trunc(v->comoDecimal());
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return 0;
        return static_cast<std::int64_t>(d);
    }
    std::string t = sinBlancosAscii(textoNumero(*v));
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    std::int64_t r = 0;
    const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), r);
    if (t.empty() || error != std::errc() || fin != t.data() + t.size()) return 0;
    return r;
}

// The order decides which reason the user sees: a document both expired and of an unknown version
// is reported as expired. Without an expiry it never lapses, and one that expires exactly at
// `ahoraMicros` still passes.
void comprobarDocumento(bool existe, const Mapa& datos, std::int64_t ahoraMicros) {
    if (!existe) rechazar(kNoExiste);
    const Valor* expira = datos.buscar("expiraEn");
    if (expira && !expira->esNulo()) {
        std::int64_t fin = 0;
        if (expira->esMarcaTiempo()) fin = expira->comoMarcaTiempo().microsegundos();
        else if (expira->esFechaHora()) fin = expira->comoFechaHora().microsegundosDesdeEpoca();
        else rechazar(kNoCompatible);
        if (fin < ahoraMicros) rechazar(kExpirado);
    }
    const Valor* version = datos.buscar("version");
    const Valor* tipo = datos.buscar("tipo");
    // Compared as a number, so a version stored as 1.0 passes as well as 1.
    const bool versionUno = version && version->esNumero() && version->comoNumero() == 1;
    const bool tipoConocido = tipo && tipo->esTexto() && (tipo->comoTexto() == "dieta" || tipo->comoTexto() == "alimento");
    if (!versionUno || !tipoConocido) rechazar(kNoCompatible);
}

PlanImportacion planImportarDieta(const Mapa& documento, const std::string& nombre, const std::string& uidProductor,
                                  const NuevoUid& nuevoUid, FechaHora ahora, const SinAlimento& sinAlimento) {
    const Mapa& dieta = mapaCompartido(documento, "dieta");
    PlanImportacion plan;
    std::map<std::string, std::string> nuevos;
    // The feeds go first because this call fills `nuevos`, which the diet's lines need below. Both
    // name arguments are empty, so no feed is renamed.
    plan.alimentos =
        alimentosUsuario(listaCompartida(documento, "alimentosUsuario"), nuevoUid, nuevos, {}, {}, sinAlimento);
    for (auto& a : plan.alimentos) a.fechaActualizacion = ahora;

    ModeloDieta d;
    for (const Valor& v : listaCompartida(dieta, "ingredientes")) {
        if (!v.esMapa()) continue;
        auto linea = std::make_shared<IngredienteDieta>();
        linea->uidAlimento = textoCompartido(v.comoMapa(), "uidAlimento");
        // A uid missing from `nuevos` belongs to a feed that was neither carried nor given in
        // sinAlimento; the line keeps it unchanged.
        if (auto n = nuevos.find(linea->uidAlimento); n != nuevos.end()) linea->uidAlimento = n->second;
        linea->kgBH = numero(v.comoMapa().buscar("kgBH"));
        linea->costoKg = numero(v.comoMapa().buscar("costoKg"));
        linea->materiaSecaAlimento = numero(v.comoMapa().buscar("materiaSecaAlimento"));
        d.ingredientes.push_back(std::move(linea));
    }
    d.uid = nuevoUid();
    const std::string dado = recortarBlancosUnicode(nombre);
    const Valor* compartido = dieta.buscar("nombre");
    // "Dieta" replaces only an absent or null name; an empty text stays empty.
    const std::string original = compartido && !compartido->esNulo() ? textoCompartido(dieta, "nombre") : "Dieta";
    // The suffix is added only when no name was typed: "Engorda" with a blank `nombre` becomes
    // "Engorda (importada)", while a typed name is used trimmed and without suffix.
    d.nombre = dado.empty() ? original + " (importada)" : dado;
    d.descripcion = textoCompartido(dieta, "descripcion");
    d.observaciones = textoCompartido(dieta, "observaciones");
    d.ubicacion = textoCompartido(dieta, "ubicacion");
    d.uidRequerimiento = textoCompartido(dieta, "uidRequerimiento");
    d.fechaCreacion = ahora;
    d.fechaActualizacion = ahora;
    d.eliminado = false;
    d.uidProductor = uidProductor;
    // A missing or unknown name falls back to GanadoEngorda, so the diet can still be imported.
    d.tipoGanado = enumPorNombre<EnumTipoGanado>(textoCompartido(dieta, "tipoGanado")).value_or(EnumTipoGanado::GanadoEngorda);
    d.diasEnFase = entero(dieta.buscar("diasEnFase"));
    d.numeroDeAnimales = entero(dieta.buscar("numeroDeAnimales"));
    d.gdpEsperado = numero(dieta.buscar("gdpEsperado"));
    d.mermaCompra = numero(dieta.buscar("mermaCompra"));
    d.mermaVenta = numero(dieta.buscar("mermaVenta"));
    d.pesoVivo = numero(dieta.buscar("pesoVivo"));
    d.pesoVivoDeEntrada = numero(dieta.buscar("pesoVivoDeEntrada"));
    d.precioCompraKg = numero(dieta.buscar("precioCompraKg"));
    d.precioDeVenta = numero(dieta.buscar("precioDeVenta"));
    d.precioLeche = numero(dieta.buscar("precioLeche"));
    d.promedioLitrosAnimalLeche = numero(dieta.buscar("promedioLitrosAnimalLeche"));
    d.grasa = numero(dieta.buscar("grasa"));
    d.prot = numero(dieta.buscar("prot"));
    d.lactosa = numero(dieta.buscar("lactosa"));
    plan.dieta = std::move(d);
    return plan;
}

PlanImportacion planImportarAlimento(const Mapa& documento, const std::string& nombre, const NuevoUid& nuevoUid,
                                     const SinAlimento& sinAlimento) {
    const Valor* tipo = documento.buscar("tipo");
    // comprobarDocumento lets both types through, so a shared diet has to be turned away here,
    // with its own message.
    if (!tipo || !tipo->esTexto() || tipo->comoTexto() != "alimento") rechazar(kNoEsAlimento);
    const Mapa& alimento = mapaCompartido(documento, "alimento");
    const Valor* uid = alimento.buscar("uid");
    // The uid is required because it is the key that finds the feed in the list, selects the one
    // to rename and yields its new uid.
    if (!uid || !uid->esTexto() || uid->comoTexto().empty()) rechazar(kAlimentoInvalido);
    const std::string compartido = uid->comoTexto();
    // A copy, since the feed may have to be appended and the document is const.
    Lista lista = listaCompartida(documento, "alimentosUsuario");
    // Normally the publisher's stored copy of the feed is in the list already.
    const bool enLista = std::any_of(lista.begin(), lista.end(), [&](const Valor& v) {
        const Valor* u = v.esMapa() ? v.comoMapa().buscar("uid") : nullptr;
        return u && u->esTexto() && u->comoTexto() == compartido;
    });
    // Appending it sends the shared feed through the same renumbering as the rest, so other
    // recipes that name it are redirected too.
    if (!enLista) lista.emplace_back(alimento);
    PlanImportacion plan;
    std::map<std::string, std::string> nuevos;
    // Only the entry whose uid equals `compartido` takes the typed name; feeds that came along for
    // its recipe keep theirs.
    plan.alimentos = alimentosUsuario(lista, nuevoUid, nuevos, compartido, nombre, sinAlimento);
    plan.uidAlimentoImportado = nuevos[compartido];
    return plan;
}

// Collects the uids named by the diet's lines and by the recipes, then removes those carried. A
// diet naming A and B, with only A in the list and A's recipe naming C, gives {B, C}. A nameless
// deletion mark does not count as carried, so its uid is reported if something names it.
std::vector<std::string> alimentosNoTraidos(const Mapa& documento) try {
    std::vector<std::string> nombrados;
    if (const Valor* dieta = documento.buscar("dieta"); dieta && dieta->esMapa()) {
        for (const Valor& v : listaCompartida(dieta->comoMapa(), "ingredientes"))
            if (v.esMapa()) nombrados.push_back(textoCompartido(v.comoMapa(), "uidAlimento"));
    }
    std::set<std::string> traidos;
    if (const Valor* alimento = documento.buscar("alimento"); alimento && alimento->esMapa()) {
        traidos.insert(textoCompartido(alimento->comoMapa(), "uid"));
        uidsDeReceta(alimento->comoMapa(), nombrados);
    }
    // Uses the same filter as alimentosUsuario, so this answer and the import agree on which feeds
    // came along.
    for (const Mapa& m : alimentosTraidos(listaCompartida(documento, "alimentosUsuario"))) {
        traidos.insert(m.buscar("uid")->comoTexto());
        uidsDeReceta(m, nombrados);
    }
    std::vector<std::string> r;
    // The linear search in `r` drops repeats while keeping the order of first mention, which a set
    // would lose.
    for (const std::string& uid : nombrados)
        if (!uid.empty() && !traidos.contains(uid) && std::find(r.begin(), r.end(), uid) == r.end()) r.push_back(uid);
    return r;
} catch (const ErrorContenidoCompartido&) {
    // A document of another shape: its import refuses it with its own reason.
    return {};
}

std::vector<LineaSinAlimento> lineasSinAlimento(const std::vector<std::string>& uids,
                                                const std::vector<ModeloAlimentoBase>& guardados,
                                                const std::set<std::string>& enCatalogo) {
    std::vector<LineaSinAlimento> r;
    // The position in `uids` is kept in the result so that the caller can match each entry to its
    // line; a uid repeated on two lines is reported for both.
    for (std::size_t i = 0; i < uids.size(); ++i) {
        const auto it = std::find_if(guardados.begin(), guardados.end(),
                                     [&](const ModeloAlimentoBase& a) { return a.uid == uids[i]; });
        const ModeloAlimentoBase* guardado = it == guardados.end() ? nullptr : &*it;
        // The catalogue is consulted only when no stored record exists, so a stored feed, even one
        // marked deleted, takes precedence over a catalogue entry with the same uid.
        const std::optional<MotivoFaltante> motivo = motivoFaltante({guardado, !guardado && enCatalogo.contains(uids[i])});
        if (motivo) r.push_back({i, *motivo, nombreConocido(guardado).value_or("")});
    }
    return r;
}

std::string avisoLineasSinAlimento(const std::vector<LineaSinAlimento>& lineas) {
    if (lineas.empty()) return {};
    std::string aviso = lineas.size() == 1 ? "Una línea llegó sin su alimento: "
                                           : std::to_string(lineas.size()) + " líneas llegaron sin su alimento: ";
    // Joins the titles with "; " and the return adds the full stop, so two lines read "2 líneas
    // llegaron sin su alimento: X; Y."
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0) aviso += "; ";
        aviso += textosFaltante(lineas[i].motivo, LugarLinea::dieta, lineas[i].nombre).titulo;
    }
    return aviso + ".";
}

}  // namespace ralvenix::compartido
