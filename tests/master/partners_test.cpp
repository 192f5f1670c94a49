/*
 * Checks how partner and driver records get their codes, how their address and country fields fill
 * each other, and how a save reacts when another connection changed the same row. The first tests
 * type into editors opened from a list and then read the tables directly. The last one runs on
 * both engines over the records from registerRecords() and plays the other workstation through a
 * second connection.
 */
#include "data/database/db.h"
#include "master/drivers/tables.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/register_records.h"

using testing::ElementsAre;

namespace vestar {
namespace {

// Reads one column of the whole table in the order of uq_id, so the tests can take last() as the
// newest row.
QStringList stored(const Table& table, const Text& column) {
    QStringList values;
    for (const Record& row : select(table).orderBy(table.uq_id).rows(db()))
        values << row[column];
    return values;
}

struct Partners : testing::Test {
    Office office;
};

TEST_F(Partners, NamesakesGetDifferentCodesThatOutliveARenaming) {
    auto list = office.open("Imenik");
    for (int i = 0; i < 3; ++i)
        list.press("cmdnew").fill("naziv", " Čelik  d.o.o. ").press("cmdsave").close();
    auto editor = list.press("cmdedit").fill("naziv", "Željezo").press("cmdsave");
    EXPECT_FALSE(editor.enabled("skr_naziv"));
    // The outer blanks of the name are dropped and each inner one becomes an underscore, so two
    // blanks give two. Namesakes then get _1 and _2, and the renaming to "Željezo" changes none of
    // the codes.
    EXPECT_THAT(stored(imenik, imenik.skr_naziv), ElementsAre("Čelik__d.o.o.", "Čelik__d.o.o._1", "Čelik__d.o.o._2"));
}

TEST_F(Partners, SaveIsRefusedWhenEveryCodeIsTaken) {
    const QString name(40, 'A');
    Transaction transaction(db());
    // Takes the bare name and the suffixes _1 to _998, which makes 999 rows and leaves _999 as the
    // last free code.
    for (int i = 0; i < 999; ++i)
        insertRow(db(), imenik, {{imenik.skr_naziv, i == 0 ? name : name + QString("_%1").arg(i)}});
    transaction.commit();

    auto list = office.open("Imenik");
    EXPECT_EQ(list.rows(), 500);
    list.press("cmdnew").fill("naziv", name).press("cmdsave").close();
    EXPECT_EQ(stored(imenik, imenik.skr_naziv).last(), name + "_999");

    // With _999 used up as well, the next save must log an error, show a message, leave the code
    // empty and add no row. The editor stays usable: a name with a free code is saved from it
    // below.
    expectLoggedError("zauzete");
    script().expectMessage("zauzete");
    auto editor = list.press("cmdnew").fill("naziv", name).press("cmdsave");
    EXPECT_EQ(editor.text("skr_naziv"), "");
    EXPECT_EQ(select(imenik).count(db()), 1000);

    editor.fill("naziv", "B").press("cmdsave");
    EXPECT_EQ(stored(imenik, imenik.skr_naziv).last(), "B");
}

TEST_F(Partners, SeatFillsTheEmptyBusinessAddressAndTheCountryItsNumberAndName) {
    auto editor = office.open("Imenik").press("cmdnew");
    editor.fill({{"naziv", "Alfa"},
                 {"eori", "hr12x"},
                 {"dostmje", "Sesvete"},
                 {"sjedadr", "Ilica 1"},
                 {"sjedpb", "10000"},
                 {"sjedmje", "Zagreb"},
                 {"sjedpokr", "Grad Zagreb"},
                 {"sif_drza2", "hr"}});
    // An unknown code leaves the number 191 and the name "Hrvatska" that "hr" brought. The
    // drivers' editor differs: there the name is emptied.
    editor.fill("sif_drza2", "QQ").press("cmdsave");

    const Record row = *select(imenik).first(db());
    const Record expected{{"eori", "HR12x"},          {"dostadr", "Ilica 1"}, {"dostpb", "10000"},
                          {"dostmje", "Sesvete"},     {"sif_drzave", "191"},  {"drzava", "Hrvatska"},
                          {"dostpokr", "Grad Zagreb"}};
    for (const QString& column : expected.names())
        EXPECT_EQ(row.at(column), expected.at(column));
    EXPECT_FALSE(editor.enabled("drzava"));
}

TEST_F(Partners, DriversGetCodesTheSameWayAndLoseTheNameOfAnUnknownCountry) {
    auto list = office.open("Vozači");
    list.press("cmdnew").fill({{"vozac", "Ivo Ivić"}, {"ctycode", "hr"}}).press("cmdsave").close();
    list.press("cmdnew")
        .fill({{"vozac", "Ivo Ivić"}, {"ctycode", "hr"}})
        .fill("ctycode", "QQ")
        .press("cmdsave")
        .close();
    EXPECT_THAT(stored(vozac, vozac.sifra), ElementsAre("Ivo_Ivić", "Ivo_Ivić_1"));
    EXPECT_THAT(stored(vozac, vozac.zemlja), ElementsAre("Hrvatska", ""));
}

struct ChangedElsewhere : BothEngines {};
ON_BOTH_ENGINES(ChangedElsewhere);

// A save over what another workstation stored in the same record since it was read is refused with the offer to read
// what is stored now: "Ne" keeps the operator's edit, and so does its save, refused again; "Odbaci" then shows what is
// stored, as "Da" does at once. What is read so can be changed and saved.
TEST_P(ChangedElsewhere, ASaveOverAnothersChangeOffersWhatIsStored) {
    Office office{{.rows = Rows::Sample, .location = location()}};
    // Has to be opened before the loop, where the name open is taken by the function that opens
    // the editor.
    const std::unique_ptr<Database> other = open();
    const QString offer = "Učitati ono što je sada snimljeno?";
    for (const auto& [name, open, table, column, row, typed] : registerRecords()) {
        SCOPED_TRACE(name);
        // Pins the record by its uq_id, so it is still found after the updates change a column
        // that row may test.
        const Sql stored = equals(table.uq_id, select(table).where(row).first(db()).value().at(table.uq_id.name));
        const auto now = [&] { return select(table).where(stored).first(db()).value().at(column.name).text(); };
        const QString before = now();
        for (const char* answer : {"Ne", "Da"}) {
            SCOPED_TRACE(answer);
            // The editor must read the record before the other connection writes to it; opened
            // afterwards, it would already hold the new value and there would be no conflict to
            // refuse.
            const Screen editor = open(office);
            const QString read = editor.text(column.name);
            const QString theirs = before + " (" + answer + ")";
            updateRows(*other, table, {{column.name, theirs}}, stored);
            editor.fill(column.name, typed);
            script().answer(offer, answer);
            editor.key("Ctrl+S");
            EXPECT_EQ(now(), theirs);
            if (QString(answer) == "Ne") {
                EXPECT_EQ(editor.text(column.name), typed) << "the edit stays";
                EXPECT_TRUE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
                script().answer(offer, "Ne");
                editor.key("Ctrl+S");
                EXPECT_EQ(editor.text(column.name), typed);
                editor.press("cmdrevert");
            }
            EXPECT_EQ(editor.text(column.name), theirs) << "not " << qPrintable(read);
            EXPECT_FALSE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
            editor.fill(column.name, typed).key("Ctrl+S");
            EXPECT_EQ(now(), typed);
            editor.close();
            // Puts the first value back, because before is read once and the next answer has to
            // start from the same record.
            updateRows(*other, table, {{column.name, before}}, stored);
        }
    }
}

} // namespace
} // namespace vestar
