/*
 * Packs a producer with its diets and farm records into one map and unpacks such a map again. Key
 * tables drive both directions for the texts and the record lists, while the diets arrive as ready
 * maps and are read back through CopiaUserDieta. Reading checks that all the lists are there
 * before it fills a new result with producer, diets and records.
 */
#include "modelos/Productores/copiaProductor.h"

#include "modelos/Mensajes/copiaUserDieta.h"
#include "modelos/ReglasMapa.h"

namespace ralvenix::CopiaProductor {

namespace {

// A missing name is written as a default Valor, the other three fields as empty text.
const TablaMapa<Productor>& tablaTextos() {
    using P = Productor;
    static const TablaMapa<P> tabla = [] {
        const reglas::TextoOpcional vacioSiFalta{Valor("")};
        return TablaMapa<P>{
            campo<P>("nombre", &P::nombre, reglas::TextoOpcional{Valor()}),
            campo<P>("imagen", &P::imagen, vacioSiFalta),
            campo<P>("noTelefono", &P::noTelefono, vacioSiFalta),
            campo<P>("correo", &P::correo, vacioSiFalta),
        };
    }();
    return tabla;
}

// Read only: maps written here never carry it.
const TablaMapa<Productor>& tablaUid() {
    using P = Productor;
    static const TablaMapa<P> tabla{campo<P>("uid", &P::uid, reglas::TextoOpcional{Valor()})};
    return tabla;
}

const TablaMapa<RegistrosDeCampo>& tablaRegistros() {
    using R = RegistrosDeCampo;
    using reglas::ListaDeRegistros;
    // Each key needs its entry in the list check of leer as well, or a copy lacking it is no
    // longer refused up front.
    static const TablaMapa<R> tabla{
        campo<R>(kSeparadorP3, &R::separadorP3, ListaDeRegistros<SeparadorDeParticulas3>{}),
        campo<R>(kSeparadorP4, &R::separadorP4, ListaDeRegistros<SeparadorDeParticulas4>{}),
        campo<R>(kRumia, &R::rumia, ListaDeRegistros<Rumia>{}),
        campo<R>(kScoreDeHeces, &R::scoreDeHeces, ListaDeRegistros<ScoreHeces>{}),
        campo<R>(kDigestion, &R::digestion, ListaDeRegistros<AnalisisDeDigestion>{}),
        campo<R>(kCondicionCorporal, &R::condicionCorporal, ListaDeRegistros<CondicionCorporal>{}),
    };
    return tabla;
}

}  // namespace

Mapa toFirestore(const Productor& productor, const std::vector<Mapa>& dietas, const RegistrosDeCampo& registros) {
    Mapa copia = escribirTabla(productor, tablaTextos());
    copia.poner(kDietas, Valor(Lista(dietas.begin(), dietas.end())));
    escribirTabla(registros, tablaRegistros(), copia);
    return copia;
}

// The result is built locally and returned at the end, so a read that throws hands the caller no
// half-filled copy.
Leida leer(const Mapa& copia) {
    // A copy missing any list is refused before anything else is read.
    for (const char* clave :
         {kDietas, kSeparadorP3, kSeparadorP4, kRumia, kScoreDeHeces, kDigestion, kCondicionCorporal})
        enClave(clave, [&] { (void)reglas::oNulo(copia.buscar(clave)).comoLista(); });

    Leida leida;
    leerTabla(leida.productor, copia, tablaTextos());
    leerTabla(leida.productor, copia, tablaUid());
    leida.dietas = enClave(kDietas, [&] {
        // The dereference relies on the list check above, which has already refused a copy without
        // this key.
        return reglas::leerLista<UserDietaResult>(*copia.buscar(kDietas), [](const Valor& e) {
            return CopiaUserDieta::fromCopyFirestore(e.comoMapa(), std::nullopt);
        });
    });
    leerTabla(leida.registros, copia, tablaRegistros());
    return leida;
}

}  // namespace ralvenix::CopiaProductor
