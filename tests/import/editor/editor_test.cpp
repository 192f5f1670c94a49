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

/// An item of this goods value and gross mass, with its packages as kind and number.
void fillItem(const Screen& editor, int goods, int mass, const QList<std::pair<QString, int>>& packages) {
    editor.fill({{"ctlitemgoodsvalue", goods}, {"ctlitemgrossmass", mass}});
    const Screen grid = editor.within("ctlitempackagesgrid");
    for (int row = 0; row < packages.size(); ++row)
        grid.select(row).fillCell("Šifra", packages[row].first).fillCell("Kol.", packages[row].second);
}

TEST_F(ImportEditor, ItemsAreNumberedAndTotalledAsTheyAreSavedAndDeleted) {
    auto editor = newDeclaration().page("pgitem");
    editor.key("Ctrl+I");
    // A bulk kind counts one package, whatever its number.
    fillItem(editor, 1000, 12, {{"CT", 5}, {"VQ", 40}});
    editor.press("cmditemsave").press("cmditemnew"); // in the packages grid Ctrl+N would add a row there
    fillItem(editor, 500, 8, {{"PK", 3}});
    EXPECT_EQ(editor.text("ctltotalnumitems"), "1") << "an item counts once it is saved";
    editor.press("cmdsave"); // takes the new item along
    EXPECT_EQ(editor.text("ctlitemnum"), "2");
    EXPECT_EQ(editor.text("ctltotalnumitems"), "2");
    EXPECT_EQ(editor.text("ctltotalgoodsvalue"), "1.500,00");
    EXPECT_EQ(editor.text("ctltotalnumpackages"), "9");
    Record head = storedHead();
    EXPECT_EQ(head[h.totalnumitems], 2);
    EXPECT_EQ(head[h.totalgoodsvalue], 1500);
    EXPECT_EQ(head[h.totalnumpackages], 9);

    editor.fill("ctlitemgoodsvalue", 700);
    script().expectMessage("Snimite imenovanje !");
    editor.press("cmdsave");
    EXPECT_EQ(storedItems(i).value(1)[i.goodsvalue], 500) << "nothing is saved while an item is being changed";
    editor.key("Ctrl+R");
    EXPECT_EQ(editor.text("ctlitemgoodsvalue"), "500,00");

    // Items go by button only, and after the question.
    editor.within("items").page("pgview").key("Ctrl+B");
    EXPECT_EQ(editor.within("items").within("grid1").rows(), 2);
    script().answer("obrisati stavku", "Da");
    editor.press("cmditemdelete");
    EXPECT_EQ(editor.text("ctltotalnumitems"), "1");
    EXPECT_EQ(editor.text("ctltotalgoodsvalue"), "1.000,00");
    EXPECT_EQ(editor.text("ctltotalgrossmass"), "12,000");
    EXPECT_EQ(editor.text("ctltotalnumpackages"), "6");

    editor.press("cmdsave");
    head = storedHead();
    EXPECT_EQ(head[h.totalnumitems], 1);
    EXPECT_EQ(head[h.totalnumpackages], 6);
    const QList<Record> items = storedItems(i);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0][i.itemnum], "1");
    EXPECT_EQ(items[0][i.goodsvalue], 1000);
}

TEST_F(ImportEditor, InvoiceLinesAreNumberedWhenOneIsSavedAndHoldBackTheDeclarationWhileOneIsChanged) {
    auto editor = newDeclaration().page("pginvoice");
    editor.press("cmdinvitemedit").fill("ctlinvitemgoodsdesc", "Vijci").key("Ctrl+S");
    EXPECT_FALSE(editor.enabled("cmdinvitemsave"));
    EXPECT_TRUE(editor.enabled("cmditemrebuild"));
    editor.key("Ctrl+N").fill("ctlinvitemgoodsdesc", "Matice");
    EXPECT_FALSE(editor.enabled("cmditemrebuild")) << "nothing is compacted while a line is open";
    editor.key("Ctrl+R");
    EXPECT_EQ(editor.text("ctlinvitemgoodsdesc"), "Vijci") << "a reverted new line is gone";
    editor.press("cmdinvitemnew").fill("ctlinvitemgoodsdesc", "Podloške").press("cmdinvitemsave");
    EXPECT_EQ(editor.text("ctlinvitemnum"), "2");
    editor.press("cmdsave");

    editor.fill("ctlinvitemgoodsdesc", "Podloške M8");
    script().expectMessage("Snimite stavku fakture !");
    editor.press("cmdsave");
    QStringList stored;
    for (const Record& line : storedItems(l))
        stored << line[l.itemnum] + " " + line[l.goodsdesc];
    EXPECT_EQ(stored, QStringList({"1 Vijci", "2 Podloške"}));
}

} // namespace
} // namespace vestar
