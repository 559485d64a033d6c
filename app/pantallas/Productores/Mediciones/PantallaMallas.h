#pragma once
// The sieve screens (particle separators with three and four sieves, the digestion
// analysis): one mechanism, a data table per kind (TablaDeMallas). The sample table
// ("Corral", "Animales", "Fecha" and, with sample types, "Malla"), the weights with their
// total, the shares with the "Deseado" texts and a verdict box each, the legend and the
// chart of the shares, a colour per column.
//
// Every value cell opens its editor. The pen name and the animal count store without
// waiting and close at once; a weight, the date and the sample type wait for their store
// (the dialog stays open until it is done, and stays open when it fails). One coalescing
// saver; a failed store shows "No se pudo guardar el análisis: " and the error.
// UI thread only.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "modelos/Productores/Mediciones/TablaDeMallas.h"
#include "pantallas/Productores/Mediciones/PaginaDeMedicion.h"
#include "pantallas/Productores/Mediciones/RegistroMallas.h"

namespace ralvenix {

class CeldaMedicion;
class GraficaColumnas;

class PantallaMallas : public PaginaDeMedicion {
public:
    PantallaMallas(const TablaDeMallas& tabla, std::unique_ptr<RegistroMallas> registro, QWidget* padre = nullptr);
    ~PantallaMallas() override;

    QObject* testigoDeGuardados() const override { return registro_->testigoDeGuardados(); }

    // The editors, as a tap on their cell opens them.
    QCoro::Task<> editarCorral();
    QCoro::Task<> editarAnimales();
    QCoro::Task<> editarFecha();
    QCoro::Task<> editarMalla();
    QCoro::Task<> editarPeso(std::size_t fila);

    const RegistroMallas& registro() const { return *registro_; }
    GraficaColumnas* grafica() const { return grafica_; }
    // The texts shown: sample values ("Corral", "Animales", "Fecha"[, "Malla"]), weights
    // then total, shares, "Deseado" texts and verdicts ("D"/"N"), top to bottom.
    QStringList datos() const;
    QStringList pesos() const;
    QStringList porcentajes() const;
    QStringList deseados() const;
    QStringList veredictos() const;

    // Every text, verdict and column from the record; each editor calls it once its change
    // is made (and, where it waits, stored).
    void mostrar();

private:
    void aplicarTema(bool oscuro);

    const TablaDeMallas& tabla_;
    std::unique_ptr<RegistroMallas> registro_;
    std::vector<CeldaMedicion*> datos_;
    std::vector<CeldaMedicion*> pesos_;  // the weights, then the total
    std::vector<CeldaMedicion*> porcentajes_;
    std::vector<CeldaMedicion*> deseados_;
    std::vector<CeldaMedicion*> veredictos_;
    std::vector<CeldaMedicion*> fijos_;  // headers and labels
    CeldaMedicion* cien_ = nullptr;
    std::vector<CeldaMedicion*> leyenda_;
    GraficaColumnas* grafica_;
    std::unique_ptr<SeguidorTema> tema_;
    bool editando_ = false;
};

}  // namespace ralvenix
