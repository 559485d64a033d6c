#include "servicios/sincronizacion/BandejaSalida.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "base/Consola.h"
#include "base/Json.h"

namespace ralvenix {
namespace {

// JSON holds no instants: timestamps travel as {"$marcaTiempo": microseconds}.
constexpr const char* kMarca = "$marcaTiempo";

Valor aJson(const Valor& v) {
    if (v.esMarcaTiempo()) return Mapa{{kMarca, v.comoMarcaTiempo().microsegundos()}};
    if (v.esFechaHora()) return Mapa{{kMarca, v.comoFechaHora().microsegundosDesdeEpoca()}};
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

Valor desdeJson(const Valor& v) {
    if (v.esLista()) {
        Lista l;
        for (const auto& x : v.comoLista()) l.push_back(desdeJson(x));
        return l;
    }
    if (!v.esMapa()) return v;
    const Mapa& m = v.comoMapa();
    if (m.size() == 1 && m.contiene(kMarca)) return MarcaTiempo::desdeMicrosegundos(m.buscar(kMarca)->comoEntero());
    Mapa r;
    for (const auto& [k, x] : m) r.poner(k, desdeJson(x));
    return r;
}

}  // namespace

BandejaSalida::BandejaSalida(std::string archivo) : archivo_(std::move(archivo)) {
    if (archivo_.empty()) return;
    QFile f(QString::fromStdString(archivo_));
    if (!f.exists()) return;
    try {
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no se pudo abrir");
        const QByteArray bytes = f.readAll();
        f.close();
        const Valor leido = leerJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        for (const Valor& e : leido.comoLista()) {
            const Mapa& m = e.comoMapa();
            const Valor* revivir = m.buscar("revivir");  // absent in files written before it existed
            pendientes_.push_back({m.buscar("ruta")->comoTexto(), m.buscar("fusionar")->comoBooleano(),
                                   revivir && revivir->comoBooleano(), desdeJson(*m.buscar("datos")).comoMapa()});
        }
    } catch (const std::exception& e) {
        escribirEnConsola("Escrituras pendientes ilegibles en " + archivo_ + ": " + e.what(), NivelConsola::aviso);
        pendientes_.clear();
        QFile::rename(QString::fromStdString(archivo_), QString::fromStdString(archivo_ + ".danado"));
    }
}

void BandejaSalida::poner(EscrituraPendiente escritura) {
    std::erase_if(pendientes_, [&](const EscrituraPendiente& p) { return p.ruta == escritura.ruta; });
    pendientes_.push_back(std::move(escritura));
    guardar();
}

void BandejaSalida::quitar(const EscrituraPendiente& escritura) {
    if (std::erase(pendientes_, escritura) > 0) guardar();
}

void BandejaSalida::guardar() const {
    if (archivo_.empty()) return;
    Lista lista;
    for (const auto& p : pendientes_)
        lista.emplace_back(
            Mapa{{"ruta", p.ruta}, {"fusionar", p.fusionar}, {"revivir", p.revivir}, {"datos", aJson(p.datos)}});
    const std::string texto = escribirJson(lista);
    QSaveFile f(QString::fromStdString(archivo_));
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.data(), static_cast<qint64>(texto.size())) < 0 || !f.commit())
        escribirEnConsola("No se pudieron guardar las escrituras pendientes en " + archivo_, NivelConsola::aviso);
}

}  // namespace ralvenix
