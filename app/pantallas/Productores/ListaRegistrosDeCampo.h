#pragma once
// A farm module's body in the producer hub: the producer's records of one kind (a row of
// the kinds' table), read again at every load, the latest load deciding what shows. A tap
// opens the record's screen on top and the hub redraws when it closes. The information
// button or a long press opens "Eliminar Análisis", then the kind's confirmation;
// "Aceptar" deletes (the cloud copy marked first), then closes both dialogs and redraws
// the hub; a failed delete keeps both open and says so in a red bar. UI thread only.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "pantallas/Productores/TiposRegistroDeCampo.h"

namespace ralvenix {

class ListaFilasProductor;

class ListaRegistrosDeCampo : public QWidget {
public:
    // `alCambiar` redraws the hub.
    ListaRegistrosDeCampo(const TipoRegistroDeCampo& tipo, std::function<void()> alCambiar, QWidget* padre = nullptr);

    QCoro::Task<> cargar(std::int64_t idProductor);
    QCoro::Task<> abrir(int fila);
    // The options dialog of the row; `largo`: asked by a long press.
    void pedirEliminar(int fila, bool largo);

    const TipoRegistroDeCampo& tipo() const { return tipo_; }
    ListaFilasProductor* filas() const { return filas_; }
    const std::vector<FilaRegistroDeCampo>& registros() const { return registros_; }

private:
    void confirmarEliminar(std::int64_t id, const QString& titulo, QPointer<DialogoEnVentana> opciones);
    QCoro::Task<> eliminar(std::int64_t id, QPointer<DialogoEnVentana> confirmacion, QPointer<DialogoEnVentana> opciones);

    const TipoRegistroDeCampo& tipo_;
    std::function<void()> alCambiar_;
    ListaFilasProductor* filas_;
    std::vector<FilaRegistroDeCampo> registros_;
    int cargas_ = 0;
    bool eliminando_ = false;
};

}  // namespace ralvenix
