#pragma once
// Property tables that several stored records share: the seventeen feed values, the
// seventeen requirement texts, and the order in which a collection lists its properties.

#include <algorithm>
#include <string>
#include <vector>

#include "modelos/textosRequerimiento.h"
#include "modelos/valoresAlimento.h"
#include "servicios/baseDeDatos/esquemas/EsquemaLocal.h"
#include "servicios/baseDeDatos/esquemas/ValoresLocales.h"

namespace ralvenix::esquemas {


// The properties of several tables, in the order of their names by character code.
template <class T>
std::vector<PropiedadLocal<T>> ordenadas(std::vector<std::vector<PropiedadLocal<T>>> partes) {
    std::vector<PropiedadLocal<T>> todas;
    for (auto& parte : partes) todas.insert(todas.end(), parte.begin(), parte.end());
    std::sort(todas.begin(), todas.end(),
              [](const PropiedadLocal<T>& a, const PropiedadLocal<T>& b) { return a.esquema.nombre < b.esquema.nombre; });
    return todas;
}

// The seventeen feed values of a classic feed or feed line; NaN when a record lacks one.
template <class T>
std::vector<PropiedadLocal<T>> propiedadesValoresAlimento() {
    std::vector<PropiedadLocal<T>> p;
    for (const auto& [nombre, miembro] : std::vector<std::pair<std::string, double ValoresAlimento::*>>{
             {"Forraje", &ValoresAlimento::Forraje}, {"MS", &ValoresAlimento::MS},
             {"FDN", &ValoresAlimento::FDN}, {"PC", &ValoresAlimento::PC},
             {"Almidon", &ValoresAlimento::Almidon}, {"Azucar", &ValoresAlimento::Azucar},
             {"FAD", &ValoresAlimento::FAD}, {"CNF", &ValoresAlimento::CNF},
             {"Grasa", &ValoresAlimento::Grasa}, {"ENL_Mcal_kg", &ValoresAlimento::ENL_Mcal_kg},
             {"Eng_Mcal_kg", &ValoresAlimento::Eng_Mcal_kg}, {"EM_Mcal_kg", &ValoresAlimento::EM_Mcal_kg},
             {"Enm_Mcal_kg", &ValoresAlimento::Enm_Mcal_kg}, {"Ca", &ValoresAlimento::Ca},
             {"P", &ValoresAlimento::P}, {"PNDR", &ValoresAlimento::PNDR}, {"PS", &ValoresAlimento::PS}})
        p.push_back(campo<T, double>(nombre, static_cast<double T::*>(miembro), kNaN));
    return p;
}

// The name, type and fifteen requirement texts; empty when a record lacks one.
template <class T>
std::vector<PropiedadLocal<T>> propiedadesTextosRequerimiento() {
    using TR = TextosRequerimiento;
    std::vector<PropiedadLocal<T>> p;
    for (const auto& [nombre, miembro] : std::vector<std::pair<std::string, std::string TR::*>>{
             {"nombre", &TR::nombre}, {"tipo", &TR::tipo}, {"FDN", &TR::FDN}, {"FAD", &TR::FAD},
             {"Almidon", &TR::Almidon}, {"Azucar", &TR::Azucar}, {"CNF", &TR::CNF},
             {"Enm_Mcal_kg", &TR::Enm_Mcal_kg}, {"ENL_Mcal_kg", &TR::ENL_Mcal_kg},
             {"Eng_Mcal_kg", &TR::Eng_Mcal_kg}, {"Grasa", &TR::Grasa}, {"PC", &TR::PC},
             {"PNDR", &TR::PNDR}, {"PS", &TR::PS}, {"Ca", &TR::Ca}, {"P", &TR::P},
             {"EM_Mcal_kg", &TR::EM_Mcal_kg}})
        p.push_back(campo<T, std::string>(nombre, static_cast<std::string T::*>(miembro), ""));
    return p;
}

}  // namespace ralvenix::esquemas
