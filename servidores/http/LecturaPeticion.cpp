#include "http/LecturaPeticion.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ralvenix::servidores {
namespace {

// The HTTP library behind refuses a request line or a field longer than this.
constexpr std::size_t kLineaMaxima = 8192;
constexpr std::size_t kLineaTrozoMaxima = 1024;  // a chunk's size line, extensions included
constexpr std::size_t kLectura = 16 * 1024;
// A body is read at most this much at a time, so that what it holds is counted as it
// arrives, never far ahead of the count.
constexpr std::size_t kPasoCuerpo = 64 * 1024;

struct Fallo {
    int estado;
    std::string texto;
};
struct Corte {};  // no more bytes will come

std::string minusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string_view recortar(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The comma-separated elements of a field's value, trimmed; empty ones left out.
std::vector<std::string_view> elementos(std::string_view valor) {
    std::vector<std::string_view> r;
    while (true) {
        const auto coma = valor.find(',');
        if (std::string_view e = recortar(valor.substr(0, coma)); !e.empty()) r.push_back(e);
        if (coma == std::string_view::npos) return r;
        valor.remove_prefix(coma + 1);
    }
}

bool esToken(std::string_view s) {
    static constexpr std::string_view kSignos = "!#$%&'*+-.^_`|~";
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kSignos.find(c) != std::string_view::npos;
    });
}

bool tieneControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

