#include "ModelosFirebase/CatalogoInicial.h"

#include <exception>
#include <set>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "base/FormasTexto.h"
#include "base/Json.h"

namespace ralvenix {
namespace {

template <class Registro>
Mapa escritoDe(const Mapa& leido, std::string& uid) {
    Registro r = Registro::fromMap(leido);
    uid = r.uid;
    return r.toMap();
}

}  // namespace

std::vector<DocumentoCatalogo> leerArchivoCatalogo(std::string_view texto) {
    const Valor raiz = leerJson(texto);
    const Valor* coleccion = raiz.esMapa() ? raiz.comoMapa().buscar("coleccion") : nullptr;
    const Valor* documentos = raiz.esMapa() ? raiz.comoMapa().buscar("documentos") : nullptr;
    if (!coleccion || !coleccion->esTexto() || !documentos || !documentos->esLista())
        throw ErrorFormato("un catálogo lleva \"coleccion\" (texto) y \"documentos\" (lista)");
    const std::string nombre = coleccion->comoTexto();
    const bool alimentos = nombre == "databaseAlimentos";
    if (!alimentos && nombre != "databaseRequerimientos")
        throw ErrorFormato("colección desconocida: " + nombre);

    std::vector<DocumentoCatalogo> r;
    std::set<std::string> vistos;
    const Lista& lista = documentos->comoLista();
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string entrada = nombre + "[" + std::to_string(i) + "]";
        if (!lista[i].esMapa()) throw ErrorFormato(entrada + ": no es un mapa");
        std::string uid;
        Mapa escrito;
        try {
            escrito = alimentos ? escritoDe<ModeloAlimentoBase>(lista[i].comoMapa(), uid)
                                : escritoDe<ModeloRequerimiento>(lista[i].comoMapa(), uid);
        } catch (const std::exception& e) {
            const Valor* u = lista[i].comoMapa().buscar("uid");
            throw ErrorFormato(entrada + (u && u->esTexto() ? " (" + u->comoTexto() + ")" : std::string()) + ": " +
                               e.what());
        }
        // The uid is the document id: one path segment, once per file.
        if (uid.empty() || uid.find('/') != std::string::npos || uid == "." || uid == "..")
            throw ErrorFormato(entrada + ": \"uid\" no sirve de identificador de documento: '" + uid + "'");
        if (!vistos.insert(uid).second) throw ErrorFormato(entrada + ": \"uid\" repetido: " + uid);
        r.push_back({nombre + "/" + uid, std::move(escrito)});
    }
    return r;
}

std::vector<DocumentoCatalogo> documentosCatalogoInicial() {
    std::vector<DocumentoCatalogo> r = leerArchivoCatalogo(textoCatalogoInicialAlimentos());
    for (DocumentoCatalogo& d : leerArchivoCatalogo(textoCatalogoInicialRequerimientos())) r.push_back(std::move(d));
    return r;
}

}  // namespace ralvenix
