#pragma once
// One paged, searchable listing of a shared catalogue in the cloud: the entries fetched so
// far, 20 per page, for one search at a time. Made with make_shared (a page being fetched
// keeps its pager alive); UI thread only.
//
// - A request while a page is being fetched is not lost: it runs when that page has come
//   (the latest one wins), and the page's answer, belonging to an older listing, is dropped.
//   The list asks for further pages of the same listing only while nothing is fetched.
// - reset() drops whatever answer is on its way as well.
// - A failed query raises from fetchNext20 and leaves the pager accepting requests; the
//   entries fetched so far stay. A document that cannot be read is left out with a console
//   line, so that one bad entry does not hide the rest of the catalogue.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

#include "UI/WidgetBusquedaConLimitesSimple/PaginadorCatalogo.h"
#include "base/Consola.h"

namespace ralvenix {

template <class Registro>
class PaginadorNube : public PaginadorCatalogo, public std::enable_shared_from_this<PaginadorNube<Registro>> {
public:
    static constexpr std::size_t kTamanoPagina = 20;

    PaginadorNube(plugins::BaseDatosNube db, ColeccionPaginada coleccion)
        : db_(std::move(db)), coleccion_(coleccion) {}

    const std::vector<Registro>& items() const { return items_; }
    std::size_t cantidad() const override { return items_.size(); }
    bool hayMas() const override { return hayMas_; }
    bool ocupado() const override { return ocupado_; }
    // The search of the listing the entries belong to (none and "" are different values).
    const std::optional<std::string>& busquedaActual() const override { return busqueda_; }
    const ColeccionPaginada& coleccion() const override { return coleccion_; }
    const plugins::BaseDatosNube& baseDatos() const override { return db_; }

    // The next page of the listing for `search`; a different search starts its listing.
    QCoro::Task<> fetchNext20(std::optional<std::string> search = std::nullopt) override {
        if (ocupado_) {
            pendiente_.emplace(std::move(search));
            ++generacion_;
            co_return;
        }
        const auto vivo = this->shared_from_this();
        std::optional<std::string> peticion = std::move(search);
        while (true) {
            co_await paginaDe(std::move(peticion));
            if (!pendiente_) co_return;
            peticion = std::move(*pendiente_);
            pendiente_.reset();
        }
    }

    // Empties the entries, forgets the cursor and expects more pages; the search stays.
    void reset() override {
        items_.clear();
        cursor_.reset();
        hayMas_ = true;
        ++generacion_;
    }

private:
    QCoro::Task<> paginaDe(std::optional<std::string> busqueda) {
        if (busqueda != busqueda_) {
            reset();
            busqueda_ = std::move(busqueda);
        }
        if (!hayMas_) co_return;
        ocupado_ = true;
        const std::uint64_t generacion = generacion_;
        const plugins::ConsultaNube consulta = consultaPagina(db_, coleccion_, busqueda_, cursor_, kTamanoPagina);
        std::exception_ptr fallo;
        std::vector<plugins::InstantaneaDocumento> documentos;
        try {
            plugins::InstantaneaConsulta r = co_await consulta.obtener();
            documentos = std::move(r.documentos);
        } catch (...) {
            fallo = std::current_exception();
        }
        ocupado_ = false;
        if (generacion != generacion_) co_return;  // an older listing's answer
        if (fallo) {
            pendiente_.reset();
            std::rethrow_exception(fallo);
        }
        for (const plugins::InstantaneaDocumento& d : documentos) {
            try {
                Registro r = Registro::fromMap(d.datos);
                r.uid = d.id;
                items_.push_back(std::move(r));
            } catch (const std::exception& e) {
                escribirEnConsola(std::string("Documento omitido de ") + coleccion_.coleccion + ": " + d.id + " (" +
                                      e.what() + ")",
                                  NivelConsola::aviso);
            }
        }
        if (!documentos.empty()) cursor_ = std::move(documentos.back());
        if (documentos.size() < kTamanoPagina) hayMas_ = false;
    }

    plugins::BaseDatosNube db_;
    ColeccionPaginada coleccion_;
    std::vector<Registro> items_;
    std::optional<plugins::InstantaneaDocumento> cursor_;
    bool hayMas_ = true;
    bool ocupado_ = false;
    std::optional<std::string> busqueda_;
    // Raised by every reset and every request that arrives while a page is fetched.
    std::uint64_t generacion_ = 0;
    std::optional<std::optional<std::string>> pendiente_;
};

}  // namespace ralvenix
