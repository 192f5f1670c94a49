#include "data/database/db.h"
#include "framework/context/app.h"
#include "import/declaration/tables.h"
#include "invoicing/declaration_hand_over.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/lines.h"
#include "invoicing/receipts/model.h"
#include "invoicing/receipts/specification.h"
#include "invoicing/receipts/tables.h"
#include "master/partners/tables.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/sql/select.h"
#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/server_ends.h"
#include "support/test_printers.h"
#include "support/test_support.h"
#include "transit/declaration/tables.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>

#include <functional>
#include <map>

using testing::ElementsAre;

namespace vestar {
namespace {

const ServiceAmounts& line = rcpitem.amounts;

struct Receipts : testing::Test {
    Office office;

    void SetUp() override { setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7))); }

    static QList<Record> storedLines() { return select(rcpitem).orderBy(rcpitem.uq_id).rows(db()); }
    static QList<Record> storedReceipts() { return select(rcphead).orderBy(rcphead.uq_id).rows(db()); }
    Screen newReceipt() { return office.open("Potvrde").press("cmdnew"); }
};

TEST_F(Receipts, AReceiptIsMadeOutByTheOfficeNumberedByItsTypeAndAddsUpItsLines) {
    const Screen editor = newReceipt();
    EXPECT_EQ(editor.text("fldcurrcode"), "EUR");
    EXPECT_EQ(editor.text("issuername"), app().company.naziv.trimmed());

    // The service fills the first line; the second gets a gross, whose net is cut down to whole cents.
    editor.within("grid1").fillCell("Šifra", "USL001");
    EXPECT_EQ(editor.text("totalamount"), "50,00");
    editor.key("Down").within("grid1").fillCell("Šifra", "USL001").fillCell("Iznos s porezom", "10,01");
    EXPECT_EQ(editor.cell(1, "Iznos bez poreza"), "8,00");
    EXPECT_EQ(editor.text("totalnettoamount"), "48,00");
    EXPECT_EQ(editor.text("totaltaxamount"), "12,01");
    EXPECT_EQ(editor.text("totalamount"), "60,01");

    editor.press("cmdsave");
    const QList<Record> receipts = storedReceipts();
    ASSERT_EQ(receipts.size(), 1);
    EXPECT_EQ(receipts[0][rcphead.docrefnum], "1/2026");
    EXPECT_EQ(receipts[0][rcphead.docdate], QDate(2026, 12, 30));
    EXPECT_EQ(receipts[0][rcphead.doctime], "09:15:07");
    EXPECT_EQ(receipts[0][rcphead.rcptype], "RCP001");
    EXPECT_EQ(receipts[0][rcphead.stamps.crusr], app().user.oper_id);
    EXPECT_EQ(receipts[0][rcphead.totals.totalamount], 60.01_d);
    const QList<Record> lines = storedLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0][line.blgcode], "B001");
    for (const Record& each : lines) {
        EXPECT_EQ(each[rcpitem.pcguid], receipts[0][rcphead.cguid]);
        EXPECT_EQ(each[rcpitem.puq_id], receipts[0][rcphead.uq_id]);
    }

    // The next receipt counts on from the last.
    const Screen next = newReceipt();
    next.within("grid1").fillCell("Šifra", "USL001");
    next.press("cmdsave");
    EXPECT_EQ(storedReceipts().last()[rcphead.docrefnum], "2/2026");
}

TEST_F(Receipts, TabFromTheHeaderGoesDownIntoTheLinesAndRoundTheReceipt) {
    const Screen editor = newReceipt();
    EXPECT_EQ(editor.focus(rcphead.driver.tel).key("Tab").focused(), "ctlrcpitemgrdsifra");
    EXPECT_EQ(editor.key("Tab").focused(), "prilozi") << "the empty line is left";
    editor.key("Tab");
    EXPECT_TRUE(editor.widget().isAncestorOf(QApplication::focusWidget())) << "not out into the navigator";

    // Back from a line that was typed, as on the way to the save.
    editor.within("grid1").fillCell("Šifra", "USL001");
    editor.focus(rcphead.driver.tel).key("Tab");
    EXPECT_TRUE(editor.within("grid1").widget().isAncestorOf(QApplication::focusWidget()));
}

TEST_F(Receipts, EscInAnOpenCellOfTheLinesLeavesTheCellAndOnlyTheNextLeavesTheReceipt) {
    const Screen editor = newReceipt().fill("customername", "Transporti d.o.o.");
    EXPECT_EQ(editor.focus(rcphead.driver.tel).key("Tab").focused(), "ctlrcpitemgrdsifra");
    EXPECT_EQ(editor.key("Esc").focused(), "grid1");
    // What was typed goes with the cell.
    editor.focus(rcphead.driver.tel).key("Tab").type("USL001");
    EXPECT_EQ(editor.key("Esc").focused(), "grid1");
    EXPECT_EQ(editor.cell(0, "Šifra"), "");
    EXPECT_EQ(editor.text("customername"), "Transporti d.o.o.");

    script().answer("Promjene neće biti snimljene!", "U redu");
    editor.key("Esc");
    EXPECT_FALSE(editor.isOpen());
}

// A cell that the operator moved to keeps its own Esc after its look-up closed with nothing picked.
TEST_F(Receipts, AfterALookUpFromTheLinesEscLeavesTheCellTheOperatorMovedTo) {
    const Screen made = newReceipt();
    made.within("grid1").fillCell("Šifra", "USL001");
    made.press("cmdsave").close();
    const Screen stored = office.open("Potvrde").press("cmdedit");
    stored.focus("grid1").key("Right, Left");
    ASSERT_EQ(stored.focused(), "ctlrcpitemgrdsifra");
    stored.key("F5").key("Esc");
    EXPECT_EQ(stored.focused(), "ctlrcpitemgrdsifra");
    EXPECT_EQ(stored.key("Esc").focused(), "grid1");
    EXPECT_TRUE(stored.isOpen());
    stored.key("Esc");
    EXPECT_FALSE(stored.isOpen());
}

