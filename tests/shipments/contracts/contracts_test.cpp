/*
 * Drives the contract screens, and the shipment screens opened through the "ugovori" viewer, and
 * then reads the database to see what was stored. The fixture enters a contract from the list and
 * adds services and matrix lines; its readers follow the stored rows down by guid, from contract
 * to service to line and definition. Changes go through two stages, cmditemsave for a service or
 * consignment and cmdsave for the whole, and much of the checking concerns what the editor holds
 * between the two. Answers, messages and file names are scripted before the press that needs them.
 */
#include "../shipment/shipment_screens.h"
#include "controls/grid/grid.h"
#include "platform/cursor/cursor_xml.h"
#include "shipments/contracts/tables.h"
#include "support/test_printers.h"

#include <QColor>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using testing::ElementsAre;

namespace vestar {
namespace {

struct Contracts : ShipmentScreens {
    // The key as stored in id_kupca. The lookup shows the same customer as "Agrovita d.o.o.", so a
    // check has to use the spelling that belongs to its field.
    static constexpr const char* customer = "Agrovita_d.o.o.";

    // The rows of the contracts entered here, and not those of the sample office's contract.
    static QList<Record> contracts() {
        // The prefix alone separates them, so a mark passed to newContract has to begin with
        // "UG-T/", or the readers built on this one miss its rows. Sorting by uq_id lets the tests
        // address rows by index.
        return select(ugo_zagl).where(beginsWith(ugo_zagl.ozn_ugo, "UG-T/")).orderBy(ugo_zagl.uq_id).rows(db());
    }
    static QList<Record> under(const Table& table, const QList<Record>& masters) {
        QList<Value> guids;
        for (const Record& master : masters)
            guids.append(master.at("cguid"));
        return select(table).where(isIn(table.pcguid, guids)).orderBy(table.uq_id).rows(db());
    }
    /// Rows whose master is gone.
    static int orphans(const Table& table, const Table& master) {
        // Both tables are read whole, so rows of the sample office are checked as well and need
        // their masters too for the result to be 0.
        QSet<QString> guids;
        for (const Record& row : select(master).rows(db()))
            guids.insert(row[master.cguid]);
        return int(std::ranges::count_if(select(table).rows(db()),
                                         [&](const Record& row) { return !guids.contains(row[table.pcguid]); }));
    }
    // These query the database afresh at each call. A line's definition hangs on the line, but a
    // column's definition hangs on the service, since all lines of one matrix share its columns.
    static QList<Record> services() { return under(ugo_sta, contracts()); }
    static QList<Record> lines() { return under(ugo_val, services()); }
    static QList<Record> lineDefinitions() { return under(ugo_row, lines()); }
    static QList<Record> columnDefinitions() { return under(ugo_col, services()); }

    /// A new service on the page "Pošiljke", on its form.
    static Screen newService(const Screen& editor, const QString& description) {
        // The service is only begun here. It stays pending until the caller presses cmditemsave or
        // cmdsave.
        return editor.page("Pošiljke").press("cmditemnew").fill("tekst", description);
    }

    /// A matrix line named in its definition, with an amount in the column of that heading.
    static void addLine(const Screen& editor, const QString& name, const QString& heading, const QString& amount) {
        // The new line becomes the current one, so the name and fillCell, which is given no row,
        // both act on it. The heading is the caption shown at that moment: "01" until the column's
        // name has come through, "Zona A" afterwards.
        editor.press("cmdrowadd").fill("row_name1", name);
        editor.within("browsegrid1").fillCell(heading, amount);
    }

    /// Prints the three forms that the chooser offers for a consolidated receipt, and gives the text of the costs.
    static QString printedReceipt(const Screen& chooser) {
        // Has to exist before "Ispis" is pressed, because the jobs are read from it afterwards.
        TestPrinters printers;
        EXPECT_THAT(chooser.column("Naziv dokumenta"),
                    ElementsAre("Obavijest o prispijeću pošiljke", "Popis za istovar", "Obračun troškova prijevoza"));
        chooser.press("Ispis");
        // The costs are the third form in the list checked above, hence job 2. With any other
        // number of jobs the text is empty, so the caller's comparison fails and no index runs
        // past the end.
        return printers.jobs.size() == 3 ? printers.jobs[2].text() : QString();
    }

