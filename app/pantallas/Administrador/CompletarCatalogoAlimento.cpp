/*
 * Compares the feed's component ids with the catalogue, fills the gaps with zeros and words the
 * result for the console.
 */
#include "pantallas/Administrador/CompletarCatalogoAlimento.h"

#include <set>

#include "ModelosFirebase/CatalogoNutrientes.h"

namespace ralvenix::administrador {

std::vector<std::string> completarComponentesDelCatalogo(ModeloAlimentoBase& alimento) {
    std::set<std::int64_t> presentes;
    for (const ValorComponenteNutricional& v : alimento.componentesNutricionales) presentes.insert(v.idComponente);
    std::vector<std::string> notas;
    for (const ComponenteNutricional& fila : CatalogoComponentesNutricionales::lista()) {
        // `insert` reports false for an id already seen, so a repeated catalogue row is also added
        // once. With feed ids 3, 1 and catalogue 1, 2, 3, only 2 is appended, giving 3, 1, 2.
        if (!presentes.insert(fila.id).second) continue;
        alimento.componentesNutricionales.push_back({fila.id, 0.0});
        notas.push_back(fila.nombre + " (id " + std::to_string(fila.id) + ")");
    }
    return notas;
}

std::string lineaAgregados(const std::string& nombreAlimento, const std::vector<std::string>& notas) {
    std::string linea = "Alimento \"" + nombreAlimento + "\": nutrientes agregados en 0 -> ";
    for (std::size_t i = 0; i < notas.size(); ++i) linea += (i ? ", " : "") + notas[i];
    return linea;
}

}  // namespace ralvenix::administrador