// Whether a cell of the lines takes an Esc of its own, by how the keyboard came to it and what the operator did there.
// A cell that opened by itself lets the first Esc reach the receipt until the operator types in it or opens its
// look-up. A command given from the cell, a print, ends the work there, and the keyboard comes back from its window as
// to a cell that opened by itself; from any other window, and from another panel by whichever road, it comes back to
// the cell as the operator left it.
TEST_F(Receipts, TheCellOfTheLinesTakesAnEscOfItsOwnByHowTheKeyboardCameToItAndWhatTheOperatorDidThere) {
    const Screen made = newReceipt();
    made.within("grid1").fillCell("Šifra", "USL001");
    made.press("cmdsave").close();
    script().inWindows = true;
    const std::map<QString, std::function<Screen()>> receipts = {
        {"stored", [&] { return office.open("Potvrde").press("cmdedit"); }},
        {"new", [&] { return newReceipt(); }},
    };
    // The invoices' list, chosen from the menu by keys, stays open in its own panel while the receipt comes forward
    // again, and the keyboard is in the cell before any key reaches the receipt.
    const auto behindTheInvoices = [&](const std::function<void(const Screen& editor)>& back) {
        return [&, back](const Screen& editor) {
            editor.key("Alt+A, Return");
            ASSERT_EQ(office.panel().caption(), "Računi - pregled");
            back(editor);
            ASSERT_EQ(&office.panel().widget(), &editor.widget());
            ASSERT_TRUE(QApplication::focusWidget());
            ASSERT_EQ(QApplication::focusWidget(), editor.widget().focusWidget());
        };
    };
    const auto turnTo = [&](const QString& keys) {
        return [&, keys](const Screen& editor) {
            for (int turns = 0; turns < 3 && &office.panel().widget() != &editor.widget(); ++turns)
                office.panel().key(keys);
        };
    };
    const auto chooser = [&](const Screen& editor) {
        editor.key("Ctrl+P");
        office.front().key("Esc");
    };
    /// How the keyboard came to the cell, and the text typed there, the caret after it but where a key moved it.
    struct Reach {
        std::function<void(const Screen& editor)> act;
        const char* cell = "ctlrcpitemgrdsifra";
        QString typed;
        int caret = 0;
    };
    const std::map<QString, Reach> reaches = {
        // The keyboard left in the lines comes back to them from the print chooser, or from the question whether the
        // receipt may close, and the cell opens by itself.
        {"opened", {[&](const Screen& editor) { chooser(editor.focus("grid1").key("Esc")); }}},
        {"opened after Odustani", {[](const Screen& editor) {
             editor.fill("customername", "Transporti d.o.o.").focus("grid1").key("Esc");
             script().answer("Promjene neće biti snimljene!", "Odustani");
             editor.key("Esc");
         }}},
        // Ctrl+Tab turns the pages, and from the last one goes on to the lines as a page turn goes to its page.
        {"entered by Ctrl+Tab", {[](const Screen& editor) { editor.focus("customername").key("Ctrl+Tab, Ctrl+Tab"); }}},
        {"moved to", {[](const Screen& editor) { editor.focus("grid1").key("Right, Left"); }}},
        {"typed into",
         {[](const Screen& editor) { editor.focus("grid1").key("Right, Left").type("USL"); }, "ctlrcpitemgrdsifra",
          "USL", 3}},
        {"typed into Opis usluge",
         {[](const Screen& editor) { editor.focus("grid1").key("Right, Left, Right").type("Dostava").key("Left"); },
          "ctlrcpitemgrdtekst", "Dostava", 6}},
        // A letter on the closed cell opens it with that letter.
        {"typed on the closed cell after its Esc",
         {[](const Screen& editor) {
              editor.focus("grid1").key("Right, Left, Right, Esc");
              ASSERT_EQ(editor.focused(), "grid1");
              editor.type("Dostava");
          },
          "ctlrcpitemgrdtekst", "Dostava", 7}},
    };
    const std::map<QString, QString> headers = {{"ctlrcpitemgrdsifra", "Šifra"}, {"ctlrcpitemgrdtekst", "Opis usluge"}};
    const std::map<QString, std::function<void(const Screen& editor)>> fronts = {
        {"nothing", [](const Screen&) {}},
        {"its look-up, given up", [](const Screen& editor) { editor.key("F5").key("Esc"); }},
        {"its look-up, a choice", [](const Screen& editor) { editor.key("F5").key("Return"); }},
        {"a window from the dashboard",
         [&](const Screen&) { office.open("Specifikacija izdanih potvrda").key("Esc"); }},
        {"another program", [](const Screen&) { Office::switchToAnotherProgram(); }},
        {"the print chooser", chooser},
        {"another panel, back by Ctrl+Shift+F6",
         behindTheInvoices([&](const Screen&) { office.panel().key("Ctrl+Shift+F6"); })},
        {"another panel, back by Ctrl+F6", behindTheInvoices(turnTo("Ctrl+F6"))},
        {"another panel, back by Ctrl+Tab", behindTheInvoices(turnTo("Ctrl+Tab"))},
        {"another panel, back by its tab", behindTheInvoices([&](const Screen& editor) { office.clickTabOf(editor); })},
    };
    const struct {
        const char* reached;
        const char* front;
        int cellEscapes; ///< those that leave the cell, the keyboard staying in the lines
        bool changed;    ///< the receipt asks before it closes
        const char* receipt = "stored";
    } cases[] = {
        {"opened", "nothing", 0, false},
        {"opened", "its look-up, given up", 1, false},
        {"opened", "its look-up, a choice", 1, true},
        {"opened", "a window from the dashboard", 0, false},
        {"opened", "another program", 0, false},
        {"opened", "the print chooser", 0, false},
        {"opened after Odustani", "nothing", 0, true},
        {"opened after Odustani", "its look-up, given up", 1, true},
        {"opened after Odustani", "another program", 0, true},
        {"moved to", "nothing", 1, false},
        {"moved to", "its look-up, given up", 1, false},
        {"moved to", "its look-up, a choice", 1, true},
        {"moved to", "a window from the dashboard", 1, false},
        {"moved to", "another program", 1, false},
        {"moved to", "the print chooser", 0, false},
        {"typed into", "nothing", 1, true},
        {"typed into", "its look-up, given up", 1, true},
        {"typed into", "its look-up, a choice", 1, true},
        {"typed into", "a window from the dashboard", 1, true},
        {"typed into", "another program", 1, true},
        // A receipt with changes has no print to open over the cell.
        {"opened", "another panel, back by Ctrl+Shift+F6", 0, false},
        {"opened", "another panel, back by Ctrl+F6", 0, false},
        {"opened", "another panel, back by Ctrl+Tab", 0, false},
        {"opened", "another panel, back by its tab", 0, false},
        {"opened after Odustani", "another panel, back by Ctrl+Shift+F6", 0, true},
        {"moved to", "another panel, back by Ctrl+Shift+F6", 1, false},
        {"moved to", "another panel, back by Ctrl+F6", 1, false},
        {"moved to", "another panel, back by Ctrl+Tab", 1, false},
        {"moved to", "another panel, back by its tab", 1, false},
        {"typed into", "another panel, back by Ctrl+Shift+F6", 1, true},
        {"typed into", "another panel, back by Ctrl+Tab", 1, true},
        {"moved to", "another panel, back by Ctrl+Shift+F6", 1, false, "new"},
        {"moved to", "another panel, back by Ctrl+F6", 1, false, "new"},
        {"moved to", "another panel, back by Ctrl+Tab", 1, false, "new"},
        {"moved to", "another panel, back by its tab", 1, false, "new"},
        {"typed into", "another panel, back by Ctrl+Shift+F6", 1, true, "new"},
        {"opened after Odustani", "another panel, back by Ctrl+Tab", 0, true, "new"},
        {"entered by Ctrl+Tab", "nothing", 0, false},
        {"entered by Ctrl+Tab", "another program", 0, false},
        {"entered by Ctrl+Tab", "another panel, back by Ctrl+Shift+F6", 0, false},
        {"entered by Ctrl+Tab", "its look-up, given up", 1, false},
        {"entered by Ctrl+Tab", "nothing", 0, false, "new"},
        // A typed cell comes back with its typing as it was left, and Esc drops it.
        {"typed into Opis usluge", "nothing", 1, true},
        {"typed into Opis usluge", "a window from the dashboard", 1, true},
        {"typed into Opis usluge", "another program", 1, true},
        {"typed into Opis usluge", "another panel, back by Ctrl+Shift+F6", 1, true},
        {"typed into Opis usluge", "another panel, back by Ctrl+F6", 1, true},
        {"typed into Opis usluge", "another panel, back by Ctrl+Tab", 1, true},
        {"typed into Opis usluge", "another panel, back by its tab", 1, true},
        {"typed into Opis usluge", "another panel, back by Ctrl+F6", 1, true, "new"},
        {"typed into Opis usluge", "another panel, back by its tab", 1, true, "new"},
        {"typed on the closed cell after its Esc", "nothing", 1, true},
        {"typed on the closed cell after its Esc", "another panel, back by Ctrl+Tab", 1, true},
        {"typed on the closed cell after its Esc", "nothing", 1, true, "new"},
    };
    for (const auto& [reached, front, cellEscapes, changed, receipt] : cases) {
        SCOPED_TRACE(QString("a %1 receipt: %2, then %3").arg(receipt, reached, front).toStdString());
        const Screen editor = receipts.at(receipt)();
        const Reach& reach = reaches.at(reached);
        const QString header = headers.at(reach.cell);
        const QString before = editor.cell(0, header);
        reach.act(editor);
        fronts.at(front)(editor);
        ASSERT_EQ(editor.focused(), reach.cell);
        if (!reach.typed.isEmpty() && !QString(front).startsWith("its look-up")) {
            // As it was left: typed on, and nothing of it taken into the row.
            const auto& line = dynamic_cast<QLineEdit&>(*editor.widget().focusWidget());
            EXPECT_EQ(line.text(), reach.typed);
            EXPECT_FALSE(line.hasSelectedText());
            EXPECT_EQ(line.cursorPosition(), reach.caret);
            EXPECT_EQ(editor.cell(0, header), before);
        }
        if (changed)
            script().answer("Promjene neće biti snimljene!", "U redu");
        int escapes = 0;
        for (; editor.isOpen() && escapes <= cellEscapes + 1; ++escapes) {
            if (escapes > 0) {
                EXPECT_EQ(editor.focused(), "grid1");
                if (!reach.typed.isEmpty()) {
                    EXPECT_EQ(editor.cell(0, header), before) << "Esc drops what was typed";
                }
            }
            editor.key("Esc");
        }
        EXPECT_EQ(escapes, cellEscapes + 1);
        ASSERT_FALSE(editor.isOpen());
        // Each case begins with the receipts' list alone.
        for (const char* list : {"Računi - pregled", "Potvrde - pregled"})
            while (office.captions().contains(list))
                office.window(list).close();
    }
}

