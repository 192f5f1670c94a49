/*
 * Binds the tasks of a declaration's editor to the steps that build its items, and keeps the
 * header in line with them. Compile, rebuild and file import go through compiled(), which refuses
 * to start over an open item, reports a failure and on success marks the declaration changed and
 * shows the list. Item changes reach takeTotals(), which has the model sum the items again. The
 * invoice tasks lead out of the declaration: one lists stored invoice lines behind the current
 * item, the others open a source invoice in an editor of its own.
 */
#include "intrastat/declaration/editor.h"

#include "app/validation/findings.h"
#include "controls/containers/dialog_form.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "g2b/exchange/failure.h"
#include "intrastat/declaration/compilation.h"
#include "intrastat/declaration/copy.h"
#include "intrastat/declaration/editor_view.h"
#include "intrastat/declaration/grouping.h"
#include "intrastat/declaration/item_import.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/rules.h"
#include "intrastat/invoices/tables.h"
#include "platform/environment/prompts.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

/// The stored invoice lines behind an item, with the captions of the info list.
struct InvoiceLineLayout : Layout {
    // The members bear the names of the columns that showInvoiceLines() selects, so a row of the
    // query result can be appended to a cursor of this layout.
    InvoiceLineLayout() : Layout("instinfo") {}
    Text docrefnum{this, "docrefnum", 0, {.caption = "Račun"}};
    Text itemnum{this, "itemnum", 0, {.caption = "Stavka"}};
    Text goodsdesc{this, "goodsdesc", 0, {.caption = "Opis"}};
    Number amount{this, "amount", 16, 2, {.caption = "Iznos"}};
    Number nettomass{this, "nettomass", 16, 3, {.caption = "Neto (kg)"}};
    Text cn8meacode{this, "cn8meacode", 0, {.caption = "KN mjera"}};
    Number goodscn8quantity{this, "goodscn8quantity", 16, 3, {.caption = "KN količina"}};
    Text ctyorigcode{this, "ctyorigcode", 0, {.caption = "Zem. pod."}};
    Text commodcode{this, "commodcode", 0, {.caption = "Tar. br."}};
};
// The window's cursor and the grid's columns both refer to this one instance.
const InvoiceLineLayout invoiceLine;

} // namespace

IntrastatEditor::IntrastatEditor() {
    onTask("AUTOGEN", [this](const Task& task) {
        return compiled([&] { compileDeclaration(declaration(), CompileParameter::fromRecord(task.parameter)); });
    });
    // The header is read when the step runs, which is after compiled() has made sure that it has a
    // row.
    onTask("REBUILD", [this] {
        return compiled([&] { compileDeclaration(declaration(), CompileParameter::ofHeader(cursor(insthead).row())); });
    });
    onTask("AUTOGEN2",
           [this](const Task& task) { return compiled([&] { groupImportedItems(declaration(), task.parameter); }); });
    onTask("IMPORT", [this] { return showDeclarationImport(*this); });
    onTask("INFO", [this] { return showInvoiceLines(); });
    onTask("INVOICE_NEW", [this] { return openSourceInvoice(false); });
    onTask("INVOICE_EDIT", [this] { return openSourceInvoice(true); });
    // An item check passes just the current item, or a blank row when there is none, so the rules
    // get one item to judge either way. Any other scope passes the items as itemsToStore() gives
    // them.
    onValidate([this](CheckScope scope) {
        const Cursor& items = cursor(institem);
        if (scope == CheckScope::Item)
            return checkIntrastat(scope, cursor(insthead).row(),
                                  {items.hasRow() ? items.row() : Record(institem.blankRow())});
        return checkIntrastat(scope, cursor(insthead).row(), itemsToStore(institem));
    });
}

IntrastatModel& IntrastatEditor::declaration() const {
    return modelAs<IntrastatModel>();
}

IntrastatView& IntrastatEditor::form() const {
    return viewAs<IntrastatView>();
}

// Compilations

bool IntrastatEditor::compiled(const std::function<void()>& step) {
    // Without a header there is nothing to compile into, and the rebuild reads its parameter from
    // that row.
    if (!cursor(insthead).hasRow())
        return false;
    // The steps replace or add items, so an item still being edited must be saved or reverted
    // first; otherwise its pending values would be caught up in the change.
    if (!form().items.isIdle()) {
        tell("Snimite stavku !", Question::Icon::Stop);
        return false;
    }
    // The step runs inside failureOf(), whose empty text means success. After a failure the
    // declaration is not marked as changed and the form is not refreshed.
    if (const QString failure = failureOf(step); !failure.isEmpty()) {
        tell("Stavke obrasca nisu izrađene.\n" + failure, Question::Icon::Stop);
        return false;
    }
    setUpdatedStatus(true, this);
    refreshForm();
    form().items.setCurrentWidget(form().items.listPage());
    return true;
}

// Items

void IntrastatEditor::itemsChanged(const SourceRef&) {
    takeTotals();
}

void IntrastatEditor::takeTotals() {
    // The header's revision is compared across the summing, so that a pass which leaves the header
    // untouched does not mark the declaration as changed and call for a save.
    const quint64 before = cursor(insthead).revision();
    declaration().sumItems();
    if (cursor(insthead).revision() != before)
        setUpdatedStatus(true, this);
}