bool sonDigitos(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string bytes(std::size_t n) {
    if (n % (1024 * 1024) == 0) return std::to_string(n / (1024 * 1024)) + " MiB";
    if (n % 1024 == 0) return std::to_string(n / 1024) + " KiB";
    return std::to_string(n) + " bytes";
}

struct Campo {
    std::string nombre;  // lower case
    std::string original;
    std::string valor;
};

// One request's reading over the connection's buffer: `usado` bytes of it are this
// request's already.
class Lectura {
public:
    Lectura(std::string& pendiente, FuenteBytes& fuente, const LimitesPeticion& limites)
        : buf_(pendiente), fuente_(fuente), limites_(limites), restanteCabecera_(limites.cabeceraMaxima) {}

    // Some byte of the request is in (its buffer may be empty again between a chunked
    // body's chunks).
    bool empezada() const { return empezada_ || !buf_.empty(); }

    PeticionLeida peticion() {
        std::string lineaPeticion;
        do lineaPeticion = linea(std::min(kLineaMaxima, restanteCabecera_), {414, "la línea de la petición pasa de " + bytes(kLineaMaxima)});
        while (lineaPeticion.empty());  // empty lines before a request are allowed
        empezada_ = true;
        const bool http10 = comprobarLineaPeticion(lineaPeticion);
        const std::vector<Campo> campos = leerCampos();
        const Cuerpo cuerpo = comprobarCampos(campos, http10);

        PeticionLeida p;
        p.cabecera = lineaPeticion + "\r\n";
        for (const Campo& c : campos)
            if (c.nombre != "content-length" && c.nombre != "transfer-encoding" && c.nombre != "expect" &&
                c.nombre != "content-encoding")
                p.cabecera.append(c.original).append(": ").append(c.valor).append("\r\n");
        if (!fuente_.empiezaCuerpo(cuerpo.troceado ? limites_.cuerpoMaximo : cuerpo.longitud)) throw ocupado();
        if (cuerpo.esperaContinuar && (cuerpo.troceado || cuerpo.longitud > buf_.size() - usado_)) fuente_.continuar();
        if (cuerpo.troceado)
            leerTroceado(p.cuerpo);
        else
            leerExacto(p.cuerpo, cuerpo.longitud);
        if (!fuente_.cuerpoEntero(p.cuerpo.size())) throw ocupado();
        p.cabecera += "Content-Length: " + std::to_string(p.cuerpo.size()) + "\r\n\r\n";
        buf_.erase(0, usado_);
        return p;
    }

private:
    struct Cuerpo {
        bool troceado = false;
        std::size_t longitud = 0;
        bool esperaContinuar = false;
    };

    static Fallo ocupado() { return {503, "el servidor está ocupado; vuelva a intentarlo en un momento"}; }

    void traerMas() {
        const bool aMedias = empezada();
        const std::size_t antes = buf_.size();
        buf_.resize(antes + kLectura);
        const long n = fuente_.leer(buf_.data() + antes, kLectura, aMedias);
        buf_.resize(antes + static_cast<std::size_t>(std::max(n, 0L)));
        if (n <= 0) throw Corte{};
        empezada_ = true;
    }

    // The next line without its end (LF, or CRLF), at most `maximo` bytes with it; a line
    // of the head or the trailer spends the head's bytes.
    std::string linea(std::size_t maximo, const Fallo& siLarga, bool deCabecera = true) {
        std::size_t mirado = usado_;
        for (;;) {
            const auto fin = buf_.find('\n', mirado);
            if (fin != std::string::npos && fin + 1 - usado_ <= maximo) {
                std::string l = buf_.substr(usado_, fin - usado_);
                if (!l.empty() && l.back() == '\r') l.pop_back();
                if (deCabecera) gastarCabecera(fin + 1 - usado_);
                usado_ = fin + 1;
                return l;
            }
            if (buf_.size() - usado_ >= maximo) throw siLarga;
            mirado = buf_.size();
            traerMas();
        }
    }

    void gastarCabecera(std::size_t n) { restanteCabecera_ -= std::min(n, restanteCabecera_); }

    // True for HTTP/1.0.
    static bool comprobarLineaPeticion(const std::string& l) {
        const auto a = l.find(' '), b = l.find(' ', a == std::string::npos ? a : a + 1);
        if (a == std::string::npos || b == std::string::npos || l.find(' ', b + 1) != std::string::npos)
            throw Fallo{400, "la línea de la petición no es «MÉTODO destino HTTP/1.1»"};
        const std::string_view metodo(l.data(), a), destino(l.data() + a + 1, b - a - 1), version(l.data() + b + 1);
        if (!esToken(metodo) || destino.empty() || tieneControl(destino))
            throw Fallo{400, "la línea de la petición no es «MÉTODO destino HTTP/1.1»"};
        if (version == "HTTP/1.1") return false;
        if (version == "HTTP/1.0") return true;
        if (version.size() == 8 && version.substr(0, 5) == "HTTP/" && std::isdigit(static_cast<unsigned char>(version[5])) &&
            version[6] == '.' && std::isdigit(static_cast<unsigned char>(version[7])))
            throw Fallo{505, "solo se admite HTTP/1.1 y HTTP/1.0"};
        throw Fallo{400, "la línea de la petición no es «MÉTODO destino HTTP/1.1»"};
    }

    // Fields up to the empty line (the head's or the trailer's), against the head's caps.
    std::vector<Campo> leerCampos() {
        std::vector<Campo> campos;
        for (;;) {
            const Fallo larga{431, restanteCabecera_ < kLineaMaxima
                                       ? "la cabecera pasa de " + bytes(limites_.cabeceraMaxima)
                                       : "un campo de la cabecera pasa de " + bytes(kLineaMaxima)};
            std::string l = linea(std::min(kLineaMaxima, restanteCabecera_), larga);
            if (l.empty()) return campos;
            if (++camposLeidos_ > limites_.camposCabecera)
                throw Fallo{431, "la cabecera pasa de " + std::to_string(limites_.camposCabecera) + " campos"};
            if (l.front() == ' ' || l.front() == '\t') throw Fallo{400, "la cabecera trae un campo plegado en varias líneas"};
            const auto dos = l.find(':');
            const std::string_view nombre(l.data(), dos == std::string::npos ? 0 : dos);
            if (!esToken(nombre)) throw Fallo{400, "la cabecera trae una línea que no es «Nombre: valor»"};
            const std::string_view valor = recortar(std::string_view(l).substr(dos + 1));
            if (tieneControl(valor)) throw Fallo{400, "el campo " + std::string(nombre) + " trae caracteres de control"};
            campos.push_back({minusculas(nombre), std::string(nombre), std::string(valor)});
        }
    }

    Cuerpo comprobarCampos(const std::vector<Campo>& campos, bool http10) {
        Cuerpo c;
        std::optional<std::string> longitud;
        bool conTransferencia = false;
        int hosts = 0;
        for (const Campo& campo : campos) {
            if (campo.nombre == "content-length") {
                if (elementos(campo.valor).empty()) throw Fallo{400, "Content-Length está vacío"};
                for (std::string_view e : elementos(campo.valor)) {
                    if (!sonDigitos(e)) throw Fallo{400, "Content-Length no es un número: " + campo.valor};
                    e.remove_prefix(std::min(e.find_first_not_of('0'), e.size() - 1));
                    if (longitud && *longitud != e) throw Fallo{400, "la petición trae dos Content-Length distintos"};
                    longitud = std::string(e);
                }
            } else if (campo.nombre == "transfer-encoding") {
                conTransferencia = true;
                for (std::string_view e : elementos(campo.valor))
                    if (minusculas(e) != "chunked" || c.troceado)
                        throw Fallo{501, "solo se admite Transfer-Encoding: chunked"};
                    else
                        c.troceado = true;
            } else if (campo.nombre == "content-encoding") {
                for (std::string_view e : elementos(campo.valor))
                    if (minusculas(e) != "identity")
                        throw Fallo{415, "el cuerpo no se admite comprimido (Content-Encoding: " + campo.valor + ")"};
            } else if (campo.nombre == "expect") {
                if (minusculas(campo.valor) != "100-continue") throw Fallo{417, "solo se admite Expect: 100-continue"};
                c.esperaContinuar = true;
            } else if (campo.nombre == "host") {
                if (++hosts > 1) throw Fallo{400, "la petición trae dos Host"};
            }
        }
        if (conTransferencia && longitud) throw Fallo{400, "la petición trae Content-Length y Transfer-Encoding a la vez"};
        if (conTransferencia && (http10 || !c.troceado)) throw Fallo{400, "Transfer-Encoding no vale en esta petición"};
        if (longitud) {
            if (longitud->size() > 18 || std::stoull(*longitud) > limites_.cuerpoMaximo) throw demasiadoGrande();
            c.longitud = static_cast<std::size_t>(std::stoull(*longitud));
        }
        return c;
    }

    Fallo demasiadoGrande() const { return {413, "el cuerpo pasa de " + bytes(limites_.cuerpoMaximo)}; }

    // `n` bytes of the body into `destino`: what the buffer holds, then straight from the
    // connection, each step told to the server as it arrives. The room is set aside at
    // once but only written (held) as the bytes come.
    void leerExacto(std::string& destino, std::size_t n) {
        const std::size_t delBufer = std::min(n, buf_.size() - usado_);
        const std::size_t inicio = destino.size();
        destino.reserve(inicio + n);
        destino.append(buf_, usado_, delBufer);
        usado_ += delBufer;
        llegado(delBufer);
        while (destino.size() < inicio + n) {
            const std::size_t ya = destino.size();
            const std::size_t paso = std::min(inicio + n - ya, kPasoCuerpo);
            destino.resize(ya + paso);
            const long r = fuente_.leer(destino.data() + ya, paso, true);
            destino.resize(ya + static_cast<std::size_t>(std::max(r, 0L)));
            if (r <= 0) throw Corte{};
            llegado(static_cast<std::size_t>(r));
        }
    }

    void llegado(std::size_t bytes) {
        if (bytes > 0 && !fuente_.llegaCuerpo(bytes)) throw ocupado();
    }

    // Each chunk's data goes to the body and its framing is dropped from the buffer as it
    // is read; what a size line holds beyond the size (extensions, blanks) counts against
    // the body's cap, so that a body of tiny chunks with long extensions ends there too.
    void leerTroceado(std::string& cuerpo) {
        std::size_t marco = 0;
        for (;;) {
            const std::string l = linea(kLineaTrozoMaxima, {400, "un trozo del cuerpo no empieza por su tamaño"}, false);
            std::string_view tam = recortar(std::string_view(l).substr(0, l.find(';')));
            if (tam.empty() || tam.size() > 16 || !std::all_of(tam.begin(), tam.end(), [](char c) {
                    return std::isxdigit(static_cast<unsigned char>(c));
                }))
                throw Fallo{400, "un trozo del cuerpo no empieza por su tamaño"};
            marco += l.size() - tam.size();
            const std::size_t tamano = std::stoull(std::string(tam), nullptr, 16);
            const std::size_t contado = cuerpo.size() + marco;
            if (contado > limites_.cuerpoMaximo || tamano > limites_.cuerpoMaximo - contado) throw demasiadoGrande();
            if (tamano == 0) break;
            leerExacto(cuerpo, tamano);
            if (!linea(2, {400, "un trozo del cuerpo es más largo que su tamaño"}, false).empty())
                throw Fallo{400, "un trozo del cuerpo es más largo que su tamaño"};
            soltarLeido();
        }
        leerCampos();  // the trailer, read and left out
    }

    // Drops from the buffer what this request has used, once it is enough to be worth the
    // move.
    void soltarLeido() {
        if (usado_ < kLectura) return;
        buf_.erase(0, usado_);
        usado_ = 0;
    }

    std::string& buf_;
    FuenteBytes& fuente_;
    const LimitesPeticion& limites_;
    std::size_t usado_ = 0;
    std::size_t restanteCabecera_;
    std::size_t camposLeidos_ = 0;
    bool empezada_ = false;
};

}  // namespace

ResultadoLectura LectorPeticiones::leer(FuenteBytes& fuente) {
    Lectura lectura(pendiente_, fuente, limites_);
    try {
        return lectura.peticion();
    } catch (const Fallo& f) {
        pendiente_.clear();
        return RechazoPeticion{f.estado, f.texto};
    } catch (const Corte&) {
        const bool empezada = lectura.empezada();
        pendiente_.clear();
        if (!empezada) return SinPeticion{};
        return RechazoPeticion{408, "la petición no llegó entera a tiempo"};
    }
}

}  // namespace ralvenix::servidores
