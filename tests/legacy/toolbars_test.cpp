/*
 * Checks which operations two toolbars trigger and on which form. DataToolbar passes its buttons
 * on to the form worked in last, or to the form around it when lthisformset is set; LoggingForm
 * notes the calls so that their order can be compared. RecordToolbar acts itself on a buffered
 * cursor of items: new rows stay in the cursor, while confirmed deletions reach the table as well.
 * The tests therefore look at both the cursor and the stored rows.
 */
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "legacy/forms/entry_forms.h"
#include "legacy/forms/record_operations.h"
#include "legacy/forms/toolbars.h"
#include "legacy/users/sign_in.h"
#include "platform/cursor/data_session.h"
#include "platform/environment/clock.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_printers.h"
#include "support/test_support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace vestar {
namespace {

struct Items : Table {
    Items() : Table("stavke") {}
    Text sifra{this, "sifra", 8};
    Text naziv{this, "naziv", 30};
    Number kolicina{this, "kolicina", 10, 2};
    Date datum{this, "datum"};
};
const Items stavke;

void installItems(Registry& registry) {
    registry.addTables({&stavke});
}

/// A form that notes which of its operations were called.
struct LoggingForm : QWidget, RecordOperations {
    explicit LoggingForm(const QString& name) {
        setObjectName(name);
        entry.setObjectName("unos");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&entry);
    }
    void prvi() override { calls << "prvi"; }
    void predhodni() override { calls << "predhodni"; }
    void sljedeci() override { calls << "sljedeci"; }
    void zadnji() override { calls << "zadnji"; }
    void novizap() override { calls << "novizap"; }
    void izmjena() override { calls << "izmjena"; }
    void brisi() override { calls << "brisi"; }
    void filter() override { calls << "filter"; }
    void exportdata() override { calls << "exportdata"; }
    void inportdata() override { calls << "inportdata"; }
    // Notes the alias too. The toolbar passes an empty one, so the expected entry ends in a blank.
    void copytoclipboard(const QString& alias) override { calls << "copytoclipboard " + alias; }
    void createreport() override { calls << "createreport"; }
    void izlaz() override { calls << "izlaz"; }
    void nazad() override { calls << "nazad"; }
    void naprijed() override { calls << "naprijed"; }
    void trazi() override { calls << "trazi"; }
    void refresh() override { calls << "refresh"; }

    QLineEdit entry;
    QStringList calls;
};

// The names of the buttons, which are not all names of operations: zadni calls zadnji, for
// example, and what nazad and trazi call depends on lthisformset.
const QStringList everyButton = {"prvi",  "nazad", "naprijed",   "zadni",      "novi", "izmjena",
                                 "brisi", "trazi", "exportdata", "inportdata", "copy", "izlaz"};

TEST(DataToolbar, EachButtonCallsItsOperationOnTheFormWorkedInLast) {
    Office office;
    LoggingForm invoices("racuni"), tariffs("tarife");
    invoices.show();
    tariffs.show();
    DataToolbar bar;
    bar.show();
    EXPECT_FALSE(Screen(&bar).shows("newreport"));

    // Both forms get the focus in turn, and the later one must receive all the calls. Pressing the
    // bar, a window of its own, must not change that.
    Screen(&invoices).focus("unos");
    Screen(&tariffs).focus("unos");
    for (const QString& button : everyButton)
        Screen(&bar).press(button);
    EXPECT_EQ(tariffs.calls, QStringList({"prvi", "predhodni", "sljedeci", "zadnji", "novizap", "izmjena", "brisi",
                                          "filter", "exportdata", "inportdata", "copytoclipboard ", "izlaz"}));
    EXPECT_TRUE(invoices.calls.isEmpty());

    Screen(&invoices).focus("unos");
    Screen(&bar).press("novi");
    EXPECT_EQ(invoices.calls, QStringList{"novizap"});
}

TEST(DataToolbar, InAFormSetCallsTheFormSetsOwnOperationsAndCopiesNothing) {
    Office office;
    LoggingForm formset("formset"), other("drugi");
    DataToolbar bar;
    bar.setParent(&formset);
    formset.layout()->addWidget(&bar);
    bar.lthisformset = true;
    other.show();
    formset.show();
    // The other form has the focus, yet the calls must go to the form that contains the bar.
    Screen(&other).focus("unos");
    for (const QString& button : everyButton)
        Screen(&formset).press(button);
    // Twelve presses give eleven calls, since copy does nothing here. Unlike outside a form set,
    // nazad and trazi call the operations of the same name instead of predhodni and filter.
    EXPECT_EQ(formset.calls, QStringList({"prvi", "nazad", "naprijed", "zadnji", "novizap", "izmjena", "brisi", "trazi",
                                          "exportdata", "inportdata", "izlaz"}));
    EXPECT_TRUE(other.calls.isEmpty());

    bar.enableButtons(false);
    EXPECT_FALSE(Screen(&formset).enabled("prvi"));
}

