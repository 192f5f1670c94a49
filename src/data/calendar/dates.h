#pragma once

#include "platform/values/value.h"

namespace vestar {

/// True for null, the empty date and 1 January 1900.
bool emptyD(const Value& date);
/// The empty date of an engine: none for "BSK", 1 January of year 1 for "PGSQL".
QDate emptyDate(const QString& engine = "BSK");

/// 1 January.
QDate toy(int year);
/// 31 December.
QDate eoy(int year);
/// The last day of the month.
QDate ldom(int year, int month);
/// 1 January of this year.
QDate topDat();
/// 28 December of this year.
QDate botDat();

/// The `nth` such weekday (1 Sunday to 7 Saturday) of the month; the last one when the month has fewer.
QDate nthSomedayOfMonth(int nth, int weekday, int month, int year);

/// The date so many months and years, times `factor`, after `from`, less the days.
QDate calcDatDdMmGg(QDate from, int days, int months, int years, int factor = 1);
/// The sum of two durations written "DDMMYY", with months of 30 days.
QString calcDdMmYy(const QString& first, const QString& second);

/// "Ponedjeljak"; "" for the empty date.
QString hrDan(QDate date);
/// "Thursday, February 1st, 2024"
QString dateInWords(QDate date);
/// "12 Years, 03 Months" at `base`, or today.
QString calcAge(QDate birth, QDate base = {});

struct ElapsedTime {
    qint64 days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
ElapsedTime getElapsedTime2(qint64 seconds);
/// "  1 Days 02 Hrs 03 Min 04 Sec "
QString getElapsedTime3(qint64 seconds);

} // namespace vestar
