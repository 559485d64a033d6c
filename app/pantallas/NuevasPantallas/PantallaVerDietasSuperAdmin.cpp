#include "pantallas/NuevasPantallas/PantallaVerDietasSuperAdmin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Extras/PantallaCargando.h"
#include "ModelosFirebase/TextoUnicode.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Marco/EsperarPantalla.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "base/Consola.h"
#include "pantallas/NuevasPantallas/PantallaVistaDietaSoloLectura.h"
#include "pantallas/NuevasPantallas/visorDietas/LecturaDietaRemota.h"
#include "pantallas/NuevasPantallas/visorDietas/PiezasVisor.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/providers/RolUsuario.h"

namespace ralvenix {
namespace {

constexpr int kMaximoUsuarios = 20;
constexpr const char* kFinDePrefijoCorreo = "\xef\xa3\xbf";

plugins::BaseDatosNube nubeVisor() {
    const PuertosPantallas& p = puertosPantallas();
    return p.nube ? p.nube() : baseDatosNube();
}

plugins::RefColeccion registros(const plugins::BaseDatosNube& db, const std::string& uid, const char* tipo) {
    return db.coleccion("user/" + uid + "/datosSincronizados/" + tipo + "/registros");
}

// The profiles whose e-mail begins with `prefijo`, at most 20, in e-mail order.
plugins::ConsultaNube consultaPorCorreo(const plugins::BaseDatosNube& db, const std::string& prefijo) {
    return db.coleccion("user")
        .ordenarPor("correo-electronico")
        .empezarEn({prefijo})
        .terminarEn({prefijo + kFinDePrefijoCorreo})
        .limitar(kMaximoUsuarios);
}

QString qs(const std::string& t) { return QString::fromStdString(t); }

std::string textoValor(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    if (!v || v->esNulo()) return {};
    return v->esTexto() ? v->comoTexto() : v->aTexto();
}

// Reads the other user's feeds by id, ten at a time, following the concentrates' recipes.
// What the other user lacks is looked up in the viewer's own store too.
QCoro::Task<> reunirAlimentos(plugins::BaseDatosNube db, std::string uidUsuario, ModeloDieta dieta,
                              std::shared_ptr<visorDietas::AlimentosPorUid> alimentos,
                              std::shared_ptr<std::set<std::string>> remotos,
                              std::shared_ptr<std::set<std::string>> faltantes) {
    IsarService isar = puertosPantallas().isar();
    visorDietas::RecorridoAlimentos recorrido(dieta);
    const plugins::RefColeccion coleccion = registros(db, uidUsuario, "alimentos");
    std::set<std::string> buscadosLocalmente;
    while (true) {
        for (std::vector<std::string> lote = recorrido.siguienteLote(); !lote.empty(); lote = recorrido.siguienteLote()) {
            Lista ids(lote.begin(), lote.end());
            const plugins::ConsultaNube consulta = coleccion.donde(plugins::kCampoIdDocumento, plugins::Operador::en, std::move(ids));
            const plugins::InstantaneaConsulta r = co_await consulta.obtener();
            std::map<std::string, const plugins::InstantaneaDocumento*> porId;
            for (const auto& d : r.documentos) porId[d.id] = &d;
            for (const std::string& uid : lote) {
                const auto it = porId.find(uid);
                if (it != porId.end()) {
                    const Valor* eliminado = it->second->datos.buscar("eliminado");
                    if (eliminado && eliminado->esBooleano() && eliminado->comoBooleano()) continue;
                    Mapa datos = it->second->datos;
                    datos.poner("uid", uid);
                    try {
                        ModeloAlimentoBase a = ModeloAlimentoBase::fromMap(datos);
                        recorrido.agregarIngredientes(a);
                        (*alimentos)[uid] = std::move(a);
                        remotos->insert(uid);
                    } catch (const std::exception& e) {
                        escribirEnConsola("Alimento remoto ilegible omitido: " + uid + " (" + e.what() + ")",
                                          NivelConsola::aviso);
                    }
                } else if (const auto local = alimentos->find(uid);
                           local != alimentos->end() && local->second.tipoAlimento == EnumTipoAlimentoBase::concentrado) {
                    recorrido.agregarIngredientes(local->second);
                }
            }
        }
        bool agregado = false;
        for (const std::string& uid : recorrido.preguntados()) {
            if (alimentos->count(uid) || !buscadosLocalmente.insert(uid).second) continue;
            if (std::optional<ModeloAlimentoBase> local = co_await isar.obtenerAlimentoPorUid(uid)) {
                recorrido.agregarIngredientes(*local);
                (*alimentos)[uid] = std::move(*local);
                agregado = true;
            }
        }
        if (!agregado) break;
    }
    for (const std::string& uid : recorrido.preguntados())
        if (!alimentos->count(uid)) faltantes->insert(uid);
}

}  // namespace

_UsuarioDietaRemota _UsuarioDietaRemota::desdeDocumento(const std::string& id, const Mapa& datos) {
    _UsuarioDietaRemota u;
    u.uid = id;
    const Valor* nombre = datos.buscar("nombre");
    u.nombre = nombre && !nombre->esNulo() ? textoValor(datos, "nombre") : textoValor(datos, "Nombre");
    u.correo = textoValor(datos, "correo-electronico");
    return u;
}

bool PantallaVerDietasSuperAdmin::puedeAbrir() {
    const PuertosPantallas& p = puertosPantallas();
    std::optional<std::string> correo;
    if (p.autenticacion)
        if (auto usuario = p.autenticacion->usuarioActual(); usuario && !usuario->correo.empty())
            correo = usuario->correo;
    const std::string tipo = p.sistema ? p.sistema->userConfig.tipoUsuario : std::string();
    return RolUsuario::veDietasAjenas(correo, p.ajustes.correoSuperAdministrador, tipo);
}

ModeloDieta PantallaVerDietasSuperAdmin::_dietaDesdeFirestore(const Mapa& mapa, const std::string& idDocumento) {
    return visorDietas::dietaDesdeFirestore(mapa, idDocumento);
}

double PantallaVerDietasSuperAdmin::_numeroFirestore(const Valor* valor) { return visorDietas::numeroFirestore(valor); }

FechaHora PantallaVerDietasSuperAdmin::_fechaFirestore(const Valor* valor) { return visorDietas::fechaFirestore(valor); }

PantallaVerDietasSuperAdmin::PantallaVerDietasSuperAdmin(QWidget* padre) : QWidget(padre) {
    setAutoFillBackground(true);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->setSpacing(0);
    if (!puedeAbrir()) {
        aviso_ = new QLabel(QStringLiteral("Acceso exclusivo del superAdmin."));
        aviso_->setAlignment(Qt::AlignCenter);
        exterior->addWidget(aviso_);
        return;
    }
    const bool oscuro = temaOscuroActual();
    auto* barra = new BarraSuperior(this);
    auto* titulo = new QLabel(QStringLiteral("Ver dietas de usuarios"));
    titulo->setStyleSheet(QStringLiteral("font-size: 19px; font-weight: 700;"));
    barra->agregarTitulo(titulo);
    exterior->addWidget(barra);
    cuerpo_ = new QWidget(this);
    exterior->addWidget(cuerpo_, 1);
    auto* capa = new QVBoxLayout(cuerpo_);
    capa->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(cuerpo_);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    capa->addWidget(area);
    auto* hoja = new QWidget;
    auto* columna = new QVBoxLayout(hoja);
    columna->setContentsMargins(20, 16, 20, 24);
    columna->setSpacing(10);
    auto* encabezado = new QLabel(QStringLiteral("Consulta de solo lectura"));
    encabezado->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700;"));
    columna->addWidget(encabezado);
    auto* explicacion = new QLabel(QStringLiteral(
        "Busca un usuario, selecciona una dieta y revisa sus datos. Esta herramienta no guarda ni modifica datos."));
    explicacion->setWordWrap(true);
    columna->addWidget(explicacion);
    busqueda_ = new QLineEdit;
    busqueda_->setPlaceholderText(QStringLiteral("Correo o UID del usuario"));
    busqueda_->setMinimumHeight(44);
    busqueda_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 8px; padding: 0 10px; }")
                                 .arg(oscuro ? "#5F6B73" : "#9E9E9E"));
    QAction* buscar = busqueda_->addAction(iconoDe(QStringLiteral("search"), 22, oscuro ? QColor(0x9F, 0xA8, 0xDA)
                                                                                        : QColor(0x3F, 0x51, 0xB5)),
                                           QLineEdit::TrailingPosition);
    buscar->setToolTip(QStringLiteral("Buscar"));
    connect(buscar, &QAction::triggered, this, [this] { iniciarSinEsperar(_buscarUsuarios()); });
    connect(busqueda_, &QLineEdit::returnPressed, this, [this] { iniciarSinEsperar(_buscarUsuarios()); });
    columna->addWidget(busqueda_);
    mensaje_ = new QLabel;
    mensaje_->setTextFormat(Qt::PlainText);
    mensaje_->setWordWrap(true);
    mensaje_->hide();
    columna->addWidget(mensaje_);
    listas_ = new QVBoxLayout;
    listas_->setSpacing(8);
    columna->addLayout(listas_);
    columna->addStretch(1);
    area->setWidget(hoja);
    cargando_ = new PantallaCargando(cuerpo_);
}