// A cell is drawn as it is: open while it takes an Esc of its own, and as the closed cell beneath while the Esc goes
// on to the receipt.
TEST_F(Receipts, TheCellOfTheLinesIsDrawnOpenOnlyWhileItTakesAnEscOfItsOwn) {
    const Screen made = newReceipt();
    made.within("grid1").fillCell("Šifra", "USL001");
    made.press("cmdsave").close();
    script().inWindows = true;
    // A caret that blinks would draw the same cell two ways.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto blinking = qScopeGuard([&] { QApplication::setCursorFlashTime(flashTime); });
    const Screen editor = office.open("Potvrde").press("cmdedit").fill("customername", "Transporti d.o.o.");
    auto& lines = dynamic_cast<QTableView&>(editor.within("grid1").widget());
    const auto look = [&] { return lines.viewport()->grab(lines.visualRect(lines.currentIndex())).toImage(); };
    editor.focus("grid1").key("Right, Left");
    const QImage open = look();
    editor.key("Esc");
    const QImage closed = look();
    ASSERT_EQ(editor.focused(), "grid1");
    ASSERT_NE(open, closed);

    script().answer("Promjene neće biti snimljene!", "Odustani");
    editor.key("Esc");
    ASSERT_EQ(editor.focused(), "ctlrcpitemgrdsifra");
    EXPECT_EQ(look(), closed) << "the cell takes no Esc";
    editor.type("U");
    const QImage typed = look();
    EXPECT_NE(typed, closed) << "typed into";
    office.panel().key("Ctrl+F6");
    ASSERT_EQ(office.panel().caption(), "Potvrde - pregled");
    office.panel().key("Ctrl+Shift+F6");
    EXPECT_EQ(look(), typed) << "back from another panel as it was left";
    script().answer("Promjene neće biti snimljene!", "U redu");
    editor.key("Esc, Esc");
    EXPECT_FALSE(editor.isOpen());

    // Ctrl+Tab goes down into the lines as a page turn: the cell opens by itself.
    const Screen again = office.open("Potvrde").press("cmdedit");
    again.focus("customername").key("Ctrl+Tab, Ctrl+Tab");
    ASSERT_EQ(again.focused(), "ctlrcpitemgrdsifra");
    auto& itsLines = dynamic_cast<QTableView&>(again.within("grid1").widget());
    EXPECT_EQ(itsLines.viewport()->grab(itsLines.visualRect(itsLines.currentIndex())).toImage(), closed);
}

using ReceiptLineKeys = BothEngines;
ON_BOTH_ENGINES(ReceiptLineKeys);

TEST_P(ReceiptLineKeys, ActOnTheCurrentLineAndLeaveTheReceiptChanged) {
    setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
    Office office{{.location = location()}};
    const auto storedReceipts = [] { return select(rcphead).orderBy(rcphead.uq_id).rows(db()); };
    const auto storedLines = [] { return select(rcpitem).orderBy(rcpitem.uq_id).rows(db()); };
    const Screen editor = office.open("Potvrde").press("cmdnew").fill("customername", "Transporti d.o.o.");
    editor.focus(rcphead.driver.tel).key("Tab").type("USL001").key("Return");
    EXPECT_EQ(editor.focused(), "ctlrcpitemgrdtekst");
    // The line waits for the receipt, and the keyboard stays in the lines with no cell open.
    EXPECT_EQ(editor.key("Ctrl+S").focused(), "grid1");
    EXPECT_TRUE(storedReceipts().isEmpty());
    EXPECT_TRUE(editor.enabled("cmdsave"));

    editor.key("Ctrl+N");
    EXPECT_EQ(editor.focused(), "ctlrcpitemgrdsifra");
    editor.within("grid1").fillCell("Opis usluge", "Dostava").fillCell("Iznos bez poreza", "10");
    EXPECT_EQ(editor.within("grid1").rows(), 2);
    EXPECT_EQ(editor.text("totalamount"), "60,00");
    editor.press("cmdsave");
    ASSERT_EQ(storedReceipts().size(), 1);
    EXPECT_EQ(storedLines().size(), 2);
    editor.close();

    // Ctrl+R gives up the current line's changes, not the customer typed meanwhile.
    const Screen stored = office.open("Potvrde").press("cmdedit").fill("customername", "Brzi prijevoz d.o.o.");
    stored.within("grid1").select(1).fillCell("Iznos bez poreza", "99");
    stored.focus("grid1").key("Ctrl+R");
    EXPECT_EQ(stored.cell(1, "Iznos s porezom"), "10,00");
    EXPECT_EQ(stored.text("customername"), "Brzi prijevoz d.o.o.");
    EXPECT_TRUE(stored.enabled("cmdsave"));
    script().answer("Promjene neće biti snimljene!", "U redu");
    stored.key("Esc");
    EXPECT_FALSE(stored.isOpen());
}

TEST_F(Receipts, AReceiptDatedBackTakesTheNextNumberOfItsYear) {
    const auto save = [](const QDate& date) {
        DataSession session;
        ReceiptModel model(session, receiptSources());
        model.dataAdd();
        model.cursor().set(rcphead.docdate, date);
        model.cursor(rcpitem).assign({{line.tekst, "Posredovanje"}, {line.iznbp, 20_d}, {line.iznos, 20_d}});
        return model.dataSave() ? model.cursor()[rcphead.docrefnum] : model.lastError();
    };
    EXPECT_EQ(save({2026, 12, 30}), "1/2026");
    setNow(QDateTime(QDate(2027, 1, 4), QTime(8, 0)));
    EXPECT_EQ(save({2027, 1, 4}), "1/2027");
    EXPECT_EQ(save({2026, 12, 31}), "2/2026");
    EXPECT_EQ(save({2027, 1, 4}), "2/2027");
}

/// Every road by which the editor saves: the receipt by its button or by Ctrl+S in the header, the current line by
/// Ctrl+S in the lines.
struct SaveRoad {
    const char* name;
    void (*save)(const Screen& editor);
};
const SaveRoad saveRoads[] = {
    {"Snimi", [](const Screen& editor) { editor.press("cmdsave"); }},
    {"Ctrl+S in the header", [](const Screen& editor) { editor.focus("customername").key("Ctrl+S"); }},
    {"Ctrl+S in the lines", [](const Screen& editor) { editor.focus("grid1").key("Ctrl+S"); }},
};

