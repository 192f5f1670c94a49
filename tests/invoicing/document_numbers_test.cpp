#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/cash_desk/model.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/model.h"
#include "invoicing/receipts/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/test_support.h"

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

QString saveInvoice(const QString& typed) {
    return storeInvoice("VIR", {{{invitem.amounts.tekst, QString("Špedicija")}, {invitem.amounts.iznbp, 10_d}}},
                        {{invhead.docrefnum, typed}})[invhead.docrefnum];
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
} documents[] = {
    {"invoice", saveInvoice, savedInAnotherPlace<InvoiceModel, invoiceSources, invhead>, invhead, invhead.docrefnum,
     "%1/ZG1/2"},
    {"receipt", saveReceipt, savedInAnotherPlace<ReceiptModel, receiptSources, rcphead>, rcphead, rcphead.docrefnum,
     "%1/2026"},
    {"voucher", saveVoucher, savedInAnotherPlace<VoucherModel, voucherSources, blgprom>, blgprom, blgprom.docrefnum,
     "%1/2026"},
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
                          QString("Broj %1 već ima drugi dokument, pa ovaj nije spremljen.").arg(numbered(2)))
                    << each.document;
            }
        }
        EXPECT_EQ(select(each.table).count(db()), stored) << each.document;
        EXPECT_EQ(each.save("  " + numbered(3) + " "), numbered(3)) << each.document;
        EXPECT_EQ(select(each.table).where(equals(each.number, numbered(3))).count(db()), 1) << each.document;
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

// The tax authority reads an invoice's number as its sequential number, premises mark and device mark, each without
// the blanks around it and nothing after the third: two invoices whose parts are alike have one fiscal number.
TEST_P(NumbersThatGoOn, AnInvoiceNumberIsJudgedByItsThreeFiscalParts) {
    ASSERT_EQ(saveInvoice({}), "1/ZG1/2");
    ASSERT_EQ(saveInvoice({}), "2/ZG1/2");
    const qint64 stored = select(invhead).count(db());
    for (const char* typed : {"2 /ZG1/2", "2/ ZG1/2", "2/ZG1 /2", "2/ZG1/ 2", "2/ZG1/2/", "2/ZG1/2/A"})
        EXPECT_EQ(refusalOf(saveInvoice, typed),
                  QString("Broj %1 već ima drugi dokument, pa ovaj nije spremljen.").arg(typed));
    for (const char* typed : {"3", "3/ZG1", "3//2", "/ZG1/2", "3/ZG1/2/", "3/ZG1/2/A"})
        EXPECT_EQ(refusalOf(saveInvoice, typed),
                  QString("Broj %1 nije oblika redni broj/oznaka poslovnog prostora/oznaka naplatnog uređaja (na "
                          "primjer 15/ZG1/2), pa dokument nije spremljen.")
                      .arg(typed));
    EXPECT_EQ(select(invhead).count(db()), stored);
    EXPECT_EQ(saveInvoice(" 3 / ZG1 /2 "), "3/ZG1/2");

    // A number that an older save left with a blank inside is the number that the authority has: the numbering
    // passes it.
    updateRows(db(), invhead, {{invhead.docrefnum, QString("4 /ZG1/2")}}, equals(invhead.docrefnum, "1/ZG1/2"));
    EXPECT_EQ(saveInvoice({}), "5/ZG1/2");

    // Receipts and vouchers go to no authority.
    EXPECT_EQ(saveReceipt("2/ZG1/2/A"), "2/ZG1/2/A");
    EXPECT_EQ(saveVoucher("3 /2026"), "3 /2026");
}

} // namespace
} // namespace vestar
