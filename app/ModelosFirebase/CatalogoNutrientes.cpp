#include "ModelosFirebase/CatalogoNutrientes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ralvenix {

const std::vector<ComponenteNutricional>& CatalogoComponentesNutricionales::lista() {
    using U = EnumUnidadNutriente;
    using C = EnumCategoriaCompoenete;
    using T = EnumTipoComponenteNutricional;
    // Texts exactly as users know them, the leading blank of " Calcio" included.
    static const std::vector<ComponenteNutricional> filas{
        {1, "Materia Seca", "MS", U::porcentaje, C::parametroAlimento, T::caracteristicaFisica},
        {2, "Forraje", "Forraje", U::porcentaje, C::parametroAlimento, T::caracteristicaFisica},
        {3, "Proteína Efectiva de la Fibra Detergente Neutra", "peFDN", U::porcentaje, C::parametroAlimento, T::fibra},
        {4, "Cenizas", "Cenizas", U::porcentaje, C::parametroAlimento, T::caracteristicaFisica},
        {229, "Otros lípidos", "Otro", U::porcentaje, C::parametroAlimento, T::acidoGraso},
        {216, "Extracto Etéreo", "EE", U::porcentaje, C::indiceCalculado, T::grasa},
        {100, "Nutrientes Digestibles Totales", "NDT", U::porcentaje, C::indiceCalculado, T::energia},
        {101, "Energía Metabolizable", "EM", U::mcal_Kg, C::indiceCalculado, T::energia},
        {102, "Energía Neta de Lactancia", "ENL", U::mcal_Kg, C::indiceCalculado, T::energia},
        {103, "Energía Neta de Ganancia", "ENG", U::mcal_Kg, C::indiceCalculado, T::energia},
        {104, "Energía Neta de Mantenimiento", "ENM", U::mcal_Kg, C::indiceCalculado, T::energia},
        {105, "Proteína Degradable en Rumen", "PDR", U::porcentaje, C::indiceCalculado, T::proteina},
        {106, "Proteína No Degradable en Rumen", "PNDR", U::porcentaje, C::indiceCalculado, T::proteina},
        {108, "Carbohidratos No Fibrosos", "CNF", U::porcentaje, C::indiceCalculado, T::carbohidrato},
        {109, "Digestibilidad de la Fibra Detergente Neutra", "dNDF", U::porcentaje, C::indiceCalculado, T::fibra},
        {200, "Almidón", "Almidón", U::porcentaje, C::nutriente, T::carbohidrato},
        {201, "Azúcar", "Azúcar", U::porcentaje, C::nutriente, T::carbohidrato},
        {202, "Proteína Cruda", "PC", U::porcentaje, C::nutriente, T::proteina},
        {203, "Metionina", "Met", U::porcentaje, C::nutriente, T::aminoacido},
        {204, "Lisina", "Lys", U::porcentaje, C::nutriente, T::aminoacido},
        {212, "Frac A NNP(% PC)", "Frac A NNP(% PC)", U::porcentaje, C::nutriente, T::proteina},
        {205, "Frac B1 Prot. sol. rápida", "Frac B1 Prot. sol. rápida", U::porcentaje, C::nutriente, T::proteina},
        {206, "Frac B2 Prot. insol. intermedia", "Frac B2 Prot. insol. intermedia", U::porcentaje, C::nutriente, T::proteina},
        {207, "Frac B3 NDICP lenta", "Frac B3 NDICP lenta", U::porcentaje, C::nutriente, T::proteina},
        {257, "Frac C ADICP indiges.", "Frac C ADICP indiges.", U::porcentaje, C::nutriente, T::proteina},
        {208, "dLys (Lisina.) %", "dLys", U::porcentaje, C::nutriente, T::aminoacido},
        {209, "dMet (Metion.) %", "dMet", U::porcentaje, C::nutriente, T::aminoacido},
        {210, "Histidina", "His", U::porcentaje, C::nutriente, T::aminoacido},
        {211, "dHis (Histid.) %", "dHis (Histid.) %", U::porcentaje, C::nutriente, T::aminoacido},
        {213, "Fibra Detergente Ácida", "FDA", U::porcentaje, C::nutriente, T::fibra},
        {214, "Fibra Detergente Neutra", "FDN", U::porcentaje, C::nutriente, T::fibra},
        {215, "Lignina", "Lignina", U::porcentaje, C::nutriente, T::fibra},
        {217, "Frac A Azúcares rápidos", "Frac A Azúcares rápidos", U::porcentaje, C::nutriente, T::carbohidrato},
        {218, "Frac B1 Almidón +pectinas", "Frac B1 Almidón +pectinas", U::porcentaje, C::nutriente, T::carbohidrato},
        {219, "Frac B2 FDN digestible", "Frac B2 FDN digestible", U::porcentaje, C::nutriente, T::fibra},
        {220, "Ácido láurico", "C12:0", U::porcentaje, C::nutriente, T::acidoGraso},
        {221, "Ácido mirístico", "C14:0", U::porcentaje, C::nutriente, T::acidoGraso},
        {222, "Ácido palmítico", "C16:0", U::porcentaje, C::nutriente, T::acidoGraso},
        {223, "Ácido palmitoleico", "C16:1", U::porcentaje, C::nutriente, T::acidoGraso},
        {224, "Ácido stearico", "C18:0", U::porcentaje, C::nutriente, T::acidoGraso},
        {225, "Ácido oleico trans", "C18:1T", U::porcentaje, C::nutriente, T::acidoGraso},
        {226, "Ácido oleico cis", "C18:1C", U::porcentaje, C::nutriente, T::acidoGraso},
        {227, "Ácido linoleico", "C18:2", U::porcentaje, C::nutriente, T::acidoGraso},
        {228, "Ácido linolénico", "C18:3", U::porcentaje, C::nutriente, T::acidoGraso},
        {230, " Calcio", "Ca", U::porcentaje, C::nutriente, T::macromineral},
        {231, "Fósforo", "P", U::porcentaje, C::nutriente, T::macromineral},
        {232, "Magnesio", "Mg", U::porcentaje, C::nutriente, T::macromineral},
        {233, "Potasio", "K", U::porcentaje, C::nutriente, T::macromineral},
        {234, "Azufre", "S", U::porcentaje, C::nutriente, T::macromineral},
        {235, "Sodio", "Na", U::porcentaje, C::nutriente, T::macromineral},
        {236, "Cloro", "Cl", U::porcentaje, C::nutriente, T::macromineral},
        {237, "Hierro", "Fe", U::ppm, C::nutriente, T::micromineral},
        {238, "Hierro Biodisponible", "FeBio", U::ppm, C::nutriente, T::micromineral},
        {239, "Zinc", "Zn", U::ppm, C::nutriente, T::micromineral},
        {240, "Zinc Biodisponible", "ZnBio", U::ppm, C::nutriente, T::micromineral},
        {241, "Cobre", "Cu", U::ppm, C::nutriente, T::micromineral},
        {242, "Cobre Biodisponible", "CuBio", U::ppm, C::nutriente, T::micromineral},
        {243, "Manganeso", "Mn", U::ppm, C::nutriente, T::micromineral},
        {244, "Manganeso Biodisponible", "MnBio", U::ppm, C::nutriente, T::micromineral},
        {245, "Selenio", "Se", U::ppm, C::nutriente, T::micromineral},
        {246, "Selenio Biodisponible", "SeBio", U::ppm, C::nutriente, T::micromineral},
        {247, "Cobalto", "Co", U::ppm, C::nutriente, T::micromineral},
        {248, "Cobalto Biodisponible", "CoBio", U::ppm, C::nutriente, T::micromineral},
        {249, "Yodo", "I", U::ppm, C::nutriente, T::micromineral},
        {250, "Yodo Biodisponible", "IBio", U::ppm, C::nutriente, T::micromineral},
        {251, "Cromo", "Cr", U::ppm, C::nutriente, T::micromineral},
        {252, "Cromo Biodisponible", "CrBio", U::ppm, C::nutriente, T::micromineral},
        {253, "Vitamina A", "VitA", U::ui_kg, C::nutriente, T::vitamina},
        {254, "Vitamina D", "VitD", U::ui_kg, C::nutriente, T::vitamina},
        {255, "Vitamina E", "VitE", U::ui_kg, C::nutriente, T::vitamina},
        {256, "Frac C FDN indiges.", "Frac C FDN indiges.", U::ui_kg, C::nutriente, T::fibra},
    };
    return filas;
}

const ComponenteNutricional* CatalogoComponentesNutricionales::obtenerPorId(std::int64_t id) {
    // Every balance row asks on each redraw: the first row of each id, found once. Ids are
    // small; one beyond the largest stands for every id outside the table.
    static const auto porId = [] {
        const auto& filas = lista();
        std::int64_t mayor = 0;
        for (const auto& fila : filas) mayor = std::max(mayor, fila.id);
        std::vector<const ComponenteNutricional*> t(static_cast<std::size_t>(mayor) + 1, nullptr);
        for (auto fila = filas.rbegin(); fila != filas.rend(); ++fila)
            if (fila->id >= 0) t[static_cast<std::size_t>(fila->id)] = &*fila;
        return t;
    }();
    if (id < 0 || static_cast<std::uint64_t>(id) >= porId.size()) return nullptr;
    return porId[static_cast<std::size_t>(id)];
}

}  // namespace ralvenix
