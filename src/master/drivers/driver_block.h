#pragma once

#include "master/drivers/tables.h"
#include "master/partners/party_block.h"

#include <optional>

namespace vestar {

/// A document's driver, filled from the drivers: a title and four lines. `DriverBlock driver{gdhead.driver};`
class DriverBlock : public PartyBlock {
public:
    explicit DriverBlock(const Driver& party);
    explicit DriverBlock(const TransitDriver& party);

    TextField fldTel;
    std::optional<TextField> fldIcRefNum; ///< of a TransitDriver

private:
    DriverBlock(const Driver& party, const QString& telCaption, std::function<Record(const Record& row)> valuesOf);
    void nameAccepted(const Record& row) override;

    std::function<Record(const Record&)> m_valuesOf;
};

} // namespace vestar
