#pragma once

#include "g2b/lists/customs_list.h"

namespace vestar {

class ComponentPlan;

/// The Intrastat declarations, their rows styled by the customs status. A declaration is sent, exported, copied and
/// handed to an invoice always as it is stored, never as its row shows it.
///
/// | task | does |
/// |---|---|
/// | SENDG2B | signs and sends the IR001A form; when it cannot be signed, leaves it as this declaration's only draft |
/// | EXPORT, EXPORT_G2B | writes the unsigned form into a file of the operator's choice |
/// | CLONE | a new declaration in the editor with the copy's header and items |
/// | NEWDOC | `doctype` "INV" a service invoice, "RCP" a receipt, with the reporting unit as customer |
/// | FRMGEN | shows the wizard that starts the declarations of a month's reporting units |
class IntrastatList : public CustomsList {
public:
    IntrastatList();

    static void plan(ComponentPlan& list);

    /// Refused once customs has registered the declaration; such a one can only be cancelled.
    bool deleteForm(const SourceRef& source = {}, const Record& key = {}) override;
    bool exportForm(const SourceRef& source = {}, const Record& parameter = {}) override;

protected:
    bool newDoc(const SourceRef& source, const Record& parameter) override;

private:
    bool send();
    bool showWizard();
    bool handOver(const QString& docType);
};

} // namespace vestar
