#pragma once
// "Importar dieta": redeeming a share code. Step 1 looks the typed code up; step 2 shows
// what it holds (a diet or an own feed), names the copy and, for a diet, picks the
// destination producer (local producers with a uid), then imports and closes. Failures are
// shown as their text in the plain bar (4 s); the screen stays. One search or import at a
// time: the busy flag disables every control. UI thread.

#include <QWidget>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "UI/Entradas/ControladorTexto.h"
#include "base/Valor.h"
#include "modelos/Productores/productor.h"

class QComboBox;
class QLabel;
class QProgressBar;

namespace ralvenix {

class BotonSimple;
class CampoTexto;

class PantallaImportarDieta : public QWidget {
public:
    explicit PantallaImportarDieta(QWidget* padre = nullptr);
    ~PantallaImportarDieta() override;

    CampoTexto* campoCodigo() const { return codigo_; }
    CampoTexto* campoNombre() const { return nombre_; }
    QComboBox* productores() const { return productores_; }
    BotonSimple* botonBuscar() const { return buscar_; }
    BotonSimple* botonImportar() const { return importar_; }
    const std::optional<Mapa>& encontrado() const { return encontrado_; }
    bool ocupado() const { return ocupado_; }
    // The found content's kind line and name, as shown.
    QString textoEncontrado() const;

    QCoro::Task<> cargarProductores();
    QCoro::Task<> buscar();
    QCoro::Task<> importar();

private:
    bool esDieta() const;
    void fijarOcupado(bool si);
    void dibujar();
    void mensaje(const QString& texto);

    ControladorTexto textoCodigo_, textoNombre_;
    CampoTexto* codigo_;
    CampoTexto* nombre_;
    BotonSimple* buscar_;
    BotonSimple* importar_;
    QWidget* paso2_;
    QLabel* tituloPaso2_;
    QLabel* tipoEncontrado_;
    QLabel* nombreEncontrado_;
    QComboBox* productores_;
    QProgressBar* progreso_;
    std::vector<Productor> destinos_;
    std::optional<Mapa> encontrado_;
    bool ocupado_ = false;
};

}  // namespace ralvenix
