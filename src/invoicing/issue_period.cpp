/*
 * Tests a document's date and time against a half-open period and picks the column for a line's
 * net.
 */
#include "invoicing/issue_period.h"

#include <QDate>
#include <QHash>

namespace vestar {
namespace {

// Every text is `>=` an empty one and none is `<` it, which is how an empty bound works on both
// sides.
QString boundTime(const QString& time) {
    return time.trimmed() == "00:00:00" ? QString() : time.trimmed();
}

} // namespace

bool inIssuePeriod(const QDate& date, const QString& time, const Record& parameters) {
    if (date.isNull())
        return false;
    // Qt orders a null date before every valid one, so a null start leaves the beginning open and
    // a null end lets nothing in.
    const QDate start = parameters.value("startdate").date();
    const QDate end = parameters.value("enddate").date();
    const QString at = time.trimmed();
    const bool fromStart = date > start || (date == start && at >= boundTime(parameters.value("starttime").text()));
    const bool beforeEnd = date < end || (date == end && at < boundTime(parameters.value("endtime").text()));
    return fromStart && beforeEnd;
}

QString netColumnOf(const QString& taxStatus) {
    static const QHash<QString, QString> columns{
        {"01", "iznnepod"}, {"02", "iznoslizv"}, {"03", "iznoslost"}, {"04", "iznosltuz"}, {"05", "iznnijeel"}};
    return columns.value(taxStatus.trimmed(), "iznopor");
}

} // namespace vestar
