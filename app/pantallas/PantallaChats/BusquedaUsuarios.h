#pragma once
// The search of other accounts by the beginning of their e-mail, shared by the chat's user
// search and the send-diet screen: the field "Buscar usuario por correo", then the results
// (a progress indicator until the current search answers, "No se encontraron usuarios."
// for none or a failed query, otherwise one card per account). Each change of the field
// restarts a single-shot 700 ms timer; when it fires the trimmed text, in lower case as the
// addresses are stored, is searched (at most 5 profiles, never the own one) and replaces
// the current search, whose late answer is then dropped; the field keeps the keyboard. A tap on a card hands its profile map (with "id") to the owner. UI thread.

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "UI/Entradas/ControladorTexto.h"
#include "base/Valor.h"

class QLabel;
class QVBoxLayout;

namespace ralvenix {

class CampoTexto;
class PantallaCargando;
class TarjetaPersona;

class BusquedaUsuarios : public QWidget {
public:
    static constexpr int kMilisegundosEspera = 700;

    explicit BusquedaUsuarios(std::function<void(const Mapa& usuario, TarjetaPersona* tarjeta)> alElegir,
                              QWidget* padre = nullptr);
    ~BusquedaUsuarios() override;

    CampoTexto* campo() const { return campo_; }
    // The cards shown, in order.
    std::vector<TarjetaPersona*> tarjetas() const;
    QString aviso() const;
    bool esperando() const;
    // Queries asked of the cloud so far.
    int consultas() const { return consultas_; }

private:
    void alCambiarTexto();
    QCoro::Task<> buscar(QString texto);
    void mostrar(const std::vector<Mapa>& usuarios);

    std::function<void(const Mapa&, TarjetaPersona*)> alElegir_;
    ControladorTexto texto_;
    CampoTexto* campo_;
    QWidget* resultados_;
    QVBoxLayout* filas_;
    QLabel* aviso_;
    PantallaCargando* cargando_;
    QTimer espera_;
    int generacion_ = 0;
    int consultas_ = 0;
};

}  // namespace ralvenix
