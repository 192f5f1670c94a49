/*
 * Controls the list of source invoices: export, import, copying, and the colour of its rows. A
 * copy reads the stored invoice through one component and hands it to a new editor, so the list's
 * own row serves only to identify it.
 */
#include "intrastat/invoices/list.h"

#include "intrastat/import/wizard.h"
#include "intrastat/invoices/tables.h"
#include "platform/diagnostics/error_log.h"

namespace vestar {

SourceInvoiceList::SourceInvoiceList() {
    // Cloning is a new document marked "SELF"; the mark is what makes `newDoc()` copy the current
    // row.
    onTask("CLONE", [this](const Task& task) { return newDoc({}, Record(task.parameter).set("doctype", "SELF")); });
}

bool SourceInvoiceList::exportForm(const SourceRef& source, const Record& parameter) {
    return BrowserController::exportForm(source, Record{{"filename", "INSTINVOICE"}}.merge(parameter));
}

bool SourceInvoiceList::importForm(const SourceRef&, const Record&) {
    return showImportWizard(*this, "INVOICE");
}

bool SourceInvoiceList::newDoc(const SourceRef& source, const Record& parameter) {
    // Any other kind of new document, or a list without a current row, copies nothing and still
    // reports success.
    if (parameter.value("doctype").text() != "SELF" || !cursor(source).hasRow())
        return true;
    // The list holds only some of the columns, and maybe not as they are stored now.
    Record original;
    const bool read = attempt([&] {
        const Component reader = links().obtain("export");
        if (!reader || !reader->dataRead(source, getObjId(source)) || !reader->cursor(source).hasRow())
            throw Error("Račun nije pronađen u bazi: možda ga je netko obrisao.");
        original = reader->getData({.mode = DataRequest::Mode::Object});
    });
    if (!read)
        return false;
    const Component editor = links().obtain("new");
    auto* form = dynamic_cast<FormController*>(editor.get());
    // The empty document has to exist before the copy is put into it. The first step that fails
    // ends the chain, and the form is then not shown.
    if (!form || !form->execTask("NEW") || !form->importForm({}, {{"type", "SELF"}, {"data", original}}))
        return false;
    form->show();
    return true;
}

// The country and the number are trimmed first, so "HR" with a number of blanks alone turns the
// row yellow. A foreign party without a number does not.
CellStyle sourceInvoiceStyle(const Record& head) {
    const auto lacksTin = [&](const Trader& party) {
        return head[party.ctycode].trimmed() == "HR" && head[party.tin].trimmed().isEmpty();
    };
    if (lacksTin(instinvhead.customer) || lacksTin(instinvhead.issuer))
        return {.background = QColor(255, 255, 128)};
    return {};
}

} // namespace vestar
