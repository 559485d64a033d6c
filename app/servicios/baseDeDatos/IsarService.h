#pragma once
// The one entry point to the local database. A call site constructs the service, calls one
// operation and drops it: construction starts an opening of the service's AperturaCompartida
// (the process's one database unless a test gives another) and every operation, of every
// area, first waits on the latest opening of that same one. Each area's operations live in
// a class of their own, which this service forwards to and whose header says what each
// operation does and how it reports failures (true/false with a console line, an error
// text, or a raised error). The service must outlive the operations started on it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "servicios/dietaNueva/AlmacenDietaNuevo.h"
#include "baseDatosLocal/IBaseDatosLocal.h"
#include "servicios/baseDeDatos/AlmacenDietaClasica.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/CatalogoCompartidoLocal.h"
#include "servicios/baseDeDatos/CopiasDeSeguridadLocales.h"
#include "servicios/baseDeDatos/DietasClasicasLocales.h"
#include "servicios/baseDeDatos/DietasYAlimentosLocales.h"
#include "servicios/baseDeDatos/ProductoresLocales.h"
#include "servicios/baseDeDatos/RegistrosDeCampoLocales.h"
#include "servicios/baseDeDatos/SesionLocal.h"

namespace ralvenix {

class IsarService : public AlmacenDietaNuevo, public AlmacenDietaClasica {
public:
    // ---- opening ----

    // Starts an opening of `apertura` (the process's own unless a test gives another).
    explicit IsarService(AperturaCompartida& apertura = AperturaCompartida::delProceso());

    // Starts an opening and yields its database, or the error that stopped it.
    QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> openDB();

    // ---- session and settings record (SesionLocal.h) ----

    QCoro::Task<std::optional<UserConfig>> getUserConfig();
    QCoro::Task<> createUserConfig(UserConfig config);
    QCoro::Task<> saveUserConfiguration(UserConfig& config);
    QCoro::Task<> guardarSesionConservandoFechasCatalogo(UserConfig& config);
    QCoro::Task<UserConfig> cerrarSesion();
    QCoro::Task<UserConfig> eliminarCuentaYCerrarSesion();

    // ---- current-system diets and feeds (DietasYAlimentosLocales.h) ----

    QCoro::Task<std::optional<ModeloAlimentoBase>> obtenerAlimentoPorUid(std::string uid) override;
    QCoro::Task<std::vector<ModeloAlimentoBase>> obtenerAllAlimentosDeDieta(
        std::vector<std::shared_ptr<IngredienteDieta>> lineas) override;
    QCoro::Task<bool> guardarAlimentoBase(ModeloAlimentoBase& alimento) override;
    // As the shared catalogue answered (CatalogoCompartidoEnNube::delProceso()).
    bool enCatalogoCompartido(const std::string& uid) const override;
    std::optional<std::string> retiradoDelCatalogoCompartido(const std::string& uid) const override;
    void preguntarCatalogoCompartido(const std::vector<std::string>& uids) override;
    QCoro::Task<bool> eliminarAlimentoBase(ModeloAlimentoBase alimento);
    // A feed editor's save, merged into the stored feed against the version it loaded
    // (EdicionSobreVersion.h); raises ErrorRegistroEliminado for a feed gone since.
    QCoro::Task<ModeloAlimentoBase> guardarEdicionAlimento(EdicionDe<ModeloAlimentoBase> edicion);
    // Deleted feeds taken out of a concentrate and of every diet that uses it, in one step.
    QCoro::Task<QuitaDeEliminados> quitarEliminadosDeConcentrado(ModeloAlimentoBase editado,
                                                                 std::optional<ModeloAlimentoBase> cargado) override;
    QCoro::Task<std::optional<std::string>> guardarModeloDieta(ModeloDieta& dieta) override;
    QCoro::Task<std::optional<std::string>> actualizarModeloDieta(ModeloDieta& dieta);
    QCoro::Task<std::vector<ModeloDieta>> dietasConAlimento(std::string uid) override;
    QCoro::Task<std::vector<ModeloAlimentoBase>> concentradosConAlimento(std::string uid);
    QCoro::Task<> eliminarModeloDieta(ModeloDieta dieta);
    QCoro::Task<DietasYAlimentosLocales::Importacion> guardarImportacion(DietasYAlimentosLocales::Importacion importacion);
    QCoro::Task<ModeloDieta> duplicarModeloDieta(ModeloDieta dieta,
                                                 std::optional<std::string> uidProductorDestino = std::nullopt);
    QCoro::Task<std::vector<ModeloDieta>> obtenerModeloDietaPorproductorFiltro(
        std::string uidProductor, std::optional<EnumTipoGanado> tipoGanado);

