#pragma once

#include "platform/schema/table.h"

namespace vestar {

class Registry;

/// The last position that was reported for each document.
struct WfmPos : Table {
    WfmPos() : Table("wfmpos") {}
    Text corid{this, "corid", 32, {.caption = "Dokument", .indexed = true}}; ///< its `cguid`
    Logical testmode{this, "testmode", {.caption = "Test"}};
    Memo posdata{this, "posdata", {.caption = "Pozicija"}}; ///< as INI text
};
extern const WfmPos wfmpos;

/// Stands in for the work-flow service's client, and talks to no service. Its component "data" takes a position with
/// the task "SETPOSDATA", keeps it in `wfmpos` and leaves the position's number in its property `wfmid`.
void installWorkFlowClient(Registry& registry);

} // namespace vestar
