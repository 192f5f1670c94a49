/*
 * Copies stored declarations into the editor as new ones and checks what came along, what was left
 * behind and what was saved. `document` reads a declaration with its items, `copy` opens a blank
 * form and hands the record over with its type, and pressing save stores the result, which
 * `newest` then reads from the database. One test starts from the list instead, with real key
 * events and windows.
 */
#include "framework/controller/form_controller.h"
#include "framework/procedures/data_access.h"
#include "platform/environment/clock.h"
#include "shell/window/desktop_prompts.h"
#include "transit/declaration/declarations.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWindow>

namespace vestar {
namespace {

struct DeclarationCopy : Declarations {
    static Record document(const QString& reference) {
        // The whole object, items included, not just the header row that `sample` reads.
        return dbGetObjByFieldValue("ncts", gdhead.commrefnum, reference)->model().toObject();
    }

    bool copy(const Record& original, const QString& type = declarationHandOver) {
        // The blank form comes first because the import fills the form that is open. The result is
        // false when the import was refused.
        editor->execTask("NEW");
        editor->show();
        return dynamic_cast<FormController&>(*editor).importForm({}, {{"type", type}, {"data", original}});
    }

    Component editor = doCompFactory("editor", "factory", "ncts");
};

TEST_F(DeclarationCopy, TakesGoodsAndPartiesButNothingOfTheMovement) {
    const Record route{{gdheaditinerary.ctycode, "RS"}, {gdheaditinerary.ctyname, "Srbija"}};
    // Set so that the copy has something to leave behind: the loop after the save expects each of
    // these to differ.
    const Record own{{gdhead.movrefnum, "26HR07017310009999"},
                     {gdhead.custstatcode, "045"},
                     {gdhead.finstatcode, "inv"},
                     {gdhead.ourrefnum, "77"},
                     {gdhead.principal.name, "Agrovita d.o.o."},
                     {gdhead.gua1.refnum, agrovitasGrn},
                     {gdhead.decldate, QDate(2012, 6, 25)},
                     {gdhead.declplace, "Rijeka"}};
    const Record original =
        document("UZ-5").merge(own).set(gdhead.itinerary, rowsToXml(gdheaditinerary.columnSpecs(), {route}));
    script().expectMessage("Prijava ima 3 imenovanja !");
    ASSERT_TRUE(copy(original));
    EXPECT_TRUE(script().noticed("šifre carinarnica") && !script().noticed("pristupnu šifru"));

    const Screen screen = office.front();
    // The copy turns the country code RS into XS, in the rows of the itinerary as in the
    // consignee's address.
    EXPECT_EQ(screen.page("pgheadsec").within("ctlitinerary").cell(0, "Šifra"), "XS");
    // Giving up an edit of one item must leave the copied items as they were, so the save comes
    // after such an edit.
    screen.page("pgitem").press("cmditemedit").fill("grossmass", 1).press("cmditemrevert").press("cmdsave");

    const Record head = newest();
    for (const QString& name : own.names() + QStringList{"locrefnum", "cguid"})
        EXPECT_NE(head.at(name), original.at(name)) << name.toStdString();
    EXPECT_EQ(head[gdhead.consignee.ctycode], "XS");
    for (const char* name :
         {"consigneename", "transitcustoff", "totalgrossmass", "totalnumpackages", "guaamtconc", "guaamtconc2"})
        EXPECT_EQ(head.at(name), original.at(name)) << name;

    const QList<Record> items = itemsOf(head), originals = itemsOf(original);
    ASSERT_EQ(items.size(), 3);
    ASSERT_EQ(originals.size(), 3);
    for (int index = 0; index < 3; ++index) {
        // The items must hang on the new header, not on the one they were copied from.
        EXPECT_EQ(items[index][gditem.puq_id], head[gdhead.uq_id]);
        for (const char* name : {"itemnum", "packages", "proddoccert", "prevadmref", "specment", "guaamtcalc"})
            EXPECT_EQ(items[index].at(name), originals[index].at(name)) << name;
    }
}

TEST_F(DeclarationCopy, KeysTypedQuicklyAroundTheItemCountNoticeReachTheNewDeclaration) {
    const Screen list = office.open("NCTS").select("LRN", sample("UZ-5")[gdhead.locrefnum]);
    const QStringList before = office.captions();
    DesktopPrompts windows;
    /// The digits that reach a control, and which control took the last.
    struct Reached : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
            // Qt hands a key to the window before the control, so counting only widgets keeps a
            // digit from being recorded twice. Return carries a carriage return and is left out.
            if (key && key->text().size() == 1 && key->text()[0].isDigit() && watched->isWidgetType()) {
                typed += key->text();
                receiver = watched->objectName();
            }
            return false;
        }
        QString typed, receiver;
    } reached;
    qApp->installEventFilter(&reached); // the notice itself, behind which the list's window would drop what is typed