    // ---- shared catalogue (CatalogoCompartidoLocal.h) ----

    QCoro::Task<std::vector<ModeloAlimentoBase>> cargarAlimentosBase();
    QCoro::Task<std::vector<ModeloRequerimiento>> cargarRequerimientosNuevos();
    QCoro::Task<ModeloRequerimiento> obtenerRequerimientoPorUid(std::string uid);
    QCoro::Task<std::vector<ModeloRequerimiento>> obtenerModeloRequerimientoPorTipo(EnumTipoGanado tipoGanado);
    QCoro::Task<Mapa> TraerAlimentosYReq(std::chrono::milliseconds limite = std::chrono::milliseconds(15000));
    QCoro::Task<ModeloRespuestaProceso> actualizarAlimentosYReq(std::vector<ModeloAlimentoBase> alimentos,
                                                               std::vector<ModeloRequerimiento> requerimientos);
    QCoro::Task<std::vector<std::string>> repararAlimentosCompartidos(std::vector<ModeloAlimentoBase> enCatalogo);

    // ---- classic diets (DietasClasicasLocales.h) ----

    QCoro::Task<std::vector<UserDieta>> getAllDietas();
    QCoro::Task<std::optional<UserDieta>> getDieta(std::int64_t idDieta) override;
    QCoro::Task<std::vector<UserDieta>> getAllDietasByProductorAndFilter(std::int64_t idProductor);
    QCoro::Task<std::vector<AlimentosDietas>> getAllAlimentosDieta(std::int64_t idDieta) override;
    QCoro::Task<std::optional<RequerimentsDietas>> getReqDietaByID(std::int64_t idDieta) override;
    QCoro::Task<std::vector<Requeriments>> getReqbyTipe(std::string tipo);
    QCoro::Task<std::vector<Alimentos>> getAllAlimentos();
    QCoro::Task<UserDieta> createUserDieta(UserDieta dieta);
    QCoro::Task<> ActualizarDieta(UserDieta dieta) override;
    // The three store a feed line.
    QCoro::Task<> crearAlimDeDieta(AlimentosDietas linea);
    QCoro::Task<> alimentosDietasSetBHkgv2(AlimentosDietas linea);
    QCoro::Task<> ActualizarAlimentoDieta(AlimentosDietas linea) override;
    QCoro::Task<> guardarLineasDieta(std::vector<AlimentosDietas> lineas) override;
    QCoro::Task<> deleteAlimentoDieta(std::int64_t idLinea) override;
    QCoro::Task<> createAlimento(Alimentos alimento);
    QCoro::Task<> createReDieta(Requeriments requerimiento, std::int64_t idDieta);
    QCoro::Task<RequerimentsDietas> CambioRequeriment(Requeriments requerimiento, RequerimentsDietas deLaDieta) override;
    QCoro::Task<> ActualizarFechaDieta(std::int64_t idDieta);
    QCoro::Task<> setAlimetoToDieta(Alimentos alimento, std::int64_t idDieta, std::int64_t databaseVersion) override;
    QCoro::Task<UserDieta> duplicateDieta(std::int64_t idDieta, std::int64_t idProductor);
    QCoro::Task<bool> fromCopyFirestore_Bool(Mapa copia, std::optional<std::int64_t> idProductor);
    QCoro::Task<std::int64_t> crearDietaCompleta(UserDietaResult dieta);
    QCoro::Task<> restaurarAlimentos(Lista mapas);

    // ---- producers and farm records (ProductoresLocales.h) ----

    QCoro::Task<std::vector<Productor>> getAllProductores();
    QCoro::Task<std::optional<Productor>> getProductorByID(std::int64_t idProductor);
    QCoro::Task<Productor> createProductor(Productor productor);
    QCoro::Task<> editProductor(Productor productor);
    // A producer dialog's save, merged into the stored producer against the version it
    // loaded (EdicionSobreVersion.h); raises ErrorRegistroEliminado for a producer gone since.
    QCoro::Task<Productor> guardarEdicionProductor(EdicionDe<Productor> edicion);
    QCoro::Task<> deleteProductor(std::int64_t idProductor);
    QCoro::Task<> comprobarDatosProductor();
    QCoro::Task<bool> fromFirestore(Mapa copia);

