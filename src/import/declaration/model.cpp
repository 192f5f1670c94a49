/*
 * Fills in new import declarations, works out the values and taxes of their items, and turns them
 * into customs messages or records their status. A change of the header's costs runs through
 * raspVal, which splits each cost over the items and then has setItemValues and calculateTaxes
 * work item by item. That order matters, since the tax calculation reads the customs value that
 * setItemValues has just stored. The steps pass data through the model's cursors, so those that
 * handle one item depend on which item is current. Complaints gather in the model while any
 * CalculationScope is open and are shown together when the outermost one ends.
 */
#include "import/declaration/model.h"

#include "data/database/counters.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "import/declaration/tables.h"
#include "import/messages/import_messages.h"
#include "master/code_lists/tables.h"
#include "master/office/document_defaults.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/values/allocation.h"
#include "tariff/national/customs_rates.h"

namespace vestar {
namespace {

QString costsDefaults();

Record headerDefaults() {
    const auto& h = aisgdhead;
    const QString office = app().ou.declcustoffrefnum.trimmed();
    const QString byRoad = "3";
    const auto mode =
        select(gdtransmode).columns({gdtransmode.opis}).where(equals(gdtransmode.sifra, byRoad)).first(db());
    // A mode that the code list lacks leaves the name empty, while the code itself is still
    // entered for both the border and the inland transport.
    const QString byRoadName = mode ? (*mode)[gdtransmode.opis].trimmed() : QString();
    const QString signatory = app().user.ime.trimmed() + ' ' + app().user.prezime.trimmed();
    return firmAsTrader(h.principal)
        .merge({
            {h.representativename, signatory},
            {h.declrepname, signatory},
            {h.depcustoffrefnum, office},
            {h.depcustoffname, customsOfficeName(office).trimmed()},
            {h.decldate, today()},
            {h.declplace, placeOfOffice()},
            {h.typeofdecl1, "IM"},
            {h.typeofdecl2, "A"},
            {h.gdssbmtcode, "1"},
            {h.brdtransmode, byRoad},
            {h.brdtransmodedesc, byRoadName},
            {h.inltransmode, byRoad},
            {h.inltransmodedesc, byRoadName},
            {h.placeloadcode, "."},
            {h.specmentval, costsDefaults()},
        });
}

/// The one row of the costs, each in national currency, the three further elements too.
QString costsDefaults() {
    const ValueMentionsLayout& costs = aisgdheadspecmentval;
    Record row = costs.blankRow();
    for (std::size_t index = 0; index < std::size(costCodes); ++index)
        row.set(costs.currency(index), nationalCurrency);
    row.set(costs.vpup1curr, nationalCurrency).set(costs.vpip1curr, nationalCurrency);
    return rowsToXml(costs.columnSpecs(), {row});
}

QString newLrn() {
    // The number comes from a counter kept by the prefix and the company's OIB. An empty result
    // throws, so no header goes on with a blank number.
    const QString lrn = dbLrnGetNextValue("AIS", app().lrnPref, app().company.oib);
    if (lrn.isEmpty())
        throw Error("Deklaracija nije snimljena jer joj nije dodijeljen LRN (u podacima tvrtke nema OIB-a ili brojač "
                    "nije dostupan).");
    return lrn;
}

// The bounds are compared as text, which works because the codes share one length and case; the
// caller trims and upper-cases the code first. An empty code is in neither this range nor that of
// the additions.
bool isExtraDeduction(const QString& type) {
    return type >= "CV019" && type <= "CV024";
}
bool isExtraAddition(const QString& type) {
    return type >= "CV025" && type <= "CV034";
}

} // namespace

// The costs that enter an item's customs value: elements 2 to 12 are added and 13 to 18
// subtracted. With cv002 at 100, cv013 at 30 and cvxt1 at 5 under type CV020, the result is 100 -
// 30 - 5 = 65.
Decimal costsInCustomsValue(const Record& item) {
    const CostAmounts& costs = aisgditem.costs;
    Decimal sum;
    for (int element = 2; element <= 18; ++element) {
        // The number is padded to three digits to match the cost names, so 2 gives "cv002" and 12
        // gives "cv012".
        const QString code = QString("cv%1").arg(element, 3, 10, QChar('0'));
        const Decimal amount = item[costs.of(code.toLatin1().constData())];
        sum = element <= 12 ? sum + amount : sum - amount;
    }
    // The sign of these three is not fixed by their place but by the type chosen for each; an
    // amount whose type is in neither range is left out of the sum.
    const std::pair<const Text*, const char*> extras[] = {
        {&costs.cvxt1type, "cvxt1"}, {&costs.cvxt2type, "cvxt2"}, {&costs.cvxt3type, "cvxt3"}};
    for (const auto& [type, cost] : extras) {
        const QString code = item[*type].trimmed().toUpper();
        if (isExtraDeduction(code))
            sum -= item[costs.of(cost)];
        else if (isExtraAddition(code))
            sum += item[costs.of(cost)];
    }
    return sum;
}

// Scopes nest: a calculation that calls another opens a second one, and only the count of open
// scopes tells which is the outermost.
ImportDeclarationModel::CalculationScope::CalculationScope(ImportDeclarationModel& model) : m_model(model) {
    ++m_model.m_scopes;
}

ImportDeclarationModel::CalculationScope::~CalculationScope() {
    if (--m_model.m_scopes > 0 || m_model.m_complaints.isEmpty())
        return;
    // The list is emptied before the message appears, so that a complaint made while it is shown
    // starts a new list and none is told twice.
    const QStringList complaints = std::exchange(m_model.m_complaints, {});
    tell(complaints.join('\n'), Question::Icon::Warning);
}

void ImportDeclarationModel::complain(const QString& text) {
    // Outside any calculation this scope is the outermost, so its end shows the text at once.
    // Inside one, the text waits, and a repeated text, such as the same missing rate for several
    // costs, is kept once.
    const CalculationScope operation(*this);
    if (!m_complaints.contains(text))
        m_complaints << text;
}

// Converts an amount into the national currency. An amount without a currency, or already in the
// national one, comes back as it is, not rounded. Otherwise the rate is rounded to 8 decimals and
// the product to 2: 100 at 1.08254 gives 108.25.
Decimal ImportDeclarationModel::calcValHrk(Decimal amount, const QString& currency, const QDate& day) {
    const QString code = currency.trimmed().toUpper();
    if (code.isEmpty() || code == nationalCurrency)
        return amount;
    const Cursor& head = cursor(aisgdhead);
    // The declaration's own rate goes before the customs list for its invoice currency, so that
    // costs in that currency are converted at the same rate as the goods in setItemValues.
    if (code == head[aisgdhead.datatrancurr].trimmed().toUpper())
        return (amount * head[aisgdhead.exchgrate].rounded(8)).rounded(2);
    const std::optional<Decimal> rate = customsRate(code, day.startOfDay());
    if (!rate) {
        // A zero amount needs no rate, so an unused cost in an unlisted currency raises no
        // complaint.
        if (!amount.isZero())
            complain(missingRateMessage(code, day));
        return 0;
    }
    return (amount * rate->rounded(8)).rounded(2);
}

// Makes each item current in turn, with its child rows, because the steps read the current item
// from the cursors. It ends on the first item, so a caller that must keep its place has to restore
// it, as autoGen does.
void ImportDeclarationModel::forEachItem(const std::function<void()>& step) {
    Cursor& items = cursor(aisgditem);
    for (int position = 0; position < items.count(); ++position) {
        items.moveTo(position);
        moveInChildren(aisgditem);
        step();
    }
    items.first();
    moveInChildren(aisgditem);
}

// Only the first five characters count, in any case, so a column name such as "CV010CURR" leads to
// cv010. Besides the names in costCodes, "cv001" and "_ALL_" are accepted; any other name changes
// nothing.
void ImportDeclarationModel::raspVal(const QString& scope) {
    const QString name = scope.left(5).toLower();
    const auto named = std::ranges::find(costCodes, name);
    const bool all = name == "_all_";
    if (name != "cv001" && !all && named == std::end(costCodes))
        return;

    // Held over both the split and the item loop, so that all their complaints come in one
    // message.
    const CalculationScope operation(*this);
    Cursor& items = cursor(aisgditem);
    const Cursor& head = cursor(aisgdhead);
    const Cursor& costs = cursor(aisgdheadspecmentval);
    const ValueMentionsLayout& header = aisgdheadspecmentval;
    for (std::size_t index = 0; index < std::size(costCodes); ++index) {
        if (!all && costCodes + index != named)
            continue;
        // This one cost is shared by net mass; the others follow the goods value.
        const bool byMass = QString(costCodes[index]) == "cv010";
        const Decimal amount = costs.hasRow() ? costs[header.costs.amount(index)] : Decimal(0);
        // The total is converted before it is split, so the items hold shares in national currency
        // and the rounding of the conversion happens once, not per item.
        const Decimal total =
            costs.hasRow() ? calcValHrk(amount, costs[header.currency(index)], head[aisgdhead.decldate]) : Decimal(0);
        QList<Decimal> keys;
        for (const Record& item : items.rows())
            keys << item[byMass ? aisgditem.nettomass : aisgditem.goodsvalue];
        const std::optional<QList<Decimal>> shares = allocate(total, keys);
        // A total of zero, or a declaration without items, leaves nothing to share out, so a
        // failed split is then no cause for complaint.
        if (!shares && !total.isZero() && !items.isEmpty())
            complain(QString("Trošak %1 nije raspodijeljen po imenovanjima: %2.")
                         .arg(QString(costCodes[index]).toUpper(), total < 0 ? "iznos je negativan"
                                                                   : byMass  ? "imenovanja nemaju neto masu"
                                                                             : "imenovanja nemaju vrijednost"));
        // Each item is written even when the split failed; it then gets 0, so no share of an
        // earlier total stays behind.
        const Number& share = aisgditem.costs.amount(index);
        for (int position = 0; position < items.count(); ++position)
            items.assignAt(position, {{share, shares ? (*shares)[position] : Decimal(0)}});
    }
    // This runs after the shares are stored, since the customs value sums all of an item's costs.
    forEachItem([this] {
        setItemValues();
        calculateTaxes();
    });
}

// Numbers the items from 1 in cursor order and carries their count and sum to the header: goods
// values of 100 and 250.50 give items "1" and "2" and a total of 350.50. autoGen copies these
// numbers to the invoice lines, so it calls this first.
void ImportDeclarationModel::adjSumValues() {
    Cursor& items = cursor(aisgditem);
    int number = 0;
    Decimal goods;
    items.updateAll([&](Record& item) {
        item.set(aisgditem.itemnum, QString::number(++number));
        goods += item[aisgditem.goodsvalue];
    });
    Cursor& head = cursor(aisgdhead);
    head.set(aisgdhead.totalnumitems, Decimal(number));
    head.set(aisgdhead.totalgoodsvalue, goods);
}

// Copies one header field over that of every item, replacing what an item had. Unlike in raspVal,
// the whole name must match; an unlisted one does nothing.
void ImportDeclarationModel::setItemVal(const QString& scope) {
    const QString name = scope.trimmed().toUpper();
    static const QHash<QString, std::pair<const Text*, const Text*>> copied{
        {"REQPROC", {&aisgdhead.reqproc, &aisgditem.reqproc}},
        {"PREVPROC", {&aisgdhead.prevproc, &aisgditem.prevproc}},
        {"COMNATPROC", {&aisgdhead.comnatproc, &aisgditem.comnatproc}},
        {"CVXT1TYPE", {&aisgdheadspecmentval.costs.cvxt1type, &aisgditem.costs.cvxt1type}},
        {"CVXT2TYPE", {&aisgdheadspecmentval.costs.cvxt2type, &aisgditem.costs.cvxt2type}},
        {"CVXT3TYPE", {&aisgdheadspecmentval.costs.cvxt3type, &aisgditem.costs.cvxt3type}},
    };
    if (!copied.contains(name))
        return;
    const auto [from, to] = copied.value(name);
    const Cursor& source = name.startsWith("CVXT") ? cursor(aisgdheadspecmentval) : cursor(aisgdhead);
    // Without a source row the value is empty, which clears the field in the items.
    const QString value = source.hasRow() ? source[*from] : QString();
    Cursor& items = cursor(aisgditem);
    for (int position = 0; position < items.count(); ++position)
        items.assignAt(position, {{*to, value}});
    const CalculationScope operation(*this);
    forEachItem([this] { calculateTaxes(); });
}

// Needs the item to be current and its cost shares stored. Goods of 1000 at a rate of 1.1 give
// 1100, and costs of 65 make the customs value 1165. With vpip1 at 20, sv002 at 10 and sv001 at 5,
// the statistical value is 1165 + 20 + 10 - 5 = 1190.
void ImportDeclarationModel::setItemValues() {
    Cursor& item = cursor(aisgditem);
    const Decimal rate = cursor(aisgdhead)[aisgdhead.exchgrate].rounded(8);
    const Decimal goods = (item[aisgditem.goodsvalue] * rate).rounded(2);
    // Only the goods are multiplied by the invoice rate; the shares from raspVal are already in
    // national currency.
    const Decimal customs = goods + costsInCustomsValue(item.row());
    const CostAmounts& costs = aisgditem.costs;
    item.set(aisgditem.custvalue, customs);
    item.set(aisgditem.statvalue, customs + item[aisgditem.vpip1] + item[costs.of("sv002")] - item[costs.of("sv001")]);
}

// Gathers what the calculator needs from the current item, so its custvalue must be up to date.
// The requested and previous procedures are joined into one code: "40" and "00" give "4000".
DutyItem ImportDeclarationModel::taxCalcParameters() const {
    const Cursor& item = cursor(aisgditem);
    const auto& i = aisgditem;
    DutyItem duty{
        .commodityCode = item[i.commodcode].trimmed(),
        .countryRegion = item[i.ctyorigcode].trimmed(),
        .preference = item[i.preferential].trimmed(),
        .euProcCode = item[i.reqproc] + item[i.prevproc],
        .natProcCode = item[i.comnatproc].trimmed(),
        .customsValue = item[i.custvalue],
        .currency = nationalCurrency,
        .declarationDate = cursor(aisgdhead)[aisgdhead.decldate],
        .grossMass = item[i.grossmass],
        .netMass = item[i.nettomass],
        .additionalVatExpenses = item[i.costs.of("pv001")],
    };
    const auto addUnit = [](QList<UnitQuantity>& units, const QString& code, Decimal amount) {
        if (!code.trimmed().isEmpty())
            units.append({code.trimmed(), amount});
    };
    // The two pairs of units go to separate lists: su1 and su2 to supplementaryUnits2, calcsu1 and
    // calcsu2 to supplementaryUnits. A unit with a blank code is dropped together with its
    // quantity.
    addUnit(duty.supplementaryUnits2, item[i.su1code], item[i.su1quantity]);
    addUnit(duty.supplementaryUnits2, item[i.su2code], item[i.su2quantity]);
    addUnit(duty.supplementaryUnits, item[i.calcsu1code], item[i.calcsu1quantity]);
    addUnit(duty.supplementaryUnits, item[i.calcsu2code], item[i.calcsu2quantity]);
    for (const Text* code : {&i.euaddcode, &i.euaddcode2, &i.nataddcode, &i.nataddcode2, &i.mrscode}) {
        if (!item[*code].trimmed().isEmpty())
            duty.additionalCodes << item[*code].trimmed();
    }
    // The item's own documents, from its cursor, which follows the current item.
    for (const Record& document : cursor(aisgditemproddoccert).rows()) {
        if (!document[aisgditemproddoccert.doctype].trimmed().isEmpty())
            duty.certificates << document[aisgditemproddoccert.doctype].trimmed();
    }
    return duty;
}

void ImportDeclarationModel::calculateTaxes() {
    const CalculationScope operation(*this);
    const TaxesCalculation result = m_calculator.calculate(taxCalcParameters());
    const TaxCalculationLayout& t = aisgditemtaxcalcdata;
    QList<Record> rows;
    for (const TaxRow& tax : result.calculationData) {
        // Each figure is rounded to the decimals of its column, so the rows hold what the table
        // can store.
        rows << Record(t.blankRow())
                    .merge({{t.measuretype, tax.measureType},
                            {t.taxtype, tax.taxType},
                            {t.taxbase, tax.taxBase.rounded(t.taxbase.decimals)},
                            {t.basesigle, tax.baseSigle},
                            {t.taxrate, tax.taxRate.rounded(t.taxrate.decimals)},
                            {t.ratesigle, tax.rateSigle},
                            {t.taxamount, tax.taxAmount.rounded(t.taxamount.decimals)}});
    }
    Cursor& taxes = cursor(aisgditemtaxcalcdata);
    // The old rows go first, so a repeated calculation replaces the taxes instead of adding to
    // them.
    taxes.clear();
    for (const Record& row : rows)
        taxes.append(row);
    // The rows are stored while their item is still current, before forEachItem moves on to the
    // next one.
    storeEmbedded(aisgditemtaxcalcdata);
    taxes.first();
    // Errors do not hold back the rows that were calculated; these are stored already, and the
    // errors join the complaints of the surrounding scope.
    for (const QString& error : result.errors)
        complain(error);
}

Record ImportDeclarationModel::getData(const DataRequest& request) {
    if (request.format != "G2B")
        return Model::getData(request);
    // The embedded lists must be stored before the header is copied on the next line, or the
    // message would miss changes still held only in the lists.
    storeEmbedded(aisgdhead);
    const Record head = cursor(aisgdhead).row();
    const auto content = [&](XmlWriter& xml) {
        if (request.scheme == "CC415A")
            genCc415a(xml, head, cursor(aisgditem).rows());
        else if (request.scheme == "CC413A")
            genCc413a(xml, head, cursor(aisgditem).rows());
        else if (request.scheme == "CC414A")
            genCc414a(xml, head, request.options.value("cancellreason").text());
        else if (request.scheme == "CC407A")
            genCc407a(xml, head);
        else
            throw Error(QString("Od deklaracije se ne može izraditi poruka %1.").arg(request.scheme));
    };
    return {{"data", importEnvelope(request.options, content)}};
}

bool ImportDeclarationModel::storeStatus(const Record& parameter) {
    const StatusParam status = StatusParam::fromRecord(parameter);
    // The logistic status belongs to the header with all its items, or to one item; for the declaration alone
    // it names nothing.
    const DeclaredColumn* column = aisgdhead.statusColumn(status.name);
    const bool logistic = column == &aisgdhead.logstatcode;
    // Returning true here reports the status as dealt with, although nothing is written.
    if (!column || (logistic && status.scope == StatusParam::Scope::Document))
        return true;
    const QString what = QString("Status %1 \"%2\"").arg(status.name, status.value.value_or(QString()));
    // The checks run from left to right: the declaration is read only once there are a value and a
    // key, and that read loads the row which the update below takes its uq_id from.
    if (!status.value || status.key.isEmpty() || !dataRead(aisgdhead, status.key) || !cursor().hasRow())
        throw Error(what + " nije upisan jer deklaracija nije pronađena.");
    if (logistic)
        return writeStatusOfRows(*this, status, aisgdhead.logstatcode, aisgditem.logstatcode);
    // Not a save: what customs writes is no change of the operator's, and leaves the declaration's version, against
    // which an editor that holds it open saves.
    updateRows(db(), aisgdhead, {{column->name, *status.value}}, equals(aisgdhead.uq_id, cursor()[aisgdhead.uq_id]));
    // The update went straight to the database, so the declaration is read again for the cursors
    // to show the new status.
    return dataRead(aisgdhead, getObjId());
}

void ImportDeclarationModel::addDataPrepare(DataSource& source, Record& row) {
    if (source.is(aisgdhead)) {
        row.merge(headerDefaults());
    } else if (source.is(aisgditem)) {
        // Only a sole row is numbered here; further items stay blank until adjSumValues numbers
        // them all.
        row.set(aisgditem.itemnum, source.cursor().count() == 1 ? "1" : "");
    } else if (source.is(aisinvitem)) {
        const Cursor& head = cursor(aisgdhead);
        row.set(aisinvitem.itemnum, source.cursor().count() == 1 ? "1" : "");
        // A new invoice line starts with the header's country of origin, code and name together,
        // so that the two agree.
        row.set(aisinvitem.ctyorigcode, head[aisgdhead.ctyorigcode]);
        row.set(aisinvitem.ctyorigname, head[aisgdhead.ctyorigname]);
    }
}

bool ImportDeclarationModel::beforeSave(DataSource& source) {
    if (source.is(aisgdhead))
        stampCreator(source.cursor());
    return true;
}

void ImportDeclarationModel::numberRow(DataSource& source, Record& row) {
    // A number once given is kept; only a header without one draws from the counter.
    if (source.is(aisgdhead) && isEmpty(row[aisgdhead.locrefnum]))
        row.set(aisgdhead.locrefnum, newLrn());
}

} // namespace vestar
