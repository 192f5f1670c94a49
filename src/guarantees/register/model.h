#pragma once

#include "data/model/model.h"

namespace vestar {

/// The register's rows. Only an administrator changes a threshold, whichever component writes the row.
struct GuaranteeModel : Model {
    using Model::Model;

    bool beforeSave(DataSource& source) override;
};

} // namespace vestar
