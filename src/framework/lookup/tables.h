#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// Which component serves each look-up id.
struct LookupTable : Table {
    LookupTable() : Table("lookup") {}
    Text lookup_id{this, "lookup_id", 40, {.caption = "Oznaka", .required = true, .indexed = true}};
    Text component{this, "component", 40, {.caption = "Komponenta"}}; ///< blank: `formsetname` names a form instead
    Text factoryclass{this, "factoryclass", 40, {.caption = "Klasa"}};
    Text module{this, "module", 40, {.caption = "Modul"}};
    Text formsetname{this, "formsetname", 80, {.caption = "Forma"}};
};
extern const LookupTable lookupTable;

/// Named sets of parameters, as INI text.
struct LookTmpl : Table {
    LookTmpl() : Table("looktmpl") {}
    Text templatename{this, "templatename", 40, {.caption = "Predložak", .required = true}};
    Memo templatedata{this, "templatedata", {.caption = "Postavke"}};
    Text lookup_id{this, "lookup_id", 40, {.caption = "Oznaka"}};
};
extern const LookTmpl looktmpl;

} // namespace vestar
