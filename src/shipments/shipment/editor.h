#pragma once

#include "app/editor/document_controller.h"

namespace vestar {

class Cursor;
struct ShipmentView;

/// The editor of a shipment of any kind, in a ShipmentView. It keeps the header's arrived and warehouse figures the
/// sums of the consignments on screen, and fills party texts and copied figures as fields are accepted. A single
/// shipment's one consignment is edited on the page "Pošiljke" itself and saved with its header.
class ShipmentEditor : public DocumentController {
protected:
    bool beforeSave(const SourceRef& source) override;
    void afterSave(const SourceRef& source, bool succeeded) override;
    void itemsChanged(const SourceRef& items) override;
    bool keyPress(QKeyCombination key) override;
    void processNote(Note& note) override;

private:
    ShipmentView& form() const;
    Cursor& head() const;
    Cursor& consignment() const;
    void takePartner(const Record& partner);
    void takeImporter(const Record& importer);
    /// Copies an arrived figure to the one to unload. The header's figures follow when the consignment is saved.
    void copyArrived(const Field& arrived, Field& toUnload);
};

} // namespace vestar
