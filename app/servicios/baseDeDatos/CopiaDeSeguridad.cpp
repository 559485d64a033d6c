#include "servicios/baseDeDatos/CopiaDeSeguridad.h"

#include "base/ErrorLecturaMapa.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "modelos/ReglasMapa.h"

namespace ralvenix::copiaSeguridad {

namespace {

// The list under `clave` read element by element; an absent key is an empty list.
template <class X, class F>
std::vector<X> listaOpcional(const Mapa& documento, const char* clave, F leerUno) {
    const Valor* lista = documento.buscar(clave);
    if (!lista) return {};
    return enClave(clave, [&] { return reglas::leerLista<X>(*lista, leerUno); });
}

std::vector<Alimentos> leerAlimentos(const Mapa& documento) {
    return listaOpcional<Alimentos>(documento, kAlimentos, [](const Valor& e) {
        Alimentos alimento;
        alimento.fromMap(e.comoMapa());
        return alimento;
    });
}

void exigirFormato(const Mapa& documento, bool actual) {
    if (documento.contiene(kVersion) == actual) return;
    throw ErrorLecturaMapa(kVersion, actual ? "la copia es del formato antiguo (sin \"version\")"
                                            : "la copia es del formato actual (con \"version\")");
}

}  // namespace

std::string rutaCopias(const std::string& uidUsuario) { return "user/" + uidUsuario + "/CopiaSeguridad"; }

Mapa documento(const DatosLocales& datos, FechaHora momento) {
    Lista productores;
    for (const ProductorConSusDatos& p : datos.productores) {
        Mapa copia = CopiaProductor::toFirestore(p.productor, p.dietas, p.registros);
        if (p.productor.uid && !p.productor.uid->empty()) copia.poner("uid", *p.productor.uid);
        productores.emplace_back(std::move(copia));
    }
    Lista alimentos;
    for (const Alimentos& a : datos.alimentosPropios) alimentos.emplace_back(a.toMap());

    Mapa doc;
    doc.poner(kVersion, std::int64_t{1});
    doc.poner(kFechaCarga, MarcaTiempo::desdeMicrosegundos(momento.microsegundosDesdeEpoca()));
    doc.poner(kProductores, std::move(productores));
    doc.poner(kAlimentos, std::move(alimentos));
    return doc;
}

CopiaLeida leerFormatoActual(const Mapa& documento) {
    exigirFormato(documento, true);
    CopiaLeida leida;
    leida.productores = listaOpcional<CopiaProductor::Leida>(
        documento, kProductores, [](const Valor& e) { return CopiaProductor::leer(e.comoMapa()); });
    leida.alimentos = leerAlimentos(documento);
    return leida;
}

CopiaLeida leerFormatoAntiguo(const Mapa& documento) {
    exigirFormato(documento, false);
    CopiaLeida leida;
    leida.dietasSinProductor = listaOpcional<UserDietaResult>(documento, kDietas, [](const Valor& e) {
        return CopiaUserDieta::fromCopyFirestore(e.comoMapa(), std::nullopt);
    });
    leida.alimentos = leerAlimentos(documento);
    return leida;
}

}  // namespace ralvenix::copiaSeguridad
