#pragma once
// The mirror's cloud writes from the moment they are asked for until the cloud takes them
// (written ahead: a write put here survives the program's end, a crash and a logout, and
// is sent by the next start), or set aside when the cloud refuses them for good. A newer
// write of the same document joins the one waiting, so each document waits with its
// latest content only and an older content is never sent after a newer one.
//
// The file is a journal: one JSON line per write put and per write taken off, appended
// and synced to disk, so a change costs the same however many writes wait; it is
// rewritten whole (atomically) only once most of its lines are obsolete. A file of the
// earlier format (one JSON list of every waiting write) is read and rewritten as a journal.
// An entry that cannot be read is set aside, with the reason, in the file named by
// archivoApartadas(); the readable ones stay in the tray. An entry for a path the mirror
// never writes (RutaEspejada.h) is dropped, never sent. A journal with a line that is no
// JSON at all is damaged: it is set aside whole at once (the start's reconciliation brings
// back what it held), not line by line.
//
// Besides the writes it holds the changes the local store announced before making them
// (prever): a change whose push never followed (the program ended between the store's
// commit and the push) is what the next start checks against the store. A write put for
// the document settles it.
//
// Threads: the tray's state is used on the UI thread only. Reading the file may take long
// (a damaged journal of many megabytes), so its owner can make the tray without reading it
// (SinLeer), read the file on a worker (leer(), which touches nothing of the tray and sets a
// damaged file aside there) and hand what it read back on the UI thread (cargar()).
// Meanwhile the tray works on what was put since: those changes are appended to the file
// after the part the worker reads (porLeer() bytes, fixed when the tray was made) and, at
// cargar(), are done again over what was read, in their order, and the file is rewritten
// whole with the result. A program that ends before cargar() leaves them in the file,
// after the older lines, where the next start reads them.

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/FechaHora.h"
#include "base/Valor.h"

namespace ralvenix {

struct EscrituraPendiente {
    std::string ruta;       // the document's path
    bool fusionar = false;  // merge (the delete mark) or whole set
    bool revivir = false;   // a whole set that also replaces a document marked deleted
    Mapa datos;
    // The document as this machine last had it in step with the cloud, when it knew it: a
    // whole set merges its changes into whatever the cloud holds by then (FusionTresVias).
    std::optional<Mapa> base{};
    // The `fechaActualizacion` of the local record pushed, which names the version a later
    // save made from it started from. Not kept in the file: the versions a push merges
    // against are held in memory only.
    std::optional<FechaHora> sello{};
    // The stamp the record had when the first save of those waiting began, which names
    // the version they started from, while no base is set. Not kept in the file either.
    std::optional<FechaHora> versionInicial{};
    // The record as the user knows it ("la dieta «Lactancia»"), for a write whose content
    // does not name it (a deletion's mark); empty when the content does.
    std::string nombre{};
    bool operator==(const EscrituraPendiente&) const = default;
};

// A change of a mirrored record that the local store is about to make.
struct CambioPrevisto {
    std::string ruta;              // the record's document
    bool eliminar = false;         // a deletion; otherwise a save
    bool restauracion = false;     // a restore's save, which brings back a document marked deleted
    std::optional<FechaHora> versionInicial{};  // a save's: the stamp the record had before it
    std::string nombre{};  // a deletion's: the record as the user knows it (its mark names nothing)
    bool operator==(const CambioPrevisto&) const = default;
};

// A write the cloud refused for good, as it was set aside: the write and why.
struct EscrituraApartada {
    EscrituraPendiente escritura;
    std::string codigo;  // the cloud's error code
    std::string motivo;  // the error's text
};

// What reading a tray's file found: made by BandejaSalida::leer() on any thread, taken in
// by BandejaSalida::cargar() on the UI thread.
struct LecturaBandeja {
    std::vector<EscrituraPendiente> escrituras;  // the waiting writes, oldest first
    std::vector<CambioPrevisto> previstos;       // oldest first
    std::size_t lineas = 0;                      // the journal's lines, obsolete ones included
    // Entries that could not be read, with the reason: set aside by cargar().
    std::vector<std::pair<Valor, std::string>> porApartar;
    // Lines must leave the file (obsolete, dropped, or an unfinished last one): it is
    // rewritten with the live writes.
    bool reescribir = false;
    // The end of the last complete line, when the last one is unfinished (npos: none is
    // complete): where the file is cut if it cannot be rewritten.
    std::optional<std::size_t> corte{};
};

class BandejaSalida {
public:
    // `archivo` empty: kept in memory only. The file is read here, on the calling thread.
    // A file that cannot be read at all is logged and set aside (renamed with ".danado"),
    // never overwritten blindly.
    explicit BandejaSalida(std::string archivo);
    // The tray of `archivo`, not read yet: cargar() takes in what leer() read of it.
    struct SinLeer {};
    BandejaSalida(std::string archivo, SinLeer);
    BandejaSalida(const BandejaSalida&) = delete;
    BandejaSalida& operator=(const BandejaSalida&) = delete;

    // Reads the first `hasta` bytes of `archivo` (what a tray made SinLeer reads: porLeer()).
    // Any thread; nothing of a tray is touched. A damaged file is set aside here, whole.
    static LecturaBandeja leer(const std::string& archivo, std::size_t hasta);
    std::size_t porLeer() const { return porLeer_; }
    // Takes in what leer() found, then does again over it what the tray was asked since it
    // was made, in order, and rewrites the file with the result. Once only.
    void cargar(LecturaBandeja lectura);
    bool cargada() const { return cargada_; }