    // Column 0 has an empty heading and holds the line names, so these are the headings of columns
    // 01 to 03.
    static QStringList headings(const Screen& editor) { return editor.within("browsegrid1").headers().mid(1, 3); }

    /// A contract entered from the list, with the customer and the currency chosen with F5.
    Screen newContract(const Screen& list, const QString& mark) {
        // Nothing is saved here: the caller goes on in the returned editor and presses cmdsave
        // itself.
        const Screen editor = list.press("cmdnew");
        editor.fill({{"ozn_ugo", mark},
                     {"datum_ugo", "15.12.2026"},
                     {"vrijedi_od", "01.01.2027"},
                     {"vrijedi_do", "31.12.2027"},
                     {"volkg", "333"},
                     {"lademkg", "1850"}});
        // The row is picked by its visible name, but what Return leaves in id_kupca is the key.
        // The lookup also writes tx_kupca.
        editor.type("id_kupca", "agro").key("F5").select("Naziv poduzeća", "Agrovita d.o.o.").key("Return");
        // Choosing EUR fills nid_val with 978 and kid_val with € as well; the tests rely on this
        // and do not type them.
        editor.type("cid_val", "eu").key("F5").select("3-s", "EUR").key("Return");
        return editor;
    }
};

TEST_F(Contracts, AContractKeepsItsCustomerCurrencyAndServicesAcrossReopening) {
    const Screen list = office.open("Ugovori");
    const Screen editor = newContract(list, "UG-T/01");
    EXPECT_THAT(editor.pages(), ElementsAre("Osnovni podaci", "Ostali podaci", "Pošiljke"));
    editor.page("Pošiljke").press("pgview/cmditemnew").fill("tekst", "Prijevoz Rijeka - Zagreb");
    // The two services are stored in different ways: the first by its own cmditemsave, the second
    // still pending when cmdsave is pressed. Both have to arrive, so the contract's save must take
    // a pending new service with it.
    editor.press("cmditemsave").press("pgview/cmditemnew").fill("tekst", "Skladištenje");
    editor.press("cmdsave").close();

    const QList<Record> stored = contracts();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0][ugo_zagl.id_kupca], customer);
    EXPECT_THAT(stored[0][ugo_zagl.tx_kupca], Holds("NAZIV=Agrovita d.o.o."));
    EXPECT_EQ(stored[0][ugo_zagl.cid_val], "EUR");
    EXPECT_EQ(stored[0][ugo_zagl.nid_val], "978");
    EXPECT_EQ(stored[0][ugo_zagl.kid_val], "€");
    EXPECT_EQ(stored[0][ugo_zagl.lademKg], Decimal(1850));
    const QList<Record> kept = services();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[1][ugo_sta.tekst], "Skladištenje");
    EXPECT_EQ(kept[1][ugo_sta.pcguid], stored[0][ugo_zagl.cguid]);

    // The list has been open since before the contract existed. It has to stand on the new row by
    // itself, as cmdedit below opens the current one.
    EXPECT_EQ(list.cell("Broj ugovora"), "UG-T/01");
    const Screen reopened = list.press("cmdedit");
    EXPECT_EQ(reopened.text("id_kupca"), customer);
    EXPECT_EQ(reopened.text("volkg"), "333,00");
    EXPECT_THAT(reopened.page("Pošiljke").within("pgview").column("Opis usluge:"),
                ElementsAre("Prijevoz Rijeka - Zagreb", "Skladištenje"));
    reopened.close();

    script().answer("obrisati", "Da");
    list.press("cmddelete");
    EXPECT_TRUE(contracts().isEmpty());
    // Asking services() would prove nothing here: with the contract gone there is no guid to
    // search by, and rows left behind would go unnoticed.
    EXPECT_EQ(orphans(ugo_sta, ugo_zagl), 0) << "a contract takes its services along";
}