// Told in a notice that goes by itself, which no click need clear away.
TEST_F(Receipts, AReceiptWithOnlyAnEmptyLineIsNotSaved) {
    for (const SaveRoad& road : saveRoads) {
        const Screen editor = newReceipt().fill("customername", "Transporti d.o.o.");
        editor.focus("grid1");
        script().notices.clear();
        road.save(editor); // a message would fail here
        EXPECT_EQ(script().notices, QStringList{"Potvrda mora imati stavku"}) << road.name;
        EXPECT_EQ(script().standing, "") << road.name << ": it is timed";
        EXPECT_TRUE(storedReceipts().isEmpty()) << road.name;
        EXPECT_TRUE(editor.enabled("cmdsave")) << road.name;
        script().answer("Promjene neće biti snimljene!", "U redu");
        editor.close();
    }
}

using ReceiptSaves = BothEngines;
ON_BOTH_ENGINES(ReceiptSaves);

TEST_P(ReceiptSaves, EveryRoadDropsTheEmptyLinesOfAStoredReceiptFirst) {
    setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
    Office office{{.location = location()}};
    const Screen first = office.open("Potvrde").press("cmdnew");
    first.within("grid1").fillCell("Šifra", "USL001");
    first.press("cmdsave").close();
    for (const SaveRoad& road : saveRoads) {
        const Screen editor = office.open("Potvrde").press("cmdedit").fill("customername", road.name);
        editor.focus("grid1").key("Ctrl+N");
        ASSERT_EQ(editor.within("grid1").rows(), 2) << road.name;
        road.save(editor);
        EXPECT_EQ(select(rcpitem).rows(db()).size(), 1) << road.name;
        EXPECT_EQ(editor.within("grid1").rows(), 1) << road.name;
        EXPECT_EQ(select(rcphead).columns({rcphead.totals.totalamount}).value(db()), 50_d) << road.name;
        if (editor.enabled("cmdsave"))
            editor.press("cmdsave");
        editor.close();
    }
}

// The empty lines that go before the save of a line move the lines below them up; the line that Ctrl+S saves is the
// one that the operator changed, and it stays current.
TEST_P(ReceiptSaves, CtrlSInTheLinesStoresTheChangedLineBelowAnEmptiedOne) {
    setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
    Office office{{.location = location()}};
    const Screen first = office.open("Potvrde").press("cmdnew");
    first.within("grid1").fillCell("Šifra", "USL001");
    first.key("Down").within("grid1").fillCell("Opis usluge", "Dostava").fillCell("Iznos bez poreza", "10");
    first.key("Down").within("grid1").fillCell("Opis usluge", "Vaganje").fillCell("Iznos bez poreza", "20");
    first.press("cmdsave").close();

    const Screen editor = office.open("Potvrde").press("cmdedit");
    editor.within("grid1")
        .select(0)
        .fillCell("Šifra", "")
        .fillCell("Opis usluge", "")
        .fillCell("Iznos bez poreza", "0");
    editor.within("grid1").select(1).fillCell("Iznos bez poreza", "15");
    editor.focus("grid1").key("Ctrl+S");
    const auto netOf = [](const QString& text) {
        return select(rcpitem).columns({line.iznbp}).where(equals(line.tekst, text)).value(db());
    };
    EXPECT_EQ(netOf("Dostava"), 15_d);
    EXPECT_EQ(netOf("Vaganje"), 20_d);
    EXPECT_EQ(editor.within("grid1").currentRow(), 0);
    EXPECT_EQ(editor.text("tekst"), "Dostava");
    EXPECT_EQ(editor.cell(0, "Iznos bez poreza"), "15,00");

    // That save stored all that was changed, the totals with it, so nothing is left for the receipt's own.
    EXPECT_FALSE(editor.enabled("cmdsave"));
    EXPECT_EQ(select(rcpitem).count(db()), 2);
    EXPECT_EQ(select(rcphead).columns({rcphead.totals.totalnettoamount}).value(db()), 35_d);
}

// A stored line emptied in the grid goes from the stored receipt in the very save that drops it from the screen,
// whichever road saves, and the receipt stores the totals of the lines that remain: read again, it is what was shown,
// and nothing is left to save.
TEST_P(ReceiptSaves, EveryRoadDeletesTheStoredLineThatWasEmptied) {
    setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
    Office office{{.location = location()}};
    for (const SaveRoad& road : saveRoads) {
        const Screen first = office.open("Potvrde").press("cmdnew");
        first.within("grid1").fillCell("Šifra", "USL001");
        first.key("Down").within("grid1").fillCell("Šifra", "USL001");
        first.press("cmdsave").close();
        const Record receipt = select(rcphead).orderByDescending(rcphead.uq_id).first(db()).value();
        const auto stored = [&] {
            return select(rcphead).where(equals(rcphead.uq_id, receipt[rcphead.uq_id])).first(db()).value();
        };
        const auto storedLines = [&] {
            return select(rcpitem).where(equals(rcpitem.puq_id, receipt[rcphead.uq_id])).count(db());
        };
        ASSERT_EQ(storedLines(), 2) << road.name;

        const Screen editor =
            office.open("Potvrde").select("Potvrda br.:", receipt[rcphead.docrefnum]).press("cmdedit");
        editor.within("grid1")
            .select(1)
            .fillCell("Šifra", "")
            .fillCell("Opis usluge", "")
            .fillCell("Iznos bez poreza", "0");
        road.save(editor);
        EXPECT_EQ(editor.within("grid1").rows(), 1) << road.name;
        EXPECT_EQ(editor.text("totalamount"), "50,00") << road.name;
        EXPECT_EQ(storedLines(), 1) << road.name;
        EXPECT_EQ(stored()[rcphead.totals.totalamount], 50_d) << road.name;
        EXPECT_EQ(stored()[rcphead.totals.totalnettoamount], 40_d) << road.name;
        // What the screen shows is stored, so nothing is marked changed and one Esc leaves without a question.
        EXPECT_FALSE(editor.caption().startsWith("*")) << road.name;
        editor.key("Escape");
        EXPECT_FALSE(editor.isOpen()) << road.name;

        const Screen again = office.open("Potvrde").select("Potvrda br.:", receipt[rcphead.docrefnum]).press("cmdedit");
        EXPECT_EQ(again.within("grid1").rows(), 1) << road.name;
        EXPECT_EQ(again.text("totalamount"), "50,00") << road.name;
        again.close();
    }
}

TEST_F(Receipts, CtrlNOutsideTheLinesLeavesTheReceiptOnTheScreen) {
    const Screen first = newReceipt();
    first.within("grid1").fillCell("Šifra", "USL001");
    first.press("cmdsave").close();
    const Screen editor = office.open("Potvrde").press("cmdedit");
    const std::pair<const char*, const char*> places[] = {
        {"Osnovni podaci", "customername"}, {"Ostali podaci", "gdlocrefnum"}, {"", "prilozi"}};
    for (const auto& [page, field] : places) {
        if (*page)
            editor.page(page);
        editor.focus(field).key("Ctrl+N");
        EXPECT_EQ(editor.text("docrefnum"), "1/2026") << field;
        EXPECT_EQ(editor.within("grid1").rows(), 1) << field;
        EXPECT_FALSE(editor.enabled("cmdsave")) << field;
    }
    EXPECT_EQ(storedReceipts().size(), 1);
}

TEST_F(Receipts, SavingAReceiptMarksItsTransitDeclarationReceipted) {
    insertRow(db(), gdhead, {{gdhead.cguid, "D1"}, {gdhead.locrefnum, "26HR-ZG-0001"}});
    insertRow(db(), gdhead, {{gdhead.cguid, "D2"}, {gdhead.locrefnum, "26HR-ZG-0002"}});
    const Screen editor = newReceipt();
    editor.page("Ostali podaci").fill("gdlocrefnum", "26HR-ZG-0002");
    editor.within("grid1").fillCell("Šifra", "USL001");
    editor.press("cmdsave");
    QStringList statuses;
    for (const Record& each : select(gdhead).orderBy(gdhead.uq_id).rows(db()))
        statuses << each[gdhead.finstatcode];
    EXPECT_THAT(statuses, ElementsAre("", "rcp"));
}