    // A write waiting already for the same document is replaced; the new one keeps its
    // base, the point from which the machine's unsent edits all started (and a whole set
    // that joins a restore's still revives, its content coming from the restored record).
    void poner(EscrituraPendiente escritura);
    // The base of the write waiting for the document: the version its content started from
    // (what this machine pushed last, once the cloud took it). Nothing when none waits.
    void cambiarBase(const std::string& ruta, Mapa base);
    bool espera(const std::string& ruta) const { return porRuta_.contains(ruta); }
    // The write waiting for the document, or nullptr.
    const EscrituraPendiente* de(const std::string& ruta) const;
    // Removes the write when it is still the one waiting for its document.
    void quitar(const EscrituraPendiente& escritura);
    // Drops every waiting write whose path starts with `prefijo` (a deleted account's
    // area) and rewrites the file, so that none of them stays on disk either; the entries
    // of that area set aside go from the set-aside file too.
    void descartar(std::string_view prefijo);
    // Keeps the entry, with the reason, in the set-aside file (appended) and says so on
    // the console; nothing in the tray changes.
    void apartar(const Valor& entrada, const std::string& motivo);
    void apartar(const EscrituraPendiente& escritura, const std::string& motivo);
    // Keeps the write the cloud refused for good, with its error's code and text, in the
    // set-aside file, until the user sends it again (devolverApartada) or drops it
    // (descartarApartada).
    void apartarRechazada(const EscrituraPendiente& escritura, const std::string& codigo, const std::string& motivo);
    // The refused writes set aside whose path starts with `prefijo` (an account's area),
    // one per document (its latest), oldest first; entries set aside as unreadable, or
    // without a code, are not among them.
    std::vector<EscrituraApartada> apartadas(std::string_view prefijo) const;
    // Puts the document's latest refused write back in the tray, to go as any waiting write
    // (when a write of the document waits already, that newer one holds the change and
    // stays alone), and only then takes its refused writes off the set-aside file: the
    // program ending in between leaves it in both, never in neither. False when none was
    // set aside.
    bool devolverApartada(const std::string& ruta);
    // Takes the document's refused writes off the set-aside file; false when none was.
    bool descartarApartada(const std::string& ruta);

    // Notes, synced to disk before it returns, a change the local store is about to make;
    // a later one of the same document replaces it, a write put for it settles it.
    void prever(CambioPrevisto cambio);
    // The changes foreseen and not settled whose path starts with `prefijo`, oldest first.
    std::vector<CambioPrevisto> previstos(std::string_view prefijo = {}) const;
    // Settles the change foreseen for the document (its write was put, or nothing is owed).
    void olvidarPrevisto(const std::string& ruta);

    // The oldest waiting write whose path starts with `prefijo` (one account's area);
    // nullptr when none waits.
    const EscrituraPendiente* primera(std::string_view prefijo = {}) const;
    std::size_t cuantas(std::string_view prefijo = {}) const;
    bool vacia() const { return orden_.empty(); }
    // A copy of the waiting writes, oldest first.
    std::vector<EscrituraPendiente> pendientes() const { return {orden_.begin(), orden_.end()}; }

    std::string archivoApartadas() const { return archivo_.empty() ? "" : archivo_ + ".apartadas"; }

private:
    void leerEn(const std::string& archivo, std::size_t hasta, LecturaBandeja& lectura);
    void tomar(const Valor& linea, LecturaBandeja& lectura);
    // Until cargar(): the change is kept to be done again over what the file held.
    void repetirAlCargar(std::function<void()> cambio);
    void descartarEnMemoria(std::string_view prefijo);
    void colocar(EscrituraPendiente escritura);
    bool retirar(const std::string& ruta);
    void anotar(const Valor& linea);
    bool reescribir();
    void purgarApartadas(std::string_view prefijo);
    // The set-aside file's lines (in memory when there is no file), and the file rewritten
    // with `lineas` alone (removed when none is left).
    std::vector<std::string> lineasApartadas() const;
    bool reescribirApartadas(const std::vector<std::string>& lineas);
    void guardarApartada(const Valor& linea, const std::string& motivo);
    // The latest refused write of the document set aside; nothing when none is.
    std::optional<EscrituraApartada> ultimaApartada(const std::string& ruta) const;
    // Takes the refused writes of the document off the set-aside file: the latest of them.
    std::optional<EscrituraApartada> sacarApartada(const std::string& ruta);
    void cortarCola(std::size_t finUltimaLinea);
    static void apartarDanado(const std::string& archivo, const std::string& motivo);
    bool quitarPrevisto(const std::string& ruta);
    std::size_t vivas() const { return orden_.size() + previstos_.size(); }

    std::string archivo_;
    std::list<EscrituraPendiente> orden_;
    std::unordered_map<std::string, std::list<EscrituraPendiente>::iterator> porRuta_;
    std::vector<CambioPrevisto> previstos_;  // oldest first, one per document
    std::size_t lineas_ = 0;  // lines in the journal, obsolete ones included
    std::size_t apartadas_ = 0;  // entries set aside since the tray was made
    std::vector<std::string> apartadasEnMemoria_;  // the set-aside lines, without a file
    bool cargada_ = true;
    std::size_t porLeer_ = 0;  // the file's bytes when the tray was made, before its own lines
    bool separado_ = false;    // a line break follows them (an unfinished last line stays apart)
    std::vector<std::function<void()>> porRepetir_;  // what was asked before cargar(), in order
    bool repitiendo_ = false;  // doing them again: the file is rewritten once, after them
};

}  // namespace ralvenix
