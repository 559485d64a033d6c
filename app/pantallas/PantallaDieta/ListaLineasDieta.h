#pragma once
// The feed lines of the classic diet editor as a scrolling list of rows of one shape, in
// the diet's order, numbered from 1. The wide list says "Esta dieta no tiene alimentos aun"
// when the diet has no line; the reduced list then shows nothing. refrescar() rewrites the
// rows' texts and builds the rows again only when the diet's lines were replaced, added or
// removed. A list out of use (the layout of the moment does not show it) keeps no row up to
// date: it catches up once it comes into use, so a screen builds only the rows it shows;
// and the rows beyond the first screenful are built once the list has been painted.
// UI thread only.

#include <QScrollArea>
#include <memory>
#include <vector>

#include "pantallas/PantallaDieta/FilaLineaDieta.h"
#include "pantallas/dietaEditv3/LineasMostradas.h"

class QLabel;
class QVBoxLayout;

namespace ralvenix {

class FilasEnTandas;

class ListaLineasDieta : public QScrollArea {
public:
    ListaLineasDieta(FilaLineaDieta::Forma forma, std::shared_ptr<ProviderDieta> estado, QWidget* padre = nullptr);

    void refrescar();
    // Lists start out of use.
    void fijarEnUso(bool si);
    bool enUso() const { return enUso_; }
    void mostrarTipos(bool si);
    void aplicarTema(bool oscuro);

    // The rows built so far, in the diet's order.
    const std::vector<FilaLineaDieta*>& filas() const { return filas_; }
    FilasEnTandas* tandas() const { return tandas_; }
    bool vaciaVisible() const;
    int construcciones() const { return construcciones_; }

private:
    void construir();

    FilaLineaDieta::Forma forma_;
    std::shared_ptr<ProviderDieta> estado_;
    QVBoxLayout* columna_;
    QLabel* vacia_ = nullptr;
    std::vector<FilaLineaDieta*> filas_;
    LineasMostradas lineasMostradas_;
    FilasEnTandas* tandas_;
    bool tipos_ = true;
    bool oscuro_ = false;
    bool enUso_ = false;
    bool pendiente_ = true;
    int construcciones_ = 0;
};

}  // namespace ralvenix
