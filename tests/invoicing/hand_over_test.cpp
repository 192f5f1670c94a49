/*
 * Checks how invoicing takes over data from customs declarations and partners.
 * takenFromDeclaration turns a declaration's record into invoice fields according to its kind, and
 * accountingTaxNumber finds the number under which the accounts know a partner. Both are checked
 * against the partners that SetUp stores, since the customer's tax number on an invoice is looked
 * up there too.
 */
#include "data/database/db.h"
#include "invoicing/hand_over.h"
#include "invoicing/invoices/tables.h"
#include "master/partners/tables.h"
#include "platform/sql/select.h"
#include "support/office.h"

namespace vestar {
namespace {

struct HandOver : testing::Test {
    Office office;

    // The three partners differ in how they can be found: the first by OIB or partner code, the
    // second by EORI, and the third by OIB but without a number for the accounts.
    void SetUp() override {
        insertRow(db(), imenik,
                  Record{{imenik.naziv, QString("Morava metal d.o.o.")},
                         {imenik.skr_naziv, QString("MORAVA")},
                         {imenik.oib, QString("12345678901")},
                         {imenik.por_br, QString("HR-12345")}});
        insertRow(db(), imenik,
                  Record{{imenik.naziv, QString("Aare Technik AG")},
                         {imenik.eori, QString("CHE123456789")},
                         {imenik.por_br, QString("CHE-123")}});
        insertRow(db(), imenik, Record{{imenik.naziv, QString("Bez broja")}, {imenik.oib, QString("99999999999")}});
    }
};

TEST_F(HandOver, TheTaxNumberIsThatOfTheAccountsByOibEoriOrPartnerCode) {
    // The OIB is stored without its country prefix, so HR12345678901 has to match 12345678901,
    // while an EORI is compared whole. A Croatian tin without a match is returned as it is, but
    // the foreign DE999 gives an empty text.
    const struct {
        const char* tin;
        const char* id;
        const char* number;
    } cases[] = {
        {"HR12345678901", "", "HR-12345"},      // the partner's own
        {"HR99999999999", "", "HR99999999999"}, // a partner who keeps none: the tin
        {"HR55555555555", "", "HR55555555555"}, // no partner either
        {"CHE123456789", "", "CHE-123"},        // by EORI
        {"", "MORAVA", "HR-12345"},             // by partner code
        {"DE999", "", ""},
        {"", "", ""},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.tin);
        EXPECT_EQ(accountingTaxNumber(given.tin, given.id), given.number);
    }
}

TEST_F(HandOver, AnImportDeclarationsConsigneeIsTheCustomerAndItsValueIsInNationalCurrency) {
    const Record declaration{{"locrefnum", "HR-UVZ-7"},
                             {"movrefnum", "26HR070173I0000017"},
                             {"decldate", QDate(2026, 12, 21)},
                             {"consigneename", "Morava metal d.o.o."},
                             {"consigneetin", "HR12345678901"},
                             {"consigneecity", "Novi Sad"},
                             {"exportername", "Aare Technik AG"},
                             {"exporterctycode", "CH"},
                             {"totalgrossmass", 1250.5_d},
                             {"totalnumpackages", 4},
                             {"totalgoodsvalue", 1000},
                             {"exchgrate", 7.5_d},
                             {"datatrancurr", "CHF"}};
    const Record taken = takenFromDeclaration("AISGD", declaration, invhead.blankRow());
    EXPECT_EQ(taken[invhead.customer.name], "Morava metal d.o.o.");
    EXPECT_EQ(taken[invhead.consignee.city], "Novi Sad");
    EXPECT_EQ(taken[invhead.consignor.name], "Aare Technik AG");
    EXPECT_EQ(taken[invhead.consignor.ctycode], "CH");
    // This is not the consigneetin of the declaration but the number of the partner found by it.
    EXPECT_EQ(taken[invhead.customertaxnum], "HR-12345");
    EXPECT_EQ(taken[invhead.source.gdtype], "AISGD");
    // The reference is the movrefnum, although the declaration has a locrefnum as well.
    EXPECT_EQ(taken[invhead.source.gdrefnum], "26HR070173I0000017");
    EXPECT_EQ(taken[invhead.purchdate], QDate(2026, 12, 21));
    // 1000 CHF at the rate of 7.5 gives 7500.
    EXPECT_EQ(taken[invhead.source.totalgoodsvaluedv], 7500);
    EXPECT_EQ(taken[invhead.source.brkoleta], 4);

    // An Intrastat declaration has no gross mass, and an unknown kind gives nothing.
    const Record intrastat = takenFromDeclaration(
        "INSTGD", {{"declrefnum", "INS-3"}, {"psipartyname", "Drvokor d.o.o."}, {"totalgoodsinvvalue", 90}},
        invhead.blankRow());
    EXPECT_EQ(intrastat[invhead.customer.name], "Drvokor d.o.o.");
    // The field is left out of the record altogether, not set to zero.
    EXPECT_FALSE(intrastat.has(invhead.source.totalgrossmass));
    // For an unknown kind not even the blank row that was passed in comes back.
    EXPECT_TRUE(takenFromDeclaration("XYZ", declaration, invhead.blankRow()).isEmpty());
}

} // namespace
} // namespace vestar
