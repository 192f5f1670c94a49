#pragma once

#include "data/model/model.h"

namespace vestar {

class XmlWriter;

/// A follow-up document whose first source is its FollowUpTable. It stamps the header and answers format "G2B".
class FollowUpModel : public Model {
public:
    using Model::Model;

    Record getData(const DataRequest& request) override;

protected:
    /// The elements of the current document's message that follow the technical header.
    virtual void writeMessage(XmlWriter& xml) const = 0;

    bool beforeSave(DataSource& source) override;
};

} // namespace vestar
