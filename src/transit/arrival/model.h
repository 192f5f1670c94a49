#pragma once

#include "transit/follow_up/model.h"

namespace vestar {

/// A row of `gdarr` and its events.
Sources arrivalSources();

class ArrivalModel : public FollowUpModel {
public:
    using FollowUpModel::FollowUpModel;

protected:
    void addDataPrepare(DataSource& source, Record& row) override;
    void writeMessage(XmlWriter& xml) const override;
};

} // namespace vestar
