/*
 * Keeps an open invoice consistent while it is typed, copied or filled by an import. The values
 * live in two cursors, one for the header and one for the lines; processNote answers a changed
 * field by setting those that depend on it, and takeTotals carries the lines into the header. An
 * import enters through the AUTOGEN task, which needs a header row, completes each line from the
 * article catalogue and the parties from the partners, and leaves saving to whoever called. Around
 * a save, warnings are shown first, and a line that was accepted then updates its article.
 */
#include "intrastat/invoices/editor.h"

#include "data/database/db.h"
#include "framework/messages/messages.h"
#include "intrastat/import/wizard.h"
#include "intrastat/invoices/editor_view.h"
#include "intrastat/invoices/line_completion.h"
#include "intrastat/invoices/model.h"
#include "intrastat/invoices/warnings.h"
#include "master/articles/tables.h"
#include "master/articles/teaching.h"
#include "master/partners/tables.h"
#include "platform/environment/prompts.h"
#include "platform/sql/select.h"
#include "platform/values/guid.h"

namespace vestar {
namespace {

/// What a copy or an import never takes over: the record keys.
const QStringList recordKeys{"uq_id", "puq_id", "cguid", "pcguid"};

// Works on its own copy, so the record passed in keeps its values.
Record without(Record values, const QStringList& names) {
    for (const QString& name : names)
        values.remove(name);
    return values;
}

// The answer is not used: the warnings inform the operator and do not hold back a save.
void showWarnings(const QStringList& lines, const QString& title) {
    if (!lines.isEmpty())
        prompts().ask({.text = lines.join('\n'), .title = title, .icon = Question::Icon::Warning});
}

/// Sets the field as the operator would, so that the rules of its own follow, but only when that changes it.
void follow(Field& field, const Value& value) {
    if (field.value() != value)
        field.setValue(value);
}

/// The party of the register with the tax number of an imported one, as the invoice's columns, of the register's
/// type for its country. The number's two letters stand for the country where the partner has none of its own. A
/// foreign partner has no OIB: the party block gave the invoice its EORI, by which it is found again.
std::optional<Record> registeredParty(const Trader& party, const QString& tin) {
    // Drops the two country letters: "HR12345678901" is searched as "12345678901". A number of two
    // characters or fewer leaves nothing and ends here, because an empty search value would match
    // partners that have no OIB.
    const QString oib = tin.mid(2).trimmed();
    if (oib.isEmpty())
        return std::nullopt;
    // Ordered by key, so that of several partners with the same number the one with the lowest key
    // is taken each time.
    auto partner = select(imenik).where(equals(imenik.oib, oib)).orderBy(imenik.uq_id).first(db());
    const bool byOib = partner.has_value();
    // The EORI is compared whole, letters included, unlike the OIB.
    if (!byOib)
        partner = select(imenik).where(equals(imenik.eori, tin.trimmed())).orderBy(imenik.uq_id).first(db());
    if (!partner)
        return std::nullopt;
    // For a partner found by OIB the number is put together again from this country. If
    // "HR12345678901" finds a partner without a country, the country is "HR", the number comes out
    // unchanged and the type is domestic; any other country makes the party foreign.
    const QString country = (*partner)[imenik.sif_drza2].isEmpty() ? tin.left(2) : (*partner)[imenik.sif_drza2];
    return Record{{party.id, (*partner)[imenik.skr_naziv]},
                  {party.tin, byOib ? country + (*partner)[imenik.oib] : (*partner)[imenik.eori]},
                  {party.name, (*partner)[imenik.naziv]},
                  {party.strandnum, withoutLineBreaks((*partner)[imenik.sjedadr])},
                  {party.postcode, (*partner)[imenik.sjedpb]},
                  {party.city, (*partner)[imenik.sjedmje]},
                  {party.ctycode, country},
                  {party.ctyname, (*partner)[imenik.drzava]},
                  {party.type, country == "HR" ? TraderType::domestic : TraderType::foreign}};
}

} // namespace

SourceInvoiceEditor::SourceInvoiceEditor() {
    onTask("AUTOGEN", [this](const Task& task) { return autogen(task.parameter); });
}

SourceInvoiceModel& SourceInvoiceEditor::invoice() const {
    return modelAs<SourceInvoiceModel>();
}

SourceInvoiceView& SourceInvoiceEditor::form() const {
    return viewAs<SourceInvoiceView>();
}

Cursor& SourceInvoiceEditor::head() const {
    return cursor(instinvhead);
}

Cursor& SourceInvoiceEditor::line() const {
    return cursor(instinvitem);
}

// A copy, and the file of one invoice

bool SourceInvoiceEditor::importForm(const SourceRef&, const Record& handOver) {
    // A hand-over without a type is no copy but a request for a file, so the wizard opens for this
    // invoice and its lines arrive later through AUTOGEN.
    if (!handOver.has("type"))
        return showImportWizard(*this, "ITEM");
    // Needs the row that "NEW" made, because the copy takes over that row's cguid. Any other type
    // leaves the invoice as it is.
    if (handOver.value("type") != "SELF" || !head().hasRow())
        return refreshForm();
    const Record original = handOver.at("data").record();
    // A copy is a new invoice: someone else's lock, number and stamps are not its own.
    const QStringList notCopied =
        recordKeys + QStringList{instinvhead.docrefnum.name, instinvhead.docislocked.name, instinvhead.crusr.name,
                                 instinvhead.crou.name,      instinvhead.crdevice.name,    instinvhead.crtstamp.name,
                                 instinvhead.docversion.name};
    Record copy = without(original, notCopied);
    // The original's cguid was removed above; the new header's own one takes its place, so that
    // the copy does not pass for the original.
    copy.set(instinvhead.cguid, head()[instinvhead.cguid]);
    QList<Value> lines;
    // The lines lose their keys as well, since these would still point to the original's lines and
    // header.
    for (const Record& each : original.value(linesMember).records())
        lines << Value(without(each, recordKeys));
    copy.set(linesMember, Value(lines));
    invoice().putData({.mode = DataRequest::Mode::Object}, copy);
    setUpdatedStatus(true, this);
    return refreshForm();
}

bool SourceInvoiceEditor::exportForm(const SourceRef& source, const Record& parameter) {
    // "RN_" is the default name; a filename in the parameter replaces it.
    return DocumentController::exportForm(source, Record{{"filename", "RN_"}}.merge(parameter));
}

// Imported invoices

bool SourceInvoiceEditor::autogen(const Record& parameter) {
    if (!head().hasRow())
        return false;
    const Record data = parameter.value("data").record();
    // Anything but "ITEM", a missing scope included, counts as a whole invoice. Case and outer
    // blanks do not matter.
    const bool wholeInvoice = parameter.value("importscope").text().trimmed().toUpper() != "ITEM";
    const QList<Record> imported = data.value(linesMember).records();
    // Checked before anything is changed, so a refused import leaves the invoice untouched. Lines
    // already present count: 9990 with 9 more are accepted, with 10 more refused.
    if (line().count() + imported.size() > 9999) {
        messageBox2(QString("Račun može imati najviše 9999 stavaka, a s uvezenima bi ih imao %1.\nNiti jedna stavka "
                            "nije dodana.")
                        .arg(line().count() + imported.size()),
                    mb::stop);
        return false;
    }
    // Has to come before the lines are completed, because the catalogue and the issuer's name used
    // for finding articles are read from the header below. The list of lines is taken out as it is
    // no header column.
    if (wholeInvoice)
        head().assign(without(data, recordKeys + QStringList{linesMember}));

    const LineCodes codes;
    const QString catalogueId = head()[instinvhead.catalogueid];
    const QString issuerName = head()[instinvhead.issuer.name];
    for (const Record& given : imported) {
        // The blank row lies underneath, so that a column the file does not give keeps its
        // default.
        Record row = instinvitem.blankRow().merge(without(given, recordKeys));
        if (const auto article = invoiceArticle(row.value(instinvitem.goodscode.name).text(), catalogueId, issuerName))
            row = completedFromArticle(row, *article);
        // Runs after the article, so that it works on the line with what the article filled in.
        row = codes.completed(row);
        // Merged last, so that nothing above can replace the keys. Each line gets a cguid of its
        // own and is tied to the open header by both parent keys.
        row.merge({{instinvitem.cguid, getGuid()},
                   {instinvitem.pcguid, head()[instinvhead.cguid]},
                   {instinvitem.puq_id, head()[instinvhead.uq_id]}});
        line().append(row);
    }

    if (wholeInvoice) {
        // The register's values replace those of the file for a party that is found; a party that
        // is not found keeps what the file gave. An import of lines alone leaves the parties as
        // they are.
        for (const Trader* party : {&instinvhead.issuer, &instinvhead.customer}) {
            if (const auto found = registeredParty(*party, data.value(party->tin.name).text()))
                head().assign(*found);
        }
    }
    line().first();
    // Counts lines that were there before together with the imported ones.
    takeTotals(true);
    // Set in any case, because takeTotals marks the invoice only when the header's totals change,
    // and an import may leave them equal.
    setUpdatedStatus(true, this);
    return refreshForm();
}

// Totals

void SourceInvoiceEditor::itemsChanged(const SourceRef&) {
    takeTotals(false);
}

void SourceInvoiceEditor::takeTotals(bool withMass) {
    // The revision tells whether the sums really altered the header. Recounting to the same totals
    // thus does not make an untouched invoice look edited.
    const quint64 before = head().revision();
    invoice().sumLines(withMass);
    if (head().revision() != before)
        setUpdatedStatus(true, this);
}

// Saving, and what a line teaches

bool SourceInvoiceEditor::beforeSave(const SourceRef& source) {
    // A line is checked against the header when it is saved, and all lines together when the whole
    // invoice is. The base class alone decides whether the save goes on.
    if (source.is(instinvitem))
        showWarnings(lineWarnings(head().row(), line().row()), "Pogrešno ispunjene rubrike");
    else if (isDefault(source))
        showWarnings(invoiceWarnings(head().row(), line().rows()), "Pogreške");
    return DocumentController::beforeSave(source);
}

void SourceInvoiceEditor::afterSave(const SourceRef& source, bool succeeded) {
    // Only a line that was accepted may change its article.
    if (succeeded && source.is(instinvitem))
        teachCatalogue();
    DocumentController::afterSave(source, succeeded);
}

void SourceInvoiceEditor::teachCatalogue() {
    // Without a goods code there is no article that the line could change.
    if (!line().hasRow() || line()[instinvitem.goodscode].trimmed().isEmpty())
        return;
    updateArticleData(articleLesson(head().row(), line().row()));
}

// Field rules

void SourceInvoiceEditor::processNote(Note& note) {
    if (note.kind != Note::ValueChanged)
        return;
    SourceInvoiceView& view = form();
    SourceInvoiceLines& lines = view.lines;
    const Node* sender = note.sender;
    // Senders are matched by address, so each rule belongs to one field of this form. An invoiced
    // amount of 100 with a charge of 5 and a discount of 10 gives a line amount of 95, and the
    // header's total follows the same sum. A commodity code whose lookup brings no "jedmje" leaves
    // the supplementary unit as it was. A new country of the customer or the issuer overwrites the
    // country of destination or dispatch, even one typed by hand.
    if (sender == &lines.invoicedAmount || sender == &lines.charge || sender == &lines.discount)
        follow(lines.amount,
               line()[instinvitem.nettoamount] + line()[instinvitem.chargeamount] - line()[instinvitem.discountamount]);
    else if (sender == &view.totalValue || sender == &view.totalCharge || sender == &view.totalDiscount)
        follow(view.total, head()[instinvhead.totalnettoamount] - head()[instinvhead.totaldiscountamount] +
                               head()[instinvhead.totalchargeamount]);
    else if (sender == &lines.goodsCode)
        fillFromArticle(lines.goodsCode.lookupData());
    else if (sender == &lines.quantity)
        followQuantity();
    else if (sender == &lines.netMass)
        followMeasure(measures()[0]);
    else if (sender == &lines.supplementaryQuantity)
        followMeasure(measures()[1]);
    else if (sender == &lines.commodityCode && lines.commodityCode.lookupData().has("jedmje"))
        follow(lines.supplementaryUnit.fldValue, lines.commodityCode.lookupData().value("jedmje").text().left(2));
    else if (sender == &view.customer.fldCtyCode)
        follow(view.destination.fldValue, head()[instinvhead.customer.ctycode]);
    else if (sender == &view.issuer.fldCtyCode)
        follow(view.dispatch.fldValue, head()[instinvhead.issuer.ctycode]);
}

void SourceInvoiceEditor::fillFromArticle(const Record& lookedUp) {
    if (!lookedUp.has(articles.hr_name.name))
        return; // a code that the catalogue does not hold stays as typed
    Record article = lookedUp;
    // The name counts only when the issuer has an id; otherwise the article is sought without an
    // issuer.
    const QString issuerName = head()[instinvhead.issuer.id].isEmpty() ? QString() : head()[instinvhead.issuer.name];
    // An article matched by catalogue and issuer goes before the one looked up, which serves only
    // when there is no match.
    if (const auto matched = invoiceArticle(line()[instinvitem.goodscode], head()[instinvhead.catalogueid], issuerName))
        article = *matched;
    SourceInvoiceLines& lines = form().lines;
    // Empty values of the article are set too, so nothing from a previous code stays in these
    // fields.
    follow(lines.description, article[articles.hr_name]);
    follow(lines.commodityCode, article[articles.commodcode]);
    follow(lines.origin.fldValue, article[articles.ctyorigcode]);
    follow(lines.unit.fldValue, article[articles.meacode]);
    follow(lines.massFactor, article[articles.nettomasscoef]);
    follow(lines.supplementaryFactor, article[articles.sumeacoef]);
}

// The order is fixed: processNote takes the net mass as [0] and the supplementary quantity as [1].
// The entries hold references to the form's fields, so they are fetched anew for each use and not
// kept.
std::array<SourceInvoiceEditor::Measure, 2> SourceInvoiceEditor::measures() const {
    SourceInvoiceLines& lines = form().lines;
    return {{{instinvitem.nettomass, instinvitem.nettomasscoef, lines.netMass, lines.massFactor},
             {instinvitem.goodscn8quantity, instinvitem.sumeacoef, lines.supplementaryQuantity,
              lines.supplementaryFactor}}};
}

void SourceInvoiceEditor::followQuantity() {
    const Decimal quantity = line()[instinvitem.goodsquantity];
    for (const Measure& measure : measures()) {
        const Decimal factor = line()[measure.factor];
        const bool counted = quantity > Decimal();
        // A factor goes before an amount: quantity 4 with factor 2.5 sets the amount to 10. Only
        // without a factor is it derived the other way, so quantity 4 with amount 10 gives 2.5.
        // Requiring a quantity above zero also keeps the division from meeting a zero.
        if (counted && factor > Decimal())
            follow(measure.measured, (factor * quantity).rounded(3));
        else if (counted && line()[measure.amount] > Decimal())
            follow(measure.perUnit, line()[measure.amount] / quantity);
        measure.perUnit.setVisible(counted && (factor > Decimal() || line()[measure.amount] > Decimal()));
    }
}

void SourceInvoiceEditor::followMeasure(const Measure& measure) {
    const Decimal quantity = line()[instinvitem.goodsquantity];
    const Decimal amount = line()[measure.amount];
    // An amount of 12 for a quantity of 8 gives a factor of 1.5. If either is missing, the factor
    // keeps its last value but is hidden.
    const bool known = quantity > Decimal() && amount > Decimal();
    if (known)
        follow(measure.perUnit, amount / quantity);
    measure.perUnit.setVisible(known);
}

} // namespace vestar
