/*
 * Runs the compaction of invoice lines into declaration items and looks at the items, header
 * totals and database rows that come out. A test fills the header and its lists, adds lines
 * through the fixture, calls autoGen and reads the result back through the model's cursors. Lines
 * given different quota codes become separate items, which is how the tests steer how many items
 * there are.
 */
#include "import/declaration/declarations.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"

namespace vestar {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// An invoice of laptops, whose lines differ in the tariff quota where they are to be items of their own.
struct Compaction : ImportDeclarations {
    // Members are built in the order they are declared: the model needs the session, and the
    // cursor references need the model.
    DataSession session;
    ImportDeclarationModel model{session, importDeclarationSources(DeclarationReader::Editor)};
    Cursor& head = model.cursor(aisgdhead);
    Cursor& items = model.cursor(aisgditem);
    Cursor& lines = model.cursor(aisinvitem);

    Compaction() {
        model.dataAdd();
        // With an exchange rate of 1 the goods values can be compared directly with the line
        // amounts.
        head.assign({{aisgdhead.exchgrate, 1}, {aisgdhead.reqproc, "40"}, {aisgdhead.prevproc, "00"}});
    }

    /// The first call fills the line that a new declaration has.
    void addLine(const QString& description, Decimal amount, const Record& more = {}) {
        // A line counts as unused while its description is empty and its amount is 0, so a line
        // added with neither would be filled again by the next call.
        if (!lines.row()[aisinvitem.goodsdesc].isEmpty() || lines.row()[aisinvitem.nettoamount] != 0)
            model.dataAdd(aisinvitem);
        // These three fields are set after the caller's, so they win over the same fields in more.
        lines.assign(Record(more)
                         .set(aisinvitem.commodcode, "8471300000")
                         .set(aisinvitem.goodsdesc, description)
                         .set(aisinvitem.nettoamount, amount));
    }

    // The memo has to be written before moveInChildren, which works on the header as it then
    // stands.
    void setHeadList(const Memo& memo, const Layout& layout, const QList<Record>& rows) {
        head.set(memo, ImportDeclarations::rows(layout, rows));
        model.moveInChildren(aisgdhead);
    }

    /// "description|goods value|net mass" of each item, in order.
    QStringList itemsShown() const {
        QStringList shown;
        for (const Record& item : items.rows())
            shown << QStringList{item[aisgditem.goodsdesc], item[aisgditem.goodsvalue].toString(),
                                 item[aisgditem.nettomass].toString()}
                         .join('|');
        return shown;
    }

