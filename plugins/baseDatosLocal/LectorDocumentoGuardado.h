#pragma once
// The stored text of a document (FormatoDocumento.h) walked member by member
// (ILectorDocumento.h), against the schema its collection was opened with.

#include "base/LectorJson.h"
#include "baseDatosLocal/EsquemaColeccion.h"
#include "baseDatosLocal/ILectorDocumento.h"

namespace ralvenix::plugins {

class LectorDocumentoGuardado final : public ILectorDocumento {
public:
    // Borrows both; they must outlive it.
    LectorDocumentoGuardado(const EsquemaObjeto& esquema, std::int64_t id, std::string_view texto)
        : json_(texto), esquema_(esquema), id_(id) {}

    std::int64_t id() const override { return id_; }
    std::optional<std::string_view> siguienteClave() override;
    Valor valor() override;
    const std::vector<std::string>* tabla() override;
    bool celda(Valor& valor) override;
    const Valor* ausente(std::string_view propiedad) const override;

    // Whether the whole text was read, up to its end.
    bool terminado() const { return estado_ == Estado::terminado; }

private:
    enum class Estado { antes, enValor, trasValor, enTabla, terminado };

    // A member's or a cell's value at `profundidad`, its tags read.
    Valor leido(int profundidad);
    std::string_view clave();
    void exigir(Estado estado) const;

    LectorJson json_;
    const EsquemaObjeto& esquema_;
    std::int64_t id_;
    Estado estado_ = Estado::antes;
    std::string clave_;                        // the member's key when it had escapes
    std::string etiqueta_;                     // a tag's key when it had escapes
    const EsquemaPropiedad* propiedad_ = nullptr;  // the member's declared property
    std::size_t siguiente_ = 0;                // the property most likely to come next
    // The table being read: its keys, the rows' schema and each key's property there.
    std::vector<std::string> claves_;
    const EsquemaObjeto* fila_ = nullptr;
    std::vector<const EsquemaPropiedad*> columnas_;
    std::size_t celdas_ = 0;
};

}  // namespace ralvenix::plugins
