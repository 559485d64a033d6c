#include "servicios/baseDeDatos/IsarService.h"

#include "servicios/baseDeDatos/CatalogoCompartidoEnNube.h"

namespace ralvenix {

IsarService::IsarService(AperturaCompartida& apertura)
    : apertura_(&apertura),
      sesion_(apertura),
      dietasYAlimentos_(apertura),
      catalogo_(apertura),
      clasicas_(apertura),
      productores_(apertura),
      copias_(apertura) {
    apertura_->abrir();
}

QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> IsarService::openDB() {
    apertura_->abrir();
    auto bd = co_await apertura_->baseDatos();
    co_return bd;
}

// Session and settings record.
QCoro::Task<std::optional<UserConfig>> IsarService::getUserConfig() { return sesion_.getUserConfig(); }
QCoro::Task<> IsarService::createUserConfig(UserConfig config) { return sesion_.createUserConfig(std::move(config)); }
QCoro::Task<> IsarService::saveUserConfiguration(UserConfig& config) { return sesion_.saveUserConfiguration(config); }
QCoro::Task<> IsarService::guardarSesionConservandoFechasCatalogo(UserConfig& config) {
    return sesion_.guardarSesionConservandoFechasCatalogo(config);
}
QCoro::Task<UserConfig> IsarService::cerrarSesion() { return sesion_.cerrarSesion(); }
QCoro::Task<UserConfig> IsarService::eliminarCuentaYCerrarSesion() { return sesion_.eliminarCuentaYCerrarSesion(); }

// Current-system diets and feeds.
QCoro::Task<std::optional<ModeloAlimentoBase>> IsarService::obtenerAlimentoPorUid(std::string uid) {
    return dietasYAlimentos_.obtenerAlimentoPorUid(std::move(uid));
}
QCoro::Task<std::vector<ModeloAlimentoBase>> IsarService::obtenerAllAlimentosDeDieta(
    std::vector<std::shared_ptr<IngredienteDieta>> lineas) {
    return dietasYAlimentos_.obtenerAllAlimentosDeDieta(std::move(lineas));
}
QCoro::Task<bool> IsarService::guardarAlimentoBase(ModeloAlimentoBase& alimento) {
    return dietasYAlimentos_.guardarAlimentoBase(alimento);
}

bool IsarService::enCatalogoCompartido(const std::string& uid) const {
    return CatalogoCompartidoEnNube::delProceso().loTiene(uid).value_or(false);
}
std::optional<std::string> IsarService::retiradoDelCatalogoCompartido(const std::string& uid) const {
    return CatalogoCompartidoEnNube::delProceso().retirado(uid);
}
void IsarService::preguntarCatalogoCompartido(const std::vector<std::string>& uids) {
    CatalogoCompartidoEnNube::delProceso().preguntar(uids);
}
QCoro::Task<ModeloAlimentoBase> IsarService::guardarEdicionAlimento(EdicionDe<ModeloAlimentoBase> edicion) {
    return dietasYAlimentos_.guardarEdicionAlimento(std::move(edicion));
}
QCoro::Task<bool> IsarService::eliminarAlimentoBase(ModeloAlimentoBase alimento) {
    return dietasYAlimentos_.eliminarAlimentoBase(std::move(alimento));
}
QCoro::Task<QuitaDeEliminados> IsarService::quitarEliminadosDeConcentrado(ModeloAlimentoBase editado,
                                                                           std::optional<ModeloAlimentoBase> cargado) {
    return dietasYAlimentos_.quitarEliminadosDeConcentrado(EdicionDe<ModeloAlimentoBase>{std::move(editado), std::move(cargado)});
}

QCoro::Task<std::vector<ModeloDieta>> IsarService::dietasConAlimento(std::string uid) {
    return dietasYAlimentos_.dietasConAlimento(std::move(uid));
}

QCoro::Task<std::vector<ModeloAlimentoBase>> IsarService::concentradosConAlimento(std::string uid) {
    return dietasYAlimentos_.concentradosConAlimento(std::move(uid));
}

QCoro::Task<std::optional<std::string>> IsarService::guardarModeloDieta(ModeloDieta& dieta) {
    return dietasYAlimentos_.guardarModeloDieta(dieta);
}
QCoro::Task<std::optional<std::string>> IsarService::actualizarModeloDieta(ModeloDieta& dieta) {
    return dietasYAlimentos_.actualizarModeloDieta(dieta);
}
QCoro::Task<> IsarService::eliminarModeloDieta(ModeloDieta dieta) {
    return dietasYAlimentos_.eliminarModeloDieta(std::move(dieta));
}
QCoro::Task<DietasYAlimentosLocales::Importacion> IsarService::guardarImportacion(
    DietasYAlimentosLocales::Importacion importacion) {
    return dietasYAlimentos_.guardarImportacion(std::move(importacion));
}
QCoro::Task<ModeloDieta> IsarService::duplicarModeloDieta(ModeloDieta dieta,
                                                          std::optional<std::string> uidProductorDestino) {
    return dietasYAlimentos_.duplicarModeloDieta(std::move(dieta), std::move(uidProductorDestino));
}
QCoro::Task<std::vector<ModeloDieta>> IsarService::obtenerModeloDietaPorproductorFiltro(
    std::string uidProductor, std::optional<EnumTipoGanado> tipoGanado) {
    return dietasYAlimentos_.obtenerModeloDietaPorproductorFiltro(std::move(uidProductor), tipoGanado);
}

// Shared catalogue.
QCoro::Task<std::vector<ModeloAlimentoBase>> IsarService::cargarAlimentosBase() { return catalogo_.cargarAlimentosBase(); }
QCoro::Task<std::vector<ModeloRequerimiento>> IsarService::cargarRequerimientosNuevos() {
    return catalogo_.cargarRequerimientosNuevos();
}
QCoro::Task<ModeloRequerimiento> IsarService::obtenerRequerimientoPorUid(std::string uid) {
    return catalogo_.obtenerRequerimientoPorUid(std::move(uid));
}
QCoro::Task<std::vector<ModeloRequerimiento>> IsarService::obtenerModeloRequerimientoPorTipo(EnumTipoGanado tipoGanado) {
    return catalogo_.obtenerModeloRequerimientoPorTipo(tipoGanado);
}
QCoro::Task<Mapa> IsarService::TraerAlimentosYReq(std::chrono::milliseconds limite) {
    return catalogo_.TraerAlimentosYReq(limite);
}
QCoro::Task<ModeloRespuestaProceso> IsarService::actualizarAlimentosYReq(std::vector<ModeloAlimentoBase> alimentos,
                                                                        std::vector<ModeloRequerimiento> requerimientos) {
    return catalogo_.actualizarAlimentosYReq(std::move(alimentos), std::move(requerimientos));
}
QCoro::Task<std::vector<std::string>> IsarService::repararAlimentosCompartidos(std::vector<ModeloAlimentoBase> enCatalogo) {
    return catalogo_.repararAlimentosCompartidos(std::move(enCatalogo));
}

// Classic diets.
QCoro::Task<std::vector<UserDieta>> IsarService::getAllDietas() { return clasicas_.getAllDietas(); }
QCoro::Task<std::optional<UserDieta>> IsarService::getDieta(std::int64_t idDieta) { return clasicas_.getDieta(idDieta); }
QCoro::Task<std::vector<UserDieta>> IsarService::getAllDietasByProductorAndFilter(std::int64_t idProductor) {
    return clasicas_.getAllDietasByProductorAndFilter(idProductor);
}
QCoro::Task<std::vector<AlimentosDietas>> IsarService::getAllAlimentosDieta(std::int64_t idDieta) {
    return clasicas_.getAllAlimentosDieta(idDieta);
}
QCoro::Task<std::optional<RequerimentsDietas>> IsarService::getReqDietaByID(std::int64_t idDieta) {
    return clasicas_.getReqDietaByID(idDieta);
}
QCoro::Task<std::vector<Requeriments>> IsarService::getReqbyTipe(std::string tipo) {
    return clasicas_.getReqbyTipe(std::move(tipo));
}
QCoro::Task<std::vector<Alimentos>> IsarService::getAllAlimentos() { return clasicas_.getAllAlimentos(); }
QCoro::Task<UserDieta> IsarService::createUserDieta(UserDieta dieta) { return clasicas_.createUserDieta(std::move(dieta)); }
QCoro::Task<> IsarService::ActualizarDieta(UserDieta dieta) { return clasicas_.ActualizarDieta(std::move(dieta)); }
QCoro::Task<> IsarService::crearAlimDeDieta(AlimentosDietas linea) { return clasicas_.crearAlimDeDieta(std::move(linea)); }
QCoro::Task<> IsarService::alimentosDietasSetBHkgv2(AlimentosDietas linea) {
    return clasicas_.crearAlimDeDieta(std::move(linea));
}
QCoro::Task<> IsarService::ActualizarAlimentoDieta(AlimentosDietas linea) {
    return clasicas_.crearAlimDeDieta(std::move(linea));
}
QCoro::Task<> IsarService::guardarLineasDieta(std::vector<AlimentosDietas> lineas) {
    return clasicas_.guardarLineasDieta(std::move(lineas));
}
QCoro::Task<> IsarService::deleteAlimentoDieta(std::int64_t idLinea) { return clasicas_.deleteAlimentoDieta(idLinea); }
QCoro::Task<> IsarService::createAlimento(Alimentos alimento) { return clasicas_.createAlimento(std::move(alimento)); }
QCoro::Task<> IsarService::createReDieta(Requeriments requerimiento, std::int64_t idDieta) {
    return clasicas_.createReDieta(std::move(requerimiento), idDieta);
}
QCoro::Task<RequerimentsDietas> IsarService::CambioRequeriment(Requeriments requerimiento,
                                                               RequerimentsDietas deLaDieta) {
    return clasicas_.CambioRequeriment(std::move(requerimiento), std::move(deLaDieta));
}
QCoro::Task<> IsarService::ActualizarFechaDieta(std::int64_t idDieta) { return clasicas_.ActualizarFechaDieta(idDieta); }
QCoro::Task<> IsarService::setAlimetoToDieta(Alimentos alimento, std::int64_t idDieta, std::int64_t databaseVersion) {
    return clasicas_.setAlimetoToDieta(std::move(alimento), idDieta, databaseVersion);
}
QCoro::Task<UserDieta> IsarService::duplicateDieta(std::int64_t idDieta, std::int64_t idProductor) {
    return clasicas_.duplicateDieta(idDieta, idProductor);
}
QCoro::Task<bool> IsarService::fromCopyFirestore_Bool(Mapa copia, std::optional<std::int64_t> idProductor) {
    return clasicas_.fromCopyFirestore_Bool(std::move(copia), idProductor);
}
QCoro::Task<std::int64_t> IsarService::crearDietaCompleta(UserDietaResult dieta) {
    return clasicas_.crearDietaCompleta(std::move(dieta));
}
QCoro::Task<> IsarService::restaurarAlimentos(Lista mapas) { return clasicas_.restaurarAlimentos(std::move(mapas)); }

// Producers and farm records.
QCoro::Task<std::vector<Productor>> IsarService::getAllProductores() { return productores_.getAllProductores(); }
QCoro::Task<std::optional<Productor>> IsarService::getProductorByID(std::int64_t idProductor) {
    return productores_.getProductorByID(idProductor);
}
QCoro::Task<Productor> IsarService::createProductor(Productor productor) {
    return productores_.createProductor(std::move(productor));
}
QCoro::Task<> IsarService::editProductor(Productor productor) { return productores_.editProductor(std::move(productor)); }
QCoro::Task<Productor> IsarService::guardarEdicionProductor(EdicionDe<Productor> edicion) {
    return productores_.guardarEdicionProductor(std::move(edicion));
}
QCoro::Task<> IsarService::deleteProductor(std::int64_t idProductor) { return productores_.deleteProductor(idProductor); }
QCoro::Task<> IsarService::comprobarDatosProductor() { return productores_.comprobarDatosProductor(); }
QCoro::Task<bool> IsarService::fromFirestore(Mapa copia) { return productores_.fromFirestore(std::move(copia)); }

QCoro::Task<CondicionCorporal> IsarService::createCondicionCorporal(CondicionCorporal r) {
    return productores_.guardarRegistro(std::move(r));
}
QCoro::Task<std::vector<CondicionCorporal>> IsarService::getAllCondicionCorporal(std::int64_t idProductor) {
    return productores_.registrosDelProductor<CondicionCorporal>(idProductor);
}
QCoro::Task<> IsarService::deleteAnalisisCondicionCorporal(std::int64_t id) {
    return productores_.eliminarRegistro<CondicionCorporal>(id);
}
QCoro::Task<AnalisisDeDigestion> IsarService::createAnalisisDigestion(AnalisisDeDigestion r) {
    return productores_.guardarRegistro(std::move(r));
}
QCoro::Task<std::vector<AnalisisDeDigestion>> IsarService::getAllAnalisisDiestionProductor(std::int64_t idProductor) {
    return productores_.registrosDelProductor<AnalisisDeDigestion>(idProductor);
}
QCoro::Task<> IsarService::deleteAnalisisDeDigestion(std::int64_t id) {
    return productores_.eliminarRegistro<AnalisisDeDigestion>(id);
}
QCoro::Task<ScoreHeces> IsarService::createScoreHeces(ScoreHeces r) { return productores_.guardarRegistro(std::move(r)); }
QCoro::Task<std::vector<ScoreHeces>> IsarService::getAllScoreHeces(std::int64_t idProductor) {
    return productores_.registrosDelProductor<ScoreHeces>(idProductor);
}
QCoro::Task<> IsarService::deleteScoreDeHeces(std::int64_t id) { return productores_.eliminarRegistro<ScoreHeces>(id); }
QCoro::Task<Rumia> IsarService::createRumia(Rumia r) { return productores_.guardarRegistro(std::move(r)); }
QCoro::Task<std::vector<Rumia>> IsarService::getAllRumiasProductor(std::int64_t idProductor) {
    return productores_.registrosDelProductor<Rumia>(idProductor);
}
QCoro::Task<> IsarService::deleteRumia(std::int64_t id) { return productores_.eliminarRegistro<Rumia>(id); }
QCoro::Task<SeparadorDeParticulas3> IsarService::createSeparadorDeParticulas3(SeparadorDeParticulas3 r) {
    return productores_.guardarRegistro(std::move(r));
}
QCoro::Task<std::vector<SeparadorDeParticulas3>> IsarService::getAllSeparadorDeParticulas3Productor(
    std::int64_t idProductor) {
    return productores_.registrosDelProductor<SeparadorDeParticulas3>(idProductor);
}
QCoro::Task<> IsarService::deleteSeparador3(std::int64_t id) {
    return productores_.eliminarRegistro<SeparadorDeParticulas3>(id);
}
QCoro::Task<SeparadorDeParticulas4> IsarService::createSeparadorDeParticulas4(SeparadorDeParticulas4 r) {
    return productores_.guardarRegistro(std::move(r));
}
QCoro::Task<std::vector<SeparadorDeParticulas4>> IsarService::getAllSeparadorDeParticulas4Productor(
    std::int64_t idProductor) {
    return productores_.registrosDelProductor<SeparadorDeParticulas4>(idProductor);
}
QCoro::Task<> IsarService::deleteSeparador4(std::int64_t id) {
    return productores_.eliminarRegistro<SeparadorDeParticulas4>(id);
}

// Cloud backups.
using Formato = CopiasDeSeguridadLocales::Formato;
using Antes = CopiasDeSeguridadLocales::Antes;

QCoro::Task<bool> IsarService::crearCopiaDeSeguridad(const TitularDeCopias& sistema) {
    return copias_.crearCopiaDeSeguridad(sistema);
}
QCoro::Task<std::vector<Alimentos>> IsarService::getAllAlimentosUserCreate() { return copias_.getAllAlimentosUserCreate(); }
QCoro::Task<bool> IsarService::restaurarCopiasDeSeguridadNotDeleteAll(Mapa copia) {
    return copias_.restaurar(std::move(copia), Formato::actual, Antes::conservar);
}
QCoro::Task<bool> IsarService::restaurarCopiasDeSeguridadDeleteAll(Mapa copia) {
    return copias_.restaurar(std::move(copia), Formato::actual, Antes::vaciar);
}
QCoro::Task<bool> IsarService::restaurarCopiaDeSeguridadv1NotDeleteAll(Mapa copia) {
    return copias_.restaurar(std::move(copia), Formato::antiguo, Antes::conservar);
}
QCoro::Task<bool> IsarService::restaurarCopiaDeSeguridadv1DeleteAll(Mapa copia) {
    return copias_.restaurar(std::move(copia), Formato::antiguo, Antes::vaciar);
}
QCoro::Task<bool> IsarService::deleteData() { return copias_.deleteData(); }

}  // namespace ralvenix
