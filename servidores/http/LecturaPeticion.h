#pragma once
// Reads one HTTP/1.x request off a connection and checks it before anything else sees it,
// whatever its framing: the head has a cap on its bytes and on its fields; the body (by
// Content-Length, or chunked and counted as its chunks arrive) has a cap of its own;
// compressed bodies, unknown transfer codings, conflicting lengths and malformed heads are
// refused with the status that names the fault. What passes is handed on as a plain head
// with one Content-Length and the decoded body, so the HTTP library behind it never reads
// an unbounded or ambiguous request. Bytes after the request (a pipelined one) stay for
// the next call.
//
// Standard library only. One reader per connection, used from one thread.

#include <cstddef>
#include <functional>
#include <string>
#include <variant>

namespace ralvenix::servidores {

struct LimitesPeticion {
    // The body's bytes; a chunked body's size lines count too beyond their size (their
    // extensions and blanks).
    std::size_t cuerpoMaximo = 8 * 1024 * 1024;
    std::size_t cabeceraMaxima = 32 * 1024;  // request line, fields and a chunked body's trailer
    std::size_t camposCabecera = 100;        // header fields (and trailer fields)
};

// Where the request's bytes come from.
class FuenteBytes {
public:
    virtual ~FuenteBytes() = default;
    // Up to `n` bytes (at least one), 0 once the peer has closed, -1 when no more will come
    // (the deadline, a failure, or a stop while no byte of a request is in: `aMedias` says
    // whether one is).
    virtual long leer(char* destino, std::size_t n, bool aMedias) = 0;
    // Sends "100 Continue" to a client that waits for it before its body.
    virtual void continuar() = 0;
    // The server's say on the memory a request holds, step by step; each false answers the
    // request 503 at once. The head is in: what is read from here on is the body, of at
    // most `bytes` (false: the server could not read such a request now).
    virtual bool empiezaCuerpo(std::size_t /*bytes*/) { return true; }
    // `bytes` more of the body have arrived (false: no room to hold them).
    virtual bool llegaCuerpo(std::size_t /*bytes*/) { return true; }
    // The body is whole, of `bytes`, and about to be read (false: no room to read it).
    virtual bool cuerpoEntero(std::size_t /*bytes*/) { return true; }
};

struct PeticionLeida {
    std::string cabecera;  // request line and fields, one Content-Length, ended by an empty line
    std::string cuerpo;
};
// The request is refused: `estado` and the text that says why. The connection ends after it.
struct RechazoPeticion {
    int estado;
    std::string texto;
};
// The connection ended (closed, silent past its deadline, or stopped) before a request began.
struct SinPeticion {};

using ResultadoLectura = std::variant<PeticionLeida, RechazoPeticion, SinPeticion>;

class LectorPeticiones {
public:
    explicit LectorPeticiones(LimitesPeticion limites) : limites_(limites) {}

    ResultadoLectura leer(FuenteBytes& fuente);

private:
    LimitesPeticion limites_;
    std::string pendiente_;  // read and not yet used: the start of the next request
};

}  // namespace ralvenix::servidores
