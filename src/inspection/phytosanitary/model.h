#pragma once

#include "data/model/model.h"

namespace vestar {

Sources phytosanitarySources();

/// A phytosanitary request: the office files it, its first save numbers it from counter "FITO".
class PhytosanitaryModel : public Model {
public:
    using Model::Model;

    /// Fills the new request from a transit declaration's document object; it stays unsaved and is marked changed.
    bool takeTransitDeclaration(const Record& declaration);

protected:
    void addDataPrepare(DataSource& source, Record& row) override;
    bool beforeSave(DataSource& source) override;
    void numberRow(DataSource& source, Record& row) override;
};

} // namespace vestar
