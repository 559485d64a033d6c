#pragma once
// The economic analysis block of the classic diet editor: a box with the rows of
// gruposEconomiaDieta, a divider line between groups. An editable row's value is a tappable
// box 200 wide that opens its input's dialog; a read-only row shows label and value. Values
// stand beside their labels in wide windows (text right-aligned) and under them otherwise.
// The rows are built again only when their labels change (another type code); a repaint
// rewrites texts. UI thread only.

#include <QFrame>
#include <functional>
#include <vector>

#include "pantallas/dietaEditv3/BloquesDietaClasica.h"

class QBoxLayout;
class QLabel;
class QVBoxLayout;

namespace ralvenix {

class BloqueEconomiaDieta : public QFrame {
public:
    explicit BloqueEconomiaDieta(std::function<void(const EntradaEconomicaClasica&)> alEditar, QWidget* padre = nullptr);

    void refrescar(const std::vector<std::vector<FilaTextoClasica>>& grupos);
    void fijarEnFila(bool enFila);
    void aplicarTema(bool oscuro);

    QStringList etiquetas() const;
    QString valor(const QString& etiqueta) const;
    // Taps the value of that row, as a user would.
    void tocar(const QString& etiqueta);
    bool enFila() const { return enFila_; }
    int construcciones() const { return construcciones_; }

private:
    struct Fila {
        QBoxLayout* disposicion;  // owned by the column
        QLabel* etiqueta;
        QWidget* valor;  // a QPushButton (editable) or a QLabel
        const EntradaEconomicaClasica* entrada;
    };
    void construir(const std::vector<std::vector<FilaTextoClasica>>& grupos);
    void colocarFila(Fila& f);
    const Fila* buscar(const QString& etiqueta) const;

    std::function<void(const EntradaEconomicaClasica&)> alEditar_;
    QVBoxLayout* columna_;
    std::vector<Fila> filas_;
    std::vector<QFrame*> divisores_;
    std::vector<std::string> forma_;
    bool enFila_ = false;
    bool oscuro_ = false;
    int construcciones_ = 0;
};

}  // namespace ralvenix
