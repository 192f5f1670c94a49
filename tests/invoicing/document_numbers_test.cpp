#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/cash_desk/model.h"
#include "invoicing/cash_desk/tables.h"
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

const struct {
    const char* document;
    QString (*save)(const QString& typed);
    const Table& table;
    const Text& number;
    const char* form;
} documents[] = {
    {"invoice", saveInvoice, invhead, invhead.docrefnum, "%1/ZG1/2"},
    {"receipt", saveReceipt, rcphead, rcphead.docrefnum, "%1/2026"},
    {"voucher", saveVoucher, blgprom, blgprom.docrefnum, "%1/2026"},
};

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

} // namespace
} // namespace vestar