TEST_F(Receipts, OnlyAReceiptOfATransitDeclarationMarksATransitDeclaration) {
    insertRow(db(), gdhead, {{gdhead.cguid, "G1"}, {gdhead.locrefnum, "26HR-UV-1"}});
    const auto save = [](const QString& kind) {
        DataSession session;
        ReceiptModel model(session, receiptSources());
        model.dataAdd();
        model.cursor().assign({{rcphead.source.gdtype, kind},
                               {rcphead.source.gdlocrefnum, "26HR-UV-1"},
                               {rcphead.source.gdrefnum, "26HR0300070000001UE1"}});
        model.cursor(rcpitem).assign({{line.tekst, "Posredovanje"}, {line.iznbp, 20_d}, {line.iznos, 20_d}});
        return model.dataSave();
    };
    const auto transitStatus = [] { return select(gdhead).columns({gdhead.finstatcode}).value(db()).text(); };
    // The other kinds go to their own modules, whatever letters the MRN holds, and are saved whatever those make of it.
    for (const QString kind : {"INSTGD", "AISGD", "AESGD", "ECSGD", "ICSGD"}) {
        ASSERT_TRUE(save(kind)) << kind.toStdString();
        EXPECT_EQ(transitStatus(), "") << kind.toStdString();
    }
    ASSERT_TRUE(save(""));
    EXPECT_EQ(transitStatus(), "rcp");
    EXPECT_EQ(storedReceipts().size(), 6);
    EXPECT_EQ(storedReceipts().last()[rcphead.totals.totalamount], 20_d);
}

TEST_F(Receipts, TheListPrintsAReceiptWithItsLinesAndTotals) {
    TestPrinters printers;
    updateRows(db(), rcptypes, {{rcptypes.rcpcopiesnum, 3_d}}, equals(rcptypes.sifra, "RCP001"));
    const Screen editor = newReceipt();
    editor.within("grid1").fillCell("Šifra", "USL001");
    editor.press("cmdsave").close();
    const Screen list = office.open("Potvrde");
    ASSERT_EQ(list.cell("Potvrda br.:"), "1/2026");
    const Screen chooser = list.key("F2");
    EXPECT_EQ(chooser.cell("Prim. "), "3");
    chooser.press("Ispis");
    ASSERT_FALSE(printers.jobs.isEmpty());
    EXPECT_THAT(printers.jobs[0].text(), Holds("Potvrda br. 1/2026"));
    EXPECT_THAT(printers.jobs[0].text(), Holds("Carinsko posredovanje"));
    EXPECT_THAT(printers.jobs[0].text(), Holds("50,00 EUR"));

    // From the editor it is one copy, on the type's form variant all the same.
    const Screen chooserOfEditor = list.press("cmdedit").press("cmdprint");
    EXPECT_EQ(chooserOfEditor.cell("Prim. "), "1");
}

TEST_F(Receipts, AStoredReceiptKeepsItsTotalsThoseOfItsStoredLines) {
    insertRow(db(), prilozi, {{prilozi.sifra, "CMR"}, {prilozi.tekst, "CMR tovarni list. "}});
    insertRow(db(), prilozi, {{prilozi.sifra, "FAK"}, {prilozi.tekst, "Preslika računa."}});
    updateRows(db(), usluge, {{usluge.sifpri, "CMR"}}, equals(usluge.sifra, "USL001"));
    const Screen first = newReceipt();
    first.within("grid1").fillCell("Šifra", "USL001");
    first.key("Down").within("grid1").fillCell("Šifra", "USL001");
    first.key("Down").within("grid1").fillCell("Opis usluge", "Dostava").fillCell("Iznos bez poreza", "10");
    first.fill({{"sifpri", "FAK"}, {"fldpor_stopa", "25"}});
    EXPECT_EQ(first.cell(2, "Iznos s porezom"), "12,50");
    first.press("cmdsave").close();

    // Reopened: the third line's net changes and Ctrl+S in the grid stores it with the receipt's new totals.
    const Screen editor = office.open("Potvrde").press("cmdedit");
    editor.within("grid1").select(2).fillCell("Iznos bez poreza", "20");
    editor.focus("grid1").key("Ctrl+S");
    EXPECT_EQ(storedLines()[2][line.iznos], 25_d);
    EXPECT_EQ(storedReceipts()[0][rcphead.totals.totalamount], 125_d);

    // Ctrl+R in the grid takes back what the current line was given since.
    editor.within("grid1").select(2).fillCell("Iznos bez poreza", "99");
    editor.focus("grid1").key("Ctrl+R");
    EXPECT_EQ(editor.cell(2, "Iznos s porezom"), "25,00");
    EXPECT_EQ(editor.text("totalamount"), "125,00");

    // In the panel a gross follows the grid's rule, and a rate recomputes tax and gross.
    editor.fill("iznos", "10,01");
    EXPECT_EQ(editor.cell(2, "Iznos bez poreza"), "8,00");
    editor.fill("fldpor_stopa", "13");
    EXPECT_EQ(editor.cell(2, "Iznos s porezom"), "9,04");

    // A line emptied of code, text and net is dropped by the save, and the totals are those of the others.
    editor.within("grid1")
        .select(1)
        .fillCell("Šifra", "")
        .fillCell("Opis usluge", "")
        .fillCell("Iznos bez poreza", "0");
    editor.press("cmdsave");
    ASSERT_EQ(storedLines().size(), 2);
    EXPECT_EQ(storedReceipts()[0][rcphead.totals.totalamount], 59.04_d);

    // The empty attachments box takes the texts of the lines' attachments, each once.
    editor.focus("prilozi");
    EXPECT_EQ(editor.text("prilozi"), "CMR tovarni list.Preslika računa.");
}

TEST_F(Receipts, DeletingAReceiptFromTheListTakesItsLines) {
    for (int each = 0; each < 2; ++each) {
        const Screen editor = newReceipt();
        editor.within("grid1").fillCell("Šifra", "USL001");
        editor.press("cmdsave").close();
    }
    // Another unit's receipt is not in this unit's list.
    insertRow(db(), rcphead, {{rcphead.cguid, "ST"}, {rcphead.docrefnum, "9/2026"}, {rcphead.ouaccntcode, "ST1"}});
    const Screen list = office.open("Potvrde");
    EXPECT_THAT(list.column("Potvrda br.:"), ElementsAre("2/2026", "1/2026"));
    script().chooseFile("potvrda.xml");
    list.select(0).press("cmdexpxml");
    EXPECT_EQ(script().fileRequests.value(0).suggestion, "RECEIPT");
    EXPECT_THAT(QString::fromUtf8(readFile("potvrda.xml")), Holds("2/2026"));

    script().answer("obrisati dokument", "Da");
    list.select(0).press("cmddelete");
    EXPECT_THAT(list.column("Potvrda br.:"), ElementsAre("1/2026"));
    EXPECT_EQ(storedLines().size(), 1);
}

