#pragma once

#include "data/model/model.h"

#include <optional>

namespace vestar {

/// The register's rows. Only an administrator changes a threshold, whichever component writes the row, and only an
/// administrator renames or deletes a guarantee that has one, as a guarantee entered again under its number would
/// have none.
struct GuaranteeModel : Model {
    using Model::Model;

    bool beforeSave(DataSource& source) override;
    void writeFirst(DataSource& source) override;
    bool beforeDelete(DataSource& source, const Record& key) override;
    void deleteFirst(DataSource& source) override;

private:
    std::optional<Sql> m_deleting;
};

} // namespace vestar
