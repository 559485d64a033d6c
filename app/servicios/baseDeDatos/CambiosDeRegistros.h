#pragma once
// Records that changed under the open screens: brought from the cloud by the mirror
// (another machine of the account saved or deleted them), replaced by a restore, or written
// by any path of this program (every committed write of a mirrored collection, named by
// its kind alone: AnuncioDeEscrituras.h). Lists redraw when their collection changes, and a
// screen open on a record reloads it, keeps a value the user is typing, or closes when the
// record is gone, when a change names that record. Also
// how an edit that gave way to another machine's later save is told to the user, a
// mirror that the cloud stopped for good (no retry mends it), and the changes the cloud
// refused for good that wait for the user to send them again or discard them.
//
// Threads: the UI thread only; listeners are called in the order they were added.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ralvenix {

class CambiosDeRegistros {
public:
    struct Cambio {
        // The cloud kind ("dietas", "productores", …); kTodos: any collection (a restore).
        std::string tipo;
        std::vector<std::string> guardados;   // cloud ids stored or replaced
        std::vector<std::string> eliminados;  // cloud ids removed
        bool toca(const std::string& tipoDeLista) const { return tipo == kTodos || tipo == tipoDeLista; }
        bool eliminado(const std::string& uid) const;
        bool guardado(const std::string& uid) const;
    };
    // One value this machine set that gave way, and the value that stayed.
    struct CampoCedido {
        std::string campo;  // the stored key
        // In a list of rows: the row, by its identity, and the row's key that gave way; no
        // key when the whole row did (it stayed or went against this machine's edit).
        std::optional<std::string> fila;
        std::string campoFila;
        std::optional<std::string> queda;  // the value that stayed, as shown; nothing: the row went
        bool operator==(const CampoCedido&) const = default;
    };
    // This machine's edit of a record kept where it did not clash, but these fields now
    // hold another machine's values, saved later.
    struct Reemplazo {
        std::string tipo;
        std::string uid;
        std::string registro;  // the record as the user knows it ("el productor «Rancho»")
        std::vector<CampoCedido> campos;
        // What the user is told is written by the mirror's notice (espejo::textoDeReemplazo),
        // which names each field, row and nutrient as the screens do.
    };
    // The mirror's start was refused by the cloud for a reason no retry mends (the
    // account's rights, a deleted account or an expired session): nothing from other
    // machines arrives until the user signs in again.
    struct FalloDelEspejo {
        std::string codigo;  // the cloud's error code
        std::string aviso() const;
    };
    // A change of a record the cloud refused for good (the account's rights, a value it does
    // not take), kept on this machine until the user sends it again or discards it.
    struct EscrituraRechazada {
        std::string ruta;      // its document: what to send again or discard; never shown
        std::string registro;  // the record as the user knows it ("la dieta «Lactancia»")
        bool eliminacion = false;  // the record's deletion; otherwise a save
        std::string codigo;    // the cloud's error code
        bool operator==(const EscrituraRechazada&) const = default;
    };
    using IdOyente = std::uint64_t;
    static inline const std::string kTodos = "*";

    IdOyente alCambiar(std::function<void(const Cambio&)> oyente);
    IdOyente alReemplazar(std::function<void(const Reemplazo&)> oyente);
    IdOyente alFallarEspejo(std::function<void(const FalloDelEspejo&)> oyente);
    // Whether the mirror runs without reaching the cloud (it keeps trying): the window shows
    // it for as long as it lasts. Listeners hear each change of it.
    IdOyente alCambiarConexion(std::function<void(bool sinConexion)> oyente);
    // The signed-in account's changes the cloud refused for good, oldest first: the window
    // shows them until the user acts. Listeners hear each change of the list.
    IdOyente alCambiarRechazadas(std::function<void(const std::vector<EscrituraRechazada>&)> oyente);
    void quitar(IdOyente id);

    void anunciar(const Cambio& cambio);
    void anunciar(const Reemplazo& reemplazo);
    void anunciar(const FalloDelEspejo& fallo);
    // Told only when it changes.
    void anunciarConexion(bool sinConexion);
    bool sinConexion() const { return sinConexion_; }
    // Told only when it changes.
    void anunciarRechazadas(std::vector<EscrituraRechazada> rechazadas);
    const std::vector<EscrituraRechazada>& rechazadas() const { return rechazadas_; }

    static CambiosDeRegistros& delProceso();

private:
    // Keyed by id: a listener added or removed while others are called does not disturb them.
    std::map<IdOyente, std::function<void(const Cambio&)>> cambios_;
    std::map<IdOyente, std::function<void(const Reemplazo&)>> reemplazos_;
    std::map<IdOyente, std::function<void(const FalloDelEspejo&)>> fallos_;
    std::map<IdOyente, std::function<void(bool)>> conexion_;
    std::map<IdOyente, std::function<void(const std::vector<EscrituraRechazada>&)>> rechazos_;
    bool sinConexion_ = false;
    std::vector<EscrituraRechazada> rechazadas_;
    IdOyente siguiente_ = 1;
};

// Lets go of its listener when it goes: for a screen that listens as long as it lives.
class OyenteCambios {
public:
    OyenteCambios() = default;
    explicit OyenteCambios(CambiosDeRegistros::IdOyente id) : id_(id) {}
    OyenteCambios(const OyenteCambios&) = delete;
    OyenteCambios& operator=(const OyenteCambios&) = delete;
    OyenteCambios& operator=(CambiosDeRegistros::IdOyente id) {
        soltar();
        id_ = id;
        return *this;
    }
    ~OyenteCambios() { soltar(); }

private:
    void soltar() {
        if (id_) CambiosDeRegistros::delProceso().quitar(id_);
        id_ = 0;
    }
    CambiosDeRegistros::IdOyente id_ = 0;
};

}  // namespace ralvenix
