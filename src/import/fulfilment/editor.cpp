/*
 * Lays out the fulfilment form and fills a new document from an import declaration. The hand-over
 * goes into the current aisgdmrp row step by step: the declaration's own fields, the office name,
 * the principal, then the country name found from the principal's code. Sending and drafting are
 * passed to shared functions with this editor as their owner.
 */
#include "import/fulfilment/editor.h"

#include "framework/lookup/lookup_cache.h"
#include "import/fulfilment/sending.h"
#include "master/office/document_defaults.h"

namespace vestar {

FulfilmentView::FulfilmentView() {
    setScrollingContent(Column{
        Row{number, date, place, mrn, Stretch{}},
        Row{Column{principal, principalAeo},
            Column{office, Form{payment}, guarantee, Form{deferredPayment}, Stretch{}}},
    });
}

FulfilmentEditor::FulfilmentEditor() {
    // The chain stops at the first false, so an unsaved form or an empty cursor makes the task
    // return false before any message is composed.
    onTask("SEND_G2B", [this] { return isSaved() && cursor().hasRow() && sendFulfilment(*this); });
    onTask("EXPORT_G2B", [this] { return isSaved() && cursor().hasRow() && draftFulfilment(*this); });
    // A document is always made from a declaration or from the list, never from the keyboard.
    onKey(Qt::CTRL | Qt::Key_N, [] {});
}

bool FulfilmentEditor::importForm(const SourceRef&, const Record& handOver) {
    if (handOver.value("type") != "AISGD")
        return refreshForm();
    const Record declaration = handOver.value("data").record();
    Cursor& document = cursor(aisgdmrp);
    const QString office = declaration.value("impcustoffrefnum").text();
    document.assign({{aisgdmrp.movrefnum, declaration.value("movrefnum").text()},
                     {aisgdmrp.impcustoffrefnum, office},
                     {aisgdmrp.pcguid, declaration.value("cguid").text()},
                     {aisgdmrp.taxmethpay, declaration.value("taxmethpay").text()},
                     {aisgdmrp.guacode, declaration.value("guacode").text()},
                     {aisgdmrp.guarefnum, declaration.value("guarefnum").text()}});
    // An office code for which no name is found leaves impcustoffname as it was.
    if (const QString name = customsOfficeName(office); !name.isEmpty())
        document.assign({{aisgdmrp.impcustoffname, name}});
    // The declaration's principal replaces the firm, empty values included.
    Record principal;
    // Columns are matched by name, so this relies on both tables naming the principal's columns
    // alike. A column the declaration does not have is skipped and keeps the value already in the
    // row.
    for (const DeclaredColumn* column : aisgdmrp.declaredColumns()) {
        if (column->name.startsWith("principal") && declaration.has(column->name))
            principal.set(column->name, declaration.at(column->name));
    }
    document.assign(principal);
    // Must follow the assignment of the principal: the lookup reads the country code back from the
    // row and would otherwise use the previous principal's country.
    if (const auto country = dbGetLookupRec("DRZAVE_ID", "isoa2", document.row()[aisgdmrp.principal.ctycode]))
        document.assign({{aisgdmrp.principal.ctyname, country->value("naziv").text()}});
    setUpdatedStatus(true, this);
    return refreshForm();
}

} // namespace vestar
