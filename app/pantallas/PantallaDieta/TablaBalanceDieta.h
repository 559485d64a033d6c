#pragma once
// A balance table of the classic diet editor: "Nutriente", "Aporte", "Requerimiento", then
// the fifteen rows of filasBalanceDieta, each tinted with its group colour, three columns
// of equal width. The third column holds either the requirement copy's text as stored (in
// the group colour, right-aligned) or, with a target action, a box with the row's target
// ("min:28.0 % - max:32.0 %") whose tap runs that action with the row. Built once;
// refrescar() rewrites only the texts that changed. UI thread only.

#include <QFrame>
#include <functional>
#include <vector>

#include "pantallas/PantallaDieta/ReqTest.h"
#include "pantallas/dietaEditv3/BloquesDietaClasica.h"

class QLabel;

namespace ralvenix {

class TablaBalanceDieta : public QFrame {
public:
    // Without `alTocarObjetivo`: the requirement texts.
    explicit TablaBalanceDieta(std::function<void(int fila)> alTocarObjetivo = {}, QWidget* padre = nullptr);

    // `objetivos` is read only by a table of targets.
    void refrescar(const std::vector<FilaBalanceClasica>& filas, const ReqTest& objetivos);
    void aplicarTema(bool oscuro);

    QString aporte(int fila) const;
    QString tercera(int fila) const;  // the requirement text or the target text
    void tocarObjetivo(int fila);
    bool conObjetivos() const { return static_cast<bool>(alTocarObjetivo_); }

private:
    // Names the row's cells after its group colour, a new group when the colour is.
    void nombrarFila(std::size_t fila, std::uint32_t tinte);

    std::function<void(int)> alTocarObjetivo_;
    std::vector<QLabel*> encabezados_;
    std::vector<QLabel*> etiquetas_;
    std::vector<QLabel*> aportes_;
    std::vector<QLabel*> requerimientos_;
    std::vector<QLabel*> objetivos_;
    std::vector<std::uint32_t> tintes_;  // the groups' colours, as the rows first show them
    bool oscuro_ = false;
};

}  // namespace ralvenix
