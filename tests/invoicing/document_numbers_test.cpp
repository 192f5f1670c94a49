#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/cash_desk/model.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/model.h"
#include "invoicing/receipts/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/sql/ddl.h"
#include "platform/sql/dialect.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/processes.h"
#include "support/test_support.h"

#include <QUuid>

#include <algorithm>

namespace vestar {
namespace {

/// The starter office's invoices, receipts and vouchers on 30 December 2026, in the business unit ZG1 on device 2.
struct NumbersThatGoOn : BothEngines {
    void prepare() override {
        office.emplace(OfficeOptions{.location = location()});
        setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
        app().ou.accntcode = "ZG1";
        app().device.fisdevcode = "2";
    }

    std::optional<Office> office;
};
ON_BOTH_ENGINES(NumbersThatGoOn);

QString savedInvoice(const QString& typed, const Record& more) {
    return storeInvoice("VIR", {{{invitem.amounts.tekst, QString("Špedicija")}, {invitem.amounts.iznbp, 10_d}}},
                        Record(more).set(invhead.docrefnum, typed))[invhead.docrefnum];
}

/// An invoice that goes to no authority.
QString saveInvoice(const QString& typed) {
    return savedInvoice(typed, {});
}

/// An invoice whose payment goes to the tax authority, in a group of its own.
QString saveCashInvoice(const QString& typed) {
    return savedInvoice(typed, {{invhead.fispaycode, QString("G")}, {invhead.fltgroup, QString("C")}});
}

QString saveReceipt(const QString& typed) {
    DataSession session;
    ReceiptModel model(session, receiptSources());
    model.dataAdd();
    model.cursor().set(rcphead.docrefnum, typed);
    model.cursor(rcpitem).assign({{rcpitem.amounts.tekst, "Posredovanje"}, {rcpitem.amounts.iznbp, 20_d}});
    model.dataSaveOrThrow();
    return model.cursor()[rcphead.docrefnum];
}

QString saveVoucher(const QString& typed) {
    DataSession session;
    VoucherModel model(session, voucherSources());
    model.dataAdd();
    model.cursor().assign({{blgprom.doctype, QString("UPL")},
                           {blgprom.blgcode, QString("B001")},
                           {blgprom.docrefnum, typed},
                           {blgprom.amount, 10_d}});
    model.dataSaveOrThrow();
    return model.cursor()[blgprom.docrefnum];
}

/// Reads the stored document into a model of its own, changes only its place and saves it: its number then.
template <class DocumentModel, auto sources, const auto& table>
QString savedInAnotherPlace(qint64 id) {
    DataSession session;
    DocumentModel model(session, sources());
    if (!model.dataRead(table, {{table.uq_id.name, id}}))
        throw Error("not read: " + model.lastError());
    model.cursor(table).set(table.docplace, "Sesvete");
    model.dataSaveOrThrow(table);
    return model.cursor(table)[table.docrefnum];
}

const struct {
    const char* document;
    QString (*save)(const QString& typed);
    QString (*saveInAnotherPlace)(qint64 id);
    const Table& table;
    const Text& number;
    const char* form;
    const char* kind;
} documents[] = {
    {"invoice", saveInvoice, savedInAnotherPlace<InvoiceModel, invoiceSources, invhead>, invhead, invhead.docrefnum,
     "%1/ZG1/2", "račun"},
    {"cash invoice", saveCashInvoice, savedInAnotherPlace<InvoiceModel, invoiceSources, invhead>, invhead,
     invhead.docrefnum, "%1/ZG1/2", "račun"},
    {"receipt", saveReceipt, savedInAnotherPlace<ReceiptModel, receiptSources, rcphead>, rcphead, rcphead.docrefnum,
     "%1/2026", "potvrda"},
    {"voucher", saveVoucher, savedInAnotherPlace<VoucherModel, voucherSources, blgprom>, blgprom, blgprom.docrefnum,
     "%1/2026", "blagajnički dokument"},
};

QString refusalOf(const auto& save, const QString& typed) {
    try {
        return "stored as " + save(typed);
    } catch (const Error& refusal) {
        return refusal.what();
    }
}

// The second of three was deleted, and then typed by hand for the next: the numbers made go on after the third.
TEST_P(NumbersThatGoOn, PastANumberTypedIntoAGap) {
    for (const auto& each : documents) {
        const auto numbered = [&](int n) { return QString(each.form).arg(n); };
        for (int n = 1; n <= 3; ++n)
            ASSERT_EQ(each.save({}), numbered(n)) << each.document;
        deleteRows(db(), each.table, equals(each.number, numbered(2)));
        EXPECT_EQ(each.save(numbered(2)), numbered(2)) << each.document;
        EXPECT_EQ(each.save({}), numbered(4)) << each.document;
        EXPECT_EQ(each.save({}), numbered(5)) << each.document;
    }
}

// A typed number is the one that the office reads: with blanks around it, it is refused where another document has
// it, and stored without them where it is free.
TEST_P(NumbersThatGoOn, TypedWithBlanksAroundThem) {
    for (const auto& each : documents) {
        const auto numbered = [&](int n) { return QString(each.form).arg(n); };
        ASSERT_EQ(each.save({}), numbered(1)) << each.document;
        ASSERT_EQ(each.save({}), numbered(2)) << each.document;
        const qint64 stored = select(each.table).count(db());
        for (const QString& typed : {" " + numbered(2), numbered(2) + " ", "\t" + numbered(2) + "  "}) {
            try {
                each.save(typed);
                ADD_FAILURE() << each.document << " stored '" << qPrintable(typed) << "'";
            } catch (const Error& refusal) {
                EXPECT_EQ(QString(refusal.what()),
                          QString("Broj %1 već ima drugi dokument: %2 %1 iz 2026. godine.").arg(numbered(2), each.kind))
                    << each.document;
            }
        }
        EXPECT_EQ(select(each.table).count(db()), stored) << each.document;
        EXPECT_EQ(each.save("  " + numbered(3) + " "), numbered(3)) << each.document;
        EXPECT_EQ(select(each.table).count(db()), stored + 1) << each.document;
        EXPECT_EQ(select(each.table).orderByDescending(each.table.uq_id).first(db()).value()[each.number], numbered(3))
            << each.document;
        EXPECT_EQ(each.save({}), numbered(4)) << each.document;
    }
}

// An older save left blanks before the number; a later save keeps it as it is stored, and the numbers go on.
TEST_P(NumbersThatGoOn, AStoredNumberStaysAsItIsStored) {
    for (const auto& each : documents) {
        const auto numbered = [&](int n) { return QString(each.form).arg(n); };
        ASSERT_EQ(each.save({}), numbered(1)) << each.document;
        const Sql first = equals(each.number, numbered(1));
        const qint64 id = select(each.table).columns({each.table.uq_id}).where(first).value(db()).integer();
        updateRows(db(), each.table, {{each.number, " " + numbered(1)}}, equals(each.table.uq_id, id));
        EXPECT_EQ(each.saveInAnotherPlace(id), " " + numbered(1)) << each.document;
        EXPECT_EQ(select(each.table).columns({each.number}).where(equals(each.table.uq_id, id)).value(db()).text(),
                  " " + numbered(1))
            << each.document;
        EXPECT_EQ(each.save({}), numbered(2)) << each.document;
    }
}

/// The refusal of a number that another document holds, which it names: "račun 2/ZG1/2 iz 2026. godine".
QString taken(const QString& number, const QString& holder) {
    return QString("Broj %1 već ima drugi dokument: %2.").arg(number, holder);
}

// An invoice paid to an account, or with no payment at all, never goes to the tax authority: it keeps the number that
// its type makes, or the one typed, compared as it is typed.
TEST_P(NumbersThatGoOn, AnInvoiceThatNeverGoesToTheTaxAuthorityKeepsItsTypesForm) {
    insertRow(
        db(), invtypes,
        {{invtypes.sifra, QString("GOD")},
         {invtypes.invgroup, QString("G")},
         {invtypes.refnumexp, QString("ALLTRIM(STR(IIF(YEAR(loLast.docdate) = YEAR(ca__invhead.docdate), "
                                      "VAL(loLast.docrefnum) + 1, 1))) + '/' + STR(YEAR(ca__invhead.docdate), 4)")}});
    for (const QString payment : {"T", ""}) {
        const auto save = [&](const QString& typed) {
            return refusalOf(
                [&](const QString& number) {
                    return storeInvoice(
                        "GOD", {{{invitem.amounts.tekst, QString("Špedicija")}}},
                        {{invhead.docrefnum, number}, {invhead.fispaycode, payment}})[invhead.docrefnum];
                },
                typed);
        };
        deleteRows(db(), invhead, Sql("1 = 1"));
        EXPECT_EQ(save({}), "stored as 1/2026") << qPrintable(payment);
        EXPECT_EQ(save({}), "stored as 2/2026") << qPrintable(payment);
        EXPECT_EQ(save(" 7/2026 "), "stored as 7/2026") << qPrintable(payment);
        EXPECT_EQ(save("2/2026"), taken("2/2026", "račun 2/2026 iz 2026. godine")) << qPrintable(payment);
        EXPECT_EQ(save("2 /2026"), "stored as 2 /2026") << qPrintable(payment);
        EXPECT_EQ(save("12 / 1"), "stored as 12 / 1") << qPrintable(payment);
        EXPECT_EQ(save({}), "stored as 13/2026") << qPrintable(payment);
    }
    // Nor does the starter type's number of a device that has no mark.
    app().device.fisdevcode.clear();
    EXPECT_EQ(savedInvoice({}, {{invhead.fispaycode, QString("T")}}), "1/ZG1/");
}

// The tax authority reads the sequential number and the device mark as digits without a leading zero and the premises
// mark as letters and digits, and the office numbers by premises: the sequential number runs through the premises
// whatever the device, and whatever the invoice's group or business unit.
TEST_P(NumbersThatGoOn, AnInvoiceThatGoesToTheTaxAuthorityCarriesANumberThatItReadsAsNoOther) {
    ASSERT_EQ(saveCashInvoice({}), "1/ZG1/2");
    ASSERT_EQ(saveCashInvoice({}), "2/ZG1/2");
    const QString unreadable = "Broj %1 Porezna uprava ne prima: %2 \"%3\" smije imati samo %4.";
    const QString ordinal = "znamenke 0 do 9, bez vodeće nule";
    const struct {
        QString typed;
        QString refusal;
    } refused[] = {
        {"02/ZG1/2", unreadable.arg("02/ZG1/2", "redni broj", "02", ordinal)},
        {"2/ZG1/02", unreadable.arg("2/ZG1/02", "oznaka naplatnog uređaja", "02", ordinal)},
        {"２/ZG1/2", unreadable.arg("２/ZG1/2", "redni broj", "２", ordinal)},
        {"2\u200B/ZG1/2", unreadable.arg("2\u200B/ZG1/2", "redni broj", "2\u200B", ordinal)},
        {"2/ZG\u00A01/2",
         unreadable.arg("2/ZG\u00A01/2", "oznaka poslovnog prostora", "ZG\u00A01", "slova A do Z i znamenke 0 do 9")},
        {"A/ZG1/2", unreadable.arg("A/ZG1/2", "redni broj", "A", ordinal)},
        {"1 2/ZG1/2", unreadable.arg("1 2/ZG1/2", "redni broj", "1 2", ordinal)},
        {"-2/ZG1/2", unreadable.arg("-2/ZG1/2", "redni broj", "-2", ordinal)},
        {"2/ZG1/B", unreadable.arg("2/ZG1/B", "oznaka naplatnog uređaja", "B", ordinal)},
        {"3//2", "Broj 3//2 nema oznake poslovnog prostora."},
        {"3/ZG1/2/A", "Broj 3/ZG1/2/A nije oblika redni broj/oznaka poslovnog prostora/oznaka naplatnog uređaja (na "
                      "primjer 15/ZG1/2)."},
        {"2 /ZG1/2", taken("2/ZG1/2", "račun 2/ZG1/2 iz 2026. godine")},
        {"2/ZG1/3", taken("2/ZG1/3", "račun 2/ZG1/2 iz 2026. godine")},
        {"2/ZG1/2\u00A0", taken("2/ZG1/2", "račun 2/ZG1/2 iz 2026. godine")},
    };
    const qint64 stored = select(invhead).count(db());
    for (const auto& each : refused)
        EXPECT_EQ(refusalOf(saveCashInvoice, each.typed), each.refusal) << qPrintable(each.typed);
    EXPECT_EQ(select(invhead).count(db()), stored);
    EXPECT_EQ(saveCashInvoice(" 3 / ZG1 /2"), "3/ZG1/2");

    // Another group in another business unit: its cash invoice cannot take the premises' 3, its invoice paid to an
    // account can, until its payment goes to the tax authority.
    const Record elsewhere{{invhead.fltgroup, QString("X")}, {invhead.ouaccntcode, QString("ZG2")}};
    EXPECT_EQ(refusalOf(
                  [&](const QString& typed) {
                      return savedInvoice(typed, Record(elsewhere).set(invhead.fispaycode, QString("K")));
                  },
                  "3/ZG1/3"),
              taken("3/ZG1/3", "račun 3/ZG1/2 iz 2026. godine"));
    const QString onAccount = savedInvoice("3/ZG1/3", Record(elsewhere).set(invhead.fispaycode, QString("T")));
    ASSERT_EQ(onAccount, "3/ZG1/3");
    DataSession session;
    InvoiceModel model(session, invoiceSources());
    ASSERT_TRUE(model.dataRead(invhead, {{invhead.docrefnum.name, onAccount}}));
    model.cursor(invhead).set(invhead.fispaycode, QString("G"));
    EXPECT_FALSE(model.dataSave(invhead));
    EXPECT_EQ(model.lastError(), taken("3/ZG1/3", "račun 3/ZG1/2 iz 2026. godine"));
    EXPECT_EQ(saveCashInvoice({}), "4/ZG1/2");
}

/// A cash invoice of the group, dated so when a date is given.
QString saveCashInvoiceOf(const QString& group, const QDate& date = {}) {
    Record header{{invhead.fispaycode, QString("G")}, {invhead.fltgroup, group}};
    if (date.isValid())
        header.set(invhead.docdate, date);
    return savedInvoice({}, header);
}

// The tax authority reads one sequence of each premises, so that the cash invoices of every group of the premises
// follow the highest number of the year that it reads there: for a group that has none of the year yet, for one whose
// own next is taken, and for two workstations that save at once.
TEST_P(NumbersThatGoOn, TheGroupsOfAPremisesShareItsSequence) {
    const struct {
        const char* group;
        QDate date;
        const char* unit;
        const char* device;
        const char* number;
    } cases[] = {
        {"A", {}, "ZG1", "2", "1/ZG1/2"},
        {"A", {}, "ZG1", "2", "2/ZG1/2"},
        {"C", {}, "ZG1", "2", "3/ZG1/2"},
        {"A", {}, "ZG1", "2", "4/ZG1/2"},
        {"C", {}, "ZG1", "2", "5/ZG1/2"},
        // Last year's only invoice of the group begins the year again at the 1 that is taken.
        {"D", {2025, 12, 1}, "ZG1", "2", "1/ZG1/2"},
        {"D", {}, "ZG1", "2", "6/ZG1/2"},
        {"A", {}, "ZG1", "3", "7/ZG1/3"},
        // Another premises, of another business unit, has a sequence of its own.
        {"A", {}, "ZG2", "3", "1/ZG2/3"},
    };
    for (const auto& each : cases) {
        app().ou.accntcode = each.unit;
        app().device.fisdevcode = each.device;
        EXPECT_EQ(saveCashInvoiceOf(each.group, each.date), each.number) << each.group;
    }
    app().ou.accntcode = "ZG1";
    app().device.fisdevcode = "2";

    constexpr int saves = 12;
    const QString groups[] = {"A", "C"};
    ASSERT_EQ(failedWorkstations(
                  2, [&] { return open(); },
                  [&](int workstation) {
                      for (int i = 0; i < saves; ++i)
                          saveCashInvoiceOf(groups[workstation]);
                      return true;
                  }),
              0);
    QList<int> ordinals;
    for (const Record& invoice :
         select(invhead).where(equals(invhead.ouaccntcode, "ZG1") && atLeast(invhead.docdate, today())).rows(db()))
        ordinals << QString(invoice[invhead.docrefnum]).section(u'/', 0, 0).toInt();
    std::ranges::sort(ordinals);
    QList<int> expected;
    for (int n = 1; n <= 7 + 2 * saves; ++n)
        expected << n;
    EXPECT_EQ(ordinals, expected);
}

/// An invoice of the group with the payment, made out on the device in the business unit, numbered as typed or made.
QString saveInvoiceOn(const QString& unit, const QString& device, const QString& group, const QString& payment,
                      const QString& typed = {}) {
    app().ou.accntcode = unit;
    app().device.fisdevcode = device;
    return savedInvoice(typed, {{invhead.fltgroup, group}, {invhead.fispaycode, payment}});
}

/// The sequential numbers of the year that the tax authority reads in the premises, in order.
QList<int> ordinalsOf(const QString& premises) {
    QList<int> ordinals;
    for (const Record& invoice : select(invhead)
                                     .where(atLeast(invhead.docdate, QDate(today().year(), 1, 1)) &&
                                            !isBlank(invhead.fispaycode) && notEquals(invhead.fispaycode, "T"))
                                     .rows(db())) {
        if (QString(invoice[invhead.docrefnum]).section(u'/', 1, 1) == premises)
            ordinals << QString(invoice[invhead.docrefnum]).section(u'/', 0, 0).toInt();
    }
    std::ranges::sort(ordinals);
    return ordinals;
}

// The tax authority reads a premises' cash invoices as one sequence of sequential numbers, so that a made number
// follows the highest of the year there, whatever the group and the device that made the others, and however long
// their numbers; an invoice paid to an account goes on within its group.
TEST_P(NumbersThatGoOn, AMadeCashNumberFollowsThePremisesHighestSequentialNumber) {
    const struct {
        const char* unit;
        const char* device;
        const char* group;
        const char* payment;
        const char* typed;
        const char* number;
    } cases[] = {
        {"ZG1", "2", "A", "T", "", "1/ZG1/2"},
        {"ZG1", "3", "R", "G", "2/ZG1/3", "2/ZG1/3"},
        {"ZG1", "3", "R", "G", "4/ZG1/3", "4/ZG1/3"},
        // Not the 1 that only an invoice paid to an account has.
        {"ZG1", "3", "C", "G", "", "5/ZG1/3"},
        {"ZG1", "12", "B", "K", "", "6/ZG1/12"},
        {"ZG1", "2", "R", "G", "8/ZG1/2", "8/ZG1/2"},
        // Not the 7 after 6/ZG1/12, the longest number.
        {"ZG1", "3", "C", "G", "", "9/ZG1/3"},
        {"ZG1", "2", "A", "T", "", "2/ZG1/2"},
        {"ZG1", "2", "A", "G", "", "10/ZG1/2"},
        {"ZG2", "3", "C", "G", "", "1/ZG2/3"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(saveInvoiceOn(each.unit, each.device, each.group, each.payment, each.typed), QString(each.number))
            << each.group << " " << each.typed;

    // Two workstations of two groups on two devices, saving at once.
    constexpr int saves = 8;
    ASSERT_EQ(failedWorkstations(
                  2, [&] { return open(); },
                  [&](int workstation) {
                      for (int i = 0; i < saves; ++i)
                          saveInvoiceOn("ZG1", workstation == 0 ? "3" : "2", workstation == 0 ? "R" : "C", "G");
                      return true;
                  }),
              0);
    QList<int> expected{2, 4, 5, 6, 8, 9, 10};
    for (int n = 11; n <= 10 + 2 * saves; ++n)
        expected << n;
    EXPECT_EQ(ordinalsOf("ZG1"), expected);
}

// A group makes out invoices paid to an account and cash ones in one sequence of numbers: a cash number is the first
// after the premises' highest that no other invoice holds, the group's own next where the highest's next is its
// invoice paid to an account; and where none follows the highest, the save is refused.
TEST_P(NumbersThatGoOn, ACashInvoiceAfterAnAccountInvoiceOfItsGroup) {
    const struct {
        const char* device;
        const char* payment;
        const char* number;
        const char* typed = "";
    } cases[] = {
        {"2", "T", "1/ZG1/2"},
        {"2", "G", "2/ZG1/2"},
        {"2", "T", "3/ZG1/2"},
        {"2", "G", "4/ZG1/2"},
        {"2", "T", "5/ZG1/2"},
        {"3", "G", "5/ZG1/3"},
        {"2", "T", "6/ZG1/2"},
        {"2", "T", "7/ZG1/2"},
        // After 5, whose next the group holds, its own next.
        {"2", "G", "8/ZG1/2"},
        {"3", "G", "9/ZG1/3"},
        {"2", "T", "10/ZG1/2"},
        {"2", "T", "11/ZG1/2"},
        {"2", "T", "12/ZG1/2"},
        {"2", "T", "13/ZG1/2"},
        {"2", "T", "14/ZG1/2"},
        {"2", "T", "19/ZG1/2", "19/ZG1/2"},
        // The first free after 9, not the 20 after the newest.
        {"2", "G", "15/ZG1/2"},
        {"2", "T", "16/ZG1/2"},
        {"2", "T", "17/ZG1/2"},
        {"2", "T", "18/ZG1/2"},
        {"2", "G", "20/ZG1/2"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(saveInvoiceOn("ZG1", each.device, "A", each.payment, each.typed), QString(each.number))
            << each.device << " " << each.payment;

    // An expression that gives only numbers at or before the highest.
    updateRows(db(), invtypes, {{invtypes.refnumexp, QString("'3/ZG1/4'")}}, equals(invtypes.sifra, "VIR"));
    EXPECT_EQ(
        refusalOf([](const QString&) { return saveInvoiceOn("ZG1", "4", "B", "G"); }, {}),
        "Izraz za broj dokumenta ne daje slobodan broj: broj 3/ZG1/4 ne dolazi iza najvećeg rednog broja 20 (ZG1).");
    updateRows(db(), invtypes, {{invtypes.refnumexp, QString("'9/ZG1/4'")}}, equals(invtypes.sifra, "VIR"));
    EXPECT_EQ(refusalOf([](const QString&) { return saveInvoiceOn("ZG1", "4", "B", "G"); }, {}),
              "Izraz za broj dokumenta ne daje slobodan broj: broj 9/ZG1/4 već ima drugi dokument: račun 9/ZG1/3 iz "
              "2026. godine.");
}

// A stored cash invoice moved into another year by its date is judged as the tax authority reads it there.
TEST_P(NumbersThatGoOn, ACashInvoiceMovedIntoAnotherYearIsCheckedThere) {
    ASSERT_EQ(saveInvoiceOn("ZG1", "3", "R", "G", "1/ZG1/3"), "1/ZG1/3");
    app().device.fisdevcode = "2";
    ASSERT_EQ(saveCashInvoiceOf("C", {2025, 3, 1}), "1/ZG1/2");
    ASSERT_EQ(saveCashInvoiceOf("C", {2024, 3, 1}), "1/ZG1/2");
    const auto redated = [](const QDate& from, const QDate& to) {
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        if (!model.dataRead(invhead, {{invhead.docdate.name, from}}))
            return "not read: " + model.lastError();
        model.cursor(invhead).set(invhead.docdate, to);
        return model.dataSave(invhead) ? QString("stored") : model.lastError();
    };
    EXPECT_EQ(redated({2025, 3, 1}, {2026, 3, 1}), taken("1/ZG1/2", "račun 1/ZG1/3 iz 2026. godine"));
    EXPECT_EQ(redated({2024, 3, 1}, {2023, 3, 1}), "stored");
    EXPECT_EQ(redated({2025, 3, 1}, {2025, 4, 1}), "stored");
}

/// An invoice's place in its premises' sequence, as "ZG1 7", " 0" for none.
QString placeText(const Record& invoice) {
    return QString(invoice[invhead.fispremises]) + u' ' + QString::number(qint64(invoice[invhead.fisordinal]));
}

QString placeOf(const QString& number) {
    return placeText(select(invhead).where(equals(invhead.docrefnum, number)).first(db()).value());
}

QString paymentChanged(const QString& number, const QString& payment) {
    DataSession session;
    InvoiceModel model(session, invoiceSources());
    if (!model.dataRead(invhead, {{invhead.docrefnum.name, number}}))
        throw Error("not read: " + model.lastError());
    model.cursor(invhead).set(invhead.fispaycode, payment);
    model.dataSaveOrThrow(invhead);
    return placeOf(number);
}

/// The work area as the program before the upgrade left it: without the places of the invoices, their index and what
/// keeps them.
void asBeforeTheUpgrade() {
    for (const QString& trigger : db().tableTriggers(invhead.layoutName())) {
        db().execute("DROP TRIGGER " + sqlName(trigger) +
                     Sql(db().dialect() == Dialect::PostgreSql ? " ON invhead" : ""));
        if (db().dialect() == Dialect::PostgreSql)
            db().execute("DROP FUNCTION " + sqlName(trigger) + "()");
    }
    for (const IndexInfo& index : db().tableIndexes(invhead.layoutName())) {
        if (index.name.contains("fispremises") || index.name.contains("fisordinal"))
            db().execute("DROP INDEX " + sqlName(index.name));
    }
    db().execute(Sql("ALTER TABLE invhead DROP COLUMN fispremises"));
    db().execute(Sql("ALTER TABLE invhead DROP COLUMN fisordinal"));
}

/// A cash invoice as the program before the upgrade writes one: without its place.
void writtenByTheOlderProgram(const QString& number, const QString& group, const QString& payment = "G") {
    insertRow(db(), invhead,
              {{invhead.cguid, QUuid::createUuid().toString(QUuid::Id128)},
               {invhead.doctype, QString("VIR")},
               {invhead.docrefnum, number},
               {invhead.docdate, today()},
               {invhead.fltgroup, group},
               {invhead.ouaccntcode, QString("ZG1")},
               {invhead.fispaycode, payment}});
}

// Each invoice that the tax authority reads keeps its premises and sequential number beside its number, where the
// numbering looks them up; an older work area's invoices get theirs when it is brought up to date, and a save of
// an invoice whose payment changes moves it into the sequence or out of it.
TEST_P(NumbersThatGoOn, AnInvoiceKeepsItsPlaceInItsPremisesSequence) {
    ASSERT_EQ(saveCashInvoice({}), "1/ZG1/2");
    ASSERT_EQ(saveCashInvoice({}), "2/ZG1/2");
    ASSERT_EQ(savedInvoice("9/ZG1/2", {{invhead.fispaycode, QString("T")}}), "9/ZG1/2");
    asBeforeTheUpgrade();
    // An older version stored a number with blanks inside, and knew no places.
    updateRows(db(), invhead, {{invhead.docrefnum, QString(" 7 / ZG1 /3")}}, equals(invhead.docrefnum, "2/ZG1/2"));
    const std::vector<SchemaChange> changes = createMissing(db(), db().schema());

    EXPECT_TRUE(std::ranges::any_of(changes, [](const SchemaChange& change) {
        return change.kind == SchemaChange::Kind::KeepColumns && change.name == "invhead__fisplace";
    }));
    EXPECT_TRUE(missingFromSchema(db(), db().schema()).empty());
    EXPECT_TRUE(std::ranges::any_of(db().tableIndexes(invhead.layoutName()),
                                    [](const IndexInfo& index) { return index.name.contains("fispremises"); }));
    EXPECT_EQ(placeOf("1/ZG1/2"), "ZG1 1");
    EXPECT_EQ(placeOf(" 7 / ZG1 /3"), "ZG1 7");
    EXPECT_EQ(placeOf("9/ZG1/2"), " 0");
    EXPECT_EQ(refusalOf(saveCashInvoice, "7/ZG1/2"), taken("7/ZG1/2", "račun 7 / ZG1 /3 iz 2026. godine"));
    EXPECT_EQ(saveCashInvoice({}), "8/ZG1/2");
    EXPECT_EQ(placeOf("8/ZG1/2"), "ZG1 8");

    EXPECT_EQ(paymentChanged("9/ZG1/2", "K"), "ZG1 9");
    EXPECT_EQ(saveCashInvoice({}), "10/ZG1/2");
    EXPECT_EQ(paymentChanged("1/ZG1/2", "T"), " 0");
    EXPECT_EQ(saveCashInvoice("1/ZG1/3"), "1/ZG1/3");
    EXPECT_EQ(placeOf("1/ZG1/3"), "ZG1 1");
}

// The database works each invoice's place out of its number and payment as the program does, whoever stores or
// changes the invoice: the program before the upgrade too, which writes no place.
TEST_P(NumbersThatGoOn, TheDatabaseKeepsEveryInvoicesPlace) {
    const struct {
        QString number;
        const char* payment;
        const char* place;
    } cases[] = {
        {"1/ZG1/2", "G", "ZG1 1"},
        {" 7 / ZG1 /3", "K", "ZG1 7"},
        {"\t3/zg1/2", "C", "zg1 3"},
        {"2/ZG1/2\u00A0", "O", "ZG1 2"},
        {"1234567890123456/Z/1", "G", "Z 1234567890123456"},
        {"9/ZG1/2", "T", " 0"},
        {"9/ZG1/2", "t", " 0"},
        {"9/ZG1/2", "", " 0"},
        {"02/ZG1/2", "G", " 0"},
        {"2/ZG1/02", "G", " 0"},
        {"\uFF12/ZG1/2", "G", " 0"},
        {"2/ZG\u00A01/2", "G", " 0"},
        {"2/Š1/2", "G", " 0"},
        {"2/ZG-1/2", "G", " 0"},
        {"A/ZG1/2", "G", " 0"},
        {"3//2", "G", " 0"},
        {"3/ZG1/2/A", "G", " 0"},
        {"3/ZG1", "G", " 0"},
        {"", "G", " 0"},
    };
    for (const auto& each : cases) {
        writtenByTheOlderProgram(each.number, "R", each.payment);
        const Record stored = select(invhead).orderByDescending(invhead.uq_id).first(db()).value();
        EXPECT_EQ(placeText(stored), each.place) << qPrintable(each.number) << " " << each.payment;
        EXPECT_EQ(placeText(fiscalPlaceOf(stored)), each.place) << qPrintable(each.number) << " " << each.payment;
    }
    // A change of number or payment moves it, a change of anything else leaves it.
    const Sql first = equals(invhead.docrefnum, "1/ZG1/2");
    updateRows(db(), invhead, {{invhead.docrefnum, QString("5/ZG2/2")}}, first);
    EXPECT_EQ(placeOf("5/ZG2/2"), "ZG2 5");
    updateRows(db(), invhead, {{invhead.fispaycode, QString("T")}}, equals(invhead.docrefnum, "5/ZG2/2"));
    EXPECT_EQ(placeOf("5/ZG2/2"), " 0");
    updateRows(db(), invhead, {{invhead.fispaycode, QString("G")}, {invhead.fisordinal, qint64(99)}},
               equals(invhead.docrefnum, "5/ZG2/2"));
    EXPECT_EQ(placeOf("5/ZG2/2"), "ZG2 5");
    updateRows(db(), invhead, {{invhead.docplace, QString("Sesvete")}}, equals(invhead.docrefnum, "5/ZG2/2"));
    EXPECT_EQ(placeOf("5/ZG2/2"), "ZG2 5");
}

// The program before the upgrade goes on working on an upgraded work area, and writes no places: what it stores
// still holds its number in the premises' sequence, so that no number is given twice.
TEST_P(NumbersThatGoOn, WhatTheOlderProgramStoresHoldsItsNumber) {
    ASSERT_EQ(saveCashInvoice({}), "1/ZG1/2");
    writtenByTheOlderProgram("2/ZG1/3", "R");
    EXPECT_EQ(saveCashInvoice({}), "3/ZG1/2");
    writtenByTheOlderProgram("5/ZG1/3", "R");
    EXPECT_EQ(refusalOf(saveCashInvoice, "5/ZG1/2"), taken("5/ZG1/2", "račun 5/ZG1/3 iz 2026. godine"));
    updateRows(db(), invhead, {{invhead.docrefnum, QString("7/ZG1/2")}}, equals(invhead.docrefnum, "1/ZG1/2"));
    EXPECT_EQ(refusalOf(saveCashInvoice, "7/ZG1/3"), taken("7/ZG1/3", "račun 7/ZG1/2 iz 2026. godine"));
    EXPECT_EQ(saveCashInvoice({}), "8/ZG1/2");
}

// A number that the type's expression makes is judged alike, and one without a mark says where the mark is set.
TEST_P(NumbersThatGoOn, AMadeNumberWithoutAMarkSaysWhereTheMarkIsSet) {
    app().device.fisdevcode.clear();
    EXPECT_EQ(
        refusalOf(saveCashInvoice, {}),
        "Broj 1/ZG1/ nema oznake naplatnog uređaja: upišite oznaku uređaja radnoj stanici (Postavke > Uređaji) ili "
        "naplatni uređaj računu.");
    app().device.fisdevcode = "2";
    app().ou.accntcode.clear();
    EXPECT_EQ(refusalOf(saveCashInvoice, {}),
              "Broj 1//2 nema oznake poslovnog prostora: upišite šifru u računovodstvu poslovnici (Postavke > "
              "Poslovnice) ili poslovnicu računu.");
    EXPECT_EQ(select(invhead).count(db()), 0);
}

} // namespace
} // namespace vestar
