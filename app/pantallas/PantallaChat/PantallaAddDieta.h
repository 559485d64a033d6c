#pragma once
// "Agregar Dieta": the chat's diet picker. First every local producer; a tap shows that
// producer's classic diets by type code, with a red "Atras" bar back to the producers (the
// title bar's back arrow only while no producer is chosen). A tap on a diet asks "Enviar
// Dieta" and, on "Aceptar", closes the picker with the diet's local id; leaving otherwise
// answers nothing. UI thread.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "modelos/Productores/productor.h"

class QLabel;
class QVBoxLayout;

namespace ralvenix {

class BarraSuperior;
class PantallaCargando;

class PantallaAddDieta : public QWidget {
public:
    using Responder = std::function<void(std::optional<std::int64_t>)>;

    explicit PantallaAddDieta(Responder responder, QWidget* padre = nullptr);
    ~PantallaAddDieta() override;

    const std::optional<Productor>& productor() const { return productor_; }
    void elegirProductor(std::optional<Productor> productor);
    // The names shown (producers or diets), in order; the notice when there are none.
    QStringList mostrados() const;
    QString aviso() const;
    bool cargando() const;
    // A tap on the diet shown at `posicion`.
    void tocarDieta(int posicion);

private:
    QCoro::Task<> cargar();
    void limpiar();
    void responder(std::optional<std::int64_t> idDieta);

    Responder responder_;
    std::optional<Productor> productor_;
    BarraSuperior* barra_;
    QVBoxLayout* filas_;
    QWidget* contenido_;
    QLabel* aviso_;
    QWidget* atras_;
    PantallaCargando* cargando_;
    std::vector<std::function<void()>> toques_;
    QStringList mostrados_;
    int generacion_ = 0;
};

}  // namespace ralvenix