    // All is typed before the program has taken the first key.
    QWindow* window = office.mainWindow().widget().windowHandle();
    const auto queue = [&](int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        // Posted keys wait in Qt's queue until events are processed, so 123, Return and 456 are
        // all there before Ctrl+U has opened anything.
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
    };
    queue(Qt::Key_U, Qt::ControlModifier);
    for (const QChar digit : QString("123"))
        queue(Qt::Key_0 + digit.digitValue(), {}, digit);
    queue(Qt::Key_Return, {}, "\r");
    for (const QChar digit : QString("456"))
        queue(Qt::Key_0 + digit.digitValue(), {}, digit);

    office.waitUntil([&] { return reached.typed.size() == 6; });
    // One more window and no notice left open, so the keys started a single copy.
    EXPECT_EQ(office.captions().size(), before.size() + 1);
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(reached.typed, "123456");
    EXPECT_EQ(reached.receiver, "typeofdecl"); // the new declaration's first field
}

TEST_F(DeclarationCopy, CarnetKeepsItsHolderAndGuarantee) {
    // A holder's id that is not the principal's tax number, as the operator typed it.
    updateRows(db(), gdhead, {{gdhead.principalidhldtir, "HR/123/45"}}, equals(gdhead.commrefnum, "UZ-4"));
    script().expectMessage("Prijava ima 2 imenovanja !");
    copy(document("UZ-4"));
    office.front().press("cmdsave");
    EXPECT_NE(newest()[gdhead.locrefnum], sample("UZ-4")[gdhead.locrefnum]);
    EXPECT_EQ(newest()[gdhead.principalidhldtir], "HR/123/45");
    for (const char* name : {"principalname", "principaltin", "guatype", "guarefnum", "representativecompany"})
        EXPECT_EQ(newest().at(name), sample("UZ-4").at(name)) << name;
}

TEST_F(DeclarationCopy, NeverReplacesUnsavedWorkNorTakesAnotherKindOfDocument) {
    // A record of another type is not taken, though the blank form is opened.
    copy(document("UZ-1"), "AISGD");
    EXPECT_EQ(office.front().text("pghead/consignorname"), "");

    office.front().fill("declplace", "Sesvete");
    // The second copy meets the changed place of declaration, so it stops with this notice and the
    // form keeps what it had.
    script().expectMessage("započetu deklaraciju");
    EXPECT_FALSE(copy(document("UZ-1")));
    EXPECT_EQ(office.front().text("pghead/consignorname"), "");
}

TEST_F(DeclarationCopy, DefaultGuaranteeThatLeftTheRegisterHoldsBackTheSaveButNotTheCopy) {
    deleteRows(db(), gua, equals(gua.refnum, regularGrn));
    ASSERT_TRUE(copy(document("UZ-3")));
    office.front().press("cmdsave");
    // UZ-5 is the sample's last declaration; finding it here means that nothing was stored. The
    // copied guarantee is the deleted one, and a registered one lets the same form through.
    EXPECT_EQ(newest()[gdhead.commrefnum], "UZ-5");
    office.front().fill("guarefnum", sensitiveGrn).press("cmdsave");
    EXPECT_EQ(newest()[gdhead.commrefnum], "UZ-3");
}

TEST_F(DeclarationCopy, NineHundredNinetyNineItemsAreCopiedAndSavedInOnePass) {
    Record original = document("UZ-5");
    // The items are all the same one, so the 999 on the last row comes from numbering them anew,
    // and the packages are 999 x 24 = 23976.
    original.set(itemsMember, QList<Record>(999, original.at(itemsMember).records().first()));
    QElapsedTimer clock;
    clock.start();
    script().expectMessage("imenovanja !");
    copy(original);
    office.front().press("cmdsave");
    EXPECT_LT(clock.elapsed(), 20'000); // a pass for each item takes minutes
    EXPECT_EQ(newest()[gdhead.totalnumpackages], 999 * 24);
    EXPECT_EQ(itemsOf(newest()).last()[gditem.itemnum], "999");
}

} // namespace
} // namespace vestar
