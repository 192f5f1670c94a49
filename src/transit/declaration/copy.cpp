/*
 * Prepares the rows with which a new declaration starts as a copy of an old one, and tells the
 * operator what may be out of date. The header is filtered column by column, while an item is
 * taken whole; both have the country code RS replaced by XS. Nothing is saved here: the editor's
 * `importForm` announces the copy, assigns the header, derives the representative and passes each
 * item through `copiedItem`.
 */
#include "transit/declaration/copy.h"

#include "platform/cursor/cursor_xml.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;
using Columns = std::initializer_list<const DeclaredColumn*>;

const QDate officesRenumbered{2012, 7, 1};
const QDate serbiaRecoded{2015, 7, 1};

// Columns are recognised in two ways: by the start of their name for whole groups, and by address
// for single ones. The addresses match only for the columns of the shared object `gdhead`, not for
// those of another instance.
bool isTakenOver(const DeclaredColumn& column, bool underCarnet) {
    static const QSet<const DeclaredColumn*> own{&gdhead.locrefnum,
                                                 &gdhead.ourrefnum,
                                                 &gdhead.decldate,
                                                 &gdhead.declplace,
                                                 &gdhead.depcustoffrefnum,
                                                 &gdhead.depcustoffname,
                                                 &gdhead.representativename,
                                                 &gdhead.representativecompany,
                                                 &gdhead.crusr,
                                                 &gdhead.crou,
                                                 &gdhead.crdevice,
                                                 &gdhead.crtstamp};
    // Settled before the other tests, so under a carnet these columns are copied without
    // consulting the exclusions below.
    if (column.name.startsWith("principal") || column.name.startsWith("gua"))
        return underCarnet;
    // What customs gave the declaration and its statuses are not the copy's.
    return !isRecordKey(column.name) && !column.options().writtenApart.leftBehindByACopy() && !own.contains(&column);
}

// Touches only the listed columns, and only where they hold exactly "RS"; other values stay as
// they are.
void recodeSerbia(Record& row, Columns countries) {
    for (const DeclaredColumn* country : countries) {
        if (row.value(country->name) == "RS")
            row.set(country->name, "XS");
    }
}

// The countries lie inside a memo as XML, so they have to be unpacked into rows, recoded and
// packed again.
QString recodedItinerary(const QString& xml) {
    QList<Record> countries = rowsFromXml(xml, gdheaditinerary);
    for (Record& country : countries)
        recodeSerbia(country, {&gdheaditinerary.ctycode});
    return rowsToXml(gdheaditinerary.columnSpecs(), countries);
}

} // namespace

Record copiedHeader(const Record& head) {
    const bool underCarnet = isUnderCarnet(head);
    Record copy;
    for (const DeclaredColumn* column : gdhead.declaredColumns()) {
        // A column that the source row does not hold stays absent from the copy instead of being
        // set to an empty value.
        if (head.has(*column) && isTakenOver(*column, underCarnet))
            copy.set(column->name, head.at(column->name));
    }
    // The comparison is strict, so the recoding of these columns starts on 2 July 2015.
    if (today() > serbiaRecoded) {
        recodeSerbia(copy, {&gdhead.consignor.ctycode, &gdhead.consignorsec.ctycode, &gdhead.consignee.ctycode,
                            &gdhead.consigneesec.ctycode, &gdhead.carrier.ctycode, &gdhead.driver.ctycode,
                            &gdhead.ctydispexpcode, &gdhead.ctydestcode, &gdhead.nattrmdep, &gdhead.nattrmcrossbrd});
    }
    return copy.set(gdhead.itinerary, recodedItinerary(head[gdhead.itinerary]));
}

// Takes its item by value, so the caller's row keeps its old codes.
Record copiedItem(Record item) {
    if (today() > serbiaRecoded) {
        recodeSerbia(item, {&gditem.consignor.ctycode, &gditem.consignorsec.ctycode, &gditem.consignee.ctycode,
                            &gditem.consigneesec.ctycode, &gditem.ctydispexpcode, &gditem.ctydestcode});
    }
    return item;
}

void announceCopy(const Record& head) {
    // Both comparisons are strict. For the change of 1 July 2012, a declaration dated 30 June 2012
    // and copied on 2 July 2012 gets the notice; one dated 1 July does not, nor does any copied on
    // that day.
    const auto predates = [&](QDate change) { return head[gdhead.decldate] < change && today() > change; };
    // One notice, since a second would replace the first at once.
    QStringList notices;
    if (predates(accessCodesRetired))
        notices << "Prijava je napravljena prije 20.06.2012. Provjerite pristupnu šifru za garanciju";
    if (predates(officesRenumbered))
        notices << "Prijava je napravljena prije 01.07.2012. Provjerite šifre carinarnica";
    // The time grows with the text: one notice is given 2 seconds, two are given 4.
    if (!notices.isEmpty())
        notify(notices.join('\n'), 2s * notices.size());

    if (const Decimal items = head[gdhead.totalnumitems]; items > 1)
        tell("Prijava ima " + items.toString() + " imenovanja !");
}

} // namespace vestar
