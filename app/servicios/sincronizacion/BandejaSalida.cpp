#include "servicios/sincronizacion/BandejaSalida.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <stdexcept>

#include "base/Consola.h"
#include "base/Json.h"
#include "servicios/sincronizacion/RutaEspejada.h"

namespace ralvenix {
namespace {

// JSON holds no instants: timestamps travel as {"$marcaTiempo": [seconds, nanoseconds]},
// exactly as held (files of the earlier format hold microseconds instead).
constexpr const char* kMarca = "$marcaTiempo";

// Obsolete lines the journal may hold beyond as many as the live writes.
constexpr std::size_t kLineasDeHolgura = 100;

// The line a tray appends before its first own line while its file is still being read:
// the file's last line, if a crash left it unfinished, ends before it (a line break comes
// first) and is known for an interrupted append, not for damage, when the file is read again.
constexpr std::string_view kContinuacion = R"({"continuar":true})";

bool sigueContinuacion(std::string_view resto) {
    return resto.starts_with(kContinuacion) &&
           (resto.size() == kContinuacion.size() || resto[kContinuacion.size()] == '\n');
}

Valor aJson(const Valor& v) {
    if (v.esMarcaTiempo()) {
        const MarcaTiempo& m = v.comoMarcaTiempo();
        return Mapa{{kMarca, Lista{Valor(m.segundos), Valor(static_cast<std::int64_t>(m.nanosegundos))}}};
    }
    if (v.esFechaHora()) return aJson(MarcaTiempo::desdeMicrosegundos(v.comoFechaHora().microsegundosDesdeEpoca()));
    if (v.esLista()) {
        Lista l;
        for (const auto& x : v.comoLista()) l.push_back(aJson(x));
        return l;
    }
    if (v.esMapa()) {
        Mapa m;
        for (const auto& [k, x] : v.comoMapa()) m.poner(k, aJson(x));
        return m;
    }
    return v;
}

MarcaTiempo marcaDesdeJson(const Valor& v) {
    if (v.esEntero()) return MarcaTiempo::desdeMicrosegundos(v.comoEntero());
    if (v.esLista() && v.comoLista().size() == 2 && v.comoLista()[0].esEntero() && v.comoLista()[1].esEntero()) {
        const std::int64_t nanos = v.comoLista()[1].comoEntero();
        if (nanos >= 0 && nanos < 1'000'000'000)
            return MarcaTiempo{v.comoLista()[0].comoEntero(), static_cast<std::int32_t>(nanos)};
    }
    throw std::runtime_error("marca de tiempo ilegible");
}

Valor desdeJson(const Valor& v) {
    if (v.esLista()) {
        Lista l;
        for (const auto& x : v.comoLista()) l.push_back(desdeJson(x));
        return l;
    }
    if (!v.esMapa()) return v;
    const Mapa& m = v.comoMapa();
    if (m.size() == 1 && m.contiene(kMarca)) return marcaDesdeJson(*m.buscar(kMarca));
    Mapa r;
    for (const auto& [k, x] : m) r.poner(k, desdeJson(x));
    return r;
}

// An entry the mirror would never have written: it is dropped, not set aside to be sent.
struct FueraDelEspejo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool esMarcaDeEliminado(const Mapa& datos) {
    for (const auto& [clave, valor] : datos)
        if (clave != "eliminado" && clave != "fechaActualizacion") return false;
    const Valor* eliminado = datos.buscar("eliminado");
    return eliminado && eliminado->esBooleano() && eliminado->comoBooleano();
}

// The record's name an entry keeps, when it keeps one (absent in files written before).
std::string nombreLeido(const Mapa& m) {
    const Valor* nombre = m.buscar("nombre");
    if (nombre && !nombre->esTexto()) throw std::runtime_error("\"nombre\" no es un texto");
    return nombre ? nombre->comoTexto() : std::string();
}

Valor previstoJson(const CambioPrevisto& c) {
    Mapa m{{"ruta", c.ruta}, {"eliminar", c.eliminar}, {"restauracion", c.restauracion}};
    if (c.versionInicial) m.poner("versionInicial", aJson(*c.versionInicial));
    if (!c.nombre.empty()) m.poner("nombre", c.nombre);
    return m;
}

CambioPrevisto leerPrevisto(const Valor& v) {
    if (!v.esMapa()) throw std::runtime_error("el cambio previsto no es un objeto");
    const Mapa& m = v.comoMapa();
    const Valor* ruta = m.buscar("ruta");
    if (!ruta || !ruta->esTexto()) throw std::runtime_error("falta \"ruta\" o no es un texto");
    if (!espejo::esRutaEspejada(ruta->comoTexto())) throw FueraDelEspejo("ruta fuera de los registros espejados");
    const Valor* eliminar = m.buscar("eliminar");
    const Valor* restauracion = m.buscar("restauracion");
    if (!eliminar || !eliminar->esBooleano() || !restauracion || !restauracion->esBooleano())
        throw std::runtime_error("falta \"eliminar\" o \"restauracion\"");
    CambioPrevisto c{ruta->comoTexto(), eliminar->comoBooleano(), restauracion->comoBooleano()};
    if (const Valor* version = m.buscar("versionInicial")) {
        const Valor marca = desdeJson(*version);
        if (!marca.esMarcaTiempo()) throw std::runtime_error("\"versionInicial\" no es una marca de tiempo");
        c.versionInicial = FechaHora::desdeMicrosegundos(marca.comoMarcaTiempo().microsegundos(), true);
    }
    c.nombre = nombreLeido(m);
    return c;
}

Valor entradaJson(const EscrituraPendiente& p) {
    Mapa m{{"ruta", p.ruta}, {"fusionar", p.fusionar}, {"revivir", p.revivir}, {"datos", aJson(p.datos)}};
    if (p.base) m.poner("base", aJson(*p.base));
    if (!p.nombre.empty()) m.poner("nombre", p.nombre);
    return m;
}

// One waiting write from its JSON form; raises with the reason when a part is missing or
// of the wrong kind.
EscrituraPendiente leerEntrada(const Valor& v) {
    if (!v.esMapa()) throw std::runtime_error("la entrada no es un objeto");
    const Mapa& m = v.comoMapa();
    const Valor* ruta = m.buscar("ruta");
    if (!ruta || !ruta->esTexto() || ruta->comoTexto().empty())
        throw std::runtime_error("falta \"ruta\" o no es un texto");
    const Valor* fusionar = m.buscar("fusionar");
    if (!fusionar || !fusionar->esBooleano()) throw std::runtime_error("falta \"fusionar\" o no es un booleano");
    const Valor* revivir = m.buscar("revivir");  // absent in files written before it existed
    if (revivir && !revivir->esBooleano()) throw std::runtime_error("\"revivir\" no es un booleano");
    const Valor* datos = m.buscar("datos");
    if (!datos || !datos->esMapa()) throw std::runtime_error("falta \"datos\" o no es un objeto");
    const Valor* base = m.buscar("base");  // absent in files written before it existed
    if (base && !base->esMapa()) throw std::runtime_error("\"base\" no es un objeto");
    EscrituraPendiente e{ruta->comoTexto(), fusionar->comoBooleano(), revivir && revivir->comoBooleano(),
                         desdeJson(*datos).comoMapa()};
    if (base) e.base = desdeJson(*base).comoMapa();
    e.nombre = nombreLeido(m);
    if (!espejo::esRutaEspejada(e.ruta)) throw FueraDelEspejo("ruta fuera de los registros espejados");
    if (e.fusionar && !esMarcaDeEliminado(e.datos)) throw FueraDelEspejo("fusión que no es una marca de eliminado");
    return e;
}

// Appends one line and waits for it to reach the disk, so a crash keeps every change the
// tray has reported made.
bool anadirLinea(const std::string& archivo, const std::string& linea) {
    QFile f(QString::fromStdString(archivo));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const std::string texto = linea + "\n";
    const bool escrito = f.write(texto.data(), static_cast<qint64>(texto.size())) == static_cast<qint64>(texto.size());
    return escrito && f.flush() && ::fdatasync(f.handle()) == 0;
}

}  // namespace

BandejaSalida::BandejaSalida(std::string archivo) : BandejaSalida(std::move(archivo), SinLeer{}) {
    if (!cargada_) cargar(leer(archivo_, porLeer_));
}

BandejaSalida::BandejaSalida(std::string archivo, SinLeer) : archivo_(std::move(archivo)) {
    if (archivo_.empty()) return;
    cargada_ = false;
    const QFileInfo info(QString::fromStdString(archivo_));
    porLeer_ = info.exists() ? static_cast<std::size_t>(std::max<qint64>(info.size(), 0)) : 0;
}

LecturaBandeja BandejaSalida::leer(const std::string& archivo, std::size_t hasta) {
    LecturaBandeja lectura;
    BandejaSalida leida{std::string()};  // in memory: the file is read, never written here
    leida.leerEn(archivo, hasta, lectura);
    lectura.escrituras = leida.pendientes();
    lectura.previstos = std::move(leida.previstos_);
    lectura.lineas = leida.lineas_;
    return lectura;
}

void BandejaSalida::leerEn(const std::string& archivo, std::size_t hasta, LecturaBandeja& lectura) {
    QFile f(QString::fromStdString(archivo));
    if (hasta == 0 || !f.exists()) return;
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly)) bytes = f.read(static_cast<qint64>(hasta));
    if (f.error() != QFileDevice::NoError) {
        escribirEnConsola("Escrituras pendientes ilegibles en " + archivo + ": " + f.errorString().toStdString(),
                          NivelConsola::aviso);
        QFile::rename(QString::fromStdString(archivo), QString::fromStdString(archivo + ".danado"));
        return;
    }
    f.close();
    const std::string_view texto(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) return;
    if (texto[inicio] == '[') {
        // The earlier format: one list. Its readable entries are rewritten as a journal.
        Valor lista;
        try {
            lista = leerJson(texto);
            if (!lista.esLista()) throw std::runtime_error("no es una lista");
        } catch (const std::exception& e) {
            escribirEnConsola("Escrituras pendientes ilegibles en " + archivo + ": " + e.what(), NivelConsola::aviso);
            QFile::rename(QString::fromStdString(archivo), QString::fromStdString(archivo + ".danado"));
            return;
        }
        for (const Valor& entrada : lista.comoLista()) {
            try {
                colocar(leerEntrada(entrada));
            } catch (const FueraDelEspejo& e) {
                escribirEnConsola(std::string("Escritura pendiente descartada: ") + e.what(), NivelConsola::aviso);
            } catch (const std::exception& e) {
                lectura.porApartar.emplace_back(entrada, e.what());
            }
        }
        lectura.reescribir = true;
        return;
    }
    std::size_t desde = inicio;
    bool colaSinTerminar = false;
    while (desde < texto.size()) {
        auto fin = texto.find('\n', desde);
        const bool completa = fin != std::string_view::npos;
        if (!completa) fin = texto.size();
        const std::string_view linea = texto.substr(desde, fin - desde);
        desde = fin + 1;
        if (linea.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        ++lineas_;
        if (!completa) colaSinTerminar = true;
        Valor leida;
        try {
            leida = leerJson(linea);
        } catch (const std::exception& e) {
            // A last line cut short is an append that a crash interrupted: that change
            // was never reported made. So is one that a tray went on after.
            if (!completa || sigueContinuacion(texto.substr(std::min(desde, texto.size())))) {
                lectura.reescribir = true;
                escribirEnConsola("Escrituras pendientes: se descarta la última línea, incompleta, de " + archivo,
                                  NivelConsola::aviso);
                continue;
            }
            // Not a line this tray wrote: the file is damaged, and no line of it is trusted.
            orden_.clear();
            porRuta_.clear();
            previstos_.clear();
            lineas_ = 0;
            lectura = {};
            apartarDanado(archivo, e.what());
            return;
        }
        tomar(leida, lectura);
    }
    // A line without its end must not stay last: the next append would be glued onto it
    // and the joined line, unreadable, would take that acknowledged write with it. It
    // goes before any append, as what was set aside leaves the journal (so that the next
    // start does not set it aside again).
    if (colaSinTerminar || !lectura.porApartar.empty() || lineas_ > 2 * vivas() + kLineasDeHolgura)
        lectura.reescribir = true;
    if (colaSinTerminar) lectura.corte = texto.rfind('\n');
}

void BandejaSalida::cargar(LecturaBandeja lectura) {
    if (cargada_) return;
    std::vector<std::function<void()>> porRepetir = std::move(porRepetir_);
    porRepetir_.clear();
    orden_.clear();
    porRuta_.clear();
    for (EscrituraPendiente& e : lectura.escrituras) colocar(std::move(e));
    previstos_ = std::move(lectura.previstos);
    lineas_ = lectura.lineas;
    cargada_ = true;
    for (const auto& [entrada, motivo] : lectura.porApartar) apartar(entrada, motivo);
    repitiendo_ = true;
    for (const auto& cambio : porRepetir) cambio();
    repitiendo_ = false;
    // The lines put since the tray was made follow what was read; the file now says once,
    // in its order, what they and it add up to.
    if (!porRepetir.empty() || lectura.reescribir || separado_) {
        if (!reescribir() && porRepetir.empty() && !separado_ && lectura.corte) cortarCola(*lectura.corte);
    }
}

void BandejaSalida::repetirAlCargar(std::function<void()> cambio) { porRepetir_.push_back(std::move(cambio)); }

// The whole file goes aside (one rename, however large it is); nothing of it is read.
void BandejaSalida::apartarDanado(const std::string& archivo, const std::string& motivo) {
    escribirEnConsola("Escrituras pendientes dañadas en " + archivo + " (" + motivo + "): se apartan enteras en " +
                          archivo + ".danado",
                      NivelConsola::aviso);
    const QString danado = QString::fromStdString(archivo + ".danado");
    QFile::remove(danado);
    if (!QFile::rename(QString::fromStdString(archivo), danado))
        escribirEnConsola("No se pudo apartar " + archivo, NivelConsola::aviso);
}

// The journal up to its last complete line (`finUltimaLinea`, npos: none), when it could
// not be rewritten whole.
void BandejaSalida::cortarCola(std::size_t finUltimaLinea) {
    const qint64 largo = finUltimaLinea == std::string_view::npos ? 0 : static_cast<qint64>(finUltimaLinea + 1);
    QFile f(QString::fromStdString(archivo_));
    if (!f.resize(largo))
        escribirEnConsola("No se pudo cortar la última línea incompleta de " + archivo_, NivelConsola::aviso);
}

void BandejaSalida::tomar(const Valor& linea, LecturaBandeja& lectura) {
    if (linea.esMapa()) {
        const Mapa& m = linea.comoMapa();
        if (const Valor* puesta = m.buscar("poner"); puesta && m.size() == 1) {
            try {
                EscrituraPendiente e = leerEntrada(*puesta);
                // Put while the file was still being read, the write could not join the one
                // waiting in the part not read yet; it joins it here as poner() would have.
                if (const EscrituraPendiente* antes = de(e.ruta); antes && !e.base) {
                    e.base = antes->base;
                    if (!antes->fusionar && !e.fusionar) e.revivir = e.revivir || antes->revivir;
                    if (e.nombre.empty()) e.nombre = antes->nombre;
                }
                colocar(std::move(e));
            } catch (const FueraDelEspejo& e) {
                escribirEnConsola(std::string("Escritura pendiente descartada: ") + e.what(), NivelConsola::aviso);
                lectura.reescribir = true;  // it leaves the journal at the rewrite
            } catch (const std::exception& e) {
                lectura.porApartar.emplace_back(*puesta, e.what());
            }
            return;
        }
        if (const Valor* quitada = m.buscar("quitar"); quitada && quitada->esTexto() && m.size() == 1) {
            retirar(quitada->comoTexto());
            return;
        }
        if (const Valor* previsto = m.buscar("prever"); previsto && m.size() == 1) {
            try {
                CambioPrevisto c = leerPrevisto(*previsto);
                quitarPrevisto(c.ruta);
                previstos_.push_back(std::move(c));
            } catch (const std::exception& e) {
                escribirEnConsola(std::string("Cambio previsto descartado: ") + e.what(), NivelConsola::aviso);
                lectura.reescribir = true;
            }
            return;
        }
        if (const Valor* olvidado = m.buscar("olvidar"); olvidado && olvidado->esTexto() && m.size() == 1) {
            quitarPrevisto(olvidado->comoTexto());
            return;
        }
        if (const Valor* sigue = m.buscar("continuar"); sigue && m.size() == 1) return;
        // An account deleted while its tray was being read: what it put before goes.
        if (const Valor* descartado = m.buscar("descartar");
            descartado && descartado->esTexto() && !descartado->comoTexto().empty() && m.size() == 1) {
            descartarEnMemoria(descartado->comoTexto());
            return;
        }
    }
    lectura.porApartar.emplace_back(linea, "línea desconocida");
}

void BandejaSalida::colocar(EscrituraPendiente escritura) {
    retirar(escritura.ruta);
    quitarPrevisto(escritura.ruta);
    const std::string ruta = escritura.ruta;
    orden_.push_back(std::move(escritura));
    porRuta_[ruta] = std::prev(orden_.end());
}

bool BandejaSalida::retirar(const std::string& ruta) {
    auto it = porRuta_.find(ruta);
    if (it == porRuta_.end()) return false;
    orden_.erase(it->second);
    porRuta_.erase(it);
    return true;
}

bool BandejaSalida::quitarPrevisto(const std::string& ruta) {
    return std::erase_if(previstos_, [&](const CambioPrevisto& c) { return c.ruta == ruta; }) > 0;
}

void BandejaSalida::prever(CambioPrevisto cambio) {
    if (!cargada_) repetirAlCargar([this, cambio] { prever(cambio); });
    quitarPrevisto(cambio.ruta);
    const Valor linea = Mapa{{"prever", previstoJson(cambio)}};
    previstos_.push_back(std::move(cambio));
    anotar(linea);
}

std::vector<CambioPrevisto> BandejaSalida::previstos(std::string_view prefijo) const {
    std::vector<CambioPrevisto> r;
    for (const CambioPrevisto& c : previstos_)
        if (c.ruta.starts_with(prefijo)) r.push_back(c);
    return r;
}

void BandejaSalida::olvidarPrevisto(const std::string& ruta) {
    if (!cargada_) repetirAlCargar([this, ruta] { olvidarPrevisto(ruta); });
    if (quitarPrevisto(ruta)) anotar(Mapa{{"olvidar", ruta}});
}

const EscrituraPendiente* BandejaSalida::primera(std::string_view prefijo) const {
    for (const auto& p : orden_)
        if (p.ruta.starts_with(prefijo)) return &p;
    return nullptr;
}

const EscrituraPendiente* BandejaSalida::de(const std::string& ruta) const {
    auto it = porRuta_.find(ruta);
    return it == porRuta_.end() ? nullptr : &*it->second;
}

std::size_t BandejaSalida::cuantas(std::string_view prefijo) const {
    if (prefijo.empty()) return orden_.size();
    return static_cast<std::size_t>(
        std::count_if(orden_.begin(), orden_.end(), [&](const auto& p) { return p.ruta.starts_with(prefijo); }));
}

void BandejaSalida::poner(EscrituraPendiente escritura) {
    if (!cargada_) repetirAlCargar([this, escritura] { poner(escritura); });
    if (auto it = porRuta_.find(escritura.ruta); it != porRuta_.end()) {
        const EscrituraPendiente& antes = *it->second;
        if (antes.base) escritura.base = antes.base;
        if (escritura.nombre.empty()) escritura.nombre = antes.nombre;
        if (!antes.fusionar && !escritura.fusionar) {
            escritura.revivir = escritura.revivir || antes.revivir;
            if (!escritura.base) escritura.versionInicial = antes.versionInicial;
        }
    }
    const Valor linea = Mapa{{"poner", entradaJson(escritura)}};
    colocar(std::move(escritura));
    anotar(linea);
}

void BandejaSalida::cambiarBase(const std::string& ruta, Mapa base) {
    if (!cargada_) repetirAlCargar([this, ruta, base] { cambiarBase(ruta, base); });
    auto it = porRuta_.find(ruta);
    if (it == porRuta_.end()) return;
    it->second->base = std::move(base);
    it->second->versionInicial.reset();
    anotar(Mapa{{"poner", entradaJson(*it->second)}});
}

void BandejaSalida::quitar(const EscrituraPendiente& escritura) {
    if (!cargada_) repetirAlCargar([this, escritura] { quitar(escritura); });
    auto it = porRuta_.find(escritura.ruta);
    if (it == porRuta_.end() || !(*it->second == escritura)) return;
    const std::string ruta = escritura.ruta;  // `escritura` may be the entry itself
    retirar(ruta);
    anotar(Mapa{{"quitar", ruta}});
}

void BandejaSalida::descartar(std::string_view prefijo) {
    descartarEnMemoria(prefijo);
    if (!cargada_) {
        // The file holds more of the account than the tray knows yet: a line says so, and
        // the rewrite at cargar() drops them.
        repetirAlCargar([this, p = std::string(prefijo)] { descartar(p); });
        if (!prefijo.empty()) anotar(Mapa{{"descartar", std::string(prefijo)}});
    } else {
        reescribir();
    }
    purgarApartadas(prefijo);
}

void BandejaSalida::descartarEnMemoria(std::string_view prefijo) {
    std::vector<std::string> rutas;
    for (const auto& p : orden_)
        if (p.ruta.starts_with(prefijo)) rutas.push_back(p.ruta);
    for (const std::string& ruta : rutas) retirar(ruta);
    std::erase_if(previstos_, [&](const CambioPrevisto& c) { return c.ruta.starts_with(prefijo); });
}

// The set-aside entries that name the area, readable or not (a line set aside as
// unreadable keeps its path as text), leave the set-aside file too.
void BandejaSalida::purgarApartadas(std::string_view prefijo) {
    const std::string destino = archivoApartadas();
    if (prefijo.empty()) return;
    if (destino.empty()) {
        std::erase_if(apartadasEnMemoria_, [&](const std::string& l) { return l.find(prefijo) != std::string::npos; });
        return;
    }
    QFile f(QString::fromStdString(destino));
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) {
        escribirEnConsola("No se pudieron purgar las escrituras apartadas de " + destino, NivelConsola::aviso);
        return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    const std::string_view texto(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::string quedan;
    bool purgada = false;
    for (std::size_t desde = 0; desde < texto.size();) {
        auto fin = texto.find('\n', desde);
        if (fin == std::string_view::npos) fin = texto.size();
        const std::string_view linea = texto.substr(desde, fin - desde);
        desde = fin + 1;
        if (linea.find(prefijo) != std::string_view::npos) {
            purgada = true;
            continue;
        }
        // A line cut short by a crash stays, ended, so that nothing is glued onto it.
        if (!linea.empty()) quedan.append(linea).append("\n");
    }
    if (!purgada) return;
    if (quedan.empty()) {
        if (!QFile::remove(QString::fromStdString(destino)))
            escribirEnConsola("No se pudieron purgar las escrituras apartadas de " + destino, NivelConsola::aviso);
        return;
    }
    QSaveFile nuevo(QString::fromStdString(destino));
    if (!nuevo.open(QIODevice::WriteOnly) || nuevo.write(quedan.data(), static_cast<qint64>(quedan.size())) < 0 ||
        !nuevo.commit())
        escribirEnConsola("No se pudieron purgar las escrituras apartadas de " + destino, NivelConsola::aviso);
}

// Appends the change; once most of the journal's lines are obsolete (and when nothing
// waits any more) the file is rewritten instead, which keeps a change's average cost flat.
void BandejaSalida::anotar(const Valor& linea) {
    if (archivo_.empty() || repitiendo_) return;
    if (!cargada_) {
        // Only after the part being read, never over it; the first line starts apart from
        // a last line the file may hold unfinished.
        const std::string texto =
            (porLeer_ > 0 && !separado_ ? "\n" + std::string(kContinuacion) + "\n" : "") + escribirJson(linea);
        if (anadirLinea(archivo_, texto))
            separado_ = true;
        else
            escribirEnConsola("No se pudieron guardar las escrituras pendientes en " + archivo_, NivelConsola::aviso);
        return;
    }
    if (vivas() == 0 || lineas_ + 1 > 2 * vivas() + kLineasDeHolgura) {
        reescribir();
        return;
    }
    if (anadirLinea(archivo_, escribirJson(linea)))
        ++lineas_;
    else if (!reescribir())  // also cuts whatever part of the line reached the file
        escribirEnConsola("No se pudieron guardar las escrituras pendientes en " + archivo_, NivelConsola::aviso);
}

// The live writes only, replacing the file at once; no file when none waits.
bool BandejaSalida::reescribir() {
    if (archivo_.empty() || repitiendo_) return true;
    if (!cargada_) return false;  // the file holds more than the tray knows yet
    if (vivas() == 0) {
        const QString ruta = QString::fromStdString(archivo_);
        if (!QFile::remove(ruta) && QFile::exists(ruta)) return false;
        lineas_ = 0;
        return true;
    }
    std::string texto;
    for (const auto& p : orden_) texto += escribirJson(Mapa{{"poner", entradaJson(p)}}) + "\n";
    // After the writes: a change foreseen after its document's write was put must not be
    // settled by it when the file is read again.
    for (const auto& c : previstos_) texto += escribirJson(Mapa{{"prever", previstoJson(c)}}) + "\n";
    QSaveFile f(QString::fromStdString(archivo_));
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.data(), static_cast<qint64>(texto.size())) < 0 || !f.commit()) {
        escribirEnConsola("No se pudieron guardar las escrituras pendientes en " + archivo_, NivelConsola::aviso);
        return false;
    }
    lineas_ = vivas();
    return true;
}