/// A header-and-items form's items with their record toolbar.
struct RecordBar : testing::Test {
    RecordBar() {
        for (const char* code : {"A1", "B2", "C3"})
            insertRow(db(), stavke, {{stavke.sifra, code}, {stavke.naziv, QString("Stavka ") + code}});
        items.setBuffered(true);
        QList<QList<Value>> rows;
        for (const Record& row : select(stavke).orderBy(stavke.uq_id).rows(db()))
            rows.append(row.values());
        // The values are loaded by position, which fits because the cursor was created from the
        // same table definition that the select reads.
        items.load(rows);
        open();
    }

    // Can be called again after store or user was changed; assigning the new bar destroys the old
    // one, which also takes it out of the form.
    void open() {
        bar = std::make_unique<RecordToolbar>("rtool", items, store, &user);
        form.layout()->addWidget(bar.get());
        form.show();
    }

    // Reads the database and not the cursor, so rows that exist just in the buffer do not appear.
    QStringList stored() {
        QStringList codes;
        for (const Record& row : select(stavke).orderBy(stavke.uq_id).rows(db()))
            codes << row[stavke.sifra].trimmed();
        return codes;
    }

    void rightClick(const QString& name) {
        QWidget& button = bar->button(name);
        // Sent as an event of its own, because a context menu event is separate from the mouse
        // press that the platform would pair with it.
        QContextMenuEvent click(QContextMenuEvent::Mouse, button.rect().center(),
                                button.mapToGlobal(button.rect().center()));
        QApplication::sendEvent(&button, &click);
    }

    Office office{{.module = installItems}};
    DataSession session;
    Cursor& items = session.create(stavke);
    // Takes its columns from items and so must be declared after it.
    WriteTarget store{.table = "stavke", .columns = items.columns()};
    LegacyUser user{.ckorisnik = "ANA", .tableprop = "racuni;\r\ntarife"};
    LoggingForm form{"dokument"};
    // Declared after form so that it is destroyed first. Adding it to the layout makes the form
    // its parent, and a form that went first would delete the bar that this pointer still owns.
    std::unique_ptr<RecordToolbar> bar;
};

TEST_F(RecordBar, AddsARowWithItsDefaultValuesAndRunsTheEditFormOnIt) {
    int edited = 0;
    // The empty part is skipped and the others are evaluated as expressions. The new row has no
    // sifra yet, so "Nova " + sifra gives Nova once trimmed.
    bar->cdefaultvalue = "kolicina = 2.5;;naziv=\"Nova \" + sifra;datum=DATE()";
    Screen(&form).press("add");
    EXPECT_EQ(items.count(), 4);
    EXPECT_EQ(items.row()[stavke.kolicina], 2.5_d);
    EXPECT_EQ(items.row()[stavke.naziv].trimmed(), "Nova");
    EXPECT_EQ(items.row()[stavke.datum], today());
    EXPECT_EQ(form.calls, QStringList{"refresh"});

    // Notes the position on which the edit form runs. Positions start at zero, so the fifth row is
    // 4.
    bar->ceditform = [&] { edited = items.position(); };
    Screen(&form).press("add").press("edit");
    EXPECT_EQ(items.count(), 5);
    EXPECT_EQ(edited, 4);
    // Adding and editing changed the cursor alone; the table still has the three seeded rows.
    EXPECT_EQ(stored(), QStringList({"A1", "B2", "C3"}));
}

TEST_F(RecordBar, DeletesTheCurrentRowOnlyWhenTheOperatorSaysSo) {
    items.moveTo(1);
    script().answer("Sigurni ste da želite obrisati zapis ?", "Ne");
    Screen(&form).press("delete");
    EXPECT_EQ(stored(), QStringList({"A1", "B2", "C3"}));
    // The form is refreshed even when the answer was no, so the second deletion brings the count
    // to two.
    EXPECT_EQ(form.calls, QStringList{"refresh"});

    script().answer("Sigurni ste da želite obrisati zapis ?", "Da");
    Screen(&form).press("delete");
    EXPECT_EQ(stored(), QStringList({"A1", "C3"}));
    EXPECT_FALSE(items.hasPendingChanges());
    EXPECT_EQ(form.calls.size(), 2);
}

