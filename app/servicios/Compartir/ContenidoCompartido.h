#pragma once
// The shared-content document (`contenidosCompartidos/{code}`) as plain code: its codes,
// texts and maps, the checks of a document read back, and the plan of an import, which
// reads and checks every map before anything is stored. ServicioContenidoCompartido runs
// these against the cloud and the local store.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "base/FechaHora.h"
#include "base/Valor.h"
#include "calculoDieta/AlimentoFaltante.h"
#include "documentosNube/CodigoCompartido.h"

namespace ralvenix::compartido {

// A refusal: what() is "Bad state: " followed by the message, which callers show.
class ErrorContenidoCompartido : public std::runtime_error {
public:
    explicit ErrorContenidoCompartido(const std::string& mensaje)
        : std::runtime_error("Bad state: " + mensaje), mensaje_(mensaje) {}
    const std::string& mensaje() const { return mensaje_; }

private:
    std::string mensaje_;
};

inline constexpr const char* kInicieSesion = "Inicia sesión para poder compartir contenido.";
inline constexpr const char* kAlimentoBase = "Los alimentos base ya están disponibles para todos los usuarios.";
inline constexpr const char* kNoExiste = "El código no existe.";
inline constexpr const char* kExpirado = "Este código ya expiró.";
inline constexpr const char* kNoCompatible = "El contenido compartido no es compatible.";
inline constexpr const char* kSinProductor = "Selecciona un productor destino.";
inline constexpr const char* kFaltaRequerimiento =
    "Falta el requerimiento de esta dieta. Actualiza los requerimientos e inténtalo de nuevo.";
inline constexpr const char* kAlimentoNoGuardado = "No fue posible guardar el alimento.";
inline constexpr const char* kNoEsAlimento = "El código no corresponde a un alimento.";
inline constexpr const char* kAlimentoInvalido = "El alimento compartido no es válido.";

inline constexpr const char* kAsuntoDieta = "Dieta de Ralvenix";
inline constexpr const char* kAsuntoAlimento = "Ingrediente de Ralvenix";
inline constexpr std::int64_t kVigenciaMicros = 604800LL * 1'000'000;  // 7 days

// A code from one random byte per character: its low 5 bits pick one of the alphabet's
// 32 characters, which 256 divides, so every character is equally likely.
std::string codigoDesdeBytes(const std::array<std::uint8_t, plugins::kLongitudCodigoCompartido>& bytes);

// The typed text without surrounding blanks, in capitals; nothing else changes.
std::string normalizarCodigo(const std::string& tecleado);

std::string textoCompartirDieta(const std::string& nombre, const std::string& codigo);
std::string textoCompartirAlimento(const std::string& nombre, const std::string& codigo);

// The shared diet: its 21 descriptive and economic keys, no identity, dates or producer.
Mapa mapaDieta(const ModeloDieta& dieta);

// A deletion mark with that uid and `nombre` (none when empty): what an import stores for a
// line's feed that will never come (PlanImportacion).
Mapa marcaSinAlimento(const std::string& uid, const std::string& nombre = {});

// The document to write under a code: `contenido` goes under "dieta" or "alimento".
Mapa documentoCompartido(const std::string& tipo, const std::string& creadoPor, std::int64_t ahoraMicros,
                         Mapa contenido, Lista alimentosUsuario);

// A number read from a shared map: a finite number, or a text that parses as one ("12.5",
// blanks around allowed); 0 otherwise. `entero` truncates towards zero and gives 0 beyond
// the 64-bit range.
double numero(const Valor* v);
std::int64_t entero(const Valor* v);

// The refusals of a document read back, in order: missing, expired (strictly before now;
// no "expiraEn" never expires), then an unknown version or kind.
void comprobarDocumento(bool existe, const Mapa& datos, std::int64_t ahoraMicros);

// The feeds that the lines of a shared document name (the diet's lines or the shared feed,
// and the recipes of every feed it carries) and that it does not carry: base feeds, and
// feeds the publisher held nothing of. An entry that is a mark without a name counts as
// not carried: a publisher that held nothing of a feed wrote one, and it says nothing of
// the feed. The importer decides what each is from what it holds.
std::vector<std::string> alimentosNoTraidos(const Mapa& documento);

// What an import stores: the user feeds under new uids (each recipe pointing at the new
// uids), and the diet for a diet import. A line whose feed is not carried keeps its uid, so
// that the importer's own feed of that uid counts; `sinAlimento`, the feeds not carried that
// will never come here (the importer holds nothing of them and they are nobody's it can
// get), each with the name the catalogue or the program knows it by (empty: none), are
// stored as marks of that name under new uids and their lines point at them: they read
// deleted and can be taken out. Raises kNoCompatible for a map of the wrong shape.
using SinAlimento = std::map<std::string, std::string>;  // uid → name
struct PlanImportacion {
    std::vector<ModeloAlimentoBase> alimentos;
    std::optional<ModeloDieta> dieta;
    std::string uidAlimentoImportado;  // a feed import: the new uid of the shared feed
};

using NuevoUid = std::function<std::string()>;

// `nombre` (may be blank: the shared name followed by " (importada)").
PlanImportacion planImportarDieta(const Mapa& documento, const std::string& nombre, const std::string& uidProductor,
                                  const NuevoUid& nuevoUid, FechaHora ahora, const SinAlimento& sinAlimento = {});
// Raises kNoEsAlimento and kAlimentoInvalido too. `nombre` blank: the shared name.
PlanImportacion planImportarAlimento(const Mapa& documento, const std::string& nombre, const NuevoUid& nuevoUid,
                                     const SinAlimento& sinAlimento = {});

// A line of an imported diet or recipe whose feed is not counted here: its place in the
// list, why (AlimentoFaltante.h) and the feed's name when a mark holds one.
struct LineaSinAlimento {
    std::size_t linea;
    MotivoFaltante motivo;
    std::string nombre;
};
// The lines (their feeds' uids, in order) whose feed `guardados` (what the store holds of
// them, marks included) does not hold live, each in the state the editor then shows: a feed
// not held is a shared one not downloaded when `enCatalogo` (the uids the shared catalogue
// holds) has it, and otherwise one on its way (an own feed of the account).
std::vector<LineaSinAlimento> lineasSinAlimento(const std::vector<std::string>& uids,
                                                const std::vector<ModeloAlimentoBase>& guardados,
                                                const std::set<std::string>& enCatalogo);
// What the import screen adds to its success message; empty when every line has its feed.
std::string avisoLineasSinAlimento(const std::vector<LineaSinAlimento>& lineas);

}  // namespace ralvenix::compartido
