#pragma once

#include "app/forms/thin_controllers.h"
#include "app/list/browser_controller.h"

namespace vestar {

class ComponentPlan;
struct ShipmentKind;

/// The headers of one kind of shipment. Where the kind has a status editor, "SETSTATUS" opens it on the current
/// header, and the list is read again once a status was handed over.
class ShipmentList : public BrowserController {
public:
    explicit ShipmentList(const ShipmentKind* kind) : m_kind(*kind) {}

    /// Describes the list of `kind` to its factory: sources, columns, colours, buttons and print forms.
    static void plan(ComponentPlan& list, const ShipmentKind& kind);

protected:
    bool setStatusForm(const SourceRef& source, const Record& parameter) override;
    void callback(const TaskCallback& callback) override;

private:
    const ShipmentKind& m_kind;
};

/// What "PRINT" offers for a shipment of that kind.
std::vector<PrintForm> shipmentPrintForms(const ShipmentKind& kind);

/// How a row shows its logistic status.
CellStyle logisticStatusStyle(const QString& code);

/// The dialog in which the operator picks a shipment's logistic status. It takes the parameter `data`: `comppath`,
/// `statusname`, `scopelevel`, `statuscode` and the keys `ObjId` and `ObjId_Item`. "Snimi" hands the chosen status to
/// the "data" component of `comppath`, tells the operator when it was not written and why, calls back with "SETSTATUS"
/// and closes.
class ShipmentStatusEditor : public StatusController {
public:
    ShipmentStatusEditor();

    void parseParam(const Record& parameters) override;

protected:
    bool setStatusForm(const SourceRef& source, const Record& parameter) override;
};

} // namespace vestar
