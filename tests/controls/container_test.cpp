/*
 * Drives the containers and their fields with simulated keys and mouse moves, and checks what the
 * user then sees or gets back. The Containers tests share one voyage editor: input goes in through
 * editor, while view and form give access to the same widgets and their state. The dialog tests
 * register their input before calling run, because run gives its answer only when the dialog has
 * closed. The splitter and the expanding edit are shown on their own, as they depend on real
 * sizes.
 */
#include "controls/containers/dialog_form.h"
#include "controls/containers/splitter.h"
#include "controls/fields/expanding_edit.h"
#include "controls/voyages.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace vestar::voyages {
namespace {

using testing::ElementsAre;

using Containers = VoyageEditor;

TEST_F(Containers, TabFollowsTheOrderOfWritingAndPassesOverReadOnlyFields) {
    // The starting field is the first of the six names, so a stop at a read-only field would push
    // "departure" off the end.
    QStringList visited{editor.focus("number").focused()};
    for (int step = 0; step < 5; ++step)
        visited << editor.key("Tab").focused();
    EXPECT_THAT(visited, ElementsAre("number", "port", "home", "homecode", "stop", "departure"));
}

TEST_F(Containers, CtrlTabTurnsThePageFromADropDownListToo) {
    // The key goes straight to the drop-down list, so the list itself has the first chance to
    // swallow it.
    QTest::keyClick(&view.kind, '\t', Qt::ControlModifier);
    EXPECT_EQ(view.frame.activePage(), "pgother");
}

TEST_F(Containers, BareTaskGetsTheAliasOfTheActiveControl) {
    QStringList aliases;
    // The button names no alias, so whatever is recorded here was filled in from the active
    // control.
    form->onTask("PROBE", [&](const Task& task) { aliases << task.alias(); });
    auto* button = new BarButton("cmdprobe", "Proba", [&] { view.execTask("PROBE"); });
    view.layout()->addWidget(button);
    button->show();

    // Pressing the button must not make the button the active control: the first press reports the
    // field's cursor, the second the grid's.
    editor.focus("number").press("cmdprobe").select(0).press("cmdprobe");
    EXPECT_THAT(aliases, ElementsAre("ca__voyage", "ca__stops"));
}

TEST_F(Containers, HiddenFieldTakesItsLabelAlong) {
    const auto labels = view.findChildren<QLabel*>();
    // The label is found through its buddy link, not its text.
    const QLabel* label = *std::ranges::find(labels, &view.number, &QLabel::buddy);
    view.number.hide();
    EXPECT_FALSE(label->isVisible());
    view.number.show();
    EXPECT_TRUE(label->isVisible());
}

TEST_F(Containers, LockingReachesCellsAndUnlockingKeepsReadOnlyFields) {
    view.setEditable(false);
    // Typing is tried in a field and in a grid cell, since the lock has to stop both.
    editor.focus("port").key("F5").type("X").select(0).type("X");
    EXPECT_FALSE(form->isUpdated());
    view.setEditable(true);
    // Unlocking gives back "port" but must not override the read-only state "portname" has of its
    // own.
    EXPECT_TRUE(editor.enabled("port"));
    EXPECT_FALSE(editor.enabled("portname"));
}

TEST(DialogForms, ResultComesBackInTheCallersRecordOnceEveryFieldIsValid) {
    DialogForm dialog("Poništenje");
    TextField reason{ColumnSpec{"cancelreason", ColumnType::Text, 40}};
    TextField day{ColumnSpec{"day", ColumnType::Date}};
    dialog.setContent(Form{reason, day});
    dialog.addAcceptButton();
    dialog.addCancelButton();

    Record result;
    // The text typed before Esc must not reach the record.
    onDialog([](Screen form) { form.type("cancelreason", "Zabuna").key("Esc"); });
    withDialogs([&] { EXPECT_FALSE(dialog.run(result)); });
    EXPECT_TRUE(result.isEmpty());

    onDialog([](Screen form) {
        // There is no 45 January, so Return leaves the dialog open for a second try.
        EXPECT_TRUE(form.fill("cancelreason", "Kvar").type("day", "45.1.").key("Return").isOpen());
        form.type("day", "4.1.2027").key("Return");
    });
    withDialogs([&] { EXPECT_TRUE(dialog.run(result)); });
    EXPECT_EQ(result, (Record{{"cancelreason", "Kvar"}, {"day", QDate(2027, 1, 4)}}));
}

TEST(DialogForms, EachButtonTellsItsKeyAndCtrlEnterAcceptsFromAMultiLineField) {
    DialogForm dialog("Napomena");
    EditField note{ColumnSpec{"note", ColumnType::Memo}};
    dialog.setContent(note);
    const Button& chosen = dialog.addButton("cmdpick", "&Odabir", [] {});
    const Button& accept = dialog.addAcceptButton();
    const Button& cancel = dialog.addCancelButton();
    // The key comes from the ampersand in the caption, which the tip leaves out.
    EXPECT_EQ(chosen.toolTip(), "Odabir (Alt+O)");
    EXPECT_EQ(accept.toolTip(), "U redu (Ctrl+Return)");
    EXPECT_EQ(cancel.toolTip(), "Odustani (Esc)");

    // Enter makes a new line there, so only Ctrl+Enter accepts.
    Record result;
    onDialog([](Screen form) { form.type("note", "Prvi red").key("Return").type("drugi red").key("Ctrl+Return"); });
    withDialogs([&] { EXPECT_TRUE(dialog.run(result)); });
    // A single Return is stored as a carriage return and a line feed.
    EXPECT_EQ(result.value("note").text(), "Prvi red\r\ndrugi red");
}

TEST(Splitters, DraggingSharesTheRoomWithinTheLimits) {
    Grid left, right;
    Splitter splitter(Qt::Horizontal, {left, right});
    splitter.resize(505, 200);
    splitter.show();
    const auto dragBy = [&](int pixels) {
        QWidget* bar = splitter.handle(1);
        const QPoint grip = bar->rect().center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(bar, grip + QPoint(pixels, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip);
        return splitter.sizes();
    };
    // The sizes add up to 500 of the 505 pixels, the rest being the bar: 250 and 250 become 300
    // and 200.
    EXPECT_THAT(dragBy(50), ElementsAre(300, 200));
    // 300 - 400 would be negative, so the left side stops at 40 and the right gets the other 460.
    EXPECT_THAT(dragBy(-400), ElementsAre(40, 460));
}

TEST(ExpandingEdits, GrowOverTheirTableAndShrinkTidiedWhenLeft) {
    QTableWidget table(3, 3);
    auto* edit = new ExpandingEdit;
    table.setCellWidget(1, 1, edit);
    table.show();
    const Screen screen(&table);
    edit->setObjectName("text");
    screen.type("text", "  a").key("Return, Return");
    // Taken before expanding, to compare with the place the edit returns to.
    const QRect cell = edit->geometry();

    edit->choose(ExpandingEdit::MenuChoice::Expand);
    EXPECT_EQ(edit->size(), table.viewport()->size());
    EXPECT_EQ(table.columnWidth(0), 0);
    edit->clearFocus();
    EXPECT_EQ(edit->geometry(), cell);
    EXPECT_EQ(table.columnWidth(0), table.columnWidth(1));
    // Leaving the edit drops the leading spaces and the two trailing line breaks.
    EXPECT_EQ(edit->toPlainText(), "a");
}

} // namespace
} // namespace vestar::voyages
