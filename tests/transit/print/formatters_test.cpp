/*
 * Evaluates the print formatters by name through the expression language and compares the exact
 * text they return, blanks and line ends included. The fixture keeps a header cursor and an item
 * cursor in one data session. Tests fill these cursors and hand an expression to printed(), which
 * evaluates it with the names of that same session. Input reaches a formatter in three ways: as an
 * argument (often the name x), through the name of a cursor, or from the session's rows and the
 * database.
 */
#include "../declaration/declarations.h"

#include "app/printing/print_controller.h"
#include "platform/cursor/data_session.h"
#include "platform/expression/expression.h"
#include "support/test_support.h"

namespace vestar {
namespace {

// Attribute values are pasted in unescaped, so a row must not contain an apostrophe, an ampersand
// or a less-than sign inside its quotes.
QString table(const QStringList& rows) {
    return "<BSKData><row " + rows.join("/><row ") + "/></BSKData>";
}

struct TransitFormatters : Declarations {
    DataSession session;
    // The session must stay declared before these references, because members are initialised in
    // declaration order.
    Cursor& head = session.create(gdhead);
    Cursor& items = session.create(gditem);

    TransitFormatters() { head.append(); }

    /// `x` in the expression is the given text.
    QString printed(const QString& expression, const QString& x = {}) {
        return evaluate(expression, printNames(session).set("x", x)).text();
    }
    // Takes a group of columns, so the same address can be put under any party of the header or an
    // item. The blank before the street is deliberate: the expected texts have none, so the
    // formatters must trim.
    static Record party(const Trader& columns, const QString& name) {
        return {{columns.name, name},     {columns.strandnum, " Ilica 1"}, {columns.postcode, "10000"},
                {columns.city, "Zagreb"}, {columns.ctycode, "HR"},         {columns.ctyname, "Hrvatska"}};
    }
};

TEST_F(TransitFormatters, EmbeddedTables) {
    // The second row has no kind and appears in none of the expected texts. The third has no
    // description, which leaves two blanks in "PX  - 2 B".
    const QString packages = table({"packageskind='CT' packagesnum='1200' packagesmarandnum=' A 1' complinf='Karton'",
                                    "packagesnum='3'", "packageskind='PX' packagesnum='2' packagesmarandnum='B'"});
    const QString documents =
        table({"doctype='380' docref='R1' complinf='Račun'", "docref='X'", "doctype='T1' docref='R2'"});
    // Row 2 has no quantity and is left out of the codes as well, giving "1 3 ". Quantities get
    // three decimals, a comma and no thousands separator: 1500.25 becomes "1500,250".
    const QString sensitive = table({"sensgoodscode='1' sensgoodsquantity='2'", "sensgoodscode='2'",
                                     "sensgoodscode='3' sensgoodsquantity='1500.25'"});
    // Offices are counted from 1, so 2 gives the second one, while 0 and 3 fall outside the list
    // and give empty text.
    const QString offices = table({"custoffrefnum='HR030139'", "custoffrefnum='RS021091'"});
    const std::tuple<const char*, QString, QString> cases[] = {
        {"f_prn_packageskind(x)", packages, "CT Karton - 1200 A 1\rPX  - 2 B\r"},
        {"f_prn_packageskind_31_1(x)", packages, "A 1 B"},
        {"f_prn_packageskind_31_2(x)", packages, "1200/CT - Karton - \r2/PX -  - \r"},
        {"f_prn_packageskind_31_PPSI(x)", packages, "1200 CT  Karton - A 1\r2 PX   - B\r"},
        {"f_prn_prevadmref(x)", documents, "380 R1 Račun\rT1 R2\r"},
        {"f_prn_proddoccert(x)", documents, "380 Račun - R1\rT1  - R2\r"},
        {"f_prn_sgicodes(x, 'c')", sensitive, "1 3 "},
        {"f_prn_sgicodes(x, 'Q')", sensitive, "2,000 1500,250 "},
        {"f_prn_sgicodes(x, 'Z')", sensitive, ""},
        {"f_prn_specment(x)", table({"addinfocode='DG2' addinfotext='Izvoz'", "addinfotext='X'"}), "DG2 Izvoz\r"},
        {"f_prn_itinerary(x)", table({"ctycode='HR'", "ctyname='X'", "ctycode='SI'"}), "HR  SI  "},
        {"f_prn_transitcustoff(x, 2)", offices, "RS021091"},
        {"f_prn_transitcustoff(x, 3) + f_prn_transitcustoff(x, 0)", offices, ""},
        {"f_prn_containers(x)", "A\r\nB", "A;B\r"},
    };
    for (const auto& [expression, given, expected] : cases) {
        EXPECT_EQ(printed(expression, given), expected) << expression;
        // Empty input must give empty text, without a stray separator or line end.
        EXPECT_EQ(printed(expression, ""), "") << expression;
    }
}

TEST_F(TransitFormatters, PartiesAndOffices) {
    head.assign(party(gdhead.consignee, "Alfa").merge(party(gdhead.consigneesec, "Beta")));
    EXPECT_EQ(printed("f_prn_consigneesec('ca__gdhead')"), "Beta\rIlica 1\r10000 Zagreb\rHR  Hrvatska");
    // The type now overrides the party's own columns: they still hold Beta, yet the consignee Alfa
    // is printed.
    head.set(gdhead.consigneesec.type, TraderType::same);
    EXPECT_EQ(printed("f_prn_consigneesec('ca__gdhead')"), "Alfa\rIlica 1\r10000 Zagreb\rHR  Hrvatska");
    // A party without data and an empty cursor name both print nothing, not even separators.
    EXPECT_EQ(printed("f_prn_consignorsec('ca__gdhead') + f_prn_consignee('')"), "");
    EXPECT_EQ(printed("f_prn_trader('r', 'Alfa ', 'Ilica 1', '10000', 'Zagreb', 'HR', 'Hrvatska')"),
              "Alfa/Ilica 1/10000 Zagreb/HR Hrvatska");

    insertRow(db(), carine,
              {{carine.offcode, "HR999999"},
               {carine.offname, "Luka"},
               {carine.strandnum, "Obala 2"},
               {carine.postcode, "21000"},
               {carine.city, "Split"},
               {carine.ctycode, "HR"},
               {carine.ctyname, "Hrvatska"}});
    EXPECT_EQ(printed("f_prn_custoff_disp('HR999999')"), "Luka, Obala 2, 21000 Split, HR - Hrvatska");
    EXPECT_EQ(printed("f_prn_custoff_disp('XX000000')"), "");
}

TEST_F(TransitFormatters, GoodsOfAnItem) {
    items.append({{gditem.packages, table({"packageskind='BG' packagesnum='5'"})},
                  {gditem.containers, "K1"},
                  {gditem.goodsdesc, "Šećer"},
                  {gditem.sensgoodscode, "1"},
                  {gditem.sensgoodsquantity, 7000}});
    EXPECT_EQ(printed("f_prn_gditem(DBrec2obj('ca__gditem'))"),
              "BG  - 5 \rK1\rŠećer\rOznaka osjetljive robe: 1\rKoličina osjetljive robe: 7000\r");
    // The empty code drops its whole line, and 2.5 is padded to three decimals, whereas the 7000
    // above is expected without any.
    EXPECT_EQ(printed("f_prn_sensgoods('', 2.5)"), "Količina osjetljive robe: 2,500\r");
}

TEST_F(TransitFormatters, TheConsigneesComeFromTheHeaderElseFromTheItems) {
    // Only items with a second consignee count, so Nitko is skipped, and Isti counts because its
    // type refers to the plain consignee. The expected order is the reverse of the order of
    // appending.
    items.append(party(gditem.consigneesec, "Zeta"));
    items.append(party(gditem.consignee, "Nitko"));
    items.append(party(gditem.consigneesec, "Beta"));
    items.append(party(gditem.consignee, "Isti").set(gditem.consigneesec.type, TraderType::same));
    head.assign(party(gdhead.consignee, "Alfa"));
    EXPECT_EQ(printed("f_prn_consigneesec_disp()"),
              "Isti, Ilica 1, Zagreb, HR\rBeta, Ilica 1, Zagreb, HR\rZeta, Ilica 1, Zagreb, HR\r");
    // Once the header names a second consignee, the items are no longer consulted.
    head.set(gdhead.consigneesec.type, TraderType::same);
    EXPECT_EQ(printed("f_prn_consigneesec_disp()"), "Alfa, Ilica 1, Zagreb, HR\r");
}

TEST_F(TransitFormatters, TheDocumentsOfAllItemsAreListedOncePerType) {
    // R10 occurs in the first and third items but is listed once. Type 380 keeps the description
    // met first, Račun, and not Drugi; the item without documents adds nothing.
    for (const QString& documents :
         {table({"doctype='380' docref='R10' complinf='Račun'", "doctype='730' docref='C'"}), QString(),
          table({"doctype='380' docref='R1' complinf='Drugi'", "doctype='380' docref='R10'"})})
        items.append({{gditem.proddoccert, documents}, {gditem.prevadmref, documents}});
    EXPECT_EQ(printed("f_prn_proddoccert_disp()"), "380 Račun - R10, R1\r730  - C\r");

    // Unreadable XML in one item is reported under its column name, and the documents of the other
    // items are still listed.
    items.append({{gditem.prevadmref, "<BSKData"}});
    script().expectMessage("gditemprevadmref");
    EXPECT_EQ(printed("f_prn_prevadmref_disp()"), "380 R10, R1 Račun\r730 C\r");
}

} // namespace
} // namespace vestar
