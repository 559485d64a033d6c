#include "base/Valor.h"

#include "base/FormasTexto.h"
#include "base/HashClave.h"

namespace ralvenix {

// ---- MarcaTiempo ----

MarcaTiempo MarcaTiempo::desdeMicrosegundos(std::int64_t micros) {
    std::int64_t segundos = micros / 1'000'000;
    std::int64_t resto = micros % 1'000'000;
    if (resto < 0) {
        resto += 1'000'000;
        --segundos;
    }
    return MarcaTiempo{segundos, static_cast<std::int32_t>(resto * 1000)};
}

namespace {

// The cloud holds the years 1 to 9999 only. A timestamp outside them (from a damaged
// document; seconds near 2.3e18) has no microsecond count that fits in 64 bits: it is
// unreadable, and its conversions raise instead of overflowing.
constexpr std::int64_t kPrimerSegundo = -62'135'596'800;  // 0001-01-01T00:00:00Z
constexpr std::int64_t kUltimoSegundo = 253'402'300'799;  // 9999-12-31T23:59:59Z

bool convertible(const MarcaTiempo& m) {
    return m.segundos >= kPrimerSegundo && m.segundos <= kUltimoSegundo && m.nanosegundos >= 0 &&
           m.nanosegundos < 1'000'000'000;
}

}  // namespace

// Raises std::out_of_range for a timestamp outside the years 1 to 9999; so does aFechaHora.
std::int64_t MarcaTiempo::microsegundos() const {
    if (!convertible(*this))
        throw std::out_of_range("marca de tiempo fuera de los años 1 a 9999: " + std::to_string(segundos) + " s");
    return segundos * 1'000'000 + nanosegundos / 1000;
}

FechaHora MarcaTiempo::aFechaHora() const { return FechaHora::desdeMicrosegundos(microsegundos(), true); }

// ---- Mapa ----

Mapa::Mapa(std::initializer_list<Entrada> entradas) {
    for (const auto& e : entradas) poner(e.first, e.second);
}

std::size_t Mapa::posicion(std::string_view clave) const {
    if (indice_.empty()) {
        for (std::size_t i = 0; i < entradas_.size(); ++i)
            if (entradas_[i].first == clave) return i;
        return kNoEsta;
    }
    const std::size_t mascara = indice_.size() - 1;
    for (std::size_t s = hashClave(clave) & mascara;; s = (s + 1) & mascara) {
        if (indice_[s] == 0) return kNoEsta;
        if (entradas_[indice_[s] - 1].first == clave) return indice_[s] - 1;
    }
}

void Mapa::indexar(std::size_t posicion) {
    const std::size_t mascara = indice_.size() - 1;
    std::size_t s = hashClave(entradas_[posicion].first) & mascara;
    while (indice_[s] != 0) s = (s + 1) & mascara;
    indice_[s] = static_cast<std::uint32_t>(posicion + 1);
}

void Mapa::reindexar() {
    indice_.clear();
    if (entradas_.size() <= kIndiceDesde) {
        indice_.shrink_to_fit();
        return;
    }
    std::size_t ranuras = 64;
    while (ranuras < 2 * entradas_.size()) ranuras *= 2;
    indice_.assign(ranuras, 0);
    for (std::size_t i = 0; i < entradas_.size(); ++i) indexar(i);
}

Valor& Mapa::anadir(std::string clave, Valor valor) {
    entradas_.emplace_back(std::move(clave), std::move(valor));
    if (indice_.empty() ? entradas_.size() > kIndiceDesde : 2 * entradas_.size() > indice_.size())
        reindexar();
    else if (!indice_.empty())
        indexar(entradas_.size() - 1);
    return entradas_.back().second;
}

Valor& Mapa::poner(std::string clave, Valor valor) {
    if (Valor* v = buscar(clave)) {
        *v = std::move(valor);
        return *v;
    }
    return anadir(std::move(clave), std::move(valor));
}

bool Mapa::anadirNueva(std::string clave, Valor valor) {
    if (posicion(clave) != kNoEsta) return false;
    anadir(std::move(clave), std::move(valor));
    return true;
}

Valor& Mapa::operator[](std::string_view clave) {
    if (Valor* v = buscar(clave)) return *v;
    return anadir(std::string(clave), Valor());
}

const Valor* Mapa::buscar(std::string_view clave) const {
    const std::size_t i = posicion(clave);
    return i == kNoEsta ? nullptr : &entradas_[i].second;
}

Valor* Mapa::buscar(std::string_view clave) {
    const std::size_t i = posicion(clave);
    return i == kNoEsta ? nullptr : &entradas_[i].second;
}

bool Mapa::quitar(std::string_view clave) {
    const std::size_t i = posicion(clave);
    if (i == kNoEsta) return false;
    entradas_.erase(entradas_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!indice_.empty()) reindexar();
    return true;
}

// Key by key, whatever the order: a hosted document service gives keys back in an order of
// its own, and a document read back is still the document written.
bool Mapa::operator==(const Mapa& otro) const {
    if (entradas_.size() != otro.entradas_.size()) return false;
    for (const auto& [clave, valor] : entradas_) {
        const Valor* suyo = otro.buscar(clave);
        if (!suyo || !(*suyo == valor)) return false;
    }
    return true;
}

// ---- Valor ----

Valor::Valor(const Valor& otro) { *this = otro; }

Valor& Valor::operator=(const Valor& otro) {
    if (this == &otro) return *this;
    // Lists and maps are values: a copy never shares its children with the original.
    if (otro.esLista())
        dato_ = std::make_shared<Lista>(otro.comoLista());
    else if (otro.esMapa())
        dato_ = std::make_shared<Mapa>(otro.comoMapa());
    else
        dato_ = otro.dato_;
    return *this;
}

const char* Valor::nombreTipo(Tipo t) {
    switch (t) {
        case Tipo::nulo: return "null";
        case Tipo::booleano: return "bool";
        case Tipo::entero: return "int";
        case Tipo::decimal: return "double";
        case Tipo::texto: return "String";
        case Tipo::marcaTiempo: return "Timestamp";
        case Tipo::marcaTiempoServidor: return "FieldValue";
        case Tipo::fechaHora: return "DateTime";
        case Tipo::lista: return "List";
        case Tipo::mapa: return "Map";
    }
    return "?";
}

namespace {
[[noreturn]] void errorTipo(Valor::Tipo tiene, const char* pedido) {
    throw ErrorTipoValor(std::string("type '") + Valor::nombreTipo(tiene) + "' is not a subtype of type '" + pedido +
                         "'");
}
}  // namespace

bool Valor::comoBooleano() const {
    if (!esBooleano()) errorTipo(tipo(), "bool");
    return std::get<bool>(dato_);
}

std::int64_t Valor::comoEntero() const {
    if (!esEntero()) errorTipo(tipo(), "int");
    return std::get<std::int64_t>(dato_);
}

double Valor::comoDecimal() const {
    if (!esDecimal()) errorTipo(tipo(), "double");
    return std::get<double>(dato_);
}

double Valor::comoNumero() const {
    if (esEntero()) return static_cast<double>(std::get<std::int64_t>(dato_));
    if (!esDecimal()) errorTipo(tipo(), "num");
    return std::get<double>(dato_);
}

const std::string& Valor::comoTexto() const {
    if (!esTexto()) errorTipo(tipo(), "String");
    return std::get<std::string>(dato_);
}

MarcaTiempo Valor::comoMarcaTiempo() const {
    if (!esMarcaTiempo()) errorTipo(tipo(), "Timestamp");
    return std::get<MarcaTiempo>(dato_);
}

FechaHora Valor::comoFechaHora() const {
    if (!esFechaHora()) errorTipo(tipo(), "DateTime");
    return std::get<FechaHora>(dato_);
}

const Lista& Valor::comoLista() const {
    if (!esLista()) errorTipo(tipo(), "List");
    return *std::get<std::shared_ptr<Lista>>(dato_);
}

Lista& Valor::comoLista() {
    if (!esLista()) errorTipo(tipo(), "List");
    return *std::get<std::shared_ptr<Lista>>(dato_);
}

const Mapa& Valor::comoMapa() const {
    if (!esMapa()) errorTipo(tipo(), "Map");
    return *std::get<std::shared_ptr<Mapa>>(dato_);
}

Mapa& Valor::comoMapa() {
    if (!esMapa()) errorTipo(tipo(), "Map");
    return *std::get<std::shared_ptr<Mapa>>(dato_);
}

std::string Valor::aTexto() const {
    switch (tipo()) {
        case Tipo::nulo: return "null";
        case Tipo::booleano: return comoBooleano() ? "true" : "false";
        case Tipo::entero: return std::to_string(comoEntero());
        case Tipo::decimal: return textoNumero(comoDecimal());
        case Tipo::texto: return comoTexto();
        case Tipo::marcaTiempo: {
            auto m = comoMarcaTiempo();
            return "Timestamp(seconds=" + std::to_string(m.segundos) + ", nanoseconds=" +
                   std::to_string(m.nanosegundos) + ")";
        }
        case Tipo::marcaTiempoServidor: return "FieldValue(serverTimestamp)";
        case Tipo::fechaHora: return textoFecha(comoFechaHora());
        case Tipo::lista: {
            std::string s = "[";
            bool primero = true;
            for (const auto& v : comoLista()) {
                if (!primero) s += ", ";
                primero = false;
                s += v.aTexto();
            }
            return s + "]";
        }
        case Tipo::mapa: {
            std::string s = "{";
            bool primero = true;
            for (const auto& [k, v] : comoMapa()) {
                if (!primero) s += ", ";
                primero = false;
                s += k + ": " + v.aTexto();
            }
            return s + "}";
        }
    }
    return {};
}

bool Valor::operator==(const Valor& otro) const {
    if (tipo() != otro.tipo()) return false;
    if (esLista()) return comoLista() == otro.comoLista();
    if (esMapa()) return comoMapa() == otro.comoMapa();
    if (esDecimal()) {
        // Bitwise-equal NaNs count as equal so that round trips compare equal.
        double a = comoDecimal(), b = otro.comoDecimal();
        return a == b || (a != a && b != b);
    }
    return dato_ == otro.dato_;
}

}  // namespace ralvenix