// The fields checked are ones the test does not touch directly: tx_kupca follows id_kupca, while
// nid_val and kid_val follow cid_val. If they stayed, the contract would still carry the data of a
// customer or currency it no longer names.
TEST_F(Contracts, EmptyingTheCustomerOrCurrencyEmptiesWhatTheyWrote) {
    const Screen list = office.open("Ugovori");
    newContract(list, "UG-T/02").fill("id_kupca", "").fill("cid_val", "").press("cmdsave");
    const Record stored = contracts().value(0);
    EXPECT_EQ(stored[ugo_zagl.tx_kupca], "");
    EXPECT_EQ(stored[ugo_zagl.nid_val], "");
    EXPECT_EQ(stored[ugo_zagl.kid_val], "");
}

TEST_F(Contracts, AChargeNamesAContractFromTheirListOrNone) {
    // The contract has to be stored first, since the charge picks it from the F5 list further
    // down.
    newContract(office.open("Ugovori"), "UG-T/03").press("cmdsave").close();
    const Screen editor = office.open("Zbirne pošiljke - prijem").press("cmdnew").fill("inosped_id", partner);
    editor.page("Pošiljke").press("pgview/cmditemnew").fill("id_pojpos", "K-1");
    const Screen charges = editor.page("Obračun troškova").within("ctlobracun").fillCell("Šifra", "13");
    charges.fillCell("Ugovor", "NEMA");
    editor.press("cmditemsave");
    // The button's state serves as the verdict: a successful save greys cmditemsave, so finding it
    // enabled after the press means that the consignment was not taken.
    EXPECT_TRUE(editor.enabled("cmditemsave")) << "an unknown mark is refused";

    // Filling the cell moves on to the next one, so Shift+Tab has to go back before F5 can open
    // the list of contracts.
    charges.fillCell("Ugovor", "").key("Shift+Tab, F5").select("Broj ugovora", "UG-T/03").key("Return");
    editor.press("cmditemsave");
    EXPECT_FALSE(editor.enabled("cmditemsave"));
    editor.press("cmdsave");
    // Charges are kept as XML in the consignment's obracun field, so they have to be unpacked
    // before they can be counted.
    const QList<Record> rows = rowsFromXml(consignments().value(0)[pojpos_z.obracun], pojpos_zobracun);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][pojpos_zobracun.ozn_ugo], "UG-T/03");
}

TEST_F(Contracts, TheirShipmentListHoldsTheNewest500HeadersOfEveryKindAndDirection) {
    // The kinds by turns, a day apart: the four newest are one of each.
    for (int each = 0; each < 501; ++each) {
        // The remainder picks the kind: numbers 500, 499, 498 and 497 give 0, 3, 2 and 1. Dates
        // run from 1 January 2025 for S-000 to 16 May 2026 for S-500, so a higher number is a
        // newer header.
        const ShipmentKind& kind = *shipmentKinds[each % 4];
        insertRow(db(), zbpos_z,
                  {{zbpos_z.zbirpos_id.name, QString("S-%1").arg(each, 3, 10, QChar('0'))},
                   {zbpos_z.item_id.name, kind.itemId},
                   {zbpos_z.oper_id.name, kind.operId},
                   {zbpos_z.datum_izrade.name, QDate(2025, 1, 1).addDays(each)}});
    }
    const Screen list = office.openComponent("viewer", "ugovori");
    ASSERT_EQ(list.rows(), 500);
    EXPECT_EQ(list.column("Ozn.dok").mid(0, 4), QStringList({"S-500", "S-499", "S-498", "S-497"}));
    // 501 headers were inserted for 500 places, so S-000, the oldest, is the one left out.
    EXPECT_EQ(list.column("Ozn.dok").last(), "S-001");
    // The list of consolidated receipts has this button; the one opened for contracts must not
    // show it.
    EXPECT_FALSE(list.shows("cmdsetstatus"));
}