    QCoro::Task<CondicionCorporal> createCondicionCorporal(CondicionCorporal registro);
    QCoro::Task<std::vector<CondicionCorporal>> getAllCondicionCorporal(std::int64_t idProductor);
    QCoro::Task<> deleteAnalisisCondicionCorporal(std::int64_t id);
    QCoro::Task<AnalisisDeDigestion> createAnalisisDigestion(AnalisisDeDigestion registro);
    QCoro::Task<std::vector<AnalisisDeDigestion>> getAllAnalisisDiestionProductor(std::int64_t idProductor);
    QCoro::Task<> deleteAnalisisDeDigestion(std::int64_t id);
    QCoro::Task<ScoreHeces> createScoreHeces(ScoreHeces registro);
    QCoro::Task<std::vector<ScoreHeces>> getAllScoreHeces(std::int64_t idProductor);
    QCoro::Task<> deleteScoreDeHeces(std::int64_t id);
    QCoro::Task<Rumia> createRumia(Rumia registro);
    QCoro::Task<std::vector<Rumia>> getAllRumiasProductor(std::int64_t idProductor);
    QCoro::Task<> deleteRumia(std::int64_t id);
    QCoro::Task<SeparadorDeParticulas3> createSeparadorDeParticulas3(SeparadorDeParticulas3 registro);
    QCoro::Task<std::vector<SeparadorDeParticulas3>> getAllSeparadorDeParticulas3Productor(std::int64_t idProductor);
    QCoro::Task<> deleteSeparador3(std::int64_t id);
    QCoro::Task<SeparadorDeParticulas4> createSeparadorDeParticulas4(SeparadorDeParticulas4 registro);
    QCoro::Task<std::vector<SeparadorDeParticulas4>> getAllSeparadorDeParticulas4Productor(std::int64_t idProductor);
    QCoro::Task<> deleteSeparador4(std::int64_t id);
    // Any kind's store as above, complete once written locally (the upload goes on).
    template <class Registro>
    QCoro::Task<Registro> guardarRegistroDeCampoLocal(Registro registro) {
        return productores_.guardarRegistroSinEsperarSubida(std::move(registro));
    }
    // A measurement screen's save against the version it loaded (or stored last), the
    // same way; a record or producer gone since is refused.
    // The stored farm record of the kind with that local id, if any.
    template <class Registro>
    QCoro::Task<std::optional<Registro>> obtenerRegistroDeCampo(std::int64_t id) {
        return obtenerLocal(*apertura_, RegistroDeCampoLocal<Registro>::coleccion(), id);
    }
    template <class Registro>
    QCoro::Task<Registro> guardarEdicionRegistroDeCampo(EdicionDe<Registro> edicion) {
        return productores_.guardarEdicionRegistro(std::move(edicion));
    }

    // ---- cloud backups (CopiasDeSeguridadLocales.h) ----

    // Given the session state (ProviderSystem), for its signed-in user.
    QCoro::Task<bool> crearCopiaDeSeguridad(const TitularDeCopias& sistema);
    QCoro::Task<std::vector<Alimentos>> getAllAlimentosUserCreate();
    // Current format (with "version") or the older one (v1), keeping the local data or
    // wiping first what a backup brings back.
    QCoro::Task<bool> restaurarCopiasDeSeguridadNotDeleteAll(Mapa copia);
    QCoro::Task<bool> restaurarCopiasDeSeguridadDeleteAll(Mapa copia);
    QCoro::Task<bool> restaurarCopiaDeSeguridadv1NotDeleteAll(Mapa copia);
    QCoro::Task<bool> restaurarCopiaDeSeguridadv1DeleteAll(Mapa copia);
    QCoro::Task<bool> deleteData();

private:
    AperturaCompartida* apertura_;
    SesionLocal sesion_;
    DietasYAlimentosLocales dietasYAlimentos_;
    CatalogoCompartidoLocal catalogo_;
    DietasClasicasLocales clasicas_;
    ProductoresLocales productores_;
    CopiasDeSeguridadLocales copias_;
};

}  // namespace ralvenix
