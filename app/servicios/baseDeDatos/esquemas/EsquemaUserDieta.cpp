/*
 * Describes how classic diets are stored, with a default for each property a record lacks. Two
 * helpers build the entries that need more than a plain `campo`: one gives figures their NaN
 * default, the other guards the date on writing. The collection sorts them all by name and is
 * built once, on the first call.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaUserDieta.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesCompartidas.h"

namespace ralvenix::esquemas {
namespace {

using D = UserDieta;

// NaN keeps a figure that was never stored apart from a real 0.
PropiedadLocal<D> decimal(std::string nombre, double D::*miembro) { return campo(std::move(nombre), miembro, kNaN); }

// Written only when set: a diet is never stored without its date.
PropiedadLocal<D> fechaMod() {
    // Reading and writing treat a missing date differently: a stored record without one reads the
    // local epoch, but a diet without one cannot be written.
    PropiedadLocal<D> p = campo("fechaMod", &D::fechaMod, epocaLocal());
    // The capture copies the plain writer before the assignment replaces it, so the new writer
    // calls that copy and not itself. Holding it by value also keeps it valid after `p` goes out
    // of scope.
    p.escribir = [escribir = p.escribir](const D& d) {
        if (!d.fechaMod) throw ErrorCampoSinValor("fechaMod: la dieta no tiene fecha de modificación");
        return escribir(d);
    };
    return p;
}

}  // namespace

const ColeccionLocal<UserDieta>& coleccionUserDieta() {
    // The inner braces form a single table, which `ordenadas` sorts by character code, so a new
    // entry may go anywhere in the list. `CNF`, for example, ends up before `Ca`, and the
    // capitalised names before the lower-case ones.
    static const ColeccionLocal<D> c{"UserDieta", &D::id, IndiceUid::sinIndice, ordenadas<D>({{
        decimal("CMS", &D::CMS), decimal("CNF", &D::CNF), decimal("Ca", &D::Ca),
        campo("DiasEnFase", &D::DiasEnFase, kEnteroAusente),
        decimal("EM_Mcal_kg", &D::EM_Mcal_kg), decimal("ENL_Mcal_kg", &D::ENL_Mcal_kg),
        decimal("Eng_Mcal_kg", &D::Eng_Mcal_kg), decimal("Enm_Mcal_kg", &D::Enm_Mcal_kg),
        decimal("FDA", &D::FDA), decimal("FDN", &D::FDN), decimal("Grasa", &D::Grasa),
        decimal("MateriaSecaDeLaRacion", &D::MateriaSecaDeLaRacion),
        campo("NumeroAnimales", &D::NumeroAnimales, kEnteroAusente),
        decimal("P", &D::P), decimal("PC", &D::PC), decimal("PNDR", &D::PNDR), decimal("PS", &D::PS),
        campo("agregarBS", &D::agregarBS, std::nullopt),
        decimal("ajusteDeLaDieta", &D::ajusteDeLaDieta), decimal("almidon", &D::almidon),
        decimal("azucar", &D::azucar), decimal("costoDeLaRacion", &D::costoDeLaRacion),
        decimal("costoPorKGenBaseHumeda", &D::costoPorKGenBaseHumeda),
        campo("descripcion", &D::descripcion, std::nullopt),
        campo("enRevision", &D::enRevision, false),
        fechaMod(),
        decimal("gananciaPesoEsp", &D::gananciaPesoEsp),
        campo("idDeRevision", &D::idDeRevision, ""),
        campo("idProductor", &D::idProductor, std::nullopt),
        decimal("kilogramosBaseHumeda", &D::kilogramosBaseHumeda),
        decimal("kilogramosMateriaSeca", &D::kilogramosMateriaSeca),
        campo("mermaCompra", &D::mermaCompra, std::nullopt),
        campo("mermaVenta", &D::mermaVenta, std::nullopt),
        campo("nombre", &D::nombre, std::nullopt),
        campo("nota", &D::nota, ""),
        decimal("pesoVivo", &D::pesoVivo), decimal("pesoVivoDeEntrada", &D::pesoVivoDeEntrada),
        decimal("porcentajeDeForrage", &D::porcentajeDeForrage),
        decimal("precioKgCompra", &D::precioKgCompra), decimal("precioKgVenta", &D::precioKgVenta),
        decimal("precioLeche", &D::precioLeche), decimal("promedioLitros", &D::promedioLitros),
        campo("tipo", &D::tipo, ""),
        campo("ubicacion", &D::ubicacion, ""),
    }})};
    return c;
}

}  // namespace ralvenix::esquemas
