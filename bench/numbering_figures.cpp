#include "data/database/db.h"
#include "desk.h"
#include "figures.h"
#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

/// A group of its own, so that the year's invoices are the only ones of their sequence.
const QString group = "N";

Record savedInvoice(const QString& typed = {}, const Record& header = {}) {
    const ServiceAmounts& amounts = invitem.amounts;
    return storeInvoice("VIR",
                        {{{amounts.tekst, QString("Carinsko posredovanje")},
                          {amounts.iznbp, Decimal(40)},
                          {amounts.por_stopa, Decimal(25)}}},
                        Record(header).merge({{invhead.fltgroup, group}, {invhead.docrefnum, typed}}));
}

/// Deletes the invoices saved after the one of `uq_id`.
void deleteAfter(qint64 uq_id) {
    Transaction transaction(db());
    deleteRows(db(), invitem, greaterThan(invitem.puq_id, uq_id));
    deleteRows(db(), invhead, greaterThan(invhead.uq_id, uq_id));
    transaction.commit();
}

qint64 newestInvoice() {
    return select(invhead).columns({invhead.uq_id}).orderByDescending(invhead.uq_id).value(db()).integer();
}

/// How the year's invoices after the first were stored: numbered on from 2 as the sequence gives them, or typed in
/// from the year's last number down to 2, as a book kept on paper is.
enum class Stored { Onwards, FromItsEnd };

/// A year of so many invoices of one sequence, stored while it lives: the first one saved through the invoice model,
/// copies of it numbered from 2 to the last, and then 1 typed for the newest, as after the first was deleted and made
/// out again, or as the last number of a book typed in from its end.
class ScratchYear {
public:
    ScratchYear(int invoices, Stored stored) {
        m_before = newestInvoice();
        Record copy = savedInvoice();
        const QString first = copy[invhead.docrefnum];
        require(first.startsWith("1/"), "the year's first number, not " + first);
        m_suffix = first.mid(1);
        const qint64 firstOne = copy[invhead.uq_id];
        copy.remove(invhead.cguid.name);
        Transaction transaction(db());
        for (int n = 2; n <= invoices; ++n)
            insertRow(db(), invhead,
                      copy.set(invhead.docrefnum, numbered(stored == Stored::Onwards ? n : invoices + 2 - n)));
        deleteRows(db(), invitem, equals(invitem.puq_id, firstOne));
        deleteRows(db(), invhead, equals(invhead.uq_id, firstOne));
        transaction.commit();
        m_typed = savedInvoice(numbered(1))[invhead.uq_id];
    }
    ~ScratchYear() { deleteAfter(m_before); }
    Q_DISABLE_COPY_MOVE(ScratchYear)

    QString numbered(int number) const { return QString::number(number) + m_suffix; }
    /// Deletes the invoices saved after the typed one.
    void deleteSaved() const { deleteAfter(m_typed); }

private:
    qint64 m_before = 0;
    qint64 m_typed = 0;
    QString m_suffix;
};

double millisecondsToSave(const QString& expected) {
    QString number;
    const double time = millisecondsOf([&] { number = savedInvoice()[invhead.docrefnum]; });
    require(number == expected, expected + " for the saved invoice, not " + number);
    return time;
}

// The first save follows the typed 1 and goes on after the year's last; the second follows it.
Comparison measureSaveAfter(Stored stored) {
    constexpr int invoices = 20'000;
    const Desk desk(smallArea);
    const ScratchYear year(invoices, stored);
    return sideBySide(
        9, [&] { return millisecondsToSave(year.numbered(invoices + 1)); },
        [&] {
            const double time = millisecondsToSave(year.numbered(invoices + 2));
            year.deleteSaved();
            return time;
        });
}

/// A year of so many cash invoices of one premises, stored while it lives: the first one saved through the invoice
/// model, and copies of it numbered from 2 to the last in an order of their own, as typed from a book.
class CashYear {
public:
    CashYear(int invoices, int year)
        : m_header{{invhead.fispaycode, QString("G")}, {invhead.docdate, QDate(year, 6, 1)}} {
        Record copy = savedInvoice({}, m_header);
        const QString first = copy[invhead.docrefnum];
        require(first.startsWith("1/"), "the year's first number, not " + first);
        m_suffix = first.mid(1);
        copy.remove(invhead.uq_id.name);
        copy.remove(invhead.cguid.name);
        Transaction transaction(db());
        // 7919 is a prime that divides neither count, so that each number comes once.
        for (int i = 0; i < invoices - 1; ++i) {
            copy.set(invhead.docrefnum, numbered(2 + int(qint64(i) * 7919 % (invoices - 1))));
            insertRow(db(), invhead, copy.merge(fiscalPlaceOf(copy)));
        }
        transaction.commit();
    }

    QString numbered(int number) const { return QString::number(number) + m_suffix; }
    double millisecondsToSave(const QString& expected) const {
        QString number;
        const double time = millisecondsOf([&] { number = savedInvoice({}, m_header)[invhead.docrefnum]; });
        require(number == expected, expected + " for the saved cash invoice, not " + number);
        return time;
    }

private:
    Record m_header;
    QString m_suffix;
};

} // namespace

// Two years of one premises, the one before the other, so that the saves alternate in one work area. Both are before
// the sample office's invoices, which are of yesterday and so, on the first of January, of the year before.
Comparison measureNumberingYear() {
    constexpr int invoices = 200'000;
    constexpr int few = 200;
    const std::unique_ptr<Desk> desk = Desk::onServerOr(smallArea);
    const qint64 before = newestInvoice();
    const CashYear year(invoices, today().year() - 2);
    const CashYear fewer(few, today().year() - 3);
    const qint64 made = newestInvoice();
    // More rounds than most figures take: a save of a few milliseconds feels a loaded machine.
    const Comparison comparison = sideBySide(
        25,
        [&] {
            const double time = year.millisecondsToSave(year.numbered(invoices + 1));
            deleteAfter(made);
            return time;
        },
        [&] {
            const double time = fewer.millisecondsToSave(fewer.numbered(few + 1));
            deleteAfter(made);
            return time;
        });
    deleteAfter(before);
    return comparison;
}

Comparison measureNumberingGap() {
    return measureSaveAfter(Stored::Onwards);
}

Comparison measureNumberingBook() {
    return measureSaveAfter(Stored::FromItsEnd);
}

} // namespace vestar
