#pragma once

// Each loader gives a row from a stored B2G document, blank where the message is silent, and nothing when the
// document holds no message of its kind. The row keeps every text whole; a cursor of the layout that takes it cuts a
// longer one to its field's width.

#include "master/partners/trader.h"

#include <optional>

namespace vestar {

/// A CC599: the goods of an export have left.
struct ExitResult : Layout {
    ExitResult() : Layout("gdextnot") {}

    Text movrefnum{this, "movrefnum", 22};
    Text locrefnum{this, "locrefnum", 22};
    Trader declarant{this, "declarant"};
    Trader exporter{this, "exporter"};
    Text expcustoffrefnum{this, "expcustoffrefnum", 8};
    Text extcustoffrefnum{this, "extcustoffrefnum", 8};
    Date extdate{this, "extdate"};
    Date issdate{this, "issdate"};
    Date accdate{this, "accdate"};
    Number totalnumitems{this, "totalnumitems", 8, 0};
    Number totalnumpackages{this, "totalnumpackages", 8, 0};
    Number totalgrossmass{this, "totalgrossmass", 16, 3};
};
extern const ExitResult gdextnot;

std::optional<Record> loadExitResult(const QString& document);

/// A CC582: customs asks about an export whose exit is not confirmed. The export module fills its answer from it.
struct NonExitRequest : Layout {
    NonExitRequest() : Layout("aesgdmrq", "ca__gdmrq") {}

    Text movrefnum{this, "movrefnum", 22};
    Date rspdate{this, "rspdate"}; ///< the last day for the answer
    Date reqdate{this, "reqdate"};
    Trader exporter{this, "exporter"};
    Trader declarant{this, "declarant"};
    Text expcustoffrefnum{this, "expcustoffrefnum", 8};
    Text compauthexpcustoffrefnum{this, "compauthexpcustoffrefnum", 8};
};
extern const NonExitRequest aesgdmrq;

std::optional<Record> loadNonExitRequest(const QString& document);

} // namespace vestar