TEST_F(Receipts, PotvrdaOnATransitDeclarationChargesItsCarrier) {
    insertRow(db(), gdhead,
              {{gdhead.cguid, "D1"},
               {gdhead.locrefnum, "26HR-ZG-0007"},
               {gdhead.movrefnum, "26HR0100001000007UE1"},
               {gdhead.idtrmcrossbrd, "ZG 1234-AB"},
               {gdhead.carrier.name, "Brzi prijevoz d.o.o."},
               {gdhead.carrier.tin, "HR12345678903"},
               {gdhead.carrier.city, "Zagreb"},
               {gdhead.driver.name, "Ivo Ivić"},
               {gdhead.driver.ctycode, "HR"},
               {gdhead.driver.ctyname, "Hrv."}});
    const Screen editor = office.open("NCTS").select("LRN", "26HR-ZG-0007").press("POTVRDA");
    EXPECT_EQ(editor.text("customername"), "Brzi prijevoz d.o.o.");
    EXPECT_EQ(editor.text("drivername"), "Ivo Ivić");
    EXPECT_EQ(editor.text("driverctyname"), "Hrvatska");
    EXPECT_EQ(editor.text("fldcurrcode"), "EUR");
    // The lines lie below the pages, two Ctrl+Tab from where the receipt begins.
    EXPECT_EQ(editor.key("Ctrl+Tab, Ctrl+Tab").focused(), "ctlrcpitemgrdsifra");
    editor.type("USL001").key("Return");
    editor.page("Ostali podaci");
    EXPECT_EQ(editor.text("gdlocrefnum"), "26HR-ZG-0007");
    EXPECT_EQ(editor.text("gdrefnum"), "26HR0100001000007UE1");
    editor.press("cmdsave");
    const Record receipt = storedReceipts().value(0);
    EXPECT_EQ(receipt[rcphead.customer.tin], "HR12345678903");
    EXPECT_EQ(receipt[rcphead.customertaxnum], "") << "a transit declaration's carrier is not looked up";
    // Its MRN holds a "U" and an "E", yet it is the transit declaration that is marked.
    EXPECT_EQ(select(gdhead).columns({gdhead.finstatcode}).value(db()), "rcp");
}