TEST_F(Contracts, TheirShipmentScreensEnterPrintAndExportConsolidatedReceipts) {
    const Screen list = office.openComponent("viewer", "ugovori");
    storedReceipt(list).close();
    // This list mixes the kinds, so the kind that a shipment entered from it receives has to be
    // checked. It must be a consolidated receipt, and so also turn up in the receipts' own list.
    const Record header = headers().value(0);
    EXPECT_EQ(header[zbpos_z.item_id], "ZBPOS");
    EXPECT_EQ(header[zbpos_z.oper_id], "ULAZ");
    EXPECT_EQ(header[zbpos_z.zbirpos_id], "0000001");
    EXPECT_EQ(consignments().size(), 2);
    EXPECT_EQ(office.open("Zbirne pošiljke - prijem").cell("Ozn.dok"), "0000001");

    // Service 13 at 25 %: K-1 100,00 + 25,00, K-2 40,00 + 10,00; with neither 19-1 nor 19-2 both totals agree.
    const QString costs = printedReceipt(list.key("F2"));
    // The three equal amounts are the charge for service 13 followed by the two totals. The row of
    // 35,00 checked below is the VAT alone, 25,00 + 10,00.
    EXPECT_THAT(costs, Holds("2 K-2 40,00 40,00 40,00"));
    EXPECT_THAT(costs, Holds("Ukupno 140,00 140,00 140,00"));
    EXPECT_THAT(costs, Holds("35,00 35,00 35,00"));

    const Screen editor = list.press("cmdedit");
    EXPECT_THAT(printedReceipt(editor.press("cmdprint")), Holds("Ukupno 140,00 140,00 140,00"));
    script().chooseFile("prijem.xml");
    editor.press("cmdexport");
    // Reading the file with an outside parser also proves that the export is well-formed XML. The
    // xmllint tool has to be installed wherever the tests run.
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string(//zbirpos_id)", "prijem.xml"}).trimmed(), "0000001");
}

TEST_F(Contracts, TheirShipmentEditorHoldsAConsignmentUntilItIsSavedAndDeletesOneOnlyWithTheShipment) {
    const Screen list = office.openComponent("viewer", "ugovori");
    const Screen editor = list.press("cmdnew").fill("inosped_id", partner);
    addConsignment(editor, "K-1", "12", "1250,5", "100");
    // A pending consignment blocks the way to the others: the overview and the buttons for a new
    // one and for stepping are off, while its own save and revert are on.
    EXPECT_FALSE(editor.enabled("Pregled"));
    EXPECT_EQ(editor.colour("Pošiljke"), QColor(Qt::blue));
    EXPECT_TRUE(editor.enabled("cmditemsave") && editor.enabled("cmditemrevert"));
    for (const char* button : {"cmditemnew", "cmditemfirst", "cmditemprev", "cmditemnext", "cmditemlast"})
        EXPECT_FALSE(editor.enabled(button)) << button;

    // The pending new consignment goes in first, and the header counts it.
    editor.press("cmdsave");
    ASSERT_EQ(consignments().size(), 1);
    EXPECT_EQ(headers()[0][zbpos_z.pristiglo_posiljki], Decimal(1));

    // A changed consignment that is already stored is treated differently from the new one above:
    // the shipment's save does not take it along but asks for it to be saved first, and 1250,5
    // stays in the database.
    editor.page("Podaci o robi").fill("brutto", "800");
    script().expectMessage("Snimite imenovanje !");
    editor.press("cmdsave");
    EXPECT_EQ(consignments()[0][pojpos_z.brutto], 1250.5_d);
    // The pending change has to go first, because it keeps "Pregled" disabled and the deletion
    // starts from there.
    editor.press("cmditemrevert");

    script().answer("obrisati stavku", "Da");
    editor.page("Pregled").within("pgview").select(0).press("cmditemdelete");
    EXPECT_EQ(consignments().size(), 1) << "until the shipment is saved";
    editor.press("cmdsave");
    EXPECT_TRUE(consignments().isEmpty());
    EXPECT_EQ(headers()[0][zbpos_z.pristiglo_posiljki], Decimal(0));
}

TEST_F(Contracts, AServiceKeepsItsMatrixLinesColumnsAndDefinitionsAcrossReopening) {
    const Screen list = office.open("Ugovori");
    const Screen editor = newContract(list, "UG-T/04");
    newService(editor, "Prijevoz");
    // One handle serves the whole test: whichever service is open, its matrix is shown in
    // browsegrid1.
    const Screen matrix = editor.within("browsegrid1");
    EXPECT_THAT(headings(editor), ElementsAre("01", "02", "03"));

    // Return takes the operator to the next cell, and Shift+Tab back.
    addLine(editor, "Do 100 kg", "01", "120,50");
    EXPECT_THAT(matrix.column(""), ElementsAre("Do 100 kg")) << "the name reaches the first column when it is left";
    // fillCell has moved on to column 02, and the fields filled next describe the column of the
    // current cell. Without the step back, "Zona A" would become the name of 02.
    matrix.key("Shift+Tab");
    editor.fill({{"col_name1", "Zona A"}, {"sel_rules1", "PB:10000-10999"}, {"sifra1", "ZA"}});
    matrix.fillCell("02", "150").key("Shift+Tab");
    EXPECT_EQ(editor.text("col_name1"), "") << "column 02 has no definition yet";
    editor.fill({{"col_name1", "Zona B"}, {"sel_rules1", "PB:21000,21210"}});
    EXPECT_THAT(headings(editor), ElementsAre("01", "02", "03")) << "a heading follows only when entered";
    // The column still answers to "01" here, and entering its cell brings the new name through.
    // The amount 120,50 is replaced by 125, which the later checks expect.
    matrix.fillCell("01", "125").key("Shift+Tab");
    EXPECT_EQ(editor.text("sel_rules1"), "PB:10000-10999");
    EXPECT_THAT(headings(editor), ElementsAre("Zona A", "Zona B", "03"));

    addLine(editor, "Do 500 kg", "Zona A", "300");
    editor.fill({{"row_rules1", "KG:101-500"}, {"calc_formula1", "IZNOS*KG/100"}});
    // The row fields follow the current line. The formula was given to the second line only, so it
    // has to read empty on the first.
    matrix.select(0);
    EXPECT_EQ(editor.text("row_name1"), "Do 100 kg");
    EXPECT_EQ(editor.text("calc_formula1"), "");
    editor.press("cmditemsave");

    // The contract was never saved: the lines of the first service wait in the editor while the second is entered.
    newService(editor, "Skladištenje");
    EXPECT_EQ(matrix.rows(), 0);
    EXPECT_THAT(headings(editor), ElementsAre("01", "02", "03"));
    addLine(editor, "Paleta", "01", "12");
    matrix.key("Shift+Tab");
    // This names column 01 of the second service alone; on the way back the first must still show
    // "Zona A".
    editor.fill("col_name1", "Po danu").press("cmditemsave");
    editor.page("Pošiljke").within("pgview").doubleClick(0);
    EXPECT_THAT(matrix.column(""), ElementsAre("Do 100 kg", "Do 500 kg"));
    EXPECT_THAT(headings(editor), ElementsAre("Zona A", "Zona B", "03"));
    // The revert returns to the last cmditemsave, held in the editor, although the database has
    // nothing of this contract yet: 999 goes back to 125,00.
    matrix.fillCell("Zona A", "999");
    editor.press("cmditemrevert");
    EXPECT_EQ(matrix.cell(0, "Zona A"), "125,00");
    matrix.select(1);
    EXPECT_EQ(editor.text("row_rules1"), "KG:101-500") << "a revert keeps what was saved with the service";
    editor.press("cmdsave").close();

    const QList<Record> kept = services();
    ASSERT_EQ(kept.size(), 2);
    const QList<Record> stored = lines();
    // Two lines of the first service and one of the second. A detail row refers to its master both
    // by guid and by number, so the checks below compare pcguid as well as puq_id.
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0][ugo_val.iznos01], Decimal(125));
    EXPECT_EQ(stored[0][ugo_val.iznos02], Decimal(150));
    EXPECT_EQ(stored[1][ugo_val.row_name], "Do 500 kg");
    EXPECT_EQ(stored[1][ugo_val.pcguid], kept[0][ugo_sta.cguid]);
    EXPECT_EQ(stored[1][ugo_val.puq_id], kept[0][ugo_sta.uq_id]);
    EXPECT_EQ(stored[2][ugo_val.pcguid], kept[1][ugo_sta.cguid]);
    const QList<Record> definitions = lineDefinitions();
    // One definition for each line, even where nothing but the name was entered.
    ASSERT_EQ(definitions.size(), 3);
    EXPECT_EQ(definitions[1][ugo_row.pcguid], stored[1][ugo_val.cguid]);
    EXPECT_EQ(definitions[1][ugo_row.puq_id], stored[1][ugo_val.uq_id]);
    EXPECT_EQ(definitions[1][ugo_row.calc_formula], "IZNOS*KG/100");
    const QList<Record> columns = columnDefinitions();
    // Only columns that were given a definition have a row: "Zona A" and "Zona B" of the first
    // service and "Po danu" of the second make 3, and column 03 has none.
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(columns[1][ugo_col.col_num], "02");
    EXPECT_EQ(columns[1][ugo_col.sel_rules], "PB:21000,21210");
    EXPECT_EQ(columns[2][ugo_col.pcguid], kept[1][ugo_sta.cguid]);

    const Screen reopened = list.press("cmdedit");
    // The second service is opened before the first, so the first has to replace headings, amounts
    // and definitions that are already on the screen.
    reopened.page("Pošiljke").within("pgview").doubleClick(1);
    EXPECT_THAT(headings(reopened), ElementsAre("Po danu", "02", "03"));
    EXPECT_THAT(reopened.within("browsegrid1").column("Po danu"), ElementsAre("12,00"));
    reopened.page("Pošiljke").within("pgview").doubleClick(0);
    EXPECT_THAT(reopened.within("browsegrid1").column("Zona A"), ElementsAre("125,00", "300,00"));
    EXPECT_EQ(reopened.text("row_name1"), "Do 100 kg");
}