PantallaVerDietasSuperAdmin::~PantallaVerDietasSuperAdmin() = default;

QString PantallaVerDietasSuperAdmin::mensaje() const {
    return mensaje_ && !mensaje_->isHidden() ? mensaje_->text() : QString();
}

void PantallaVerDietasSuperAdmin::fijarOcupado(bool ocupado) {
    ocupado_ = ocupado;
    if (cargando_) cargando_->fijarVisible(ocupado);
}

void PantallaVerDietasSuperAdmin::fijarMensaje(const QString& texto) {
    mensaje_->setText(texto);
    mensaje_->setVisible(!texto.isEmpty());
}

void PantallaVerDietasSuperAdmin::redibujarListas() {
    for (QWidget* w : piezasListas_) {
        w->hide();
        w->deleteLater();
    }
    piezasListas_.clear();
    const bool oscuro = temaOscuroActual();
    const auto agregar = [this](QWidget* w) {
        listas_->addWidget(w);
        piezasListas_.push_back(w);
    };
    if (!usuarios_.empty()) {
        agregar(visorDietas::encabezadoSeccion(QStringLiteral("Usuarios")));
        for (const _UsuarioDietaRemota& u : usuarios_) {
            QStringList lineas;
            if (!u.correo.empty()) lineas << qs(u.correo);
            lineas << qs(u.uid);
            agregar(visorDietas::tarjetaTocable(
                QStringLiteral("person"), u.nombre.empty() ? QStringLiteral("Sin nombre") : qs(u.nombre), lineas,
                QStringLiteral("chevron_right"), [this, u] { iniciarSinEsperar(_verDietas(u)); }, oscuro));
        }
    }
    if (seleccionado_ && !dietas_.empty()) {
        const std::string& quien = seleccionado_->nombre.empty() ? seleccionado_->correo : seleccionado_->nombre;
        agregar(visorDietas::encabezadoSeccion(QStringLiteral("Dietas de ") + qs(quien)));
        for (const ModeloDieta& d : dietas_) {
            const auto tipo = nombreValor(d.tipoGanado);
            const QString linea = QString::number(d.ingredientes.size()) + QStringLiteral(" alimentos · ") +
                                  QString::fromUtf8(tipo.data(), static_cast<int>(tipo.size()));
            agregar(visorDietas::tarjetaTocable(
                QStringLiteral("menu_book"), d.nombre.empty() ? QStringLiteral("Dieta sin nombre") : qs(d.nombre), {linea},
                QStringLiteral("visibility"), [this, d] { iniciarSinEsperar(_abrirDieta(d)); }, oscuro));
        }
    }
}

