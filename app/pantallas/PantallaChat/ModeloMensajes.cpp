#include "pantallas/PantallaChat/ModeloMensajes.h"

#include "base/Consola.h"
#include "servicios/Compartir/HoraMensaje.h"

namespace ralvenix {

ModeloMensajes::ModeloMensajes(std::string uidPropio, QObject* padre)
    : QAbstractListModel(padre), uidPropio_(std::move(uidPropio)), pagina_([](const plugins::InstantaneaDocumento& d) {
          escribirEnConsola("Mensaje con forma inesperada, mostrado como no soportado: " + d.id);
      }) {}

int ModeloMensajes::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(pagina_.mensajes().size()) + 1;
}

const plugins::InstantaneaDocumento* ModeloMensajes::documento(int fila) const {
    const auto& m = pagina_.mensajes();
    if (fila < 1 || fila > static_cast<int>(m.size())) return nullptr;
    return &m[m.size() - static_cast<std::size_t>(fila)];  // held newest first
}

chat::FormaMensaje ModeloMensajes::forma(int fila) const {
    const auto* d = documento(fila);
    const auto f = d ? chat::formaMensaje(d->datos) : chat::FormaMensaje::noSoportado;
    // A message that cannot be read is shown, as one of an unknown kind, never dropped.
    return f == chat::FormaMensaje::malformado ? chat::FormaMensaje::noSoportado : f;
}

bool ModeloMensajes::propio(int fila) const {
    const auto* d = documento(fila);
    const Valor* r = d ? d->datos.buscar("remitenteId") : nullptr;
    return r && r->esTexto() && r->comoTexto() == uidPropio_;
}

ModeloMensajes::Extremo ModeloMensajes::extremo() const {
    if (pagina_.cargandoMas()) return Extremo::cargando;
    return pagina_.hayMas() ? Extremo::cargarMas : Extremo::sinMas;
}

QVariant ModeloMensajes::data(const QModelIndex& indice, int rol) const {
    const int fila = indice.row();
    if (fila == 0) {
        if (rol == rolExtremo) return static_cast<int>(extremo());
        if (rol == Qt::DisplayRole)
            return extremo() == Extremo::cargarMas ? QStringLiteral("Cargar más")
                   : extremo() == Extremo::sinMas  ? QStringLiteral("No hay más mensajes")
                                                   : QString();
        return {};
    }
    const auto* d = documento(fila);
    if (!d) return {};
    switch (rol) {
        case rolForma:
            return static_cast<int>(forma(fila));
        case rolPropio:
            return propio(fila);
        case rolHora:
            return QString::fromStdString(chat::textoHoraMensaje(d->datos.buscar("fechaEnvio")));
        case Qt::DisplayRole: {
            const Valor* c = d->datos.buscar("contenido");
            return c && c->esTexto() ? QString::fromStdString(c->comoTexto()) : QVariant();
        }
        default:
            return {};
    }
}

void ModeloMensajes::extremoCambiado() { emit dataChanged(index(0), index(0)); }

std::size_t ModeloMensajes::tomarPaginaViva(const chat::PaginaMensajes::Documentos& documentos) {
    // The new ones go at the bottom.
    const int primera = rowCount();
    chat::PaginaMensajes::AvisoInsercion aviso{
        [this, primera](std::size_t n) { beginInsertRows({}, primera, primera + static_cast<int>(n) - 1); },
        [this] { endInsertRows(); }};
    return pagina_.tomarPaginaViva(documentos, aviso);
}

bool ModeloMensajes::empezarPaginaAnterior() {
    const bool si = pagina_.empezarPaginaAnterior();
    if (si) extremoCambiado();
    return si;
}

std::size_t ModeloMensajes::tomarPaginaAnterior(const chat::PaginaMensajes::Documentos& documentos) {
    // The older ones go at the top, just under the oldest end's row.
    chat::PaginaMensajes::AvisoInsercion aviso{[this](std::size_t n) { beginInsertRows({}, 1, static_cast<int>(n)); },
                                               [this] { endInsertRows(); }};
    const std::size_t n = pagina_.tomarPaginaAnterior(documentos, chat::kMensajesPorPagina, aviso);
    extremoCambiado();
    return n;
}

void ModeloMensajes::falloPaginaAnterior() {
    pagina_.falloPaginaAnterior();
    extremoCambiado();
}

}  // namespace ralvenix
