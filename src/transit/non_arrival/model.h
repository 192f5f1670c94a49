#pragma once

#include "transit/follow_up/model.h"

namespace vestar {

Sources nonArrivalSources();

/// A row of `gdmrp`. Its first save gives it a number, and fails when none can be drawn.
class NonArrivalModel : public FollowUpModel {
public:
    using FollowUpModel::FollowUpModel;

protected:
    void addDataPrepare(DataSource& source, Record& row) override;
    void numberRow(DataSource& source, Record& row) override;
    void writeMessage(XmlWriter& xml) const override;
};

} // namespace vestar
