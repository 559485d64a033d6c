#include "pantallas/Productores/ModuloDietasProductor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <map>

#include "ModelosFirebase/ModeloRequerimiento.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AbrirNuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/Productores/AccionesDietaProductor.h"
#include "pantallas/Productores/DialogoOpcionesProductor.h"
#include "pantallas/Productores/InformacionModeloDieta.h"
#include "pantallas/Productores/ListaFilasProductor.h"
#include "pantallas/Productores/ModulosProductor.h"
#include "servicios/herraminetas/Asincronia.h"
#include "SystemaAlerta/MostrarAlerta.h"

namespace ralvenix {
namespace {

OpcionesBotonSimple opcionesChipFiltro(bool elegido) {
    OpcionesBotonSimple o;
    o.altura = 44;
    o.bordeRadius = 10;
    o.colorFondo = elegido ? 0xFF2E7D32 : 0xFFE0E0E0;
    o.colorText = elegido ? 0xFFFFFFFF : 0xFF000000;
    o.fontSize = 14;
    o.textoConElipsis = true;
    o.sombraElevation = 0;
    return o;
}

}  // namespace

const std::vector<std::pair<QString, std::optional<EnumTipoGanado>>>& ModuloDietasProductor::filtros() {
    static const std::vector<std::pair<QString, std::optional<EnumTipoGanado>>> tabla{
        {QStringLiteral("Todas las dietas"), std::nullopt},
        {QStringLiteral(" Ganado Engorda"), EnumTipoGanado::GanadoEngorda},
        {QStringLiteral("Ganado Lechero"), EnumTipoGanado::GanadoLechero},
        {QStringLiteral("Ovinos"), EnumTipoGanado::Ovinos},
    };
    return tabla;
}

ModuloDietasProductor::ModuloDietasProductor(std::optional<EnumTipoGanado> filtro,
                                             std::function<void(std::optional<EnumTipoGanado>)> alFiltrar,
                                             std::function<void()> alCambiar, QWidget* padre)
    : QWidget(padre), filtro_(filtro), alCambiar_(std::move(alCambiar)) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(10);
    auto* etiqueta = new QLabel(QStringLiteral("Dietas:"), this);
    etiqueta->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
    columna->addWidget(etiqueta);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(8);
    for (const auto& [texto, tipo] : filtros()) {
        auto* chip = new BotonSimple([alFiltrar, tipo = tipo] { alFiltrar(tipo); }, texto, opcionesChipFiltro(tipo == filtro_),
                                     this);
        chip->setMinimumWidth(0);
        chip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        fila->addWidget(chip, 1);
        chips_.push_back(chip);
    }
    columna->addLayout(fila);
    filas_ = new ListaFilasProductor([this](int f) { iniciarSinEsperar(abrir(f)); },
                                     [this](int f, bool largo) { abrirMenu(f, largo); }, this);
    columna->addWidget(filas_);
}

QCoro::Task<> ModuloDietasProductor::cargar(std::string uidProductor) {
    GuardiaPantalla viva(this);
    const int esta = ++cargas_;
    filas_->mostrarCargando();
    std::optional<std::vector<ModeloDieta>> leidas;
    try {
        IsarService isar = puertosPantallas().isar();
        std::vector<ModeloDieta> dietas = co_await isar.obtenerModeloDietaPorproductorFiltro(uidProductor, filtro_);
        leidas = std::move(dietas);
    } catch (const std::exception&) {
    }
    if (!viva || esta != cargas_) co_return;
    if (!leidas) {
        dietas_.clear();
        filas_->mostrarTexto(QStringLiteral("Sin Dietas null"));
        co_return;
    }
    dietas_ = std::move(*leidas);
    if (dietas_.empty()) {
        filas_->mostrarTexto(QStringLiteral("Sin Dietas"));
        co_return;
    }
    mostrarDietas(std::nullopt, false);
    // One read of the sets for every tile's stage: a set not stored gives an empty name.
    std::optional<std::map<std::string, std::string>> nombres;
    try {
        IsarService isar = puertosPantallas().isar();
        std::vector<ModeloRequerimiento> sets = co_await isar.cargarRequerimientosNuevos();
        std::map<std::string, std::string> porUid;
        for (const auto& r : sets) porUid.emplace(r.uid, r.nombre);
        nombres = std::move(porUid);
    } catch (const std::exception&) {
    }
    if (!viva || esta != cargas_) co_return;
    if (!nombres) {
        mostrarDietas(std::nullopt, true);
        co_return;
    }
    std::vector<std::string> etapas;
    etapas.reserve(dietas_.size());
    for (const auto& d : dietas_) {
        const auto it = nombres->find(d.uidRequerimiento);
        etapas.push_back(it != nombres->end() ? it->second : std::string());
    }
    mostrarDietas(etapas, false);
}

