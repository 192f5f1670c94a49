/*
 * Runs the older document form over a small warehouse and checks its totals, the numbering of
 * items and the copying and pasting of a document's items. The fixture stores the rows, loads a
 * cursor of headers and one of items that takes its parameter from the current header, and open()
 * hands both to a form. The tests then move the cursors or send events to the form's toolbar, and
 * read the outcome from the cursors, the copy or the screen. The calculation clause is also tested
 * alone, on a cursor filled by hand.
 */
#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "framework/component/registry.h"
#include "legacy/forms/older_document_form.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/init_string.h"
#include "legacy/users/sign_in.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "platform/values/format.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QApplication>
#include <QContextMenuEvent>

namespace vestar {
namespace {

struct Documents : Table {
    Documents() : Table("dokumenti") {}
    // Field initialisers run after the Table base is built, so they can be given this. The names
    // are repeated as plain text in the queries and column lists below and must be changed
    // together with them.
    Text sifrasklad{this, "sifrasklad", 4};
    Text ozndok{this, "ozndok", 4};
    Text brojdok{this, "brojdok", 8};
};
const Documents dokumenti;

struct Movements : Table {
    Movements() : Table("robprom") {}
    Text sifrasklad{this, "sifrasklad", 4};
    Text ozndok{this, "ozndok", 4};
    Text brojdok{this, "brojdok", 8};
    Text barkod{this, "barkod", 13};
    Number izlaz{this, "izlaz", 12, 3};
    Number iznos{this, "iznos", 12, 2};
    Integer redbr{this, "redbr"};
    Text tipdok{this, "tipdok", 2};
};
const Movements robprom;

struct Products : Table {
    Products() : Table("proizvod") {}
    Text barkod{this, "barkod", 13};
    Text naziv{this, "naziv", 30};
    Text tarifa{this, "tarifa", 4};
    Number porez{this, "porez", 5, 2};
};
const Products proizvod;

struct Warehouses : Table {
    Warehouses() : Table("skladist") {}
    Text sifrasklad{this, "sifrasklad", 4};
    Logical malop_{this, "malop_"};
};
const Warehouses skladist;

struct WriteOffs : Table {
    WriteOffs() : Table("odjave") {}
    Text barkod{this, "barkod", 13};
    Number kolicina{this, "kolicina", 12, 3};
    Text naziv{this, "naziv", 30};
    Text sk_odj{this, "sk_odj", 4};
    Text br_odj{this, "br_odj", 8};
};
const WriteOffs odjave;

void installWarehouse(Registry& registry) {
    // The registry gets addresses, so the table constants stay at namespace scope, where they
    // outlive the office of every test.
    registry.addTables({&dokumenti, &robprom, &proizvod, &skladist, &odjave});
}

struct OlderDocumentForms : testing::Test {
    OlderDocumentForms() {
        // The two warehouses differ in malop_, so a copied item shows which of them it was taken
        // for.
        insertRow(db(), skladist, {{skladist.sifrasklad, "S1"}, {skladist.malop_, true}});
        insertRow(db(), skladist, {{skladist.sifrasklad, "S2"}, {skladist.malop_, false}});
        // Only 385001 is a product. The item with 999999 below finds none and covers the missing
        // name.
        insertRow(db(), proizvod, {{proizvod.barkod, "385001"}, {proizvod.naziv, "Jabuke"}, {proizvod.porez, 25_d}});
        // The first element names std::tuple and so fixes the type; the braced ones after it are
        // converted to it.
        for (const auto& [store, mark, number] :
             {std::tuple{"S1", "PR", "001"}, {"S2", "PR", "002"}, {"S2", "IZ", "009"}})
            insertRow(db(), dokumenti,
                      {{dokumenti.sifrasklad, store}, {dokumenti.ozndok, mark}, {dokumenti.brojdok, number}});
        for (const auto& [store, number, code, amount] :
             {std::tuple{"S1", "001", "385001", 10}, {"S1", "001", "999999", 5}, {"S2", "002", "385001", 7}})
            insertRow(db(), robprom,
                      {{robprom.sifrasklad, store},
                       {robprom.ozndok, "PR"},
                       {robprom.brojdok, number},
                       {robprom.barkod, code},
                       {robprom.izlaz, 1_d},
                       {robprom.iznos, Decimal(amount)}});
        // This order puts S1-PR-001 first, S2-PR-002 second and S2-IZ-009 last, and the tests rely
        // on these places.
        headers.sqlParser("SELECT * FROM dokumenti ORDER BY brojdok");
        headers.updateTable = "dokumenti";
        headers.keyField = "uq_id";
        headers.initCa();
        // The parameter is read from the cursor with the alias zaglavlj, so headers must be loaded
        // before items. With 001 current it gives two rows, with the amounts 10 and 5.
        items.sqlParser("SELECT * FROM robprom WHERE brojdok = ?zaglavlj.brojdok ORDER BY uq_id");
        items.updateTable = "robprom";
        items.keyField = "uq_id";
        items.initCa();
    }

