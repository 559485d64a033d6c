#pragma once
// The backups screen the side menu opens: the signed-in user's cloud backups listed live
// (user/{uid}/CopiaSeguridad), "Crear Copia de Seguridad." (at most seven), and per backup a
// delete and a restore (replacing or keeping this machine's data). A successful restore
// closes the screen. The count of backups is the number of documents in the latest listing;
// a creation asked for before the first listing waits for it. While a creation or a restore
// runs the busy layer covers the screen and neither starts again. UI thread only.

#include <QPointer>
#include <QPromise>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "documentosNube/Instantaneas.h"
#include "comunNube/Suscripcion.h"
#include "servicios/baseDeDatos/CopiasDeSeguridadLocales.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace ralvenix {

class BarraSuperior;
class DialogoEnVentana;
class PantallaCargando;

class screenCopiasDeSeguridad : public QWidget {
public:
    explicit screenCopiasDeSeguridad(QWidget* padre = nullptr);
    ~screenCopiasDeSeguridad() override;

    enum class Estado { esperando, sinConexion, errorCarga, lista };
    Estado estado() const { return estado_; }
    // The documents of the latest listing, in its order.
    const std::vector<plugins::InstantaneaDocumento>& documentos() const { return *listado_; }
    // The card titles shown, in order.
    QStringList titulos() const;
    bool ocupado() const { return ocupado_; }

    // The title bar's action; tests await it.
    QCoro::Task<> crear();
    // A card's delete and restore icons: they open their dialogs and return.
    void pedirEliminar(const std::string& idDocumento);
    void pedirRestaurar(const plugins::InstantaneaDocumento& documento);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void alCambiar(const plugins::InstantaneaConsulta& instantanea);
    void alFallar();
    void terminarEspera();
    void dibujar();
    void fijarOcupado(bool ocupado);
    // A backup document can be large: the dialogs share one, never copied on the UI thread.
    using DocumentoCompartido = std::shared_ptr<const Mapa>;
    void confirmarRestauracion(DocumentoCompartido documento, CopiasDeSeguridadLocales::Antes antes);
    QCoro::Task<> restaurar(DocumentoCompartido documento, CopiasDeSeguridadLocales::Antes antes,
                            std::shared_ptr<QPointer<DialogoEnVentana>> confirmacion);
    QCoro::Task<> eliminarDocumento(std::string ruta);

    BarraSuperior* barra_;
    QScrollArea* desplazable_;
    QWidget* lista_;
    QVBoxLayout* filas_;
    QLabel* aviso_;
    PantallaCargando* esperandoLista_;
    PantallaCargando* cargando_;
    std::string uid_;
    Estado estado_ = Estado::esperando;
    // Shared with the dialogs that restore one of its documents.
    std::shared_ptr<const std::vector<plugins::InstantaneaDocumento>> listado_ =
        std::make_shared<const std::vector<plugins::InstantaneaDocumento>>();
    bool ocupado_ = false;
    QPromise<void> primeraLista_;
    bool primeraListaTerminada_ = false;
    QPointer<DialogoEnVentana> eleccion_;
    plugins::Suscripcion suscripcion_;
};

}  // namespace ralvenix
