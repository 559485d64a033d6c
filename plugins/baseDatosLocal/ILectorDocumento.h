#pragma once
// One stored document walked member by member, for a caller that turns it straight into
// its own record instead of first into a map (ILectura::recorrerDirectoEnParalelo). Every
// value comes as the map the usual reading gives would hold it: tagged values read and,
// under a declared property, the embedded objects' lacking properties filled in.
//
// The walk raises on anything it does not read plainly (bad text, a member "id"); the
// database then reads that document the usual way, which gives its record or its refusal,
// so a caller may raise too whenever a value does not plainly fit its record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Valor.h"

namespace ralvenix::plugins {

class ILectorDocumento {
public:
    virtual ~ILectorDocumento() = default;

    virtual std::int64_t id() const = 0;

    // The next member's key (valid until the next call); none after the last member. A
    // member whose value was not asked for is read past.
    virtual std::optional<std::string_view> siguienteClave() = 0;
    // That member's value.
    virtual Valor valor() = 0;
    // When that member's value is a list of rows stored as a table: the rows' keys, each
    // row's values then coming one by one from celda(). Otherwise null, and nothing read.
    virtual const std::vector<std::string>* tabla() = 0;
    // The table's next value, row after row; false after the last.
    virtual bool celda(Valor& valor) = 0;

    // What the usual reading holds for a declared property the document lacks (while a
    // table is read: that a row lacks): its absent value; null for a property the database
    // does not declare there.
    virtual const Valor* ausente(std::string_view propiedad) const = 0;
};

}  // namespace ralvenix::plugins
