#pragma once
// The report viewer screen: builds its report, shows it (progress, failure or the
// document in Qt PDF's view, from the bytes in memory, fit to width) and prints, saves,
// exports or shares those same bytes. Its title bar with the back control is there from the
// start. A newer build's bytes are never replaced by an older one's. UI thread only.

#include <QBuffer>
#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "pantallas/pdf/ModeloVisorPdf.h"

class QAbstractButton;
class QLabel;
class QPdfDocument;
class QPdfView;

namespace ralvenix {

class OyenteSesion;
class PantallaCargando;

class VisorPdf : public QWidget {
public:
    using ConstructorPdf = std::function<QCoro::Task<QByteArray>()>;
    enum class Estado { construyendo, fallido, documento };

    VisorPdf(ModeloVisorPdf modelo, ConstructorPdf constructor, QWidget* padre = nullptr);
    ~VisorPdf() override;

    Estado estado() const { return estado_; }
    const QByteArray& bytes() const { return bytes_; }
    QPdfView* vista() const { return vista_; }
    QPdfDocument* documento() const { return documento_; }
    QString textoFallo() const;  // what the failure state shows
    // The button of an action (the title bar's print button apart); null before the bytes.
    QAbstractButton* boton(AccionVisorPdf accion) const;
    QAbstractButton* imprimirEnTitulo() const { return imprimirTitulo_; }
    // Builds completed so far (tests wait on it).
    int construcciones() const { return construcciones_; }

    // The buttons' actions.
    QCoro::Task<> guardar();
    QCoro::Task<> exportar();
    QCoro::Task<> compartir();
    void imprimir();

    // Starts a build; the shown document stays until the new bytes replace it.
    void construir();

private:
    QCoro::Task<> construirDocumento(int generacion);
    void mostrarDocumento(QByteArray bytes);
    void mostrarFallo(const QString& motivo);
    void accion(AccionVisorPdf a);

    ModeloVisorPdf modelo_;
    ConstructorPdf construir_;
    Estado estado_ = Estado::construyendo;
    QByteArray bytes_;
    int generacion_ = 0;
    int construcciones_ = 0;
    QBuffer buffer_;
    QPdfDocument* documento_ = nullptr;
    QPdfView* vista_ = nullptr;
    PantallaCargando* progreso_ = nullptr;
    QWidget* fallo_ = nullptr;
    QLabel* textoFallo_ = nullptr;
    QLabel* motivoFallo_ = nullptr;
    QWidget* botones_ = nullptr;
    QAbstractButton* imprimirTitulo_ = nullptr;
    std::unique_ptr<OyenteSesion> oyenteSesion_;
};

}  // namespace ralvenix
