#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// The data groups of customs messages, by the codes that error pointers use.
struct G2bDataGroups : Table {
    G2bDataGroups() : Table("g2bdatagroups") {}
    Text code{this, "code", 3};
    Text name_hr{this, "name_hr", 80};
};
extern const G2bDataGroups g2bdatagroups;

/// The data items of customs messages, by the English names that error pointers use.
struct G2bDataItems : Table {
    G2bDataItems() : Table("g2bdataitems") {}
    Text name_en{this, "name_en", 80};
    Text name_hr{this, "name_hr", 80};
};
extern const G2bDataItems g2bdataitems;

/// One error that customs has found in a message of the office.
struct ReportedErrorLayout : Layout {
    ReportedErrorLayout() : Layout("errordesc") {}
    Text errortype{this, "errortype", 10, {.caption = "Vrsta"}};
    Text itemnrref{this, "itemnrref", 10, {.caption = "Stavka"}};
    Text errorpointer{this, "errorpointer", 80, {.caption = "Mjesto pogreške"}};
    Memo errorreason{this, "errorreason", {.caption = "Opis pogreške"}};
};
extern const ReportedErrorLayout errordesc;

} // namespace vestar
