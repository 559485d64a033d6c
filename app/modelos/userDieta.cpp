/*
 * Turns a classic diet's own fields into a map and back; its feed lines and requirements are not
 * part of that map. One table pairs the keys with fields and rules: writing follows it as it
 * stands, reading follows a copy with two rows exchanged. Both tables are built on first use and
 * then kept, so a row added to the first serves both directions.
 */
#include "modelos/userDieta.h"

#include <algorithm>

#include "modelos/ReglasMapa.h"

namespace ralvenix {

const TablaMapa<UserDieta>& UserDieta::tablaMapa() {
    using D = UserDieta;
    static const TablaMapa<D> tabla = [] {
        // Texts of copies made by older versions may hold anything: they are taken
        // as text, an absent one as "null".
        const reglas::TextoDeCualquierValor texto;
        // Reading needs the key and a text value: "12.5" passes, while a missing key, null or the
        // number 12.5 is a type error.
        const reglas::DecimalEnTexto d;
        const reglas::EnteroEnTexto entero;
        // Older copies lack the shrinks and the entry basis.
        const reglas::SiFalta<reglas::DecimalEnTexto, double> merma{{.siAusente = "0"}, 0.0};
        // The rules differ in what they forgive. A missing "mermaVenta" reads as 0 and a missing
        // "agregarBS" as false, but either key present with null still fails. "agregarBS" is
        // written as a real boolean, yet the text "true" is read too. "ubicacion" must be text,
        // unlike "nombre", which takes a value of another kind as its text.
        return TablaMapa<D>{
            campo<D>("nombre", &D::nombre, texto),
            campo<D>("descripcion", &D::descripcion, texto),
            campo<D>("pesoVivo", &D::pesoVivo, d),
            campo<D>("promedioLitros", &D::promedioLitros, d),
            campo<D>("CMS", &D::CMS, d),
            campo<D>("fechaMod", &D::fechaMod, reglas::FechaEnTexto{.soloTexto = false}),
            campo<D>("tipo", &D::tipo, texto),
            campo<D>("nota", &D::nota, texto),
            campo<D>("enRevision", &D::enRevision, reglas::BooleanoEnTexto{}),
            campo<D>("idDeRevision", &D::idDeRevision, texto),
            campo<D>("kilogramosMateriaSeca", &D::kilogramosMateriaSeca, d),
            campo<D>("kilogramosBaseHumeda", &D::kilogramosBaseHumeda, d),
            campo<D>("porcentajeDeForrage", &D::porcentajeDeForrage, d),
            campo<D>("MateriaSecaDeLaRacion", &D::MateriaSecaDeLaRacion, d),
            campo<D>("costoDeLaRacion", &D::costoDeLaRacion, d),
            campo<D>("costoPorKGenBaseHumeda", &D::costoPorKGenBaseHumeda, d),
            campo<D>("ajusteDeLaDieta", &D::ajusteDeLaDieta, d),
            campo<D>("EM_Mcal_kg", &D::EM_Mcal_kg, d),
            campo<D>("ENL_Mcal_kg", &D::ENL_Mcal_kg, d),
            campo<D>("Eng_Mcal_kg", &D::Eng_Mcal_kg, d),
            campo<D>("Enm_Mcal_kg", &D::Enm_Mcal_kg, d),
            campo<D>("almidon", &D::almidon, d),
            campo<D>("azucar", &D::azucar, d),
            campo<D>("CNF", &D::CNF, d),
            campo<D>("PC", &D::PC, d),
            campo<D>("PS", &D::PS, d),
            campo<D>("PNDR", &D::PNDR, d),
            campo<D>("FDN", &D::FDN, d),
            campo<D>("FDA", &D::FDA, d),
            campo<D>("Grasa", &D::Grasa, d),
            campo<D>("Ca", &D::Ca, d),
            campo<D>("P", &D::P, d),
            campo<D>("precioKgCompra", &D::precioKgCompra, d),
            campo<D>("precioKgVenta", &D::precioKgVenta, d),
            campo<D>("NumeroAnimales", &D::NumeroAnimales, entero),
            campo<D>("pesoVivoDeEntrada", &D::pesoVivoDeEntrada, d),
            campo<D>("gananciaPesoEsp", &D::gananciaPesoEsp, d),
            campo<D>("DiasEnFase", &D::DiasEnFase, entero),
            campo<D>("ubicacion", &D::ubicacion, reglas::Texto{}),
            campo<D>("precioLeche", &D::precioLeche, d),
            campo<D>("mermaVenta", &D::mermaVenta, merma),
            campo<D>("mermaCompra", &D::mermaCompra, merma),
            campo<D>("agregarBS", &D::agregarBS,
                     reglas::SiFalta<reglas::BooleanoEnTexto, bool>{{.comoTexto = false}, false}),
        };
    }();
    return tabla;
}

Mapa UserDieta::toMapNoAlimOrReq() const {
    // Checked before writing, since the date rule would otherwise put the text "null" under
    // "fechaMod" without an error.
    if (!fechaMod) throw ErrorCampoSinValor("fechaMod: la dieta no tiene fecha de modificación");
    return escribirTabla(*this, tablaMapa());
}

void UserDieta::fromMapNoAlimOrReq(const Mapa& mapa) {
    // The copy readers take "mermaCompra" before "mermaVenta"; the order shows only in
    // which of the two a map with both wrong is reported.
    static const TablaMapa<UserDieta> ordenLectura = [] {
        // Works on a copy, so the key order that toMapNoAlimOrReq writes stays untouched.
        TablaMapa<UserDieta> t = tablaMapa();
        auto clave = [&](std::string_view k) {
            return std::find_if(t.begin(), t.end(), [&](const auto& c) { return c.clave == k; });
        };
        // Exchanges whole rows, so both keys keep their own field and rule. Both must exist in the
        // table: a renamed key would make the search return the end iterator, which must not be
        // swapped.
        std::iter_swap(clave("mermaVenta"), clave("mermaCompra"));
        return t;
    }();
    // Fields are set as the reading goes: a bad "mermaVenta" throws when "mermaCompra" and the
    // rows before it are already overwritten.
    leerTabla(*this, mapa, ordenLectura);
}

}  // namespace ralvenix
