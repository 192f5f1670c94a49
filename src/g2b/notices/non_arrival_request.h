#pragma once

#include "master/partners/trader.h"

#include <optional>

namespace vestar {

/// A CC140: customs asks what became of a transit movement.
struct NonArrivalRequest : Layout {
    NonArrivalRequest() : Layout("gdmrq") {}

    Text movrefnum{this, "movrefnum", 22};
    Date rspdate{this, "rspdate"}; ///< the last day for the answer
    Date reqdate{this, "reqdate"};
    Trader principal{this, "principal"}; ///< without type, id and the country's name
    Text depcustoffrefnum{this, "depcustoffrefnum", 8};
    Text compauthdepcustoffrefnum{this, "compauthdepcustoffrefnum", 8};
};
extern const NonArrivalRequest gdmrq;

/// A row of `gdmrq` from a stored B2G document, blank where the message is silent. Nothing when it holds no CC140A;
/// a text that is no XML is also logged.
std::optional<Record> loadNonArrivalRequest(const QString& document);

} // namespace vestar
