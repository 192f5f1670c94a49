/*
 * Small date and duration helpers without shared state. Those that use today() change their result
 * with the clock: topDat, botDat, and calcAge when it gets no valid base. The others depend on
 * their arguments alone.
 */
#include "data/calendar/dates.h"

#include "platform/environment/clock.h"

#include <QLocale>

namespace vestar {

namespace {

QString twoDigits(int number) {
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace

bool emptyD(const Value& date) {
    return !date.date().isValid() || date.date() == QDate(1900, 1, 1);
}

QDate emptyDate(const QString& engine) {
    return engine.trimmed().toUpper() == "PGSQL" ? QDate(1, 1, 1) : QDate();
}

QDate toy(int year) {
    return {year, 1, 1};
}

QDate eoy(int year) {
    return {year, 12, 31};
}

QDate ldom(int year, int month) {
    return {year, month, QDate(year, month, 1).daysInMonth()};
}

QDate topDat() {
    return toy(today().year());
}

QDate botDat() {
    return {today().year(), 12, 28};
}

QDate nthSomedayOfMonth(int nth, int weekday, int month, int year) {
    const QDate first(year, month, 1);
    // Qt counts Monday as 1 and Sunday as 7, so weekday - 1 matches it modulo 7, and + 14 keeps
    // the operand positive. For Fridays (6) in February 2024, which starts on a Thursday (4), this
    // is 1 + 15 % 7 = 2.
    const int firstSuchDay = 1 + (weekday - 1 - first.dayOfWeek() + 14) % 7;
    const int furtherWeeks = std::min(nth - 1, (first.daysInMonth() - firstSuchDay) / 7);
    return {year, month, firstSuchDay + 7 * furtherWeeks};
}

// The factor does not touch the days, which are subtracted even when it is -1. Months go first,
// and addMonths stops at the month's end: 31 January 2024 plus one month less one day is 28
// February.
QDate calcDatDdMmGg(QDate from, int days, int months, int years, int factor) {
    return from.addMonths((months + 12 * years) * factor).addDays(-days);
}

// Each part is capped before adding, and an unreadable one counts as 0. "201105" and "150203" give
// 35 days, so 5 and a carry, then 14 months, so 2 and a carry: "050209".
QString calcDdMmYy(const QString& first, const QString& second) {
    const auto sum = [&](int at, int most) {
        return std::min(first.mid(at, 2).toInt(), most) + std::min(second.mid(at, 2).toInt(), most);
    };
    const int days = sum(0, 30);
    const int months = sum(2, 99) + days / 30;
    return twoDigits(days % 30) + twoDigits(months % 12) + twoDigits(sum(4, 99) + months / 12);
}

QString hrDan(QDate date) {
    // An invalid date has dayOfWeek() 0, which picks the empty name.
    constexpr const char* names[] = {"", "Ponedjeljak", "Utorak", "Srijeda", "Četvrtak", "Petak", "Subota", "Nedjelja"};
    return names[date.dayOfWeek()];
}

QString dateInWords(QDate date) {
    constexpr const char* suffixes[] = {"th", "st", "nd", "rd"};
    const int last = date.day() % 10;
    // 10 to 19 take "th" whatever their last digit: 12th, but 22nd.
    const QString suffix = suffixes[last > 3 || date.day() / 10 == 1 ? 0 : last];
    // The quotes keep the d of "nd" and "rd" from being read as the day.
    return QLocale::c().toString(date, "dddd, MMMM d'" + suffix + "', yyyy");
}

QString calcAge(QDate birth, QDate base) {
    if (!base.isValid())
        base = today();
    if (!birth.isValid() || birth > base)
        return {};
    int months = 12 * (base.year() - birth.year()) + base.month() - birth.month();
    // The last month counts only once completed: from 15 March 2000 to 14 March 2024, 288 becomes
    // 287, so 23 years and 11 months.
    if (birth.addMonths(months) > base)
        --months;
    return QString("%1 Years, %2 Months").arg(months / 12).arg(twoDigits(months % 12));
}

ElapsedTime getElapsedTime2(qint64 seconds) {
    // 93784 seconds give 1 day, 26 % 24 = 2 hours, 3 minutes and 4 seconds.
    return {seconds / 86400, int(seconds / 3600 % 24), int(seconds / 60 % 60), int(seconds % 60)};
}

QString getElapsedTime3(qint64 seconds) {
    const ElapsedTime time = getElapsedTime2(seconds);
    return QString("%1 Days %2 Hrs %3 Min %4 Sec ")
        .arg(time.days, 3)
        .arg(twoDigits(time.hours), twoDigits(time.minutes), twoDigits(time.seconds));
}

} // namespace vestar
