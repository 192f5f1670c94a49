/*
 * Drives the memo module's list and editor forms with key presses and named tasks, then checks the
 * forms' state, the messages told and the rows stored. The fixture's list is the starting point:
 * pressing a key on it opens an editor, which the test then reaches through the list's links as
 * "new" or "edit". Dialog answers, expected messages and expected log errors are set up before the
 * action that raises them. Several later tests build bare controllers instead, to check printing,
 * status setting, modal forms and notes without the memo list.
 */
#include "data/database/db.h"
#include "memo_module.h"
#include "platform/files/files.h"
#include "platform/values/text.h"

#include <QTabWidget>
#include <QTest>

namespace vestar::memo_module {
namespace {

using testing::ElementsAre;
constexpr auto ctrl = Qt::ControlModifier;

struct Forms : MemoOffice {
    Form list = openList();

    QString current() const { return list->cursor()[memos.code]; }
    // Opens the editor on the list's current row and types into its title. The typed text replaces
    // the old one: "Nova" typed over "Prva" leaves "Nova".
    Form edit(const QString& title) {
        press(list, Qt::Key_I, ctrl);
        const Form editor = linked(list, "edit");
        QTest::keyClicks(editor->viewAs<MemoView>().title, title);
        return editor;
    }
    // The answer must be scripted before the key press, because the question comes up while the
    // key is being handled.
    void deleteCurrent(const QString& answer) {
        script().answer(" Sigurni ste da želite obrisati dokument ! ", answer);
        press(list, Qt::Key_B, ctrl);
    }
};

TEST_F(Forms, ANewRecordIsMarkedSavedAndFoundInTheList) {
    press(list, Qt::Key_N, ctrl);
    const Form editor = linked(list, "new");
    ASSERT_TRUE(editor && editor->window().isVisible());
    auto& view = editor->viewAs<MemoView>();
    EXPECT_EQ(editor->window().focusWidget(), view.code);

    QTest::keyClicks(view.code, "BB");
    QTest::keyClicks(view.title, "Nova");
    EXPECT_EQ(editor->window().windowTitle(), "* Bilješke");
    EXPECT_TRUE(view.titlePage->isUpdated());
    EXPECT_FALSE(editor->window().close());
    // Ctrl+N on an editor with unsaved changes must not add a second record, so the cursor still
    // holds one.
    press(editor, Qt::Key_N, ctrl);
    EXPECT_EQ(editor->cursor().count(), 1);

    press(editor, Qt::Key_S, ctrl);
    EXPECT_EQ(editor->window().windowTitle(), "Bilješke");
    EXPECT_FALSE(view.titlePage->isUpdated() || view.title->isUpdated());
    // The rows come in the order of their codes: BB falls between B and C, so "Nova" stands
    // between "Druga" and "Treća".
    EXPECT_THAT(storedTitles(), ElementsAre("Prva", "Druga", "Nova", "Treća"));
    EXPECT_EQ(current(), "BB");
    EXPECT_TRUE(editor->window().close());
}

TEST_F(Forms, TypingForbidsMovesUntilTheChangeIsReverted) {
    const Form editor = edit("");
    editor->execTask("REVERT");
    editor->filterData({});
    editor->execTask("RELOAD");
    QTest::keyClicks(editor->viewAs<MemoView>().title, "Druga?");
    // The unsaved title blocks this move, so the editor stays on A. After the revert below, the
    // same task goes through and reaches C.
    editor->execTask("MOVELAST");
    EXPECT_EQ(editor->dataManMode(), DataManMode::Edit);
    EXPECT_EQ(editor->cursor()[memos.code], "A");

    press(editor, Qt::Key_R, ctrl);
    EXPECT_EQ(editor->cursor()[memos.title], "Prva");
    EXPECT_TRUE(editor->valueIsValid());
    editor->execTask("MOVELAST");
    EXPECT_EQ(editor->cursor()[memos.code], "C");
}

TEST_F(Forms, AnInvalidFieldStopsTheSaveAndIsShown) {
    const Form editor = edit("Kako?");
    press(editor, Qt::Key_S, ctrl);

    // The invalid title stops the save before the database is touched. The editor then brings the
    // field into view and makes it the active node, so that the user sees what to correct.
    EXPECT_THAT(storedTitles(), ElementsAre("Prva", "Druga", "Treća"));
    EXPECT_TRUE(editor->isUpdated());
    EXPECT_TRUE(editor->viewAs<MemoView>().title->isVisible());
    EXPECT_EQ(editor->activeNode(), editor->viewAs<MemoView>().title);
}

TEST_F(Forms, ARefusedSaveIsToldKeepsTheEditsAndLeavesTheListAlone) {
    const Form editor = edit("Nova");
    QTest::keyClicks(editor->viewAs<MemoView>().code, "B");
    // B is already the code of "Druga", so the save will break the unique key. The list is moved
    // to C first: a successful save would move it to the saved record, so staying on C shows that
    // a failed one does not.
    list->execTask("MOVELAST");
    expectLoggedError("UNIQUE");
    script().expectMessage("Podaci nisu snimljeni.");
    press(editor, Qt::Key_S, ctrl);

    EXPECT_TRUE(editor->isUpdated());
    EXPECT_EQ(editor->cursor()[memos.title], "Nova");
    EXPECT_EQ(current(), "C");
}

TEST_F(Forms, AnEditorWithUnsavedChangesKeepsItsRecord) {
    const Form editor = edit("Nova");
    list->execTask("MOVELAST");
    // The list now stands on C, but the editor still holds an unsaved title for A and must not be
    // loaded with another record.
    press(list, Qt::Key_I, ctrl);
    EXPECT_EQ(editor->cursor()[memos.code], "A");
}

TEST_F(Forms, ARecordThatSomeoneElseDeletedOpensNoEditor) {
    // Deletes the row directly in the database, so the list still shows A when the editor is asked
    // for.
    deleteRows(db(), memos, equals(memos.code, "A"));
    script().expectMessage("Zapis više ne postoji.");
    press(list, Qt::Key_I, ctrl);
    EXPECT_FALSE(linked(list, "edit")->isShown());
}

TEST_F(Forms, DeleteAsksAndStandsOnTheRowBeforeOrTheFirst) {
    list->execTask("MOVELAST");
    deleteCurrent("Ne");
    EXPECT_EQ(storedTitles().size(), 3);
    // Deleting C, the last row, leaves the list on the row before it, B. Deleting A further down
    // has no row before it, so the list stands on the first one left, again B.
    deleteCurrent("Da");
    EXPECT_EQ(current(), "B");

    list->execTask("MOVEFIRST");
    deleteCurrent("Da");
    EXPECT_EQ(current(), "B");
    EXPECT_THAT(storedTitles(), ElementsAre("Druga"));

    deleteCurrent("Da");
    press(list, Qt::Key_B, ctrl);
    press(list, Qt::Key_I, ctrl);
    EXPECT_FALSE(linked(list, "edit"));
}

// The component that deletes for the list is given the record of the key, wherever the list stands meanwhile.
TEST_F(Forms, ADeleteOfAKeyGoesToThatRecord) {
    list->execTask("MOVEFIRST");
    // Key 3 is that of "Treća", while the list stands on "Prva"; only the key decides which row
    // goes.
    EXPECT_TRUE(list->execTask("DELETE", {{memos.uq_id, 3}}));
    EXPECT_THAT(storedTitles(), ElementsAre("Prva", "Druga"));
}

TEST_F(Forms, ARefusedDeleteIsToldOnceAndMovesNothing) {
    // The trigger aborts every delete on the table with its own text, which is then expected in
    // the log.
    db().execute(Sql("CREATE TRIGGER keep BEFORE DELETE ON memos BEGIN SELECT RAISE(ABORT, 'u uporabi'); END"));
    list->execTask("MOVELAST");
    // Listening starts after the move, so that only the outcome of the delete is heard.
    listenTo(list);
    expectLoggedError("u uporabi");
    script().answer("obrisati dokument", "Da");
    script().expectMessage("Dokument nije obrisan.");
    press(list, Qt::Key_B, ctrl);

    EXPECT_EQ(current(), "C");
    EXPECT_THAT(heard, ElementsAre("DELETE failed"));
}

TEST_F(Forms, OnlyAPickListAnswersEnter) {
    list->execTask("MOVENEXT");
    listenTo(list);
    press(list, Qt::Key_Return);
    EXPECT_TRUE(heard.isEmpty());

    QString chosen;
    onCallback = [&](const TaskCallback& callback) { chosen = callback.id.cursor(callback.alias)[memos.title]; };
    // This parameter turns the list into a pick list, where Enter reports the selection instead of
    // doing nothing. Qt has separate codes for the main Return key and the keypad's Enter, and the
    // test uses one of each.
    list->parseParam({{"CollabMode", "L"}});
    press(list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_THAT(heard, ElementsAre("SELECTIONDONE"));
    EXPECT_EQ(chosen, "Druga");
}

TEST_F(Forms, AClosedEditorIsBuiltAnewAndAClosedListTakesEverythingAlong) {
    // A QPointer becomes null when its widget is destroyed, so it can be checked after the window
    // is gone.
    QPointer<QWidget> editorWindow = &edit("")->window();
    QTest::keyClick(editorWindow->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(linked(list, "edit"));
    deleteReleasedForms();
    EXPECT_FALSE(editorWindow);

    editorWindow = &edit("")->window();
    // A weak pointer does not keep the exporter alive, so its expiry shows that it went along with
    // the editor that linked it.
    const std::weak_ptr<Controller> exporter = linked(list, "edit")->links().obtain("export");
    // Empties the fixture's own handle, which could otherwise keep the list alive after it is
    // closed.
    const QPointer<QWidget> listWindow = &std::exchange(list, nullptr)->window();
    EXPECT_EQ(FormController::shownForms().size(), 2u);
    QTest::keyClick(listWindow->focusWidget(), Qt::Key_Escape);
    deleteReleasedForms();

    EXPECT_FALSE(listWindow || editorWindow);
    EXPECT_TRUE(exporter.expired());
}

TEST_F(Forms, ClosingAListAsksBeforeItsEditorsChangesAreLost) {
    const Form editor = edit("Nova");
    // Cancelling keeps both the list and its editor open; confirming the same question below
    // closes the list and releases the editor, giving up its changes.
    script().answer("Promjene neće biti snimljene!", "Odustani");
    EXPECT_FALSE(list->window().close());
    EXPECT_TRUE(editor->isShown());

    script().answer("Promjene neće biti snimljene!", "U redu");
    EXPECT_TRUE(list->window().close());
    EXPECT_TRUE(editor->isReleased());
}

TEST_F(Forms, KeysWorkInAPanelAndCanBeChanged) {
    struct Tabs : WindowHost {
        QTabWidget pages;
        // The new tab is made the current one, because a page that is not current is hidden.
        void present(QWidget& window, Placement) override { pages.setCurrentIndex(pages.addTab(&window, "")); }
        void withdraw(QWidget& window) override { pages.removeTab(pages.indexOf(&window)); }
    } host;
    host.pages.show();
    // The host must be set before the panel is opened, so that the panel is presented as a tab.
    setWindowHost(&host);
    const Form panel = openList();
    listenTo(panel);

    press(panel, Qt::Key_F7);
    EXPECT_TRUE(script().noticed("Traženje nije implementirano"));
    panel->onKey(Qt::Key_F7, "SEARCH");
    // If Ctrl+N were still handled, its task would appear in heard between SEARCH and EXIT.
    panel->ignoreKey(Qt::CTRL | Qt::Key_N);
    press(panel, Qt::Key_F7);
    press(panel, Qt::Key_N, ctrl);
    press(panel, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_THAT(heard, ElementsAre("SEARCH", "EXIT"));
    EXPECT_EQ(host.pages.count(), 0);

    // The forms are released while the host still exists, and the host is then unset, because it
    // is a local object and a pointer to it would dangle after the test.
    FormController::releaseAll();
    setWindowHost(nullptr);
}

TEST_F(Forms, ReleasingAllFormsStopsAtTheFirstThatMayNotClose) {
    const Form editor = edit("Nova"); // holds unsaved changes
    const auto later = makeController<FormController>();
    later->show();
    // Forms are released from the last shown back to the first: the later one goes, the editor
    // refuses because of its changes, and the list is not reached.
    EXPECT_FALSE(FormController::releaseAllForms());
    EXPECT_TRUE(later->isReleased());
    EXPECT_FALSE(editor->isReleased());
    EXPECT_FALSE(list->isReleased());

    editor->execTask("REVERT");
    EXPECT_TRUE(FormController::releaseAllForms());
    EXPECT_TRUE(editor->isReleased());
    EXPECT_TRUE(list->isReleased());
}

TEST_F(Forms, AModalFormReturnsWhenItEnds) {
    const auto form = makeController<FormController>();
    // showModal does not return until the form ends, so the Escape is queued beforehand and
    // delivered once the modal event loop runs.
    QTimer::singleShot(0, [&] { press(form, Qt::Key_Escape); });
    form->showModal();
    EXPECT_TRUE(form->isReleased());
}

TEST_F(Forms, ExportWritesTheCurrentRecordInCodePage1250) {
    list->execTask("MOVELAST");
    script().chooseFile("");
    EXPECT_TRUE(list->execTask("EXPORT"));
    script().chooseFile("memo.xml");
    EXPECT_TRUE(list->execTask("EXPORT"));
    EXPECT_THAT(readFile("memo.xml"), Holds(toCp1250(u"Treća")));
    // xmllint decodes the file by its declared encoding, so getting the title back shows that the
    // declaration matches the bytes.
    EXPECT_EQ(runTool("xmllint", {"--xpath", "//title/text()", "memo.xml"}).trimmed(), "Treća");

    // memo.xml is a plain file by now, so no file can be created beneath it and the write is sure
    // to fail.
    script().chooseFile("memo.xml/memo.xml");
    expectLoggedError("memo.xml");
    script().expectMessage("nije uspio");
    EXPECT_FALSE(list->execTask("EXPORT"));
}

TEST_F(Forms, PrintHandsTheOffersToThePrintManager) {
    struct Printing : FormController {
        PrintData offers;
        PrintData setPrintConfiguration(const SourceRef&) override { return offers; }
    };
    const auto form = makeController<Printing>();
    const auto manager = makeController<FormController>();
    form->links().link("printman", manager);
    QString offered;
    // Keeps the form id of the first offer, which arrives as the detail of the CHOOSE task. With
    // no offers the manager is not even shown.
    manager->onTask("CHOOSE", [&](const Task& task) { offered = task.detailAs<PrintData>()->at(0).formId; });

    form->execTask("PRINT");
    EXPECT_FALSE(manager->isShown());
    form->offers = {{.formId = "RACUN"}};
    form->execTask("PRINT");
    EXPECT_TRUE(manager->isShown());
    EXPECT_EQ(offered, "RACUN");
}

TEST_F(Forms, TheStatusEditorGetsTheCurrentRowsCodeEachTime) {
    const auto form = makeController<FormController>();
    Cursor& shipments = form->session().create("ca__zbpos_z", {{"logstatcode", ColumnType::Text, 3}});
    form->selectCursor("ca__zbpos_z");
    form->links().addExternal("statuseditor", {"memos", "editor"});
    // The second round expects "050", so the record handed over must be filled again at each
    // SETSTATUS and not kept from the first opening.
    for (const char* code : {"010", "050"}) {
        shipments.append({{"logstatcode", code}});
        form->execTask("SETSTATUS");
        const Form editor = linked(form, "statuseditor");
        EXPECT_TRUE(editor->isShown());
        EXPECT_EQ(editor->property("retobj").record(), (Record{{"statuscode", code}, {"ok", false}}));
    }
}

TEST_F(Forms, WithoutAModelTasksRunButChangeNoData) {
    const auto form = makeController<FormController>();
    form->selectCursor("curnewarticles");
    form->setUpdatedStatus(true, nullptr);
    listenTo(form);
    onCallback = [](const TaskCallback& callback) {
        // The alias is reported in upper case although the cursor was selected in lower case.
        EXPECT_EQ(callback.alias, "CURNEWARTICLES");
        EXPECT_TRUE(callback.objId.isEmpty());
    };
    for (const char* task : {"SAVE", "REVERT", "DELETE", "FINDNEXT", "RELOAD", "FILTER", "DATALOCK", "MOVENEXT"})
        form->execTask(task);

    EXPECT_THAT(heard, ElementsAre("SAVE failed", "REVERT failed", "DELETE failed", "FINDNEXT failed", "RELOAD",
                                   "FILTER", "DATALOCK", "MOVENEXT"));
    // The failed SAVE and REVERT must not clear the updated mark that was set above.
    EXPECT_TRUE(form->isUpdated());
}

TEST_F(Forms, NotesTravelThroughTheTreeUnchanged) {
    struct Listening : FormController {
        std::vector<Node*> senders;
        void processNote(Note& note) override {
            senders.push_back(note.sender);
            // The note is passed by reference, so the answer written here is what the leaf reads
            // from its own note afterwards.
            note.data.set("answer", 42);
        }
    };
    struct Leaf : Panel {
        std::vector<Note::Kind> kinds;
        void notifyChildren(Note& note) override { kinds.push_back(note.kind); }
    };
    const auto form = makeController<Listening>();
    form->setView(new MemoView);
    auto* leaf = new Leaf;
    leaf->setParent(form->viewAs<MemoView>().titlePage);

    Note changed{Note::ValueChanged, leaf};
    leaf->notifyParent(changed);
    EXPECT_EQ(changed.data.value("answer"), Value(42));
    leaf->execTask("RELOAD");
    EXPECT_THAT(leaf->kinds, ElementsAre(Note::ReloadStart, Note::ReloadDone));
    // The first note is the leaf's own. The other two are the form's start and end of the reload,
    // which the form hears itself as well as passing them down to the leaf.
    EXPECT_THAT(form->senders, ElementsAre(leaf, form.get(), form.get()));
}

} // namespace
} // namespace vestar::memo_module
