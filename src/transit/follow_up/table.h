/*
 * Defines the header columns that follow-up documents share and binds them to the kind that
 * describes the document. Lists, editors and sending code take this type, and so need not know
 * which document they serve.
 */
#pragma once

#include "master/customs_offices/tables.h"
#include "transit/follow_up/kinds.h"

namespace vestar {

/// The columns that the header of every follow-up document has.
struct FollowUpTable : Table {
    FollowUpTable(const char* name, const FollowUpKind& itsKind) : Table(name), kind(itsKind) {}

    // A reference, so the kind must outlive the table. It has to stay declared above `docversion`,
    // whose initializer reads it: members are initialized in the order of declaration.
    const FollowUpKind& kind;

    Text movrefnum{this, "movrefnum", 21, {.caption = "MRN", .indexed = true}};
    Text prescustoffrefnum{this,
                           "prescustoffrefnum",
                           8,
                           {.caption = "CI podnošenja", .lookup = customsOfficeLookup, .mustBeInLookup = true}};
    Text prescustoffname{this, "prescustoffname", 40, {.caption = "Carinarnica podnošenja"}};

    // Who saved it first, where and when
    Text crusr{this, "crusr", 10, {.caption = "Operater"}};
    Text crou{this, "crou", 10, {.caption = "Poslovnica"}};
    Text crdevice{this, "crdevice", 64, {.caption = "Računalo"}};
    DateTime crtstamp{this, "crtstamp", {.caption = "Uneseno"}};

    Version docversion{this, kind.document};
};

} // namespace vestar