QCoro::Task<> PantallaVerDietasSuperAdmin::_buscarUsuarios() {
    if (!busqueda_ || ocupado_) co_return;
    const std::string t = recortarBlancosUnicode(busqueda_->text().toStdString());
    const std::string q = minusculasUnicode(t);
    if (t.empty()) {
        usuarios_.clear();
        dietas_.clear();
        seleccionado_.reset();
        fijarMensaje(QStringLiteral("Escribe el correo o UID del usuario."));
        redibujarListas();
        co_return;
    }
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    fijarMensaje(QString());
    dietas_.clear();
    seleccionado_.reset();
    std::vector<_UsuarioDietaRemota> hallados;
    std::string error;
    try {
        const plugins::BaseDatosNube db = nubeVisor();
        // A text with "/" would address a deeper path: it is never taken for an id.
        if (t.find('@') == std::string::npos && t.find('/') == std::string::npos) {
            const plugins::InstantaneaDocumento d = co_await db.documento("user/" + t).obtener();
            if (d.existe) hallados.push_back(_UsuarioDietaRemota::desdeDocumento(d.id, d.datos));
        }
        if (hallados.empty()) {
            const plugins::ConsultaNube consulta = consultaPorCorreo(db, q);
            const plugins::InstantaneaConsulta r = co_await consulta.obtener();
            for (const auto& d : r.documentos) {
                _UsuarioDietaRemota u = _UsuarioDietaRemota::desdeDocumento(d.id, d.datos);
                if (!u.uid.empty()) hallados.push_back(std::move(u));
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!viva) co_return;
    if (!error.empty()) {
        usuarios_.clear();
        fijarMensaje(QStringLiteral("No fue posible buscar: ") + qs(error));
    } else {
        usuarios_ = std::move(hallados);
        if (usuarios_.empty()) fijarMensaje(QStringLiteral("No se encontraron usuarios."));
    }
    fijarOcupado(false);
    redibujarListas();
}

QCoro::Task<> PantallaVerDietasSuperAdmin::_verDietas(_UsuarioDietaRemota usuario) {
    if (ocupado_) co_return;
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    fijarMensaje(QString());
    seleccionado_ = usuario;
    dietas_.clear();
    redibujarListas();
    std::vector<ModeloDieta> leidas;
    std::string error;
    try {
        const plugins::RefColeccion dietas = registros(nubeVisor(), usuario.uid, "dietas");
        const plugins::InstantaneaConsulta r = co_await dietas.obtener();
        for (const auto& d : r.documentos) {
            try {
                leidas.push_back(_dietaDesdeFirestore(d.datos, d.id));
            } catch (const std::exception& e) {
                escribirEnConsola("Dieta ilegible omitida: " + d.id + " (" + e.what() + ")", NivelConsola::aviso);
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!viva) co_return;
    if (!error.empty()) {
        fijarMensaje(QStringLiteral("No fue posible cargar las dietas: ") + qs(error));
    } else {
        dietas_ = visorDietas::dietasParaMostrar(std::move(leidas));
        if (dietas_.empty()) fijarMensaje(QStringLiteral("Este usuario no tiene dietas sincronizadas."));
    }
    fijarOcupado(false);
    redibujarListas();
}

QCoro::Task<> PantallaVerDietasSuperAdmin::_abrirDieta(ModeloDieta dieta) {
    if (!seleccionado_ || ocupado_) co_return;
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    fijarMensaje(QString());
    const std::string uidUsuario = seleccionado_->uid;
    std::string error;
    try {
        IsarService isar = puertosPantallas().isar();
        ModeloRequerimiento requerimiento = co_await isar.obtenerRequerimientoPorUid(dieta.uidRequerimiento);
        if (requerimiento.uid != dieta.uidRequerimiento)
            throw std::runtime_error("No tienes descargado el requerimiento de esta dieta en tu catálogo local.");
        auto alimentos = std::make_shared<visorDietas::AlimentosPorUid>();
        std::vector<ModeloAlimentoBase> locales = co_await isar.obtenerAllAlimentosDeDieta(dieta.ingredientes);
        for (ModeloAlimentoBase& a : locales) (*alimentos)[a.uid] = std::move(a);
        auto remotos = std::make_shared<std::set<std::string>>();
        auto faltantes = std::make_shared<std::set<std::string>>();
        plugins::BaseDatosNube db = nubeVisor();
        co_await reunirAlimentos(std::move(db), uidUsuario, dieta, alimentos, remotos, faltantes);
        if (!viva) co_return;
        auto crear = [dieta, requerimiento, alimentos, remotos, faltantes](std::function<void(bool)> responder) {
            return std::make_unique<PantallaVistaDietaSoloLectura>(dieta, requerimiento, *alimentos, *remotos,
                                                                   *faltantes, std::move(responder));
        };
        co_await abrirYEsperar<bool>(this, std::move(crear));
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!viva) co_return;
    if (!error.empty()) MostrarAlerta::barra(this, QStringLiteral("No fue posible abrir la dieta: ") + qs(error));
    fijarOcupado(false);
}

}  // namespace ralvenix
