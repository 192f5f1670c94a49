#include "framework/procedures/data_access.h"
#include "import/declaration/declarations.h"
#include "master/articles/tables.h"
#include "platform/environment/clock.h"
#include "tariff/national/tables.h"

namespace vestar {
namespace {

const auto& h = aisgdhead;
const auto& i = aisgditem;
const auto& l = aisinvitem;

struct ImportEditor : ImportDeclarations {
    ImportEditor() {
        setNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
        deleteRows(db(), cartecaji, "1 = 1");
        addRate("EUR", 7.5_d);
        addRate("USD", 6.8_d);
    }

    static void addRate(const QString& currency, Decimal rate, QDate from = QDate(2026, 1, 1)) {
        insertRow(db(), cartecaji,
                  {{cartecaji.cid_val, currency},
                   {cartecaji.vsdt, from.startOfDay()},
                   {cartecaji.vedt, QDate(2026, 12, 31).startOfDay()},
                   {cartecaji.stecaj, rate}});
    }

    Screen newDeclaration() { return office.openComponent("viewer", "ais").press("cmdnew"); }

    static QList<Record> storedItems(const Table& table) { return select(table).orderBy(table.uq_id).rows(db()); }
    static Record storedHead() { return select(h).rows(db()).value(0); }
};

TEST_F(ImportEditor, AnInvoiceLineTakesItsArticleAndKeepsItsMassesAndAmountInStep) {
    insertRow(db(), articles,
              {{articles.articlecode, "ZUP-3"},
               {articles.hr_name, "Zupčanik čelični"},
               {articles.commodcode, "8483409000"},
               {articles.ctyorigcode, "CN"},
               {articles.meacode, "22"},
               {articles.nettomasscoef, 2.5_d}});
    auto editor = newDeclaration().page("pginvoice").press("cmdinvitemnew");
    editor.fill("ctlinvitemgoodscode", "ZUP-3");
    EXPECT_EQ(editor.text("ctlinvitemgoodsdesc"), "Zupčanik čelični");
    EXPECT_EQ(editor.text("ctlinvitemcommodcode"), "8483409000");
    EXPECT_EQ(editor.text("ctlinvitemctyorig"), "CN");
    EXPECT_EQ(editor.text("ctlinvitemgoodsmea"), "KGM");

    // Of a known mass of one unit the quantity makes the net mass.
    editor.fill("ctlinvitemgoodsquantity", 8);
    EXPECT_EQ(editor.text("ctlinvitemnettomass"), "20,000");
    EXPECT_TRUE(editor.shows("fldnettomasscoef"));
    editor.fill("ctlinvitemgoodsquantity", 0);
    EXPECT_FALSE(editor.shows("fldnettomasscoef"));

    editor.fill({{"ctlinvitemamount", 1250}, {"ctlinvitemdiscountamount", 50.5_d}});
    EXPECT_EQ(editor.text("ctlinvitemnettoamount"), "1.199,50");
}

} // namespace
} // namespace vestar