TEST_F(RecordBar, AFailedDeletionIsToldAndTheRowComesBack) {
    // Points the deletion at a table that does not exist, so the statement fails after the
    // operator agreed. An empty tableprop forbids nothing, and open() builds the bar again from
    // the changed values.
    store.table = "nema_tablice";
    user.tableprop.clear();
    open();
    items.moveTo(1);
    script().answer("obrisati zapis", "Da");
    script().answer(" Brisanje nije uspjelo ! ", "Ok");
    Screen(&form).press("delete");
    EXPECT_EQ(items.count(), 3);
    // The row must return to its old place between A1 and C3, not just to the cursor.
    EXPECT_EQ(items.at(1)[stavke.sifra].trimmed(), "B2");
    EXPECT_FALSE(items.hasPendingChanges());
    EXPECT_EQ(stored(), QStringList({"A1", "B2", "C3"}));
}

TEST_F(RecordBar, DeletesEveryRowFromTheRightClickOnlyWhenThatIsAllowed) {
    // With ldeleteall unset the right click deletes nothing and asks nothing, but the form is
    // still refreshed.
    rightClick("delete");
    EXPECT_EQ(stored(), QStringList({"A1", "B2", "C3"}));
    EXPECT_EQ(form.calls, QStringList{"refresh"});

    bar->ldeleteall = true;
    // Starts from the last row to show that the whole cursor is emptied, whatever the current
    // position.
    items.moveTo(2);
    script().answer("Sigurni ste da želite obrisati sve zapise ?", "Da");
    rightClick("delete");
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(items.count(), 0);

    // The question comes even when no rows are left, and the third refresh shows that the call ran
    // to its end.
    script().answer("Sigurni ste da želite obrisati sve zapise ?", "Da");
    rightClick("delete");
    EXPECT_EQ(form.calls.size(), 3);
}

TEST_F(RecordBar, TheRightClickOnPrintChoosesThePrinterOfTheLaterPrints) {
    TestPrinters workstation;
    // The second case starts with the printer that the first confirmed, which proves that it was
    // kept. It then picks Ured and cancels, so Skladište must remain.
    const struct {
        const char* shown;
        const char* picked;
        const char* button;
    } choices[] = {{"Ured", "Skladište", "cmdok"}, {"Skladište", "Ured", "cmdcancel"}};
    for (const auto& choice : choices) {
        office.onDialog([&](Screen printers) {
            EXPECT_EQ(printers.entries("printer"), workstation.installed);
            EXPECT_EQ(printers.text("printer"), choice.shown);
            printers.choose("printer", choice.picked).press(choice.button);
        });
        rightClick("print");
    }
    QTemporaryDir folder;
    QFile file(folder.filePath("izvjesce.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Ukupno 1,00\n");
    // Closed before the view opens it, so that the written text has left the buffer and is in the
    // file.
    file.close();
    TxtView shown(file.fileName());
    // The reference cast throws if the dialog that opens is anything but a print dialog.
    office.onDialog([](Screen asking) { dynamic_cast<QPrintDialog&>(asking.widget()).done(QDialog::Accepted); });
    shown.printText();
    EXPECT_THAT(workstation.printed(), testing::ElementsAre("Skladište: Ukupno 1,00 1"));
}

TEST_F(RecordBar, RefusesToChangeATableThatTheUserMayNotChange) {
    // Two reasons to refuse: the table is on the user's list, here in capitals and after a line
    // break and a blank, or there is no signed-in user at all.
    const struct {
        const char* tableprop;
        bool signedIn;
    } refusals[] = {{"racuni;\r\n STAVKE ;tarife", true}, {"", false}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.tableprop);
        user.tableprop = refusal.tableprop;
        // The null pointer stands for nobody signed in, which must be refused even though the list
        // is empty.
        bar = std::make_unique<RecordToolbar>("rtool", items, store, refusal.signedIn ? &user : nullptr);
        form.layout()->addWidget(bar.get());
        bar->ldeleteall = true;
        // Fails the test if the refusal comes too late and the edit form is reached.
        bar->ceditform = [] { ADD_FAILURE() << "the edit form ran"; };
        for (const char* button : {"add", "edit", "delete"}) {
            script().expectMessage("Korisnik nema dozvole mjenjati podatke u tabeli  stavke");
            Screen(&form).press(button);
        }
        // Even with ldeleteall set, the right click is refused before any question about deleting
        // all rows.
        script().expectMessage("Korisnik nema dozvole mjenjati podatke u tabeli  stavke");
        rightClick("delete");
        EXPECT_EQ(items.count(), 3);
        EXPECT_EQ(stored(), QStringList({"A1", "B2", "C3"}));
    }
}

} // namespace
} // namespace vestar