TEST_F(Contracts, TheLineNamesStayInPlaceWhileTheMatrixScrollsSideways) {
    // Narrowed before the contract is opened, so that the columns up to 10 do not fit and the
    // matrix has to scroll.
    withDialogs([&] { office.mainWindow().widget().resize(700, 768); });
    const Screen list = office.open("Ugovori");
    const Screen editor = newContract(list, "UG-T/05");
    newService(editor, "Prijevoz");
    const Screen matrix = editor.within("browsegrid1");
    addLine(editor, "Do 100 kg", "01", "120,50");
    addLine(editor, "Do 500 kg", "01", "300");
    auto& grid = editor.control<Grid>("browsegrid1");
    // The names are shown by a second table view within the grid, with a current index of its own
    // that has to be kept in step with the grid's.
    auto& locked = *grid.findChild<QTableView*>("browsegrid1_locked");
    EXPECT_EQ(locked.model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(128, 128, 128));
    // What the operator sees at the left edge of each line.
    const auto nameShown = [&](int row) {
        // Asks which cell lies two pixels from the left edge, halfway down the row. Reading cell
        // (row, 0) from the model would give the name even if the view had scrolled away from it.
        const QPoint edge(2, locked.visualRect(locked.model()->index(row, 0)).center().y());
        return locked.indexAt(edge).data().toString();
    };
    matrix.select(1).fillCell("10", "55");
    // Guards the checks below, which would hold just as well in a window where nothing had moved.
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0) << "the window is too wide to scroll";
    EXPECT_TRUE(locked.isVisible());
    EXPECT_EQ(locked.geometry().left(), grid.viewport()->geometry().left());
    EXPECT_EQ(locked.width(), grid.columnWidth(0));
    EXPECT_GE(grid.visualRect(grid.currentIndex()).left(), locked.width()) << "the current cell is not beneath them";
    EXPECT_EQ(nameShown(0), "Do 100 kg");
    EXPECT_EQ(nameShown(1), "Do 500 kg");

    editor.fill("row_name1", "Do 200 kg");
    EXPECT_EQ(nameShown(1), "Do 200 kg");

    // The row has to follow in both directions: Up in the grid moves the names, and a click on a
    // name moves the grid and the definition fields with it.
    matrix.focus("browsegrid1").key("Up");
    EXPECT_EQ(locked.currentIndex().row(), 0);
    QTest::mouseClick(locked.viewport(), Qt::LeftButton, {}, locked.visualRect(locked.model()->index(1, 0)).center());
    EXPECT_EQ(matrix.currentRow(), 1);
    EXPECT_EQ(editor.text("row_name1"), "Do 200 kg");
    editor.press("cmditemsave").press("cmdsave").close();

    const Screen reopened = list.press("cmdedit");
    reopened.page("Pošiljke").within("pgview").doubleClick(0);
    const auto& fresh = reopened.control<Grid>("browsegrid1");
    // Model column 0 is the line name, so column 01 of the matrix has index 1.
    EXPECT_EQ(fresh.currentIndex(), fresh.model()->index(0, 1)) << "the amount of column 01 of the first line";
}