TEST_F(Receipts, AnImportDeclarationChargesItsConsigneeWithTheTaxNumberOfTheAccounts) {
    insertRow(db(), imenik,
              {{imenik.naziv, "Uvoznik d.d."},
               {imenik.skr_naziv, "UVOZ"},
               {imenik.oib, "12345678903"},
               {imenik.por_br, "P-77"}});
    insertRow(db(), imenik, {{imenik.naziv, "Bez broja d.o.o."}, {imenik.oib, "98765432106"}});
    insertRow(db(), imenik,
              {{imenik.naziv, "Import GmbH"}, {imenik.eori, "DE1234567890123456"}, {imenik.por_br, "D-1"}});
    struct Case {
        QString tin, partnerId, wanted;
    };
    const Case cases[] = {
        {"HR12345678903", "", "P-77"},
        {"HR98765432106", "", "HR98765432106"}, // a partner without one
        {"HR11111111111", "", "HR11111111111"}, // no partner
        {"HR           ", "UVOZ", ""},          // looked up as an EORI, which nobody has
        {"DE12345678901234567", "", "D-1"},     // by its first 17 characters
        {"", "UVOZ", "P-77"},
        {"", "", ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(taxNumberOf(each.tin, each.partnerId), each.wanted) << each.tin.toStdString();

    const Record header = declarationHeader(rcphead, "AISGD",
                                            {{"locrefnum", "26HR-UV-1"},
                                             {"movrefnum", "26HR0100001000009U1"},
                                             {"decldate", QDate(2026, 12, 20)},
                                             {"consigneename", "Uvoznik d.d."},
                                             {"consigneetin", "HR12345678903"},
                                             {"exportername", "Export AG"},
                                             {"totalgrossmass", 1250.5_d},
                                             {"totalgoodsvalue", 1000.01_d},
                                             {"exchgrate", 7.5_d}});
    EXPECT_EQ(header.value("gdtype"), "AISGD");
    EXPECT_EQ(header.value("customername"), "Uvoznik d.d.");
    EXPECT_EQ(header.value("customertaxnum"), "P-77");
    EXPECT_EQ(header.value("consignorname"), "Export AG");
    EXPECT_EQ(header.value("purchdate"), QDate(2026, 12, 20));
    EXPECT_EQ(header.value("brutto"), 1250.5_d);
    EXPECT_EQ(header.value("totalgoodsvaluedv"), 7500.08_d); // 7500.075 rounded away from zero
    EXPECT_TRUE(declarationHeader(rcphead, "XYZ", {{"locrefnum", "1"}}).isEmpty());
}

TEST_F(Receipts, TheSpecificationListsEachReceiptOfThePeriodWithItsNetByTaxStatus) {
    const auto receipt = [](const QString& number, const QDate& date, const QString& time, const QString& customer,
                            const QList<std::pair<QString, Decimal>>& lines) {
        const QString key = "R" + number;
        const qint64 id = insertRow(db(), rcphead,
                                    {{rcphead.cguid, key},
                                     {rcphead.docrefnum, number},
                                     {rcphead.docdate, date},
                                     {rcphead.doctime, time},
                                     {rcphead.cid_val, "EUR"},
                                     {rcphead.ouaccntcode, "ZG1"},
                                     {rcphead.customer.id, customer},
                                     {rcphead.customer.name, "Kupac " + customer}});
        for (const auto& [status, net] : lines)
            insertRow(db(), rcpitem,
                      {{rcpitem.pcguid, key},
                       {rcpitem.puq_id, id},
                       {line.knjfaktpoz, status},
                       {line.iznbp, net},
                       {line.iznos, net}});
    };
    receipt("1/2026", QDate(2026, 12, 1), "", "ABC", {{"00", 40_d}, {"02", 15_d}, {"07", 1_d}});
    receipt("2/2026", QDate(2026, 12, 1), "10:00:00", "ABCD", {{"05", 7_d}});
    receipt("3/2026", QDate(2026, 12, 2), "08:00:00", "ABC", {});
    receipt("4/2026", QDate(2026, 12, 3), "09:00:00", "ABC", {{"", 2_d}});

    const auto numbers = [](const Record& parameters) {
        QStringList listed;
        for (const Record& row : receiptSpecification(parameters).rows())
            listed << row[receiptSpecificationRow.docrefnum];
        return listed;
    };
    const Record whole{{"startdate", QDate(2026, 12, 1)}, {"starttime", "00:00:00"}, {"enddate", QDate(2026, 12, 3)},
                       {"endtime", "00:00:00"},           {"ouaccntcode", ""},       {"traderid", "  "}};
    // A receipt without lines is no row, and an end at midnight leaves out the last day.
    EXPECT_THAT(numbers(whole), ElementsAre("1/2026", "2/2026"));
    EXPECT_THAT(numbers(Record(whole).set("starttime", "09:00:00")), ElementsAre("2/2026"));
    EXPECT_THAT(numbers(Record(whole).set("endtime", "09:00:01")), ElementsAre("1/2026", "4/2026", "2/2026"));
    // One customer is that customer alone, not every one whose id begins alike.
    EXPECT_THAT(numbers(Record(whole).set("traderid", "ABC")), ElementsAre("1/2026"));
    EXPECT_TRUE(numbers(Record(whole).set("ouaccntcode", "ST1")).isEmpty());

    const Record first = receiptSpecification(whole).rows().value(0);
    EXPECT_EQ(first[receiptSpecificationRow.iznbp], 56_d);
    EXPECT_EQ(first[receiptSpecificationRow.iznopor], 41_d) << "an unknown status counts as taxable";
    EXPECT_EQ(first[receiptSpecificationRow.iznoslizv], 15_d);

    // From the window, through the print manager. Each hour of the period reads "[hour] sati".
    TestPrinters printers;
    const Screen window = office.open("Specifikacija izdanih potvrda");
    for (const char* time : {"starttime", "endtime"}) {
        const QWidget& hour = window.control<QWidget>(time);
        const QRect box(hour.mapTo(&window.widget(), QPoint()), hour.size());
        const bool labelled = std::ranges::any_of(window.widget().findChildren<QLabel*>(), [&](const QLabel* label) {
            const QRect word(label->mapTo(&window.widget(), QPoint()), label->size());
            return label->isVisible() && label->text() == "sati" && word.left() >= box.right() &&
                   word.left() - box.right() < 20 && std::abs(word.center().y() - box.center().y()) <= 3;
        });
        EXPECT_TRUE(labelled) << time;
    }
    window
        .fill({{"startdate", QDate(2026, 12, 1)},
               {"enddate", QDate(2026, 12, 3)},
               {"endtime", "00:00:00"},
               {"fldouaccntcode", ""}})
        .press("Radi")
        .press("Ispis");
    ASSERT_FALSE(printers.jobs.isEmpty());
    EXPECT_THAT(printers.jobs[0].text(), Holds("1/2026"));
    EXPECT_THAT(printers.jobs[0].text(), Holds("Kupac ABCD"));
}

TEST(ReceiptLines, AmountsFollowTheChangedOne) {
    struct Case {
        Decimal net, rate, tax, gross;
        bool grossTyped;
        Decimal wantNet, wantTax, wantGross;
    };
    const Case cases[] = {
        {0_d, 25_d, 0_d, 100_d, true, 80_d, 20_d, 100_d},
        {0_d, 25_d, 0_d, 10.01_d, true, 8_d, 2.01_d, 10.01_d},
        {0_d, 25_d, 0_d, -10.01_d, true, -8.01_d, -2_d, -10.01_d},
        {0_d, 13_d, 0_d, 12.5_d, true, 11.06_d, 1.44_d, 12.5_d},
        {0_d, 0_d, 0_d, 1.15_d, true, 1.15_d, 0_d, 1.15_d},
        {10_d, 25_d, 0_d, 0_d, false, 10_d, 2.5_d, 12.5_d},
        {0.1_d, 25_d, 0_d, 0_d, false, 0.1_d, 0.03_d, 0.13_d},
        // A net of a cent more leaves the tax as it was, but not the gross.
        {10.01_d, 25_d, 2.5_d, 12.5_d, false, 10.01_d, 2.5_d, 12.51_d},
        {10_d, 13_d, 2.5_d, 12.5_d, false, 10_d, 1.3_d, 11.3_d},
        // The gross of 10,00 at 13 % leaves a net of 8,84, which typed back gives 9,99.
        {0_d, 13_d, 0_d, 10_d, true, 8.84_d, 1.16_d, 10_d},
        {8.84_d, 13_d, 1.16_d, 10_d, false, 8.84_d, 1.15_d, 9.99_d},
        // At 0 % the tax stays 0, and the gross still follows the net.
        {60_d, 0_d, 0_d, 50_d, false, 60_d, 0_d, 60_d},
    };
    for (const Case& each : cases) {
        Record row{
            {line.iznbp, each.net}, {line.por_stopa, each.rate}, {line.iznpor, each.tax}, {line.iznos, each.gross}};
        row.merge(each.grossTyped ? afterGrossChange(row) : afterNetChange(row));
        EXPECT_EQ(row[line.iznbp], each.wantNet) << each.gross.toString().toStdString();
        EXPECT_EQ(row[line.iznpor], each.wantTax) << each.gross.toString().toStdString();
        EXPECT_EQ(row[line.iznos], each.wantGross) << each.net.toString().toStdString();
    }
}

using DeclarationMarks = BothEngines;
ON_BOTH_ENGINES(DeclarationMarks);

// The declaration's mark is a step of its own after the document's save: where the server ends it, it is done again,
// and where it never goes through, the operator is told that the document is stored and the declaration not marked,
// and the error log has that once.
TEST_P(DeclarationMarks, AMarkThatTheServerEndsIsDoneAgainAndTheStoredDocumentIsToldWhenItNeverGoesThrough) {
    if (!onServer())
        GTEST_SKIP() << "SQLite lets one transaction write at a time";
    setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
    Office office{{.location = location()}};
    app().ou.accntcode = "ZG1";
    app().device.fisdevcode = "2";
    const std::unique_ptr<Database> second = open();
    const auto invoiceFor = [](const QString& kind) {
        return [kind](const QString& lrn) -> QString {
            return storeInvoice("GOT",
                                {{{invitem.amounts.tekst, QString("Carinsko posredovanje")},
                                  {invitem.amounts.iznbp, 10_d},
                                  {invitem.amounts.por_stopa, 25_d}}},
                                {{invhead.source.gdtype, kind}, {invhead.source.gdlocrefnum, lrn}})[invhead.docrefnum];
        };
    };
    const struct {
        const char* document;
        const Table& marked; ///< the table of the declaration marked, each with `cguid`, `locrefnum` and `finstatcode`
        const char* mark;
        QString told;                                    ///< when it never goes through; "%1" the document's number
        std::function<QString(const QString& lrn)> save; ///< gives the stored number
    } documents[] = {
        {"invoice for a transit declaration", gdhead, "inv",
         "Račun %1 je spremljen, ali deklaracija nije označena kao fakturirana: ", invoiceFor("")},
        {"invoice for an import declaration", aisgdhead, "inv",
         "Račun %1 je spremljen, ali deklaracija nije označena kao fakturirana: ", invoiceFor("AISGD")},
        {"receipt", gdhead, "rcp", "Potvrda %1 je spremljena, ali deklaracija nije označena da ima potvrdu: ",
         [&](const QString& lrn) -> QString {
             const Screen editor = office.open("Potvrde").press("cmdnew");
             editor.page("Ostali podaci").fill("gdlocrefnum", lrn);
             editor.within("grid1").fillCell("Šifra", "USL001");
             editor.press("cmdsave").close();
             return QString(select(rcphead).orderBy(rcphead.uq_id).rows(db()).last()[rcphead.docrefnum]);
         }},
    };
    // A connection closed at the mark's commit before it is stored leaves the mark found not stored, which is done
    // again as one that the server ended.
    const struct {
        const char* name;
        int ends;
        bool closing;
    } endings[] = {
        {"ended once", 1, false}, {"ended every time", stepAttempts, false}, {"closed at its commit", 1, true}};
    int declarations = 0;
    for (const auto& [document, marked, mark, told, save] : documents) {
        for (const auto& [name, ends, closing] : endings) {
            SCOPED_TRACE(QString("%1, %2").arg(document, name).toStdString());
            const QString lrn = QString("26HR-ZG-%1").arg(++declarations, 4, 10, QChar('0'));
            const qint64 declaration = insertRow(db(), marked, {{"cguid", lrn}, {"locrefnum", lrn}});
            if (ends == stepAttempts) {
                expectLoggedError("prekinuo je");
                script().expectMessage("nije označena");
            }
            const int loggedBefore = loggedErrors("prekinuo je");
            const qsizetype askedBefore = script().asked.size();
            ServerEnds ending(*second, marked.layoutName(), {.times = ends, .atCommit = closing, .closing = closing});
            const QString number = save(lrn);
            EXPECT_EQ(ending.ended(), ends);
            // Only what finally failed is a fault.
            EXPECT_EQ(loggedErrors("prekinuo je") - loggedBefore, ends == stepAttempts ? 1 : 0);
            EXPECT_FALSE(number.isEmpty());
            const QString status =
                db().value(Sql("SELECT finstatcode FROM " + marked.layoutName() + " WHERE uq_id = ?", {declaration}))
                    .text();
            EXPECT_EQ(status, ends == 1 ? mark : "");
            QStringList asked;
            for (qsizetype each = askedBefore; each < script().asked.size(); ++each)
                asked << script().asked[each].text;
            if (ends == 1)
                EXPECT_THAT(asked, ElementsAre());
            else
                EXPECT_THAT(asked,
                            ElementsAre(told.arg(number) + "drugi korisnici u isto vrijeme rade s tom deklaracijom."));
        }
    }
}

/// Has the database refuse, as an office's own trigger would, every invoiced or receipted mark on these tables.
void refuseMarks(Database& database, const QList<const Table*>& tables) {
    const bool server = database.dialect() == Dialect::PostgreSql;
    if (server)
        database.execute(Sql(R"(CREATE FUNCTION refuse_mark() RETURNS trigger AS $$
BEGIN
    IF NEW.finstatcode IN ('inv', 'rcp') THEN
        RAISE EXCEPTION 'oznaka odbijena';
    END IF;
    RETURN NEW;
END $$ LANGUAGE plpgsql)"));
    for (const Table* table : tables) {
        const QString name = table->layoutName();
        database.execute(Sql(
            server
                ? QString("CREATE TRIGGER refuse_mark BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION refuse_mark()")
                      .arg(name)
                : QString("CREATE TRIGGER refuse_mark_%1 BEFORE UPDATE OF finstatcode ON %1 WHEN NEW.finstatcode "
                          "IN ('inv', 'rcp') BEGIN SELECT RAISE(ABORT, 'oznaka odbijena'); END")
                      .arg(name)));
    }
}

/// Each road that marks a declaration, invoice or receipt of a transit or an import declaration, from the declaration's
/// list through the document's editor.
struct MarkRoad {
    const char* road;
    const char* list;
    const Table& marked;
    const char* button;
    const char* mark;
    QString stored;    ///< what the document is told as, "%1" its number
    QString notMarked; ///< what the declaration is told as where the mark does not stand
    const Table& document;
    std::function<void(const Screen& editor)> save;
    /// Saves the stored document again from its header, as the operator's next save does.
    std::function<void(const Screen& editor)> saveAgain;

    /// The number of the document stored last.
    QString number() const {
        return select(document).orderBy(document.uq_id).rows(db()).last().value("docrefnum").text();
    }
};

std::vector<MarkRoad> markRoads() {
    const auto invoice = [](const Screen& editor) {
        editor.page("Račun").choose("doctype", "Gotovinski račun").key("Tab");
        editor.within("pgitem").press("cmditemedit").fill({{"sifra", "USL001"}}).press("cmditemsave");
        editor.key("Alt+1, Ctrl+S");
    };
    const auto receipt = [](const Screen& editor) {
        editor.within("grid1").fillCell("Šifra", "USL001");
        editor.press("cmdsave");
    };
    const auto invoiceAgain = [](const Screen& editor) {
        editor.fill("prilozi", "Preslika deklaracije").key("Ctrl+S");
    };
    // Ctrl+S in the lines saves the line, and in the header the receipt.
    const auto receiptAgain = [](const Screen& editor) {
        const Screen page = editor.page("Ostali podaci");
        page.fill("gdlocrefnum", page.text("gdlocrefnum")).key("Ctrl+S");
    };
    const QString invoiced = "Račun %1 je spremljen", notInvoiced = "deklaracija nije označena kao fakturirana";
    const QString receipted = "Potvrda %1 je spremljena", notReceipted = "deklaracija nije označena da ima potvrdu";
    return {
        {"invoice of a transit declaration", "NCTS", gdhead, "RAČUN", "inv", invoiced, notInvoiced, invhead, invoice,
         invoiceAgain},
        {"invoice of an import declaration", "AIS - pregled", aisgdhead, "RAČUN", "inv", invoiced, notInvoiced, invhead,
         invoice, invoiceAgain},
        {"receipt of a transit declaration", "NCTS", gdhead, "POTVRDA", "rcp", receipted, notReceipted, rcphead,
         receipt, receiptAgain},
        {"receipt of an import declaration", "AIS - pregled", aisgdhead, "POTVRDA", "rcp", receipted, notReceipted,
         rcphead, receipt, receiptAgain},
    };
}

QString finstatOf(const Table& marked, qint64 declaration) {
    return db()
        .value(Sql("SELECT finstatcode FROM " + marked.layoutName() + " WHERE uq_id = ?", {declaration}))
        .text()
        .trimmed();
}

// Every road that marks a declaration tells a mark that the database refuses as the mark's, with why, once, after the
// document that stands.
TEST_P(DeclarationMarks, AMarkThatTheDatabaseRefusesIsToldAsTheMarkWithWhy) {
    setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
    Office office{{.location = location()}};
    app().ou.accntcode = "ZG1";
    app().device.fisdevcode = "2";
    setSetting("ais.receiptfirms", app().company.oib);
    refuseMarks(db(), {&gdhead, &aisgdhead});
    int declarations = 0;
    for (const MarkRoad& road : markRoads()) {
        SCOPED_TRACE(road.road);
        const QString lrn = QString("26HR-ZG-%1").arg(++declarations, 4, 10, QChar('0'));
        const qint64 declaration = insertRow(db(), road.marked, {{"cguid", lrn}, {"locrefnum", lrn}});
        expectLoggedError("oznaka odbijena");
        script().expectMessage("nije označena");
        const qsizetype askedBefore = script().asked.size();
        const Screen editor = office.open(road.list).select("LRN", lrn).press(road.button);
        road.save(editor);
        const QString number = road.number();
        EXPECT_FALSE(number.isEmpty()) << "the document stands";
        ASSERT_EQ(script().asked.size(), askedBefore + 1) << "one message, and no other";
        const QString told = road.stored.arg(number) + ", ali " + road.notMarked + ": ";
        EXPECT_TRUE(script().asked.last().text.startsWith(told)) << script().asked.last().text.toStdString();
        EXPECT_THAT(script().asked.last().text, Holds("oznaka odbijena"));
        EXPECT_EQ(finstatOf(road.marked, declaration), "");
        editor.close();
    }
}

// The mark's commit loses its answer. Stored, it is found by its commit's mark and is done, with nothing told.
// Where the server cannot be asked yet, whether stored or not, the operator is told that the document is stored and
// that nobody knows yet of the mark, nothing that says it is not; once the server is back, the document's next save
// marks the declaration.
TEST_P(DeclarationMarks, AMarkWhoseAnswerWasLostIsFoundByItsCommitsMark) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 15, 7)));
    const std::unique_ptr<Database> admin = open();
    OwnLogin login(*admin, location());
    Office office{{.location = login.location()}};
    app().ou.accntcode = "ZG1";
    app().device.fisdevcode = "2";
    setSetting("ais.receiptfirms", app().company.oib);
    int declarations = 0;
    for (const MarkRoad& road : markRoads()) {
        for (const LostCommit& how : lostCommits) {
            SCOPED_TRACE(QString("%1, %2").arg(road.road, how.name).toStdString());
            const QString lrn = QString("26HR-ZG-%1").arg(++declarations, 4, 10, QChar('0'));
            const qint64 declaration = insertRow(db(), road.marked, {{"cguid", lrn}, {"locrefnum", lrn}});
            const Screen editor = office.open(road.list).select("LRN", lrn).press(road.button);
            const qsizetype askedBefore = script().asked.size();
            {
                CommitLoss loss(db(), *admin, location(), road.marked.layoutName(), how, login);
                if (how.leftUnknown()) {
                    for (const QString& logged : how.logged())
                        expectLoggedError(logged);
                    script().expectMessage(how.outcome());
                }
                road.save(editor);
                EXPECT_TRUE(loss.happened());
            }
            login.admit();
            const QString number = road.number();
            EXPECT_FALSE(number.isEmpty()) << "the document stands";
            QStringList asked;
            for (qsizetype each = askedBefore; each < script().asked.size(); ++each)
                asked << script().asked[each].text;
            if (how.leftUnknown())
                EXPECT_THAT(asked, ElementsAre(road.stored.arg(number) + ", a zatim se označavala deklaracija.\n" +
                                               how.outcome()));
            else
                EXPECT_THAT(asked, ElementsAre());
            EXPECT_EQ(finstatOf(road.marked, declaration), how.stored ? road.mark : "");

            road.saveAgain(editor);
            EXPECT_EQ(script().asked.size(), askedBefore + asked.size()) << "nothing more is told";
            EXPECT_EQ(finstatOf(road.marked, declaration), road.mark);
            editor.close();
        }
    }
}

} // namespace
} // namespace vestar
