#include "data/database/db.h"
#include "desk.h"
#include "figures.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

/// A group of its own, so that the year's invoices are the only ones of their sequence.
const QString group = "N";

Record savedInvoice(const QString& typed = {}) {
    const ServiceAmounts& amounts = invitem.amounts;
    return storeInvoice("VIR",
                        {{{amounts.tekst, QString("Carinsko posredovanje")},
                          {amounts.iznbp, Decimal(40)},
                          {amounts.por_stopa, Decimal(25)}}},
                        {{invhead.fltgroup, group}, {invhead.docrefnum, typed}});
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
        m_before = select(invhead).columns({invhead.uq_id}).orderByDescending(invhead.uq_id).value(db()).integer();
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
    static void deleteAfter(qint64 uq_id) {
        Transaction transaction(db());
        deleteRows(db(), invitem, greaterThan(invitem.puq_id, uq_id));
        deleteRows(db(), invhead, greaterThan(invhead.uq_id, uq_id));
        transaction.commit();
    }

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

} // namespace

Comparison measureNumberingGap() {
    return measureSaveAfter(Stored::Onwards);
}

Comparison measureNumberingBook() {
    return measureSaveAfter(Stored::FromItsEnd);
}

} // namespace vestar
