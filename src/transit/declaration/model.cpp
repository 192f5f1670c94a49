#include "transit/declaration/model.h"

#include "data/database/counters.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "master/office/document_defaults.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/values/guid.h"
#include "transit/declaration/sources.h"
#include "transit/declaration/tables.h"
#include "transit/declaration/totals.h"
#include "transit/declaration/work_flow.h"
#include "transit/messages/declaration_messages.h"
#include "transit/messages/frame.h"

namespace vestar {
namespace {

/// "" when the code list lacks the code.
QString nameOf(const QString& code, const Table& list, const Text& codeColumn, const Text& nameColumn) {
    const auto row = select(list).columns({nameColumn}).where(equals(codeColumn, code)).orderBy(list.uq_id).first(db());
    return row && !code.isEmpty() ? (*row)[nameColumn] : QString();
}

Record headerDefaults() {
    const QString office = app().ou.declcustoffrefnum.trimmed();
    const QString byRoad = "3";
    const QString byRoadName = nameOf(byRoad, gdtransmode, gdtransmode.sifra, gdtransmode.opis);
    return firmAsTrader(gdhead.principal)
        .merge({
            {gdhead.representativename, app().user.fullName()},
            {gdhead.depcustoffrefnum, office},
            {gdhead.depcustoffname, customsOfficeName(office)},
            {gdhead.decldate, today()},
            {gdhead.declplace, placeOfOffice()},
            {gdhead.typeofdecl, "T1"},
            {gdhead.brdtransmode, byRoad},
            {gdhead.brdtransmodedesc, byRoadName},
            {gdhead.inltransmode, byRoad},
            {gdhead.inltransmodedesc, byRoadName},
            {gdhead.placeloadcode, "."},
            {gdhead.security, true},
            {gdhead.speccircind, roadCircumstances},
            {gdhead.consignorsec.type, TraderType::same},
            {gdhead.consigneesec.type, TraderType::same},
        });
}

Record itemDefaults(bool isFirst) {
    return {{gditem.itemnum, isFirst ? "1" : ""},
            {gditem.consignorsec.type, TraderType::same},
            {gditem.consigneesec.type, TraderType::same}};
}

QString newLrn() {
    const CompanyContext& firm = app().company;
    if (isEmpty(firm.oib))
        throw Error("LRN nije dodijeljen jer u podacima tvrtke nije upisan OIB.");
    const QString lrn = dbLrnGetNextValue("NCTS", firm.ncts.lrnPref, firm.oib);
    if (lrn.isEmpty())
        throw Error("LRN nije dodijeljen jer brojač nije dostupan.");
    return lrn;
}

void warnOfRetiredAccessCode(const Record& head) {
    const QStringList& retired = app().company.retiredacccodes;
    const bool usesOne = retired.contains(head[gdhead.gua1.acccode]) || retired.contains(head[gdhead.gua2.acccode]);
    if (usesOne && today() > accessCodesRetired) {
        notify("Promijenite pristupnu šifra za garanciju !\rNakon 20.06.2012 godine " + retired.join(" i ") +
               " nisu važeće šifre");
    }
}

} // namespace

void DeclarationModel::addDataPrepare(DataSource& source, Record& row) {
    if (source.is(gdhead))
        row.merge(headerDefaults());
    else if (source.is(gditem))
        row.merge(itemDefaults(source.cursor().count() == 1));
}

bool DeclarationModel::beforeSave(DataSource& source) {
    if (!source.is(gdhead))
        return true;
    stampCreator(source.cursor());
    warnOfRetiredAccessCode(source.cursor().row());
    return true;
}

void DeclarationModel::numberRow(DataSource& source, Record& row) {
    if (source.is(gdhead) && isEmpty(row[gdhead.locrefnum]))
        row.set(gdhead.locrefnum, newLrn());
}

void DeclarationModel::writeAlong(DataSource& source) {
    // Held before the items are read, so that a save of another item can no longer be between its write and its
    // totals: the last to get the header counts the items of both.
    const std::optional<Sql> held = holdStoredHeader(source, gdhead, gditem);
    if (!held)
        return;
    const Sql& stored = *held;
    const Cursor& head = cursor(gdhead);
    const auto storedHead = select(gdhead).where(stored).first(db());
    const QList<Record> items = storedItemsToSum(head[gdhead.cguid]);

    // Whoever saves takes the totals from every stored item, so no save writes those that another workstation's items
    // have outdated. They follow from the items and are no operator's change to the header, so writing them changes
    // no version: the save of an item has raised the header's version already, once, as every save of its rows does.
    const QString& sensitiveGrn = app().company.guarefnumsg;
    Record along = headerTotals(*storedHead, items, sensitiveGrn, m_packageCounts);
    if (source.is(gdhead)) {
        const Record shown = headerTotals(head.row(), cursor(gditem).rows(), sensitiveGrn, m_packageCounts);
        along = totalsToStore(along, shown, head.row());
    }
    updateRows(db(), gdhead, along, stored);

    // Here, where the position has the new LRN and the stored totals.
    if (source.is(gdhead) && app().testMode && app().company.useswfm) {
        attempt([&] {
            // A failure leaves the save as it was, on every engine.
            Transaction own(db());
            const QString number = reportPosition(positionOf(Record(*storedHead).merge(along), cursor(gditem).row()));
            updateRows(db(), gdhead, {{gdhead.ourrefnum, number}}, stored);
            own.commit();
            along.set(gdhead.ourrefnum, number);
        });
    }
    m_writtenAlong = along;
}

void DeclarationModel::afterSave(DataSource& source, bool succeeded) {
    const Record along = std::exchange(m_writtenAlong, {});
    Cursor& head = cursor(gdhead);
    // The saved header shows what is stored; one with edits still pending shows the totals of the items on screen.
    if (succeeded && source.is(gdhead) && head.hasRow() && head.state() == RowState::Unchanged)
        head.accept(head.recno(), along);
}

void DeclarationModel::replaceItems(const QList<Record>& items) {
    Cursor& rows = cursor(gditem);
    rows.clear();
    for (const Record& item : items) {
        rows.append(Record(item).merge({{gditem.uq_id, 0},
                                        {gditem.cguid, getGuid()},
                                        {gditem.puq_id, 0},
                                        {gditem.pcguid, cursor()[gdhead.cguid]}}));
    }
    numberItems();
    rows.first();
    moveInChildren(gditem);
    dataSave(gditem, RowScope::All);
}

void DeclarationModel::numberItems() {
    int number = 0;
    cursor(gditem).updateAll([&](Record& item) { item.set(gditem.itemnum, QString::number(++number)); });
}

Record DeclarationModel::totals() const {
    return headerTotals(cursor(gdhead).row(), cursor(gditem).rows(), app().company.guarefnumsg, m_packageCounts);
}

bool DeclarationModel::storeStatus(const Record& parameter) {
    const StatusParam status = StatusParam::fromRecord(parameter);
    const DeclaredColumn* column = gdhead.statusColumn(status.name);
    if (!column || !status.value || status.key.isEmpty() || !dataRead(gdhead, status.key) || !cursor().hasRow())
        return false;

    // Not a save, which would also give an LRN, warn about access codes and report to the work flow.
    updateRows(db(), gdhead, {{column->name, *status.value}}, equals(gdhead.uq_id, cursor()[gdhead.uq_id]));
    return dataRead(gdhead, getObjId());
}

Record DeclarationModel::getData(const DataRequest& request) {
    const auto content = [&](XmlWriter& xml) {
        const Record head = cursor(gdhead).row();
        if (request.scheme == "CC015B")
            genCc015b(xml, head, cursor(gditem).rows());
        else if (request.scheme == "CC013B")
            genCc013b(xml, head, cursor(gditem).rows(), request.options.at("AmendmentTypeFlag").text());
        else if (request.scheme == "CC014A")
            genCc014a(xml, head, request.options.at("cancellreason").text());
        else
            throw Error(QString("Od deklaracije se ne može izraditi poruka %1.").arg(request.scheme));
    };
    if (request.format == "G2B")
        return {{"data", transitEnvelope(request.options, content)}};
    if (request.format == "XML" && request.scheme == "CC015B")
        return {{"data", transitMessageFile(request.scheme, content)}};
    return Model::getData(request);
}

void recomputeStoredDeclaration(const Record& key) {
    DataSession session;
    DeclarationModel stored(session, declarationSources());
    if (!stored.dataRead(gdhead, key) || !stored.cursor().hasRow())
        return;
    stored.numberItems();
    // The items' save takes the totals along, and raises the header's version when it renumbers any.
    if (!stored.dataSave(gditem, RowScope::All))
        throw Error("Zbrojevi deklaracije nisu usklađeni sa snimljenim imenovanjima.\n" + stored.lastError());
}

} // namespace vestar
