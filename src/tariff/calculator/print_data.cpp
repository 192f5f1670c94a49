/*
 * Turns calculation rows into the printable duty lines of a form. A row is calculated again and
 * spread over one line per charge; the detailed cursor gets these lines as they are, the other a
 * merged and sorted copy. Amounts that belong to the whole row go on a single line, so that
 * summing the lines does not count them twice.
 */
#include "tariff/calculator/print_data.h"

#include "platform/cursor/data_session.h"
#include "tariff/calculator/amounts.h"

namespace vestar {

const DutyLine c_gdavobr("c_gdavobr");
const DetailedDutyLine c_gdavobr2("c_gdavobr2");

namespace {

// Both branches give at least one charge, the duty even when it is zero, so the caller can rely on
// a first line.
QList<Charge> printedCharges(const Breakdown& amounts) {
    if (amounts.kind == Breakdown::Kind::Minimum)
        return {amounts.minimum};
    QList<Charge> charges{amounts.duty};
    for (const Charge& levy : amounts.levies) {
        if (!levy.amount.isZero())
            charges << levy;
    }
    for (const Charge& tax : {amounts.excise, amounts.vat}) {
        if (!tax.code.isEmpty())
            charges << tax;
    }
    return charges;
}

QList<Record> gdavLoad2(const Record& row, int rowNumber) {
    const DetailedDutyLine& out = c_gdavobr2;
    const CalculationInput input = CalculationInput::of(row);
    const Breakdown amounts = calcGDav2(input);

    Record blank = out.blankRow();
    blank.set(out.rbr_im, row[gditemguaamtcalc.rbr_im]).set(out.rbr_sta, rowNumber);
    if (amounts.kind != Breakdown::Kind::FlatRate)
        blank.set(out.tar_br, input.tariffNumber);
    QList<Record> lines;
    for (const Charge& charge : printedCharges(amounts)) {
        lines << blank;
        lines.last().set(out.sifdav, charge.code).set(out.osndav, charge.base);
        lines.last().set(out.stodav, charge.rate).set(out.izndav, charge.amount);
    }

    // These amounts stay with the first charge in calculation order, which need not be the line
    // with the lowest duty code that gets the value below.
    lines.first().set(out.uk_izn_dav, amounts.toCover);
    if (amounts.kind != Breakdown::Kind::Minimum)
        lines.first().set(out.min_izn, amounts.minimum.amount);
    // The value goes on the line that is printed first.
    std::ranges::min_element(lines, {}, [&](const Record& line) {
        return line[out.sifdav];
    })->set(out.fakvrido, input.value);
    return lines;
}

/// In print order, with a row's lines of one duty and rate made into one.
QList<Record> merged(const QList<Record>& lines) {
    const DutyLine& out = c_gdavobr;
    // The key order is the print order. Two lines with equal keys and amounts of 10 and 5 become
    // one of 15; fields that are not summed keep what the first line had.
    std::map<std::tuple<qint64, qint64, QString, Decimal>, Record> byKey;
    for (const Record& line : lines) {
        const auto [entry, isFirst] =
            byKey.try_emplace({line[out.rbr_im], line[out.rbr_sta], line[out.sifdav], line[out.stodav]}, line);
        if (isFirst)
            continue;
        for (const Number* summed : {&out.fakvrido, &out.osndav, &out.izndav})
            entry->second.set(*summed, entry->second[*summed] + line[*summed]);
    }
    const auto ordered = std::views::values(byKey);
    return {ordered.begin(), ordered.end()};
}

void open(DataSession& session, const Layout& layout, const QList<Record>& lines) {
    Cursor& cursor = session.create(layout);
    for (const Record& line : lines)
        cursor.append(line);
    cursor.first();
}

} // namespace

void prepData2(const QList<Record>& rows, DataSession& session) {
    QList<Record> lines;
    int rowNumber = 0;
    // All rows are calculated before the first cursor is created, so a failure here leaves neither
    // opened.
    for (const Record& row : rows)
        lines << gdavLoad2(row, ++rowNumber);
    open(session, c_gdavobr, merged(lines));
    open(session, c_gdavobr2, lines);
}

} // namespace vestar
