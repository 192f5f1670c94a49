/*
 * Fills, numbers, saves and writes out a sanitary request made of one head row and its items. A
 * new head starts with the data of the filing office; after that a take function may copy in a
 * transit declaration, an import declaration or another request. Those functions work on the
 * current rows and depend on order: parties come before the values derived from them, and the
 * office code before its name. Saving stamps the creator and numbers the items, while the request
 * itself gets its number from a counter. The XML is built from the rows held in the cursors,
 * changed or not.
 */
#include "inspection/sanitary/model.h"

#include "data/database/counters.h"
#include "framework/context/app.h"
#include "framework/lookup/lookup_cache.h"
#include "framework/procedures/data_access.h"
#include "inspection/sanitary/request_xml.h"
#include "inspection/sanitary/submission.h"
#include "inspection/sanitary/tables.h"
#include "master/code_lists/code_lists.h"
#include "master/office/document_defaults.h"
#include "master/partners/tables.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"

namespace vestar {
namespace {

// These columns identify a record and tie it to others. Copying them would give the new row the
// identity of its source.
const QStringList recordKeys{"uq_id", "puq_id", "cguid", "pcguid"};

/// What a clone does not take over: it gets its own number, stamps, date and place, and what its submission to the
/// inspectorate writes.
QStringList ownToEachRequest() {
    QStringList own{"crdevice", "crou", "crtstamp", "crusr", "docrefnum", "docplace", "docdate"};
    // Columns written by the submission are found through their options, so a new one marked in
    // the same way is left out of clones without a change here.
    for (const DeclaredColumn* column : gdsanhead.declaredColumns()) {
        if (column->options().writtenApart.leftBehindByACopy())
            own.append(column->name);
    }
    return own;
}

/// A number handed over as text ("1" for the first item of a transit declaration) goes into a number column.
Value asColumnTakes(const Cursor& cursor, const QString& name, const Value& value) {
    const QChar type = cursor.column(name).typeLetter();
    // For example, " 1 " becomes the number 1, and text that does not parse becomes Decimal().
    // Other values pass through unchanged.
    if (value.isText() && (type == 'N' || type == 'I'))
        return Decimal::parse(value.text().trimmed()).value_or(Decimal());
    return value;
}

/// Copies into the current row every member of `from` that names one of its columns, but those excluded.
void copyMatching(Cursor& row, const Record& from, const QStringList& excluded = recordKeys,
                  const QString& prefix = {}) {
    for (const QString& name : from.names()) {
        if (!row.has(name) || excluded.contains(name, Qt::CaseInsensitive))
            continue;
        // The prefix limits the copy to one party: with "consignee" only members whose names begin
        // so are taken, whatever their case.
        if (!prefix.isEmpty() && !name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // Nested lists such as the items are records of their own and cannot go into a column; the
        // callers copy them row by row.
        if (from.at(name).is(Value::Type::List))
            continue;
        row.set(name, asColumnTakes(row, name, from.at(name)));
    }
}

/// An item typed by the operator takes the number after the highest of its request; one handed over keeps its own.
void numberItems(Cursor& items, bool currentOnly) {
    // The highest number is sought among all rows even when only the current one is to be
    // numbered, so a new item cannot repeat a number in use. Items numbered 1, 0, 3, 0 become 1,
    // 4, 3, 5 when the whole request is numbered; the zeros mark those without a number.
    qint64 highest = 0;
    for (const Record& item : items.rows())
        highest = std::max(highest, item[gdsanitem.itemnum]);
    const int from = currentOnly ? items.position() : 0;
    const int to = currentOnly ? from + 1 : items.count();
    for (int at = from; at < to && at < items.count(); ++at) {
        if (items.at(at)[gdsanitem.itemnum] == 0)
            items.assignAt(at, {{gdsanitem.itemnum.name, ++highest}});
    }
}

} // namespace

Record filingOffice(const Trader& principal) {
    const CompanyContext& firm = app().company;
    const UnitContext& unit = app().ou;
    // The outer trim removes the space that is left when the first name or the surname is empty.
    const QString rep = (app().user.ime.trimmed() + ' ' + app().user.prezime.trimmed()).trimmed();
    // The keys are put together from the role, so the same code serves a table whose principal has
    // another role. Telephone and fax fall back to the firm's separately: a unit with only a
    // telephone gets its own telephone and the firm's fax.
    return firmAsTrader(principal).merge({{principal.role + "rep", rep},
                                          {principal.role + "tel", isEmpty(unit.tel1) ? firm.tel_1 : unit.tel1},
                                          {principal.role + "fax", isEmpty(unit.fax1) ? firm.fax_1 : unit.fax1},
                                          {"docdate", today()},
                                          {"docplace", placeOfOffice()}});
}

Sources sanitarySources() {
    return {tableSource(gdsanhead).orderBy({descending(gdsanhead.docdate), descending(gdsanhead.docrefnum)}).keyOnly(),
            itemSource(gdsanitem, gdsanhead).orderBy({gdsanitem.uq_id}).keyOnly().collection("items")};
}

void SanitaryModel::addDataPrepare(DataSource& source, Record& row) {
    if (!source.is(gdsanhead))
        return;
    // A clone keeps the date and place set here, because takeClone() leaves those columns out.
    row.merge(filingOffice(gdsanhead.principal)).set(gdsanhead.principalpb, app().company.por_br);
}

bool SanitaryModel::beforeSave(DataSource& source) {
    if (source.is(gdsanhead))
        stampCreator(source.cursor());
    // Saving the head numbers every item still without a number; saving an item numbers only the
    // current one. The check for null covers a model that has no item source.
    if (const DataSource* items = findDataSource(gdsanitem); items && (source.is(gdsanhead) || &source == items))
        numberItems(items->cursor(), &source == items);
    return true;
}

// One series for all four kinds, every unit and every workstation. A counter that gives no number leaves the request
// without one until its next save.
void SanitaryModel::numberRow(DataSource& source, Record& row) {
    // The test for an empty number keeps one given by an earlier save. A clone comes without one,
    // as docrefnum is among the columns it does not take over, and so draws a new number.
    if (source.is(gdsanhead) && isEmpty(row[gdsanhead.docrefnum]))
        row.set(gdsanhead.docrefnum, dbDocRefNumGetNextValue("SAN"));
}

Record SanitaryModel::getData(const DataRequest& request) {
    if (request.format == "XML")
        return {{"data", genXml()}};
    return Model::getData(request);
}

SanitaryXml SanitaryModel::writeRequest(Encoding encoding) {
    // The kind decides how the XML is written, so without a known one the operator is told to
    // choose, and an empty result goes back. A caller therefore has to expect a result with
    // neither data nor errors.
    const SanitaryKind* kind = sanitaryKind(cursor(gdsanhead)[gdsanhead.doctype]);
    if (!kind) {
        tell(chooseKindFirst, Question::Icon::Stop);
        return {};
    }
    SanitaryXml written =
        sanitaryRequestXml(*kind, cursor(gdsanhead).row(), cursor(gdsanitem).rows(), encoding == Encoding::Utf8);
    if (!written.errors.isEmpty())
        showErrorList(written.errors);
    return written;
}

QByteArray SanitaryModel::genXml(Encoding encoding) {
    SanitaryXml written = writeRequest(encoding);
    if (!written.errors.isEmpty())
        showErrorList(written.errors);
    return written.data;
}

std::optional<GsiAnswer> SanitaryModel::gsiSubmit() {
    return submitSanitaryRequest(*this);
}

void SanitaryModel::takeConsigneeAsImporter(const Record& declaration) {
    Cursor& head = cursor(gdsanhead);
    copyMatching(head, declaration, recordKeys, "consignee");
    nameCountry(head, gdsanhead.consignee.ctycode, gdsanhead.consignee.ctyname);
    // The first two characters, the country prefix, are skipped and up to 11 are taken: "HR"
    // followed by 11 digits gives just the digits. With nothing left after the prefix there is no
    // search, and the registration number stays as it was.
    const QString oib = declaration.value("consigneetin").text().mid(2, 11);
    if (!oib.trimmed().isEmpty())
        head.set(gdsanhead.consigneepb,
                 dbGetDataByFieldValue("imenik", imenik.oib, oib.trimmed()).value(imenik.por_br.name).text());
    // The importer is a copy of the consignee, so this has to follow the naming of the country and
    // the search for the registration number; otherwise the importer would get incomplete data.
    head.assign(gdsanhead.expimp.copyOf(gdsanhead.consignee, head.row()));
    head.set(gdsanhead.expimppb, head[gdsanhead.consigneepb]);
}

void SanitaryModel::takeDeclarationData(const Record& declaration) {
    Cursor& head = cursor(gdsanhead);
    head.set(gdsanhead.gdlocrefnum, declaration.value("locrefnum").text());
    head.set(gdsanhead.currgoodsloc, declaration.value("idtrmcrossbrd").text());
    // The caller must have set the office code already, as the name is looked up from it. A code
    // without a known name leaves the name column as it is.
    if (const QString office = head[gdsanhead.declcustoffrefnum]; !customsOfficeName(office).isEmpty())
        head.set(gdsanhead.declcustoffname, customsOfficeName(office));
    head.set(gdsanhead.ctydispexpcode, declaration.value("ctydispexpcode").text());
    nameCountry(head, gdsanhead.ctydispexpcode, gdsanhead.ctydispexpname);
    // The head has the country of dispatch as its country of origin too, copied after
    // nameCountry() has filled in the name.
    head.set(gdsanhead.ctyorigincode, head[gdsanhead.ctydispexpcode]);
    head.set(gdsanhead.ctyoriginname, head[gdsanhead.ctydispexpname]);
    const QDate declared = declaration.value("decldate").date();
    // The declaration date serves as both arrival and inspection date, while the inspection time
    // is the clock's at the moment of the hand-over.
    head.set(gdsanhead.arrivaldate, declared);
    head.set(gdsanhead.prepdate, declared);
    head.set(gdsanhead.preptime, now().time().toString("HH:mm:ss"));
}

void SanitaryModel::fillItemFromDeclaration(const Record& item) {
    Cursor& items = cursor(gdsanitem);
    // The manufacturer is taken from the consignor in the head, so the consignor has to be filled
    // in before an item is.
    items.assign(gdsanitem.manufact.copyOf(gdsanhead.consignor, cursor(gdsanhead).row()));
    items.set(gdsanitem.goodsdesc, item.value("goodsdesc").text());
}

bool SanitaryModel::takeTransitDeclaration(const Record& declaration) {
    Cursor& head = cursor(gdsanhead);
    for (const char* party : {"consignor", "carrier"})
        copyMatching(head, declaration, recordKeys, party);
    nameCountry(head, gdsanhead.consignor.ctycode, gdsanhead.consignor.ctyname);
    nameCountry(head, gdsanhead.carrier.ctycode, gdsanhead.carrier.ctyname);
    takeConsigneeAsImporter(declaration);
    head.set(gdsanhead.declcustoffrefnum, declaration.value("depcustoffrefnum").text());
    takeDeclarationData(declaration);

    // An item that is already there is reused; one is added only when the request has none.
    if (cursor(gdsanitem).isEmpty())
        dataAdd(gdsanitem);
    const QList<Record> items = declaration.value("Items").records();
    // A request from a transit declaration gets one item, described by the first of the
    // declaration: out of three, the second and third are not used. Without items an empty record
    // is passed, so that the manufacturer is still filled in.
    fillItemFromDeclaration(items.isEmpty() ? Record() : items.first());
    cursor(gdsanitem).set(gdsanitem.itemnum, 1);
    setUpdatedStatus(true);
    return true;
}

bool SanitaryModel::takeImportDeclaration(const Record& declaration) {
    Cursor& head = cursor(gdsanhead);
    for (const auto column : {&Trader::type, &Trader::name, &Trader::tin, &Trader::city, &Trader::postcode,
                              &Trader::ctycode, &Trader::ctyname, &Trader::id, &Trader::strandnum}) {
        const Text& target = gdsanhead.consignor.*column;
        // The declaration calls this party the exporter. The 9 letters of "consignor" are cut from
        // the target's name and "exporter" is put before the rest, so a column named consignorname
        // reads exportername.
        head.set(target, declaration.value("exporter" + target.name.mid(QString("consignor").size())).text());
    }
    takeConsigneeAsImporter(declaration);
    head.set(gdsanhead.declcustoffrefnum, declaration.value("impcustoffrefnum").text());
    takeDeclarationData(declaration);

    Cursor& items = cursor(gdsanitem);
    // first() returns false once no row is left, which ends the loop. Emptying the items first
    // keeps earlier ones from mixing with those of the declaration.
    while (items.first())
        items.remove();
    for (const Record& item : declaration.value("Items").records()) {
        dataAdd(gdsanitem);
        copyMatching(items, item);
        fillItemFromDeclaration(item);
        items.set(gdsanitem.commodcode, item.value("commodcode").text());
        items.set(gdsanitem.nettomass, asColumnTakes(items, "nettomass", item.value("nettomass")).number());
        // The declaration names these two members ctyorigcode and ctyorigname, so copyMatching()
        // cannot pair them with the columns and they are set by hand.
        items.set(gdsanitem.ctyorigincode, item.value("ctyorigcode").text());
        items.set(gdsanitem.ctyoriginname, item.value("ctyorigname").text());
        // Each item is saved before the next is added, since added items must be saved ahead of
        // the request.
        dataSave(gdsanitem);
    }
    items.first();
    setUpdatedStatus(true);
    return true;
}

bool SanitaryModel::takeClone(const Record& source) {
    Cursor& items = cursor(gdsanitem);
    while (items.first())
        items.remove();
    // For the head, both the record keys and the columns belonging to each request are left out.
    // The items below leave out only the record keys, so they keep their item numbers.
    copyMatching(cursor(gdsanhead), source, recordKeys + ownToEachRequest());
    for (const Record& item : source.value("items").records()) {
        dataAdd(gdsanitem);
        copyMatching(items, item);
        dataSave(gdsanitem);
    }
    items.first();
    setUpdatedStatus(true);
    return true;
}

} // namespace vestar
