#pragma once
// The feed column of the classic diet editor in wide windows: the toolbar (wheat icon,
// "Alimentos de la dieta", the basis boxes, and " Agregar alimento " at its end, or on a
// line of its own when the window is narrower), the list of wide feed rows, then the
// totals "Total Base Seca: " and "Total Base Humeda: ", the field "Ajuste (kg)" and the
// buttons "Ajuste BH" and "Ajuste BS" that rescale the ration to the typed total (as fed or
// dry matter, each line keeping its share). A text that is not a number says "Por favor
// ingresa un número válido para el ajuste." in the red bar and changes nothing; the field
// keeps its text. UI thread only.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace ralvenix {

class BotonSimple;
class InterruptoresBase;
class ListaLineasDieta;
class ProviderDieta;

class ColumnaAlimentosDieta : public QWidget {
public:
    ColumnaAlimentosDieta(std::shared_ptr<ProviderDieta> estado, std::function<void()> alAlternarBase,
                          QWidget* padre = nullptr);

    void refrescar();
    // The toolbar on one line (with the add button) or two.
    void fijarBarraEnUnaLinea(bool si);
    void mostrarTipos(bool si);
    void aplicarTema(bool oscuro);

    // "Ajuste BH" (`baseSeca` false) or "Ajuste BS" with the field's text.
    void ajustar(bool baseSeca);

    ListaLineasDieta* lista() const { return lista_; }
    InterruptoresBase* interruptores() const { return interruptores_; }
    BotonSimple* botonAgregar() const { return agregar_; }
    QLineEdit* campoAjuste() const { return ajuste_; }
    BotonSimple* botonAjusteBH() const { return ajusteBH_; }
    BotonSimple* botonAjusteBS() const { return ajusteBS_; }
    QString totalSeca() const;
    QString totalHumeda() const;
    bool barraEnUnaLinea() const { return enUnaLinea_; }

private:
    std::shared_ptr<ProviderDieta> estado_;
    QHBoxLayout* barra_;
    QHBoxLayout* segundaLinea_;
    QLabel* titulo_;
    QLabel* icono_;
    InterruptoresBase* interruptores_;
    BotonSimple* agregar_;
    ListaLineasDieta* lista_;
    QLabel* totalSeca_;
    QLabel* totalHumeda_;
    QLabel* etiquetaAjuste_;
    QLineEdit* ajuste_;
    BotonSimple* ajusteBH_;
    BotonSimple* ajusteBS_;
    std::vector<QFrame*> lineas_;
    bool enUnaLinea_ = true;
};

}  // namespace ralvenix
