#pragma once
// The backup document of user/{uid}/CopiaSeguridad/{id}: what it holds, how it is built
// from the local data and how each of its two formats is read whole into memory before
// anything is stored.
//
// Current format: "version" 1, "FechaCarga" (cloud timestamp), "productores" (one
// CopiaProductor map per producer) and "Alimentos" (the user's own classic feeds).
// Older format, only read: "dietas" (classic diets of no producer) and "Alimentos".

#include <cstddef>
#include <string>
#include <vector>

#include "base/FechaHora.h"
#include "base/Valor.h"
#include "modelos/Mensajes/UserDietaResult.h"
#include "modelos/Productores/RegistrosDeCampo.h"
#include "modelos/Productores/copiaProductor.h"
#include "modelos/Productores/productor.h"
#include "modelos/alimentos.h"

namespace ralvenix::copiaSeguridad {

inline constexpr const char* kVersion = "version";
inline constexpr const char* kFechaCarga = "FechaCarga";
inline constexpr const char* kProductores = "productores";
inline constexpr const char* kAlimentos = "Alimentos";
inline constexpr const char* kDietas = "dietas";

// The backend refuses an eighth document too; the service refuses it before writing.
inline constexpr std::size_t kMaximoPorUsuario = 7;

// "user/{uid}/CopiaSeguridad".
std::string rutaCopias(const std::string& uidUsuario);

// One local producer with everything the backup carries of it, in local id order: its
// classic diets already as copy maps (CopiaUserDieta).
struct ProductorConSusDatos {
    Productor productor;
    std::vector<Mapa> dietas;
    RegistrosDeCampo registros;
};

struct DatosLocales {
    std::vector<ProductorConSusDatos> productores;
    std::vector<Alimentos> alimentosPropios;
};

// The current-format document. Each producer map also carries "uid" when the producer has
// one (the copy readers already take it), so that a restore finds the same producer again.
Mapa documento(const DatosLocales& datos, FechaHora momento);

// A backup read whole, nothing stored: the producers (current format) or the diets of no
// producer (older format), and the feeds.
struct CopiaLeida {
    std::vector<CopiaProductor::Leida> productores;
    std::vector<UserDietaResult> dietasSinProductor;
    std::vector<Alimentos> alimentos;
};

// Each reader refuses a document of the other format (by "version") and any bad value,
// with ErrorLecturaMapa naming it ("productores[2].rumia"). An absent list is empty.
CopiaLeida leerFormatoActual(const Mapa& documento);
CopiaLeida leerFormatoAntiguo(const Mapa& documento);

}  // namespace ralvenix::copiaSeguridad
