#pragma once
// A diet of the classic system: its texts, animal and herd inputs, ration totals,
// fifteen nutrient values and economic inputs. Its feed lines (AlimentosDietas) and its
// requirement copy (RequerimentsDietas) point to it through their `idDieta`.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/FechaHora.h"
#include "base/IdLocal.h"
#include "base/Valor.h"
#include "modelos/TablaMapa.h"

namespace ralvenix {

// Writing or storing a diet whose `fechaMod` was never set.
class ErrorCampoSinValor : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class UserDieta {
public:
    std::int64_t id = kIdAutomatico;
    std::optional<std::string> nombre;
    std::optional<std::string> descripcion;
    double pesoVivo = 0;
    double promedioLitros = 0;
    double CMS = 0;                     // estimated dry-matter intake, kg per animal and day
    std::optional<FechaHora> fechaMod;  // every creator sets it
    std::string tipo;                   // livestock-type code (codigosGanado.h)
    std::string nota;
    bool enRevision = false;
    std::string idDeRevision;
    double kilogramosMateriaSeca = 0;
    double kilogramosBaseHumeda = 0;
    double porcentajeDeForrage = 0;
    double MateriaSecaDeLaRacion = 0;
    double costoDeLaRacion = 0;
    double costoPorKGenBaseHumeda = 0;
    double ajusteDeLaDieta = 0;
    double EM_Mcal_kg = 0;
    double ENL_Mcal_kg = 0;
    double Eng_Mcal_kg = 0;
    double Enm_Mcal_kg = 0;
    double almidon = 0;
    double azucar = 0;
    double CNF = 0;
    double PC = 0;
    double PS = 0;
    double PNDR = 0;
    double FDN = 0;
    double FDA = 0;
    double Grasa = 0;
    double Ca = 0;
    double P = 0;
    double precioKgCompra = 0;
    double precioKgVenta = 0;
    std::int64_t NumeroAnimales = 0;
    double pesoVivoDeEntrada = 0;
    double gananciaPesoEsp = 0;
    std::int64_t DiasEnFase = 0;
    std::string ubicacion;
    double precioLeche = 0;
    std::optional<std::int64_t> idProductor;  // none: the diet belongs to no producer
    std::optional<double> mermaVenta = 0.0;
    std::optional<double> mermaCompra = 0.0;
    std::optional<bool> agregarBS = false;  // true: quantities entered in dry matter

    // The diet map: 43 keys, every value text except "agregarBS" (a boolean). Carries
    // neither `id` nor `idProductor`. Raises ErrorCampoSinValor without `fechaMod`.
    Mapa toMapNoAlimOrReq() const;

    // Reads the 43 diet keys of a classic diet copy map into this diet by the copy
    // readers' rules; stops with ErrorLecturaMapa at the first bad value. `id` and
    // `idProductor` stay.
    void fromMapNoAlimOrReq(const Mapa& mapa);

    // The 43 keys in the order written.
    static const TablaMapa<UserDieta>& tablaMapa();

    bool operator==(const UserDieta&) const = default;
};

}  // namespace ralvenix
