#include "modelos/Mensajes/copiaUserDieta.h"

#include "modelos/ReglasMapa.h"

namespace ralvenix::CopiaUserDieta {

Mapa toCopyFirestore(const UserDieta& dieta, const std::vector<AlimentosDietas>& alimentos,
                     const std::optional<RequerimentsDietas>& requerimiento) {
    Mapa copia;
    copia.poner("Alimentos", reglas::ListaDeRegistros<AlimentosDietas>{}.escribir(alimentos));
    copia.poner("Requerimiento", requerimiento ? requerimiento->toMap() : Mapa{});
    for (auto& [clave, valor] : dieta.toMapNoAlimOrReq()) copia.poner(clave, std::move(valor));
    return copia;
}

UserDietaResult fromCopyFirestore(const Mapa& copia, std::optional<std::int64_t> idProductor) {
    // Both containers are checked before anything is read.
    const Mapa& requerimientoMapa = enClave(
        "Requerimiento", [&]() -> const Mapa& { return reglas::oNulo(copia.buscar("Requerimiento")).comoMapa(); });
    const Valor& alimentosLista = reglas::oNulo(copia.buscar("Alimentos"));
    enClave("Alimentos", [&] { (void)alimentosLista.comoLista(); });

    UserDietaResult leido{UserDieta{}, {}, RequerimentsDietas(kIdAutomatico)};
    leido.dieta.fromMapNoAlimOrReq(copia);
    leido.dieta.idProductor = idProductor;
    enClave("Requerimiento", [&] { leido.requerimiento.fromMap(requerimientoMapa); });
    enClave("Alimentos", [&] {
        leido.alimentos = reglas::leerLista<AlimentosDietas>(alimentosLista, [](const Valor& e) {
            AlimentosDietas linea;
            linea.FromMap(e.comoMapa());
            return linea;
        });
    });
    return leido;
}

}  // namespace ralvenix::CopiaUserDieta