    // Reads the documents back out of the XML in the item's memo in stored order, so a test can
    // check their sequence too.
    QStringList documentsOf(int item) const {
        QStringList shown;
        for (const Record& row : rowsFromXml(items.at(item)[aisgditem.proddoccert], aisgditemproddoccert))
            shown << row[aisgditemproddoccert.doctype] + ' ' + row[aisgditemproddoccert.docref];
        return shown;
    }
};

// The first two lines differ only in amount and in the case of the description, so one item of 100
// + 50 = 150 keeps the first spelling. The third has the same key but is flagged to stand alone.
TEST_F(Compaction, LinesOfOneKeyBecomeOneItemAndASeparateLineOneOfItsOwn) {
    addLine("Vijak", 100);
    addLine("VIJAK", 50);
    addLine("Matica", 30, {{aisinvitem.separategditem, true}});
    addLine("Ploča", 20, {{aisinvitem.quotacode, "090001"}});

    model.autoGen();
    // The first line's item comes first of its key, and the other quota sorts after.
    EXPECT_THAT(itemsShown(), ElementsAre("Vijak|150|0", "Matica|30|0", "Ploča|20|0"));
    for (int line = 0; line < 4; ++line) {
        const Record& row = lines.at(line);
        const int item = line < 2 ? 0 : line - 1;
        EXPECT_EQ(row[aisinvitem.gditemguid], items.at(item)[aisgditem.cguid]) << line;
        EXPECT_EQ(row[aisinvitem.gditemnum], QString::number(item + 1)) << line;
    }
    EXPECT_EQ(head[aisgdhead.totalnumitems], 3);
    EXPECT_EQ(head[aisgdhead.totalgoodsvalue], 200);

    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(select(aisgditem).rows(db()).size(), 3);
    EXPECT_EQ(select(aisinvitem).where(equals(aisinvitem.gditemnum, "1")).rows(db()).size(), 2);
}

// The figures follow from giving each line one unit and sharing the rest by amount. For 100 over
// 10, 20 and 70 the remaining 97 gives 9.7, 19.4 and 67.9, rounded 10, 19 and 68, and with the
// unit 11, 20 and 69. A total of 2 cannot give three lines a whole unit, so it is shared in
// hundredths. Mass that a line states itself comes off first: 100 - 30 leaves 35 for each of the
// others.
TEST_F(Compaction, TheHeadersMassChargesAndDiscountAreSharedByTheLines) {
    struct Case {
        Decimal totalMass, charges, discount;
        QList<std::pair<Decimal, Decimal>> lines; ///< amount and mass of its own
        QStringList items;                        ///< "goods value|net mass"
    };
    // When rounding leaves a unit over, the first of equal lines takes it: 10 becomes 4, 3 and 3.
    // Charges raise the goods value and the discount lowers it, as in 700 + 6 - 2 = 704.
    const Case cases[] = {
        {100, 0, 0, {{10, 0}, {20, 0}, {70, 0}}, {"10|11", "20|20", "70|69"}},
        {10, 0, 0, {{5, 0}, {5, 0}, {5, 0}}, {"5|4", "5|3", "5|3"}},
        {2, 0, 0, {{5, 0}, {5, 0}, {5, 0}}, {"5|0.66", "5|0.67", "5|0.67"}},
        {100, 0, 0, {{10, 30}, {10, 0}, {10, 0}}, {"10|30", "10|35", "10|35"}},
        {20, 0, 0, {{10, 30}, {10, 0}, {10, 0}}, {"10|30", "10|0", "10|0"}},
        // charges 2, 2 and 6; discount 1, 1 and 2
        {0, 10, 4, {{100, 0}, {200, 0}, {700, 0}}, {"101|0", "201|0", "704|0"}},
    };
    for (const Case& shared : cases) {
        SCOPED_TRACE(shared.items.join(' ').toStdString());
        model.dataAdd();
        head.assign({{aisgdhead.totalnettomass, shared.totalMass},
                     {aisgdhead.totalchargeamount, shared.charges},
                     {aisgdhead.totaldiscountamount, shared.discount}});
        int quota = 0;
        // A quota code of its own for each line, 000001, 000002 and so on, keeps the lines from
        // merging and the items in line order.
        for (const auto& [amount, mass] : shared.lines)
            addLine("Laptop", amount,
                    {{aisinvitem.quotacode, QString("00000%1").arg(++quota)}, {aisinvitem.nettomass, mass}});
        model.autoGen();
        QStringList shown;
        for (const QString& item : itemsShown())
            shown << item.section('|', 1);
        EXPECT_EQ(shown, shared.items);
        for (int line = 0; line < shared.lines.size(); ++line) // the shares are no line's own
            EXPECT_EQ(lines.at(line)[aisinvitem.nettomass], shared.lines[line].second);
        // Drops this case's declaration, so that the next case starts with lines and totals of its
        // own.
        model.dataRevert(aisgdhead);
    }
}

TEST_F(Compaction, RunningAgainKeepsTheItemsThatLinesStillShareAndTheirOwnDocuments) {
    const auto& d = aisgdheadproddoccert;
    addLine("Laptop", 100);
    addLine("Tablet", 50, {{aisinvitem.quotacode, "090001"}});
    addLine("Miš", 10, {{aisinvitem.quotacode, "090002"}});
    setHeadList(aisgdhead.proddoccert, d,
                {{{d.doctype, "Y041"}, {d.docref, "A"}},
                 {{d.doctype, "Y999"}, {d.docref, "D"}},
                 {{d.doctype, "N380"}, {d.docref, "B"}}});
    model.autoGen();
    ASSERT_TRUE(model.dataSave());
    EXPECT_THAT(documentsOf(0), ElementsAre("Y041 A", "Y999 D", "N380 B"));
    // Kept to prove that the second run updates the same items instead of making new ones with
    // equal content.
    const QString laptops = items.at(0)[aisgditem.cguid];
    const QString tablets = items.at(1)[aisgditem.cguid];

    // The mouse joins the laptops; its own item goes. The procedure now exempts from VAT by itself.
    lines.moveTo(2);
    // Without its quota the line has the laptops' key, which makes the first item 100 + 10 = 110.
    lines.set(aisinvitem.quotacode, "");
    head.set(aisgdhead.reqproc, "42");
    setHeadList(aisgdhead.proddoccert, d,
                {{{d.doctype, "Y042"}, {d.docref, "C"}},
                 {{d.doctype, "Y999"}, {d.docref, "D"}},
                 {{d.doctype, "N380"}, {d.docref, "B"}}});
    model.autoGen();
    ASSERT_TRUE(model.dataSave());

    EXPECT_THAT(itemsShown(), ElementsAre("Laptop, Miš|110|0", "Tablet|50|0"));
    EXPECT_EQ(items.at(0)[aisgditem.cguid], laptops);
    EXPECT_EQ(items.at(1)[aisgditem.cguid], tablets);
    EXPECT_EQ(items.at(0)[aisgditem.reqproc], "42");
    // A has left the header's list and therefore the item. D, which both lists hold, stands only
    // once and now comes before C and B.
    EXPECT_THAT(documentsOf(0), ElementsAre("Y999 D", "Y042 C", "N380 B"));
    EXPECT_EQ(lines.at(2)[aisinvitem.gditemnum], "1");
    EXPECT_EQ(select(aisgditem).rows(db()).size(), 2);
}

TEST_F(Compaction, ItemsGetTheHeadersListsCostTypesAndOnlyTheFirstTheNumberOfPackages) {
    const auto& p = aisgdheadpackages;
    addLine("Laptop", 300);
    addLine("Tablet", 100, {{aisinvitem.quotacode, "090001"}});
    setHeadList(aisgdhead.packages, p,
                {{{p.packageskind, "CT"}, {p.packagesnum, 5}, {p.packagesmarandnum, "LAP 1-5"}},
                 {{p.packageskind, "VQ"}, {p.packagesnum, 7}}});
    setHeadList(aisgdhead.prevadmref, aisgdheadprevadmref,
                {{{aisgdheadprevadmref.doctype, "Z"}, {aisgdheadprevadmref.doccode, "N337"}}});
    const ValueMentionsLayout& v = aisgdheadspecmentval;
    model.cursor(aisgdheadspecmentval).assign({{v.costs.cvxt1type, "CV025"}, {v.costs.of("cvxt1"), 40}});

    const ImportDeclarationModel::Compaction result = model.autoGen();
    // The CT row adds its 5, and the VQ row adds 1 on each of the two items, whether its number is
    // 7 or 0.
    EXPECT_EQ(result.packages, 5 + 1 + 1); // a bulk kind counts once, also without a number

    const auto packagesOf = [&](int item) {
        QStringList shown;
        for (const Record& row : rowsFromXml(items.at(item)[aisgditem.packages], aisgditempackages))
            shown << row[p.packageskind] + ' ' + row[p.packagesnum].toString() + ' ' + row[p.packagesmarandnum];
        return shown;
    };
    EXPECT_THAT(packagesOf(0), ElementsAre("CT 5 LAP 1-5", "VQ 7 "));
    // The second item repeats kinds and marks with the number 0, so the same packages are not
    // declared twice. The trailing space comes from the empty marks.
    EXPECT_THAT(packagesOf(1), ElementsAre("CT 0 LAP 1-5", "VQ 0 "));
    for (int item = 0; item < 2; ++item) {
        EXPECT_EQ(rowsFromXml(items.at(item)[aisgditem.prevadmref], aisgditemprevadmref).size(), 1);
        EXPECT_EQ(items.at(item)[aisgditem.costs.cvxt1type], "CV025");
    }
    // The further cost is in the customs value: a unit to each item, 28.5 and 9.5 round up, and the larger share
    // gives back the unit too many.
    EXPECT_EQ(items.at(0)[aisgditem.custvalue], 300 + 29);
    // Of the 40, two units go out first and 38 is split. Rounded to 29 and 10 that makes 39, so
    // the first drops to 28, and with the units back the items get 29 and 11, together 40.
    EXPECT_EQ(items.at(1)[aisgditem.custvalue], 100 + 11);
}

TEST_F(Compaction, WithoutInvoiceLinesNoItemIsLeft) {
    addLine("Laptop", 100);
    model.autoGen();
    // Stops the test if there was no item to remove, since the zeros below would then prove
    // nothing.
    ASSERT_EQ(items.count(), 1);
    lines.remove();
    model.autoGen();
    EXPECT_EQ(items.count(), 0);
    EXPECT_EQ(head[aisgdhead.totalnumitems], 0);
    EXPECT_EQ(head[aisgdhead.totalgoodsvalue], 0);
}

} // namespace
} // namespace vestar