void ModuloDietasProductor::mostrarDietas(const std::optional<std::vector<std::string>>& etapas, bool etapasFallaron) {
    std::vector<ContenidoFilaProductor> contenido;
    contenido.reserve(dietas_.size());
    for (std::size_t i = 0; i < dietas_.size(); ++i) {
        ContenidoFilaProductor c{moduloProductor(kModuloDietas).icono,
                                 {{QStringLiteral("Nombre: "), QString::fromStdString(dietas_[i].nombre)},
                                  {QStringLiteral("Descripción: "), QString::fromStdString(dietas_[i].descripcion)}}};
        if (etapas)
            c.lineas.push_back({QStringLiteral("Etapa: "), QString::fromStdString((*etapas)[i])});
        else
            c.lineas.push_back({QString(), etapasFallaron ? QStringLiteral("Error null...") : QStringLiteral("Cargando...")});
        contenido.push_back(std::move(c));
    }
    filas_->mostrarFilas(std::move(contenido));
}

QCoro::Task<> ModuloDietasProductor::abrir(int fila) {
    if (fila < 0 || fila >= static_cast<int>(dietas_.size())) co_return;
    GuardiaPantalla viva(this);
    ModeloDieta dieta = dietas_[static_cast<std::size_t>(fila)];
    NuevaPantallaDieta* editor = nullptr;
    std::optional<std::string> fallo;
    try {
        NuevaPantallaDieta* abierto = co_await abrirNuevaPantallaDieta(this, dieta);
        editor = abierto;
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!viva) co_return;
    if (fallo) {
        MostrarAlerta::error(this, QStringLiteral("No se pudo abrir la dieta: ") + QString::fromStdString(*fallo));
        co_return;
    }
    if (!editor) co_return;
    QPointer<ModuloDietasProductor> modulo(this);
    connect(editor, &QObject::destroyed, this, [modulo] {
        if (modulo && modulo->alCambiar_) modulo->alCambiar_();
    });
}

void ModuloDietasProductor::abrirMenu(int fila, bool largo) {
    if (fila < 0 || fila >= static_cast<int>(dietas_.size())) return;
    const ModeloDieta dieta = dietas_[static_cast<std::size_t>(fila)];
    auto menu = std::make_shared<MenuDietaAbierto>();
    menu->contexto = this;
    menu->desdePulsacionLarga = largo;
    QPointer<ModuloDietasProductor> modulo(this);
    menu->alCambiar = [modulo] {
        if (modulo && modulo->alCambiar_) modulo->alCambiar_();
    };
    auto dialogo = std::make_unique<DialogoOpcionesProductor>(std::vector<OpcionProductor>{
        {QStringLiteral("info"), QStringLiteral("Información Dieta"), false,
         [menu, dieta] {
             if (menu->contexto) iniciarSinEsperar(informacionModeloDieta(menu->contexto, dieta, menu->menu));
         }},
        {QStringLiteral("content_copy"), QStringLiteral("Duplicar Dieta"), false,
         [menu, dieta] { duplicarDietaProductor(*menu, dieta); }},
        {QStringLiteral("content_copy"), QStringLiteral("Duplicar Dieta a Productor"), false,
         [menu, dieta] { duplicarDietaAOtroProductor(*menu, dieta); }},
        {QStringLiteral("delete"), QStringLiteral("Eliminar Dieta"), true,
         [menu, dieta] { eliminarDietaProductor(*menu, dieta); }},
    });
    menu->menu = dialogo.get();
    mostrarEnVentana(this, std::move(dialogo));
}

}  // namespace ralvenix