    std::unique_ptr<OlderDocumentForm> open(DataCursor& itemAdapter) {
        // The form works on the fixture's cursors and gets the address of its user, so it must not
        // outlive the fixture. The item cursor is a parameter because the write-off test brings
        // its own.
        auto form = std::make_unique<OlderDocumentForm>(headers, itemAdapter, &user);
        form->setHeaderColumns("zaglavlj.sifrasklad#Skladište;ozndok#Oznaka;brojdok#Broj");
        form->setItemColumns(std::nullopt);
        form->resize(700, 600);
        form->show();
        return form;
    }
    void rightClickCopy(OlderDocumentForm& form) {
        QWidget& button = form.tool_stav().button("copy");
        QContextMenuEvent click(QContextMenuEvent::Mouse, button.rect().center(),
                                button.mapToGlobal(button.rect().center()));
        // The event is handled before sendEvent returns, so the answer to a message that the click
        // raises has to be scripted beforehand.
        QApplication::sendEvent(&button, &click);
    }
    QStringList column(const Cursor& rows, const QString& field) {
        QStringList values;
        for (const Record& row : rows.rows())
            values << display(row.value(field));
        return values;
    }

    // The office comes first because the constructor already uses the database, and the session
    // outlives the cursors opened on it.
    Office office{{.module = installWarehouse}};
    DataSession session;
    DataCursor headers{session, "zaglavlj"};
    DataCursor items{session, "stavke"};
    LegacyUser user{.ckorisnik = "ANA"};
};

TEST(CalculationClauses, GiveEachAggregateToItsName) {
    Cursor rows("stavke", {{"iznos", ColumnType::Number, 12, 2}, {"kolicina", ColumnType::Number, 12, 3}});
    for (const auto& [amount, quantity] : {std::pair{10, 1}, {20, 3}, {3, 2}})
        rows.append({{"iznos", Decimal(amount)}, {"kolicina", Decimal(quantity)}});
    // The sum takes the product row by row: 10*1 + 20*3 + 3*2 = 76. The average is 33 / 3 = 11.
    // The small letters of "cnt() to" show that case does not matter.
    const Record totals =
        calculateOver(rows, "SUM(iznos * kolicina) TO ukupno, cnt() to stavaka, AVG(iznos) TO prosjek, "
                            "MIN(iznos) TO najmanje, MAX(kolicina) TO najvise");
    EXPECT_EQ(totals.value("ukupno").number(), 76_d);
    EXPECT_EQ(totals.value("stavaka"), Value(qint64(3)));
    EXPECT_EQ(totals.value("prosjek").number(), 11_d);
    EXPECT_EQ(totals.value("najmanje").number(), 3_d);
    EXPECT_EQ(totals.value("najvise").number(), 3_d);
    // A cursor with the same columns and no rows still gives the name a value, here 0.
    EXPECT_EQ(calculateOver(Cursor(rows.alias(), rows.columns()), "SUM(iznos) TO ukupno").value("ukupno").number(),
              0_d);
    EXPECT_THROW(calculateOver(rows, "SUM(iznos) ukupno"), Error);
}

TEST_F(OlderDocumentForms, TotalsComeFromTheClauseAndTheItemsStayWhenAnotherHeaderIsChosen) {
    auto form = open(items);
    const QString before = Screen(form.get()).text("ukupno");
    form->calculate_all_stav();
    EXPECT_EQ(Screen(form.get()).text("ukupno"), before); // no clause, no total
    items.cursor().moveTo(1);
    form->calculateparam = "SUM(iznos) TO ukupno";
    form->refresh_stavke();
    EXPECT_EQ(Screen(form.get()).text("ukupno"), "15,00");
    EXPECT_EQ(items.cursor().position(), 1);

    // S2-PR-002 has a single item of 7, but moving the header does not query the items again, so
    // 10 and 5 remain.
    headers.cursor().next();
    EXPECT_EQ(column(items.cursor(), "iznos"), QStringList({"10", "5"}));
    EXPECT_EQ(form->gridfooter1(), nullptr);
}

TEST_F(OlderDocumentForms, NumbersTheItemsInTheirOrderAndReturnsToTheCurrentOne) {
    auto form = open(items);
    // By rising amount the rows are 5 and 10, so row 1 is the 10. The numbers follow this order,
    // not that of storing, and the 10 is current again afterwards.
    items.cursor().setOrder({{"iznos", false}});
    items.cursor().moveTo(1);
    form->replace_redbr("redbr");
    EXPECT_EQ(column(items.cursor(), "redbr"), QStringList({"1", "2"}));
    EXPECT_EQ(items.cursor().value("iznos").number(), 10_d);

    items.cursor().append();
    // Without the order the rows are 10, 5 and the new one. The second numbering overwrites the
    // first, so the 10 goes from 2 to 1.
    items.cursor().setOrder({});
    form->replace_redbr("redbr");
    EXPECT_EQ(column(items.cursor(), "redbr"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(items.cursor().position(), 2);
}

TEST_F(OlderDocumentForms, ARightClickCopiesTheDocumentAndTheNextPastesIt) {
    auto form = open(items);
    QStringList pasted;
    form->o_copy = [&](Cursor& copied) { pasted = column(copied, "barkod"); };

    script().answer(" Dokument S1-PR-001 je kopiran ! ", "Ok");
    rightClickCopy(*form);
    ASSERT_TRUE(form->past_);
    Cursor& copied = *form->copyPaste();
    EXPECT_EQ(column(copied, "barkod"), QStringList({"385001", "999999"}));
    EXPECT_EQ(copied.at(0).value("naziv_robe"), "Jabuke");
    EXPECT_TRUE(copied.at(1).value("naziv_robe").isNull()); // no such product
    EXPECT_EQ(column(copied, "malop_"), QStringList({"1", "1"}));
    EXPECT_EQ(form->tool_stav().button("copy").toolTip(), "Upiši kopirane stavke u dokument");

    rightClickCopy(*form);
    EXPECT_EQ(pasted, QStringList({"385001", "999999"}));
    EXPECT_FALSE(form->past_);
    EXPECT_EQ(form->tool_stav().button("copy").toolTip(), "Kopiraj stavke dokumenta u memoriju");

    headers.cursor().last(); // S2-IZ-009 has no movements
    // The items cursor was not queried again and still holds the rows of S1-PR-001, so this
    // message shows that the copy goes by the current header.
    script().answer(" Dokument nema stavaka ! ", "Ok");
    rightClickCopy(*form);
    EXPECT_FALSE(form->past_);
}

TEST_F(OlderDocumentForms, AWriteOffNoteIsCopiedAsItsQuantitiesOut) {
    for (const auto& [code, quantity] : {std::pair{"385001", 4}, {"385002", 2}})
        insertRow(db(), odjave,
                  {{odjave.barkod, code},
                   {odjave.kolicina, Decimal(quantity)},
                   {odjave.naziv, "Roba " + QString(code)},
                   {odjave.sk_odj, "S2"},
                   {odjave.br_odj, "17"}});
    DataCursor note{session, "vodjava"};
    note.sqlParser("SELECT * FROM odjave ORDER BY uq_id");
    note.updateTable = "odjave";
    note.keyField = "uq_id";
    note.initCa();
    auto form = open(note);
    script().answer(" Odjava S2-17 je kopirana ! ", "Ok");
    rightClickCopy(*form);
    Cursor& copied = *form->copyPaste();
    // The quantities become izlaz. The names come from the note itself, since 385001 is not called
    // Jabuke here and 385002 is no product. malop_ is that of S2 in sk_odj, although the current
    // header belongs to S1.
    EXPECT_EQ(column(copied, "izlaz"), QStringList({"4", "2"}));
    EXPECT_EQ(column(copied, "tipdok"), QStringList({"OD", "OD"}));
    EXPECT_EQ(column(copied, "naziv_robe"), QStringList({"Roba 385001", "Roba 385002"}));
    EXPECT_EQ(column(copied, "malop_"), QStringList({"0", "0"}));

    // Without an o_copy the paste raises a message, yet past_ is cleared all the same.
    script().expectMessage("Obrazac o_copy nije ugrađen.");
    rightClickCopy(*form);
    EXPECT_FALSE(form->past_);
}

} // namespace
} // namespace vestar
