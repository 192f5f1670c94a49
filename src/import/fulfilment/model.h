#pragma once

#include "data/model/model.h"

namespace vestar {

/// A row of `aisgdmrp`.
Sources fulfilmentSources();

/// A fulfilment document: its first save numbers it from "GDAISMRP" and stamps its creator, and fails, with the
/// operator told, when no number can be drawn. It answers format "G2B" with the CC423A of the current row.
class FulfilmentModel : public Model {
public:
    using Model::Model;

    Record getData(const DataRequest& request) override;

protected:
    void addDataPrepare(DataSource& source, Record& row) override;
    void numberRow(DataSource& source, Record& row) override;
    bool beforeSave(DataSource& source) override;
};

} // namespace vestar
