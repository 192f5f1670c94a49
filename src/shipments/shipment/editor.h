#pragma once

#include "app/editor/document_controller.h"

namespace vestar {

class Cursor;
struct ShipmentView;

/// The editor of a shipment of any kind, in a ShipmentView. It keeps the header's arrived and warehouse figures the
/// sums of the consignments on screen, and fills party texts and copied figures as fields are accepted.
class ShipmentEditor : public DocumentController {
protected:
    void itemsChanged(const SourceRef& items) override;
    void processNote(Note& note) override;

private:
    ShipmentView& form() const;
    Cursor& head() const;
    Cursor& consignment() const;
    void takePartner(const Record& partner);
    void takeImporter(const Record& importer);
    /// Copies an arrived figure to the one to unload and, in a single shipment, to the header.
    void copyArrived(const Field& arrived, Field& toUnload, const DeclaredColumn& headerColumn);
};

} // namespace vestar