void BandejaSalida::apartar(const Valor& entrada, const std::string& motivo) {
    guardarApartada(Mapa{{"motivo", motivo}, {"entrada", entrada}}, motivo);
}

void BandejaSalida::guardarApartada(const Valor& linea, const std::string& motivo) {
    ++apartadas_;
    const std::string destino = archivoApartadas();
    if (destino.empty()) {
        apartadasEnMemoria_.push_back(escribirJson(linea));
        escribirEnConsola("Escritura pendiente apartada (" + motivo + ") sin archivo", NivelConsola::aviso);
        return;
    }
    const bool guardada = anadirLinea(destino, escribirJson(linea));
    escribirEnConsola("Escritura pendiente apartada (" + motivo + ") " + (guardada ? "en " + destino : "sin archivo"),
                      NivelConsola::aviso);
}

void BandejaSalida::apartarRechazada(const EscrituraPendiente& escritura, const std::string& codigo,
                                     const std::string& motivo) {
    sacarApartada(escritura.ruta);  // refused again: it replaces the one set aside before
    guardarApartada(Mapa{{"motivo", motivo}, {"codigo", codigo}, {"entrada", entradaJson(escritura)}}, motivo);
}

namespace {

// A refused write as a line of the set-aside file holds it; nothing for a line set aside
// as unreadable, or without the cloud's code.
std::optional<EscrituraApartada> leerApartada(std::string_view linea) {
    try {
        const Valor v = leerJson(linea);
        if (!v.esMapa()) return std::nullopt;
        const Mapa& m = v.comoMapa();
        const Valor* codigo = m.buscar("codigo");
        const Valor* motivo = m.buscar("motivo");
        const Valor* entrada = m.buscar("entrada");
        if (!codigo || !codigo->esTexto() || !entrada) return std::nullopt;
        return EscrituraApartada{leerEntrada(*entrada), codigo->comoTexto(),
                                 motivo && motivo->esTexto() ? motivo->comoTexto() : std::string()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> BandejaSalida::lineasApartadas() const {
    const std::string origen = archivoApartadas();
    if (origen.empty()) return apartadasEnMemoria_;
    std::vector<std::string> lineas;
    QFile f(QString::fromStdString(origen));
    if (!f.open(QIODevice::ReadOnly)) return lineas;
    const QByteArray bytes = f.readAll();
    const std::string_view texto(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (std::size_t desde = 0; desde < texto.size();) {
        auto fin = texto.find('\n', desde);
        if (fin == std::string_view::npos) fin = texto.size();
        const std::string_view linea = texto.substr(desde, fin - desde);
        desde = fin + 1;
        if (!linea.empty()) lineas.emplace_back(linea);
    }
    return lineas;
}

bool BandejaSalida::reescribirApartadas(const std::vector<std::string>& lineas) {
    const std::string destino = archivoApartadas();
    if (destino.empty()) {
        apartadasEnMemoria_ = lineas;
        return true;
    }
    if (lineas.empty()) {
        const QString ruta = QString::fromStdString(destino);
        return QFile::remove(ruta) || !QFile::exists(ruta);
    }
    std::string texto;
    for (const std::string& l : lineas) texto.append(l).append("\n");
    QSaveFile nuevo(QString::fromStdString(destino));
    if (!nuevo.open(QIODevice::WriteOnly) || nuevo.write(texto.data(), static_cast<qint64>(texto.size())) < 0 ||
        !nuevo.commit()) {
        escribirEnConsola("No se pudieron reescribir las escrituras apartadas de " + destino, NivelConsola::aviso);
        return false;
    }
    return true;
}

std::vector<EscrituraApartada> BandejaSalida::apartadas(std::string_view prefijo) const {
    std::vector<EscrituraApartada> r;
    for (const std::string& linea : lineasApartadas()) {
        std::optional<EscrituraApartada> a = leerApartada(linea);
        if (!a || !a->escritura.ruta.starts_with(prefijo)) continue;
        // The latest of a document replaces an earlier one, in the place of the latest.
        std::erase_if(r, [&](const EscrituraApartada& antes) { return antes.escritura.ruta == a->escritura.ruta; });
        r.push_back(std::move(*a));
    }
    return r;
}

std::optional<EscrituraApartada> BandejaSalida::ultimaApartada(const std::string& ruta) const {
    std::optional<EscrituraApartada> ultima;
    for (const std::string& linea : lineasApartadas())
        if (std::optional<EscrituraApartada> a = leerApartada(linea); a && a->escritura.ruta == ruta) ultima = std::move(a);
    return ultima;
}

std::optional<EscrituraApartada> BandejaSalida::sacarApartada(const std::string& ruta) {
    std::optional<EscrituraApartada> ultima;
    std::vector<std::string> quedan;
    for (std::string& linea : lineasApartadas()) {
        std::optional<EscrituraApartada> a = leerApartada(linea);
        if (a && a->escritura.ruta == ruta)
            ultima = std::move(a);
        else
            quedan.push_back(std::move(linea));
    }
    if (!ultima || !reescribirApartadas(quedan)) return std::nullopt;
    return ultima;
}

bool BandejaSalida::devolverApartada(const std::string& ruta) {
    std::optional<EscrituraApartada> apartada = ultimaApartada(ruta);
    if (!apartada) return false;
    // Written ahead (synced) before it leaves the set-aside file.
    if (!espera(ruta)) poner(std::move(apartada->escritura));
    sacarApartada(ruta);
    return true;
}

bool BandejaSalida::descartarApartada(const std::string& ruta) { return sacarApartada(ruta).has_value(); }

void BandejaSalida::apartar(const EscrituraPendiente& escritura, const std::string& motivo) {
    apartar(entradaJson(escritura), motivo);
}

}  // namespace ralvenix