TEST_F(Contracts, LinesGoWithTheirDefinitionsAndServicesWithTheirLines) {
    const Screen list = office.open("Ugovori");
    const Screen editor = newContract(list, "UG-T/05");
    newService(editor, "Prijevoz");
    addLine(editor, "Do 100 kg", "01", "10");
    addLine(editor, "Do 500 kg", "01", "20");
    editor.fill("col_name1", "Zona A").press("cmditemsave");
    newService(editor, "Carinjenje");
    addLine(editor, "Po deklaraciji", "01", "35");
    editor.press("cmditemsave").press("cmdsave");

    // A line added to a stored service and reverted leaves nothing behind, and a deleted one takes its definition.
    editor.page("Pošiljke").within("pgview").doubleClick(0);
    editor.within("browsegrid1").select(1).key("Ctrl+N");
    editor.fill("row_name1", "Do 1000 kg").within("browsegrid1").fillCell("Zona A", "40");
    EXPECT_EQ(editor.within("browsegrid1").rows(), 3);
    editor.press("cmditemrevert");
    EXPECT_THAT(editor.within("browsegrid1").column(""), ElementsAre("Do 100 kg", "Do 500 kg"));
    // Ctrl+B deletes no line of the matrix: Ctrl+Shift+B presses its button, which asks first.
    editor.within("browsegrid1").select(0).key("Ctrl+B");
    EXPECT_EQ(editor.within("browsegrid1").rows(), 2);
    // The answer is scripted only after Ctrl+B, which is expected to ask nothing.
    script().answer("obrisati red", "Da");
    editor.within("browsegrid1").select(0).key("Ctrl+Shift+B");
    // The contract is stored by now, so the service's save writes to the database without cmdsave:
    // of the 3 lines, 1 is deleted and 2 remain.
    editor.press("cmditemsave");
    EXPECT_THAT(lines(), testing::SizeIs(2));
    EXPECT_THAT(lineDefinitions(), testing::SizeIs(2));
    EXPECT_EQ(lineDefinitions().value(0)[ugo_row.row_name], "Do 500 kg");

    // In the list of the services the same key presses the service's delete, and asks its own question.
    EXPECT_TRUE(editor.control<QPushButton>("pgview/cmditemdelete").toolTip().contains("Ctrl+Shift+B"));
    script().answer("obrisati stavku", "Ne");
    // Answered with "Ne" first, so both services must still be listed before the same key is tried
    // with "Da".
    editor.page("Pošiljke").within("pgview").select(0).key("Ctrl+B, Ctrl+Shift+B");
    EXPECT_EQ(editor.within("pgview").rows(), 2);
    script().answer("obrisati stavku", "Da");
    editor.within("pgview").select(0).key("Ctrl+Shift+B");
    editor.press("cmdsave");
    // The first service goes with its line "Do 500 kg", that line's definition and the named
    // column. "Carinjenje" stays with one line and one definition, and none of its columns was
    // named.
    ASSERT_EQ(services().size(), 1);
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(lines()[0][ugo_val.row_name], "Po deklaraciji");
    EXPECT_THAT(lineDefinitions(), testing::SizeIs(1));
    EXPECT_TRUE(columnDefinitions().isEmpty());
    // No count can be negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(orphans(ugo_val, ugo_sta) + orphans(ugo_row, ugo_val) + orphans(ugo_col, ugo_sta), 0);

    editor.close();
    script().answer("obrisati", "Da");
    list.press("cmddelete");
    EXPECT_TRUE(contracts().isEmpty());
    // Deleting the contract from the list has to reach all the way down: services, their lines and
    // the definitions of those lines.
    EXPECT_EQ(orphans(ugo_sta, ugo_zagl) + orphans(ugo_val, ugo_sta) + orphans(ugo_row, ugo_val), 0);
}

} // namespace
} // namespace vestar
