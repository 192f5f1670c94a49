#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/tables.h"
#include "platform/sql/select.h"
#include "support/office.h"

using testing::ElementsAre;

namespace vestar {
namespace {

// The restart of the operators' page on numbering, with the year in the number so that it stays unique.
const QString yearly = "ALLTRIM(STR(IIF(YEAR(loLast.docdate) = YEAR(DATE()), VAL(loLast.docrefnum) + 1, 1)))"
                       " + '/' + STR(YEAR(DATE()), 4)";

struct InvoiceData : testing::Test {
    Office office;
    DataSession session;
    InvoiceModel model{session, invoiceSources()};
    Cursor& head = model.cursor(invhead);

    void SetUp() override {
        setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
        app().ou.accntcode = "ZG1";
        app().device.fisdevcode = "2";
    }

    /// A new invoice of the type, saved: its number, or why it was refused.
    QString save(const QString& type) {
        model.dataAdd();
        head.set(invhead.doctype, type);
        head.set(invhead.fltgroup,
                 select(invtypes).columns({invtypes.invgroup}).where(equals(invtypes.sifra, type)).value(db()).text());
        return model.dataSave() ? head[invhead.docrefnum] : model.lastError();
    }
    static Record stored(const QString& number) {
        return select(invhead).where(equals(invhead.docrefnum, number)).first(db()).value();
    }
};

TEST_F(InvoiceData, ANewInvoiceIsMadeOutByTheOfficeAndNumberedByItsType) {
    EXPECT_EQ(save("GOT"), "1/ZG1/2");
    EXPECT_EQ(save("VIR"), "2/ZG1/2");
    const Record first = stored("1/ZG1/2");
    EXPECT_EQ(first[invhead.docdate], QDate(2026, 12, 30));
    EXPECT_EQ(first[invhead.doctime], "09:15:07");
    EXPECT_EQ(first[invhead.issuer.rep], app().user.fullName());
    EXPECT_EQ(first[invhead.issuer.tin], "HR" + app().company.oib);
    EXPECT_EQ(first[invhead.stamps.crusr], app().user.oper_id);
    EXPECT_EQ(first[invhead.okdocrefnum], "");

    // A later save keeps the number, date and time.
    setNow(QDateTime(QDate(2027, 1, 2), QTime(10, 0)));
    head.set(invhead.docplace, "Sesvete");
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(head[invhead.docrefnum], "2/ZG1/2");
    EXPECT_EQ(stored("2/ZG1/2")[invhead.docplace], "Sesvete");
    EXPECT_EQ(stored("2/ZG1/2")[invhead.docdate], QDate(2026, 12, 30));
}

TEST_F(InvoiceData, NumbersRestartWithTheYearAndAreNeverGivenTwice) {
    updateRows(db(), invtypes, {{invtypes.refnumexp, yearly}}, equals(invtypes.sifra, "VIR"));
    EXPECT_EQ(save("VIR"), "1/2026");
    EXPECT_EQ(save("VIR"), "2/2026");
    setNow(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
    EXPECT_EQ(save("VIR"), "1/2027");

    // Another business unit counts on its own; a number typed that its unit already has is refused.
    app().ou.accntcode = "ST1";
    EXPECT_EQ(save("VIR"), "1/2027");
    model.dataAdd();
    head.set(invhead.doctype, "VIR");
    head.set(invhead.fltgroup, "R");
    head.set(invhead.docrefnum, "1/2027");
    EXPECT_FALSE(model.dataSave());
    EXPECT_EQ(model.lastError(), "Broj 1/2027 već ima drugi dokument, pa ovaj nije spremljen.");
    EXPECT_EQ(select(invhead).count(db()), 4);
}

TEST_F(InvoiceData, AnInvoiceOfAMissingTypeGetsNoNumberAndIsNotStored) {
    EXPECT_EQ(save("XXX"), "Vrsta računa \"XXX\" ne postoji: račun nema broj.");
    EXPECT_EQ(select(invhead).count(db()), 0);
}

TEST_F(InvoiceData, AFreeOfChargeInvoiceGetsItsPostingNoticeAtTheFirstSave) {
    EXPECT_EQ(save("GRA"), "1/ZG1/2");
    EXPECT_EQ(head[invhead.okdocrefnum], "1/ZG1/2");
    EXPECT_EQ(save("GRA"), "2/ZG1/2");
    EXPECT_EQ(stored("2/ZG1/2")[invhead.okdocrefnum], "2/ZG1/2");
}

TEST_F(InvoiceData, ReversingTwiceLeavesTheInvoiceAsItWas) {
    ASSERT_EQ(save("GOT"), "1/ZG1/2");
    setNow(QDateTime(QDate(2027, 1, 4), QTime(11, 30)));
    ASSERT_TRUE(model.dataStorno());
    Record reversed = stored("1/ZG1/2");
    EXPECT_EQ(reversed[invhead.docisstor], true);
    EXPECT_EQ(reversed[invhead.stordocdate], QDate(2027, 1, 4));
    EXPECT_EQ(reversed[invhead.stordoctime], "11:30:00");

    ASSERT_TRUE(model.dataStorno());
    reversed = stored("1/ZG1/2");
    EXPECT_EQ(reversed[invhead.docisstor], false);
    EXPECT_TRUE(reversed[invhead.stordocdate].isNull());
    EXPECT_EQ(reversed[invhead.stordoctime], "");
    EXPECT_EQ(reversed[invhead.docdate], QDate(2026, 12, 30));
}

} // namespace
} // namespace vestar