void IntrastatEditor::processNote(Note& note) {
    IntrastatItems& items = form().items;
    // Only a new commodity code matters here. The write to the unit field further down comes from
    // another sender, so it cannot set off this step again.
    if (note.kind != Note::ValueChanged || note.sender != &items.commodityCode)
        return;
    // The code's row in the nomenclature knows the supplementary unit that goes with it.
    const Record found = items.commodityCode.lookupData();
    // The unit code is the first two characters of the nomenclature's value: "ABC" would give
    // "AB". Both the comparison and the write use the cut value, so a field that already holds
    // "AB" is not written again. A code without a row in the nomenclature leaves the unit as it
    // is.
    if (found.has("jedmje") && items.unit.fldValue.value() != found.value("jedmje").text().left(2))
        items.unit.fldValue.setValue(found.value("jedmje").text().left(2));
}

// What stands behind an item

bool IntrastatEditor::showInvoiceLines() {
    const Cursor& head = cursor(insthead);
    const Cursor& item = cursor(institem);
    DialogForm window("Stavke računa obuhvaćene ovom stavkom obrasca");
    // The rows live in the window's own session, apart from the cursors of the declaration.
    Cursor& rows = window.session().create(invoiceLine);
    // With no header, no item or no header key the query is skipped and the window opens with an
    // empty list.
    if (head.hasRow() && item.hasRow() && !isEmpty(head[insthead.uq_id])) {
        const InstInvHead& h = instinvhead;
        const InstInvItem& l = instinvitem;
        // Selects the keys of the invoices linked to this declaration; the main query takes it as
        // a subquery, so lines of other invoices stay out even when their codes agree.
        const Sql linked = select(instinvlink)
                               .columns({instinvlink.ruq_id})
                               .where(equals(instinvlink.luq_id, head[insthead.uq_id]))
                               .sql(db().dialect());
        // An arrival's partner country is the invoice's country of dispatch, a dispatch's its destination.
        const Text& partnerCountry =
            head[insthead.goodsflowdir].trimmed() == IntrastatFlow::arrivals ? h.ctydispexpcode : h.ctydestcode;
        // Finds the lines by the codes that the item shares with them. Tariff code and transport
        // mode are matched as beginnings, since the invoice may hold a longer code: item code
        // "12345678" also finds a line with "1234567890". Both are trimmed first, because trailing
        // blanks would spoil the match. The links and lines come from the database, while the
        // item's codes come from the cursor, so an unsaved change to the item already alters the
        // list.
        const auto found = select(instinvitem)
                               .join(instinvhead, equals(h.uq_id, l.puq_id))
                               .columns({h.docrefnum, l.itemnum, l.goodsdesc, l.amount, l.nettomass, l.cn8meacode,
                                         l.goodscn8quantity, l.ctyorigcode, l.commodcode})
                               .where(isInResult(h.uq_id, linked))
                               .where(beginsWith(l.commodcode, item[institem.cn8code].trimmed()))
                               .where(equals(l.ctyorigcode, item[institem.ctyorigcode]))
                               .where(equals(partnerCountry, item[institem.ctydispexpcode]))
                               .where(equals(h.dlvplacecode, item[institem.dlvplacecode]))
                               .where(equals(h.dlvtermcode, item[institem.dlvtermcode]))
                               .where(equals(h.transactcode, item[institem.transactcode]))
                               .where(beginsWith(h.transmeancode, item[institem.transmodecode].trimmed()))
                               .orderBy(h.docrefnum)
                               .orderBy(l.itemnum)
                               .rows(db());
        for (const Record& line : found)
            rows.append(line);
    }
    rows.first();
    Grid grid{invoiceLine, {.name = "grid1"}};
    grid.setColumns({invoiceLine.docrefnum, invoiceLine.itemnum, GridColumn(invoiceLine.goodsdesc).wide(30),
                     invoiceLine.amount, invoiceLine.nettomass, invoiceLine.cn8meacode, invoiceLine.goodscn8quantity,
                     invoiceLine.ctyorigcode, invoiceLine.commodcode});
    window.setContent(grid);
    window.addCancelButton("Zatvori");
    window.resize(1000, 400);
    window.run();
    return true;
}

bool IntrastatEditor::openSourceInvoice(bool existing) {
    const Component editor = doCompFactory("editor", "factory", "instinvoice");
    if (!editor)
        return false;
    const Cursor& invoices = cursor(instinvhead);
    // The key comes from the current row of the invoice list; with an empty list it is an empty
    // value. It is used by "EDIT" alone, as "NEW" takes no parameter.
    const Record key{{"uq_id", invoices.hasRow() ? invoices[instinvhead.uq_id] : Value()}};
    if (!(existing ? editor->execTask("EDIT", key) : editor->execTask("NEW")))
        return false;
    // The editor is shown only once its task has succeeded, so a refused task leaves no window
    // behind.
    editor->show();
    return true;
}

// A copy

bool IntrastatEditor::importForm(const SourceRef&, const Record& handOver) {
    // The state is tested before the copy, because copyDeclaration() overwrites the header and
    // removes the present items; a stored declaration must never get that far. The form is
    // refreshed in either case.
    if (cursor(insthead).hasRow() && cursor(insthead).state() == RowState::New &&
        copyDeclaration(declaration(), handOver))
        setUpdatedStatus(true, this);
    return refreshForm();
}

} // namespace vestar
