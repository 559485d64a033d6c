#include "modelos/ReglasMapa.h"

namespace ralvenix::reglas {

std::string claveIndice(std::size_t i) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "[" + std::string&&
    // once it is inlined into an optimised caller.
    std::string clave = "[";
    clave += std::to_string(i);
    clave += ']';
    return clave;
}

const Valor& oNulo(const Valor* v) {
    static const Valor nulo;
    return v ? *v : nulo;
}

void TextoOpcional::leer(const Valor* v, std::optional<std::string>& destino) const {
    if (!v || v->esNulo())
        destino.reset();
    else
        destino = v->comoTexto();
}

void TextoOVacio::leer(const Valor* v, std::string& destino) const {
    destino = (!v || v->esNulo()) ? std::string() : v->comoTexto();
}

void DecimalEnTexto::leer(const Valor* v, std::optional<double>& destino) const {
    // The key itself stays required: only its value may say "none".
    if (leeAusente && v && (v->esNulo() || (v->esTexto() && v->comoTexto() == siAusente)))
        destino.reset();
    else
        destino = parseDecimalEstricto(oNulo(v).comoTexto());
}

void FechaEnTexto::leer(const Valor* v, std::optional<FechaHora>& destino) const {
    const Valor& valor = oNulo(v);
    destino = parseFecha(soloTexto ? valor.comoTexto() : valor.aTexto());
}

bool BooleanoEnTexto::leerBooleano(const Valor* v) {
    const std::string texto = oNulo(v).aTexto();
    if (texto == "true") return true;
    if (texto == "false") return false;
    throw ErrorFormato("Invalid boolean");
}

void EnteroONulo::leer(const Valor* v, std::optional<std::int64_t>& destino) const {
    if (!v || v->esNulo())
        destino.reset();
    else
        destino = v->comoEntero();
}

Valor ListaDeTextos::escribir(const std::vector<std::string>& textos) const {
    Lista lista(textos.begin(), textos.end());
    return Valor(std::move(lista));
}

// Every element is checked here, so a bad tag is reported with its key instead of
// surfacing later when the record is stored or written again.
void ListaDeTextos::leer(const Valor* v, std::vector<std::string>& destino) const {
    destino = leerLista<std::string>(oNulo(v), [](const Valor& e) { return e.comoTexto(); });
}

Valor ListaDeEnteros::escribir(const std::optional<std::vector<std::int64_t>>& enteros) const {
    if (!enteros) return Valor();
    return Valor(Lista(enteros->begin(), enteros->end()));
}

void ListaDeEnteros::leer(const Valor* v, std::optional<std::vector<std::int64_t>>& destino) const {
    destino = leerLista<std::int64_t>(oNulo(v), [](const Valor& e) { return e.comoEntero(); });
}

}  // namespace ralvenix::reglas
