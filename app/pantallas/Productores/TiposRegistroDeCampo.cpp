#include "pantallas/Productores/TiposRegistroDeCampo.h"

#include <array>
#include <type_traits>

#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/Productores/DialogosAddRegistroDeCampo.h"
#include "pantallas/Productores/Mediciones/TextosRegistroDeCampo.h"
#include "pantallas/Productores/ModulosProductor.h"
#include "pantallas/Productores/PantallasRegistrosDeCampo.h"
#include "pantallas/Productores/RegistrosDeCampoNuevos.h"

namespace ralvenix {
namespace {

template <class R>
constexpr bool kMuestraCorral = std::is_same_v<decltype(R::corral), std::optional<std::string>>;

template <class R, int Modulo, auto Consulta>
QCoro::Task<std::vector<FilaRegistroDeCampo>> consultarRegistrosDeCampo(std::int64_t idProductor) {
    IsarService isar = puertosPantallas().isar();
    std::vector<R> registros = co_await (isar.*Consulta)(idProductor);
    std::vector<FilaRegistroDeCampo> filas;
    filas.reserve(registros.size());
    for (R& r : registros) {
        ContenidoFilaProductor c{moduloProductor(Modulo).icono,
                                 {{QStringLiteral("Fecha: "), QString::fromStdString(textoFechaRegistroDeCampo(r.fecha))}}};
        if constexpr (kMuestraCorral<R>)
            c.lineas.push_back({QStringLiteral("Corral: "), QString::fromStdString(textoCorralRegistroDeCampo(r.corral))});
        const std::int64_t id = r.id;
        filas.push_back({id, std::move(c), std::any(std::move(r))});
    }
    co_return filas;
}

template <auto Eliminar>
QCoro::Task<> eliminarRegistroDeCampo(std::int64_t id) {
    IsarService isar = puertosPantallas().isar();
    co_await (isar.*Eliminar)(id);
}

template <class R, AbrirPantallaRegistro<R> PantallasRegistrosDeCampo::*Pantalla>
QCoro::Task<std::unique_ptr<QWidget>> abrirRegistroDeCampo(std::any registro) {
    R r = std::any_cast<R>(std::move(registro));
    if constexpr (requires { r.mallaData; }) {
        if (!r.mallaData) {
            r.mallaData = std::string(kMallaDataPorDefecto);
            IsarService isar = puertosPantallas().isar();
            R guardado = co_await isar.guardarRegistroDeCampoLocal(r);
            r = std::move(guardado);
        }
    }
    std::unique_ptr<QWidget> pantalla = (pantallasRegistrosDeCampo().*Pantalla)(std::move(r));
    co_return pantalla;
}

template <class R>
QCoro::Task<> guardarRegistroConCorral(std::int64_t idProductor, FechaHora fecha, std::string corral, std::string cuenta,
                                       std::optional<std::string> malla) {
    IsarService isar = puertosPantallas().isar();
    co_await isar.guardarRegistroDeCampoLocal(registroConCorralNuevo<R>(idProductor, fecha, corral, cuenta, malla));
}

template <class R>
QCoro::Task<> guardarRegistroPorCorrales(std::int64_t idProductor, FechaHora fecha) {
    IsarService isar = puertosPantallas().isar();
    co_await isar.guardarRegistroDeCampoLocal(registroPorCorralesNuevo<R>(idProductor, fecha));
}

template <class R>
std::unique_ptr<DialogoEnVentana> dialogoAddConCorral(const char* titulo, QStringList mallas, std::int64_t idProductor) {
    return std::make_unique<DialogoAddRegistroConCorral>(
        FormaAddConCorral{QString::fromUtf8(titulo), std::move(mallas), &guardarRegistroConCorral<R>}, idProductor);
}

template <class R>
std::unique_ptr<DialogoEnVentana> dialogoAddPorCorrales(const char* titulo, const char* pregunta,
                                                        std::int64_t idProductor) {
    return std::make_unique<DialogoAddRegistroPorCorrales>(
        FormaAddPorCorrales{QString::fromUtf8(titulo), QString::fromUtf8(pregunta), &guardarRegistroPorCorrales<R>},
        idProductor);
}

const QString kSinParticulasNull = QStringLiteral("Sin Análisis de Partículas null");
const QString kSinParticulas = QStringLiteral("Sin Análisis de Partículas");
const QString kSinAnalisisNull = QStringLiteral("Sin análisis  null");
const QString kSinAnalisis = QStringLiteral("Sin análisis ");

}  // namespace

const TipoRegistroDeCampo& tipoRegistroDeCampo(int modulo) {
    using I = IsarService;
    using P = PantallasRegistrosDeCampo;
    static const std::array<TipoRegistroDeCampo, 6> tabla{{
        {2, kSinParticulasNull, kSinParticulas, QStringLiteral("Eliminar Análisis de Partículas 3"),
         QStringLiteral("Eliminar Análisis de Partículas 3"),
         &consultarRegistrosDeCampo<SeparadorDeParticulas3, 2, &I::getAllSeparadorDeParticulas3Productor>,
         &eliminarRegistroDeCampo<&I::deleteSeparador3>, &abrirRegistroDeCampo<SeparadorDeParticulas3, &P::separador3>,
         [](std::int64_t id) {
             return dialogoAddConCorral<SeparadorDeParticulas3>(
                 "Añadir Analisis de partículas 3",
                 {QStringLiteral("TMR 2013"), QStringLiteral("SILO DE MAIZ 1/4"), QStringLiteral("SILO DE MAIZ 3/4"),
                  QStringLiteral("HENILAJE")},
                 id);
         }},
        {3, kSinParticulasNull, kSinParticulas, QStringLiteral("Eliminar Análisis de Partículas 4"),
         QStringLiteral("Eliminar Análisis de Partículas 4"),
         &consultarRegistrosDeCampo<SeparadorDeParticulas4, 3, &I::getAllSeparadorDeParticulas4Productor>,
         &eliminarRegistroDeCampo<&I::deleteSeparador4>, &abrirRegistroDeCampo<SeparadorDeParticulas4, &P::separador4>,
         [](std::int64_t id) {
             return dialogoAddConCorral<SeparadorDeParticulas4>(
                 "Añadir Analisis de partículas 4",
                 {QStringLiteral("TMR 2013"), QStringLiteral("TMR 2020"), QStringLiteral("SILO DE MAIZ"),
                  QStringLiteral("HENILAJE")},
                 id);
         }},
        {4, kSinAnalisisNull, kSinAnalisis, QStringLiteral("Eliminar análisis de Rumia"),
         QStringLiteral("Eliminar Análisis de Rumia"), &consultarRegistrosDeCampo<Rumia, 4, &I::getAllRumiasProductor>,
         &eliminarRegistroDeCampo<&I::deleteRumia>, &abrirRegistroDeCampo<Rumia, &P::rumia>,
         [](std::int64_t id) {
             return dialogoAddPorCorrales<Rumia>("Añadir Análisis de Rumia", "¿Crear análisis de rumia?", id);
         }},
        {5, kSinAnalisisNull, kSinAnalisis, QStringLiteral("Eliminar Análisis"), QStringLiteral("Eliminar Análisis"),
         &consultarRegistrosDeCampo<ScoreHeces, 5, &I::getAllScoreHeces>, &eliminarRegistroDeCampo<&I::deleteScoreDeHeces>,
         &abrirRegistroDeCampo<ScoreHeces, &P::scoreHeces>,
         [](std::int64_t id) {
             return dialogoAddPorCorrales<ScoreHeces>("Añadir Score de Heces", "¿Crear Score de heces?", id);
         }},
        {6, kSinAnalisisNull, kSinAnalisis, QStringLiteral("Eliminar Análisis"), QStringLiteral("Eliminar Análisis"),
         &consultarRegistrosDeCampo<AnalisisDeDigestion, 6, &I::getAllAnalisisDiestionProductor>,
         &eliminarRegistroDeCampo<&I::deleteAnalisisDeDigestion>, &abrirRegistroDeCampo<AnalisisDeDigestion, &P::digestion>,
         [](std::int64_t id) {
             return dialogoAddConCorral<AnalisisDeDigestion>("Añadir Analisis de digestión", {}, id);
         }},
        {7, kSinAnalisisNull, kSinAnalisis, QStringLiteral("Eliminar Análisis"), QStringLiteral("Eliminar Análisis"),
         &consultarRegistrosDeCampo<CondicionCorporal, 7, &I::getAllCondicionCorporal>,
         &eliminarRegistroDeCampo<&I::deleteAnalisisCondicionCorporal>,
         &abrirRegistroDeCampo<CondicionCorporal, &P::condicionCorporal>,
         [](std::int64_t id) {
             return dialogoAddPorCorrales<CondicionCorporal>("Añadir Condicion Corporal", "¿Condicion Corporal?", id);
         }},
    }};
    return tabla[static_cast<std::size_t>(std::clamp(modulo, 2, kModulosProductor) - 2)];
}

}  // namespace ralvenix
