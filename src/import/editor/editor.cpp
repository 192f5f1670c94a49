/*
 * Drives the editing of an import declaration: it starts or copies one, keeps numbers and totals
 * up to date, and turns a change in one field into the changes that follow from it. The form
 * reports changes and look-ups as notes, which are sorted by kind and then by the field that sent
 * them; the handlers read the current rows through cursors and write through fields, cursors or
 * the model, which does the spreading of costs and the tax calculation. The remembered invoice
 * currency links these steps, as it tells which costs were converted at the header's rate before a
 * change.
 */
#include "import/editor/editor.h"

#include "framework/codes/customs_codes.h"
#include "guarantees/register/tables.h"
#include "import/declaration/model.h"
#include "import/declaration/rules.h"
#include "import/declaration/tables.h"
#include "import/invoice_import/wizard.h"
#include "import/views/header_view.h"
#include "master/articles/teaching.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/values/guid.h"
#include "tariff/national/customs_rates.h"
#include "tariff/taric/browser/pick.h"

namespace vestar {
namespace {

// Short names for the shared table objects. Binding a reference does not read the object, so this
// works even if the tables are constructed later than this file's own constants; no initialiser at
// this level may read a column through them.
const auto& h = aisgdhead;
const auto& i = aisgditem;
const auto& l = aisinvitem;

/// The proofs of origin that belong to a kind of preference, by the preference's first digit.
struct ProofGroup {
    QChar preference;
    QStringList documents;
};
// The codes are compared with upper-case text, so entries must be in upper case. A preference is
// matched by its first character alone: "300" belongs to the group '3', while "100" belongs to
// none.
const ProofGroup proofGroups[] = {
    {'3', {"N864", "N954", "U045", "U048"}},
    {'2', {"N862", "N865"}},
    {'4', {"C612", "C620", "N018", "N822", "N825"}},
};

// Currencies and document codes are compared in this form, so that "eur " and "EUR" count as one.
QString upper(const Value& value) {
    return value.text().trimmed().toUpper();
}

/// The customs rate of today: "HRK" without a row is 1, and a currency without a rate 0, of which the operator is told.
Decimal todaysRate(const QString& currency) {
    // No currency is not a missing rate: the result is 0 as well, but without a message, since a
    // header that is still empty is nothing to warn about.
    if (currency.isEmpty())
        return 0;
    if (const std::optional<Decimal> rate = customsRate(currency, today().startOfDay()))
        return *rate;
    tell(missingRateMessage(currency, today()), Question::Icon::Warning);
    return 0;
}

} // namespace

// Binds the form's events to the methods below. Each function captures `this`, so it may run only
// while the editor exists.
ImportDeclarationEditor::ImportDeclarationEditor() {
    onValidate([this](CheckScope scope) { return check(scope); });
    onTask("REBUILD", [this] { return compact(); });
    onTask("IMPORT", [this] { return showInvoiceImport(*this); });
    onTask("AUTOGEN", [this](const Task& task) { return takeImportedLines(*this, task.parameter); });
}

ImportDeclarationModel& ImportDeclarationEditor::declaration() const {
    return modelAs<ImportDeclarationModel>();
}

ImportHeaderView& ImportDeclarationEditor::form() const {
    return viewAs<ImportHeaderView>();
}

Findings ImportDeclarationEditor::check(CheckScope scope) {
    ImportDeclarationModel& model = declaration();
    model.storeEmbedded(h); // the rules read the grids' rows from the memos
    model.storeEmbedded(i);
    const Cursor& items = cursor(i);
    // For any scope other than the single item, the rules get the items that are to be stored. For
    // the item scope they get the current row, or a blank record when there is none, so that they
    // have one item to look at in either case.
    if (scope != CheckScope::Item)
        return checkDeclaration(scope, cursor(h).row(), itemsToStore(i));
    return checkDeclaration(scope, cursor(h).row(), {items.hasRow() ? items.row() : Record(i.blankRow())});
}

// A new declaration, and a copy

bool ImportDeclarationEditor::addForm(const SourceRef& source) {
    // Remembers that the declaration was opened empty and unchanged, the one state in which a
    // hand-over may fill it. isUpdated() is asked before the base class adds the record, so the
    // answer concerns the state before the new declaration.
    m_justStarted = isDefault(source) && !isUpdated();
    return DocumentController::addForm(source);
}

bool ImportDeclarationEditor::importForm(const SourceRef&, const Record& handOver) {
    // The exchange comes first in the condition and so runs on each call, even one that is
    // refused. The permission given by addForm() is thus used up at once, and a second hand-over
    // into the same declaration is turned away before it can overwrite anything.
    if (!std::exchange(m_justStarted, false) || cursor(h).state() != RowState::New) {
        tell("Najprije snimite ili odbacite započetu deklaraciju.", Question::Icon::Stop);
        return false;
    }
    if (handOver.value("type").text() == importDeclarationHandOver)
        copy(handOver.value("data").record());

    // Read after copy(), so it is the currency of the original, if there was one. The rate that
    // came with the copy is replaced by today's, and the invoice value is spread again only if the
    // two differ. A hand-over of another type skips the copying but still gets its rate here.
    const QString currency = upper(cursor(h)[h.datatrancurr]);
    const Decimal rate = todaysRate(currency);
    m_invoiceCurrency = currency;
    if (cursor(h)[h.exchgrate] != rate) {
        cursor(h).set(h.exchgrate, rate);
        declaration().raspVal("cv001");
    }
    refreshForm();
    for (ItemFrame* frame : {static_cast<ItemFrame*>(&form().items), static_cast<ItemFrame*>(&form().invoice)})
        frame->setCurrentWidget(frame->listPage());
    return true;
}

void ImportDeclarationEditor::copy(const Record& original) {
    // What belongs to that one declaration, its office and its operator stays as the new one has it, and so does what
    // customs gave it and its financial status; its logistic status goes with the copy.
    static const QSet<const DeclaredColumn*> own{&h.locrefnum,
                                                 &h.decldate,
                                                 &h.declplace,
                                                 &h.depcustoffrefnum,
                                                 &h.depcustoffname,
                                                 &h.representativename,
                                                 &h.representativecompany,
                                                 &h.crou,
                                                 &h.crusr,
                                                 &h.crtstamp,
                                                 &h.crdevice,
                                                 &h.docversion};
    Cursor& head = cursor(h);
    Record header;
    // A column the original does not have is skipped, not blanked, so the new declaration's own
    // value stays. The tests are joined by "and": being a key, being written apart, being in `own`
    // or belonging to the principal is each enough to leave a column behind.
    for (const DeclaredColumn* column : h.declaredColumns()) {
        if (original.has(column->name) && !isRecordKey(column->name) &&
            !column->options().writtenApart.leftBehindByACopy() && !own.contains(column) &&
            !column->name.startsWith("principal"))
            header.set(column->name, original.at(column->name));
    }
    for (const Memo* memo :
         {&h.packages, &h.prevadmref, &h.proddoccert, &h.specmentval, &h.specmentpip, &h.specmentoth}) {
        // An empty memo is taken out of the record so that assign() does not wipe the rows which
        // the new declaration already has there.
        if (isEmpty(header.value(memo->name)))
            header.remove(memo->name);
    }
    // The memos have to be in the header before moveInChildren() unpacks them into the grids; in
    // the other order the grids would show the rows from before the copy.
    head.assign(header);
    declaration().moveInChildren(h);

    // The copied lines name the copied items, not those of the original.
    QHash<QString, QString> newItemKeys;
    const auto replace = [&](const Table& table, const Text& numbered, const QList<Record>& rows, bool isItem) {
        Cursor& target = cursor(table);
        // Removes the rows the new declaration began with, so that the copied ones are numbered
        // from 1 and do not stand beside them.
        target.clear();
        int number = 0;
        for (Record row : rows) {
            // Each row gets a new key. Items record old and new key in `newItemKeys`, and lines
            // look their item up there. If an item's key "A" became "X", a line that pointed to
            // "A" now points to "X"; a link to an item that was not copied becomes empty, so the
            // line is in no item.
            const QString key = getGuid();
            if (isItem)
                newItemKeys.insert(row.value("cguid").text(), key);
            else if (const QString link = row.value(l.gditemguid.name).text(); !link.isEmpty())
                row.set(l.gditemguid, newItemKeys.value(link));
            // Without this the row would still carry the original's keys and parent, and saving it
            // could reach the original's records. The parent is the new header, by its `cguid`.
            row.merge({{table.uq_id, 0}, {table.cguid, key}, {table.puq_id, 0}, {table.pcguid, head[h.cguid]}});
            row.set(numbered, QString::number(++number));
            target.append(row);
        }
        target.first();
        declaration().moveInChildren(table);
        declaration().dataSave(table, RowScope::All);
    };
    // The items must come first, because the lines' links are translated with the keys that this
    // call collects.
    replace(i, i.itemnum, original.value("Items").records(), true);
    replace(l, l.itemnum, original.value("InvoiceItems").records(), false);
    // Each copied line teaches the catalogue, as a line saved here does: lines that were read from a file have not.
    Cursor& lines = cursor(l);
    // updateArticleData() works on the current line, hence the walk with the cursor instead of
    // over a list of records.
    for (lines.first(); lines.hasRow(); lines.next())
        updateArticleData();
    lines.first();
    adjustItemTotals(false);
}

void ImportDeclarationEditor::afterAdd(const SourceRef& source, bool succeeded) {
    DocumentController::afterAdd(source, succeeded);
    // Sets the starting point for takeTodaysRate(), which needs the former currency when the
    // operator picks another. The same is done after opening for editing, and importForm() does it
    // for itself.
    if (succeeded && source.is(h))
        m_invoiceCurrency = upper(cursor(h)[h.datatrancurr]);
}

void ImportDeclarationEditor::afterEdit(const SourceRef& source, bool succeeded) {
    DocumentController::afterEdit(source, succeeded);
    if (succeeded && source.is(h))
        m_invoiceCurrency = upper(cursor(h)[h.datatrancurr]);
}

// Numbers and totals

void ImportDeclarationEditor::afterSave(const SourceRef& source, bool succeeded) {
    if (!succeeded)
        return;
    if (source.is(i)) {
        adjustItemTotals(false);
    } else if (source.is(l)) {
        // The saved line may be new, so the lines are renumbered before the article of the current
        // one is taught to the catalogue.
        numberInvoiceLines();
        updateArticleData();
    }
}

void ImportDeclarationEditor::afterDelete(const SourceRef& source, bool succeeded) {
    // Invoice lines keep their numbers until the next one is saved.
    if (succeeded && source.is(i))
        adjustItemTotals(true);
}

void ImportDeclarationEditor::adjustItemTotals(bool mass) {
    ImportDeclarationModel& model = declaration();
    // The packages are counted from the item records, whose memos lag behind the grid until this
    // call. Without it the count would miss packages just entered for the current item.
    model.storeEmbedded(i);
    model.adjSumValues();
    const QList<Record> items = cursor(i).rows();
    Cursor& head = cursor(h);
    head.set(h.totalnumpackages, countedPackages(items));
    // The gross mass is summed only when an item was deleted: with 100.5 and 20.25 kg left, the
    // header gets 120.75. Saving an item or copying does not run this sum.
    if (mass) {
        Decimal gross;
        for (const Record& item : items)
            gross += item[i.grossmass];
        head.set(h.totalgrossmass, gross);
    }
    setUpdatedStatus(true, this);
}

bool ImportDeclarationEditor::compact() {
    ImportDeclarationModel& model = declaration();
    // Marks the calculation as one operation on the model for as long as the object lives, here to
    // the end of the method, so it must stay a named variable and not a temporary.
    const ImportDeclarationModel::CalculationScope operation(model);
    const ImportDeclarationModel::Compaction made = model.autoGen();
    // The packages go to customs, so they follow the new items as after an item's save.
    cursor(h).set(h.totalnumpackages, made.packages);
    // The cursor is put on the first new item before its embedded rows are unpacked, so that the
    // grids show the packages and documents of the item in view.
    cursor(i).first();
    model.moveInChildren(i);
    cursor(l).first();
    // The new items are the operator's to save or to give up, whatever the totals say.
    setUpdatedStatus(true, this);
    return refreshForm();
}

void ImportDeclarationEditor::numberInvoiceLines() {
    int number = 0;
    cursor(l).updateAll([&](Record& line) { line.set(l.itemnum, QString::number(++number)); });
}

void ImportDeclarationEditor::updateArticleData() {
    const Cursor& lines = cursor(l);
    const Cursor& head = cursor(h);
    if (!lines.hasRow() || lines[l.goodscode].trimmed().isEmpty())
        return;
    // An article is known by its code and its supplier's name, so the name alone finds it, with or without an id.
    const QString supplier = head[h.exporter.name].trimmed();
    if (supplier.isEmpty())
        return;
    // A copy of the line, so the changes below are for the catalogue alone and do not reach the
    // invoice.
    Record line = lines.row();
    line.set("supplierid", head[h.exporter.id].trimmed()).set("suppliername", supplier);
    // The catalogue keeps units by another code than the declaration. This is the counterpart of
    // cn2TaricMea() in takeArticle(), and the two have to stay a pair.
    line.set("goodsmeacode", taric2CnMea(lines[l.goodsmeacode].trimmed()));
    const Decimal mass = lines[l.nettomass];
    const Decimal quantity = lines[l.goodsquantity];
    // The unit mass is worked out afresh from mass and quantity, 10 kg for 4 pieces giving 2.5. If
    // either is missing, the field is taken out and not sent as 0, so the line says nothing about
    // the unit mass.
    if (mass > 0 && quantity > 0)
        line.set("nettomasscoef", (mass / quantity).rounded(3));
    else
        line.remove("nettomasscoef");
    // The qualification is needed: inside the class, the plain name finds the member without
    // parameters and hides the free function.
    vestar::updateArticleData(line);
}

// What a changed value changes

void ImportDeclarationEditor::processNote(Note& note) {
    switch (note.kind) {
    case Note::UpdateRuledObjects: return ruledObjects(note);
    case Note::ValueChanged: return valueChanged(note);
    case Note::CallLookup: return lookupContext(note);
    case Note::Callback: return taricChoice(note);
    default: return;
    }
}

void ImportDeclarationEditor::ruledObjects(Note& note) {
    ImportHeaderView& view = form();
    InvoiceLines& line = view.invoice;
    if (note.sender == &line.catalogueCode)
        takeArticle(note.data);
    else if (note.sender == &line.quantity)
        followQuantity();
    else if (note.sender == &line.netMass)
        followNetMass();
    else if (note.sender == &line.commodityCode.fldValue)
        line.su1Unit.setValue(note.data.value("sucode").text().trimmed());
    else if (note.sender == &view.items.commodityCode.fldValue)
        view.items.su1Unit.setValue(note.data.value("sucode").text().trimmed());
    else if (note.sender == &view.currency)
        takeTodaysRate();
}

// Senders are told apart by the address of their field, and a branch that matches returns, so the
// order of the tests counts. The special cases for shares that touch the statistical value alone
// must stay ahead of the general one.
void ImportDeclarationEditor::valueChanged(Note& note) {
    ImportHeaderView& view = form();
    ImportItems& item = view.items;
    ImportDeclarationModel& model = declaration();
    const ImportDeclarationModel::CalculationScope operation(model);
    const Node* sender = note.sender;

    if (sender == &view.invoice.amount || sender == &view.invoice.discount) {
        const Cursor& lines = cursor(l);
        view.invoice.netAmount.setValue(lines[l.amount] - lines[l.discountamount]);
        return;
    }
    if (sender == &view.invoice.ownItem) {
        // Compaction gives the line an item of its own next time.
        cursor(l).assign({{l.gditemguid, QString()}, {l.gditemnum, QString()}});
        return;
    }

    // The header
    if (sender == &view.exchangeRate) {
        // The header's rate converts the invoice value and the costs in the invoice currency, so
        // both are spread again; costs in other currencies do not depend on it.
        model.raspVal("cv001");
        respreadCostsIn({upper(cursor(h)[h.datatrancurr])});
        return;
    }
    if (sender == &view.date)
        return dateChanged();
    const std::pair<const Node*, const char*> procedures[] = {{&view.procedure.fldReqProc, "REQPROC"},
                                                              {&view.procedure.fldPrevProc, "PREVPROC"},
                                                              {&view.procedure.fldComNatProc, "COMNATPROC"}};
    for (const auto& [field, scope] : procedures) {
        if (sender == field)
            return model.setItemVal(scope);
    }
    if (const CostFields::Part cost = view.costs.partOf(sender); cost.kind != CostFields::Part::None) {
        const Cursor& costs = cursor(aisgdheadspecmentval);
        if (cost.kind == CostFields::Part::Type) {
            // The scope is built from the cost's code: "cvxt1" gives "CVXT1TYPE".
            model.setItemVal(cost.cost.toUpper() + "TYPE");
            // The type decides whether the share adds or deducts, so the items' values follow it.
            model.raspVal(cost.cost);
        } else if (cost.kind == CostFields::Part::Amount ||
                   !costs[aisgdheadspecmentval.costs.of(cost.cost.toLatin1().constData())].isZero()) {
            // Reached by any change of an amount, even to 0, so that the items lose the shares
            // they had. A change of currency alone gets here only if there is an amount to
            // convert.
            model.raspVal(cost.cost);
        }
        return;
    }

    // The current item
    const CostFields::Part share = item.costs.partOf(sender);
    static const QStringList statisticalOnly{"sv001", "sv002", "vpip1"};
    if (sender == &item.customsValue ||
        (share.kind == CostFields::Part::Amount && statisticalOnly.contains(share.cost))) {
        // A customs value typed by the operator stays; only the statistical value follows it.
        Cursor& items = cursor(i);
        const CostAmounts& costs = i.costs;
        item.statisticalValue.setValue(items[i.custvalue] + items[i.vpip1] + items[costs.of("sv002")] -
                                       items[costs.of("sv001")]);
        model.calculateTaxes();
        return;
    }
    if (sender == &item.goodsValue || share.kind != CostFields::Part::None) {
        // The values come before the taxes, since the calculation has to see the values of the
        // item as they are after the change.
        model.setItemValues();
        model.calculateTaxes();
        return;
    }
    // The fields of the item whose change calls for a new tax calculation without touching its
    // values. A new field that bears on duties has to be added here, or the taxes stay as they
    // were until another input changes.
    const Node* taxInputs[] = {&item.procedure.fldReqProc,
                               &item.procedure.fldPrevProc,
                               &item.procedure.fldComNatProc,
                               &item.commodityCode.fldValue,
                               &item.commodityCode.fldEuAddCode,
                               &item.commodityCode.fldEuAddCode2,
                               &item.commodityCode.fldNatAddCode,
                               &item.commodityCode.fldNatAddCode2,
                               &item.origin.fldValue,
                               &item.preference,
                               &item.meursing,
                               &item.quota,
                               &item.grossMass,
                               &item.netMass,
                               &item.su1Unit.fldValue,
                               &item.su1Quantity,
                               &item.calcSu1Quantity,
                               &item.calcSu1Unit.fldValue,
                               &item.calcSu2Quantity,
                               &item.calcSu2Unit.fldValue};
    if (std::ranges::find(taxInputs, sender) != std::end(taxInputs))
        model.calculateTaxes();
}

// An invoice line

void ImportDeclarationEditor::takeArticle(Record data) {
    // The record is passed by value, so merging the supplier's article into it does not alter the
    // data of the note.
    InvoiceLines& line = form().invoice;
    const QString code = cursor(l)[l.goodscode].trimmed();
    const QString supplier = cursor(h)[h.exporter.name].trimmed();
    // The supplier's own article wins over the one that the look-up found first.
    if (!code.isEmpty() && !supplier.isEmpty()) {
        if (const auto article = findArticle(code, {}, supplier))
            data.merge(*article);
    }
    const auto text = [&](const char* name) { return data.value(name).text().trimmed(); };
    line.origin.setValue(text("ctyorigcode"));
    line.description.setValue(text("tariffname").isEmpty() ? text("hr_name") : text("tariffname"));
    line.unit.setValue(text("meacode").isEmpty() ? QString() : cn2TaricMea(text("meacode")));
    line.commodityCode.fldValue.setValue(text("commodcode"));
    line.meursing.setValue(text("mrscode"));
    line.netMassPerUnit.setValue(data.value("nettomasscoef").number());
}

void ImportDeclarationEditor::followQuantity() {
    InvoiceLines& line = form().invoice;
    const Cursor& lines = cursor(l);
    const Decimal quantity = lines[l.goodsquantity];
    const Decimal mass = lines[l.nettomass];
    const Decimal perUnit = lines[l.nettomasscoef];
    const bool shown = quantity > 0 && (perUnit > 0 || mass > 0);
    // The mass of one unit leads: 0.25 kg for 40 pieces gives a net mass of 10. Only without it is
    // the unit mass derived from the total. The figures were read before the fields are set, so
    // the outcome does not depend on what setting them writes back.
    if (quantity > 0 && perUnit > 0)
        line.netMass.setValue((perUnit * quantity).rounded(l.nettomass.decimals));
    else if (quantity > 0 && mass > 0)
        line.netMassPerUnit.setValue((mass / quantity).rounded(3));
    line.netMassPerUnit.setVisible(shown);
}

void ImportDeclarationEditor::followNetMass() {
    InvoiceLines& line = form().invoice;
    const Cursor& lines = cursor(l);
    const Decimal quantity = lines[l.goodsquantity];
    const Decimal mass = lines[l.nettomass];
    const bool shown = quantity > 0 && mass > 0;
    // Here the typed mass leads and the unit mass follows, the reverse of followQuantity(). The
    // field is hidden without a quantity, which also keeps the division from running on 0. Because
    // of the rounding, 10 kg for 3 pieces give 3.333, and multiplying back would give 9.999.
    if (shown)
        line.netMassPerUnit.setValue((mass / quantity).rounded(3));
    line.netMassPerUnit.setVisible(shown);
}

// The header's currency, costs and date

void ImportDeclarationEditor::takeTodaysRate() {
    ImportDeclarationModel& model = declaration();
    const ImportDeclarationModel::CalculationScope operation(model);
    const QString currency = upper(cursor(h)[h.datatrancurr]);
    // Swaps in the new currency and keeps the old one in a single step. Going from EUR to USD,
    // costs in EUR lose the header's rate and costs in USD gain it, so both are spread again
    // below; costs in a third currency are left alone.
    const QString previous = std::exchange(m_invoiceCurrency, currency);
    form().exchangeRate.setValue(todaysRate(currency));
    // Costs in the currency that the header's rate no longer converts now go at the customs rate.
    if (previous != currency)
        respreadCostsIn({previous, currency});
}

void ImportDeclarationEditor::respreadCostsIn(const QStringList& currencies) {
    const Cursor& costs = cursor(aisgdheadspecmentval);
    if (!costs.hasRow())
        return;
    const ValueMentionsLayout& header = aisgdheadspecmentval;
    // Amount and currency are read with the same index. Costs of 0 and costs without a currency
    // are passed over, as there is nothing to convert.
    for (std::size_t index = 0; index < std::size(costCodes); ++index) {
        const QString currency = upper(costs[header.currency(index)]);
        if (!costs[header.costs.amount(index)].isZero() && !currency.isEmpty() && currencies.contains(currency))
            declaration().raspVal(costCodes[index]);
    }
}

void ImportDeclarationEditor::dateChanged() {
    // The date is that of the customs rates and of the tax calculation.
    const Cursor& costs = cursor(aisgdheadspecmentval);
    const QString invoiceCurrency = upper(cursor(h)[h.datatrancurr]);
    QStringList atCustomsRate;
    if (costs.hasRow()) {
        for (std::size_t index = 0; index < std::size(costCodes); ++index) {
            const QString currency = upper(costs[aisgdheadspecmentval.currency(index)]);
            // Collects each foreign currency once. "HRK" needs no conversion, and costs in the
            // invoice currency go at the header's rate, which a new date does not change. With
            // costs in EUR, USD and HRK on an EUR invoice, the list is USD alone.
            if (currency != nationalCurrency && currency != invoiceCurrency && !atCustomsRate.contains(currency))
                atCustomsRate << currency;
        }
    }
    atCustomsRate.removeAll(QString());
    respreadCostsIn(atCustomsRate);
    // Runs even without a row of costs or a foreign currency, because the tax calculation depends
    // on the date too.
    declaration().raspVal("cv001");
}

// Look-ups

void ImportDeclarationEditor::lookupContext(Note& note) {
    ImportHeaderView& view = form();
    const Cursor& head = cursor(h);
    if (note.sender == &view.invoice.catalogueCode) {
        note.data.set("supplierid", head[h.exporter.id]).set("suppliername", head[h.exporter.name]);
        note.data.set("catalogueid", QString());
    } else if (note.sender == &view.invoice.commodityCode.fldValue) {
        const Cursor& lines = cursor(l);
        addToSearch(note.data, {.ctyCode = lines[l.ctyorigcode].trimmed(), .pref = lines[l.preferential].trimmed()},
                    GoodsFlow::Import);
    } else if (note.sender == &view.items.commodityCode.fldValue) {
        const Cursor& items = cursor(i);
        // An item can narrow the search further than an invoice line: besides origin and
        // preference it passes its additional codes and the types of its documents. Document rows
        // without a type are left out.
        TaricData item{.ctyCode = items[i.ctyorigcode].trimmed(),
                       .pref = items[i.preferential].trimmed(),
                       .euCodes = {items[i.euaddcode].trimmed(), items[i.euaddcode2].trimmed()},
                       .hrCodes = {items[i.nataddcode].trimmed(), items[i.nataddcode2].trimmed()}};
        for (const Record& document : cursor(aisgditemproddoccert).rows()) {
            if (!document[aisgditemproddoccert.doctype].trimmed().isEmpty())
                item.prodDocCert << document[aisgditemproddoccert.doctype].trimmed();
        }
        addToSearch(note.data, item, GoodsFlow::Import);
    } else if (note.sender == &view.guarantee.fldRefNum) {
        // The register lists the guarantees of the last holder, the principal, empty or not.
        QList<Value> holders;
        for (const Text* tin : {&h.consignee.tin, &h.declarant.tin, &h.principal.tin})
            holders << head[*tin].trimmed();
        note.data.set(gua.owner.tin.name, holders);
    }
}

void ImportDeclarationEditor::taricChoice(Note& note) {
    ImportItems& item = form().items;
    if (note.sender != &item.commodityCode.fldValue || !note.callback)
        return;
    const std::optional<TaricData> chosen = chosenTaricData(*note.callback);
    if (!chosen)
        return;
    const ImportDeclarationModel::CalculationScope operation(declaration());
    item.preference.setValue(chosen->pref);
    item.origin.setValue(chosen->ctyCode);
    // The codes are written to the row in one go, with empty ones included, so codes of the former
    // choice are replaced and not mixed with the new ones.
    cursor(i).assign({{i.euaddcode, chosen->euCodes[0]},
                      {i.euaddcode2, chosen->euCodes[1]},
                      {i.nataddcode, chosen->hrCodes[0]},
                      {i.nataddcode2, chosen->hrCodes[1]}});

    const auto& d = aisgditemproddoccert;
    Cursor& documents = cursor(d);
    QStringList held;
    // Goes from the last row to the first, because removing a row moves up those behind it; going
    // forward would skip the row after each removed one.
    for (int position = documents.count() - 1; position >= 0; --position) {
        documents.moveTo(position);
        if (documents[d.doctype].trimmed().isEmpty())
            documents.remove();
    }
    for (const Record& row : documents.rows())
        held << upper(row[d.doctype]);
    const auto add = [&](const QString& type, const QString& reference) {
        documents.append({{d.doctype, type}, {d.docref, reference}});
        held << upper(type);
    };
    for (const QString& code : chosen->prodDocCert) {
        // The comparison ignores case, and add() extends `held`, so a code that occurs twice in
        // the choice is added once. A document the item already has keeps its reference.
        if (!code.trimmed().isEmpty() && !held.contains(code.trimmed().toUpper()))
            add(code.trimmed(), code.startsWith('Y') || code.startsWith('9') ? "BB" : "");
    }

    // Without a preference this is a null character, which matches no group, so the loop below
    // removes the proofs of each group.
    const QChar kind = chosen->pref.isEmpty() ? QChar() : chosen->pref.front();
    for (const ProofGroup& group : proofGroups) {
        if (group.preference == kind)
            continue;
        for (int position = documents.count() - 1; position >= 0; --position) {
            documents.moveTo(position);
            if (group.documents.contains(upper(documents[d.doctype])))
                documents.remove();
        }
    }
    const auto own = std::ranges::find(proofGroups, kind, &ProofGroup::preference);
    if (own != std::end(proofGroups)) {
        const auto inGroup = [&](const Record& row) { return own->documents.contains(upper(row[d.doctype])); };
        const QList<Record> header = cursor(aisgdheadproddoccert).rows();
        const auto first = std::ranges::find_if(header, inGroup);
        // The header's proof of origin is taken over only if the item has none of its own group
        // after the steps above, and then just the first one found, with its type and reference.
        if (std::ranges::none_of(documents.rows(), inGroup) && first != header.end())
            add((*first)[aisgdheadproddoccert.doctype], (*first)[aisgdheadproddoccert.docref]);
    }
    documents.first();
    // The rows were changed through the cursor and not through the grid, so the grid is told to
    // show them anew, from the first row.
    item.producedDocuments.refreshNode();
}

} // namespace vestar
