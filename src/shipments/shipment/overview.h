#pragma once

#include "data/model/model.h"
#include "data/model/source.h"

namespace vestar {

class ComponentPlan;

/// The 500 consignments of every kind whose headers are the newest, each with its header's main data; a consignment
/// without a header comes with empty header fields.
Sources consignmentOverviewSources();

/// Describes the list of all consignments to its factory: sources, columns, colours and buttons.
void planConsignmentOverview(ComponentPlan& list);

/// One consignment by its own key. Deleting it takes its header along only when it was the last consignment of a
/// single shipment; a consolidated header keeps its other consignments, with its figures summed again from them.
class ConsignmentModel : public Model {
public:
    using Model::Model;

protected:
    bool beforeDelete(DataSource& source, const Record& key) override;
    void afterDelete(DataSource& source, bool succeeded) override;

private:
    Value m_header; ///< `cguid` of the header of the consignment being deleted
};

/// The consignment with its values and charges, each table with 10 rows at least.
Sources consignmentSources();

} // namespace vestar
