#pragma once

#include "data/model/model.h"
#include "data/model/source.h"
#include "shipments/shipment/editor.h"
#include "shipments/shipment/model.h"
#include "shipments/shipment/print_data.h"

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
    void deleteAlong(DataSource& source) override;
    void afterDelete(DataSource& source, bool succeeded) override;

private:
    Value m_header; ///< `cguid` of the header of the consignment being deleted
};

/// A shipment over shipmentSources() that holds, of its consignments, only the one named by headerKey(). What is
/// added is a single receipt.
class OverviewModel : public ShipmentModel {
public:
    OverviewModel(DataSession& session, const Sources& sources);

    /// The key of the header of the consignment of `consignmentKey`, whose reads then hold that consignment alone.
    /// Empty for a consignment that names no header.
    Record headerKey(const Record& consignmentKey);

private:
    OverviewModel(DataSession& session, const Sources& sources, std::shared_ptr<Value> consignment);

    std::shared_ptr<Value> m_consignment; ///< `uq_id` of the consignment held
};

/// Opens the consignment of a key from the overview, with its header, as a single shipment is edited, under the
/// caption of its shipment's kind.
class OverviewEditor : public ShipmentEditor {
public:
    bool editForm(const SourceRef& source = {}, const Record& key = {}) override;
};

/// Prints the one consignment of the key from the overview.
class OverviewPrinter : public ShipmentPrinter {
protected:
    void beforePrint(PrintJob& job) override;
};

/// The consignment with its values and charges, each table with 10 rows at least.
Sources consignmentSources();

} // namespace vestar
