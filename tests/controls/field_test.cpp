/*
 * Drives the voyage editor with keys, much as an operator would, and compares what a field shows
 * with what the row holds. A typed entry stays in its field until the field is left; then it is
 * checked, written to the row and reported to the hooks, and a save does the same for an entry
 * still pending. The tests follow that path through head() for the row being edited, stored() for
 * the row after a save, view.notes for the order of the hooks and script() for the notices. The
 * colours tell the stage an entry has reached. The last test checks the entry masks alone, without
 * a form.
 */
#include "controls/voyages.h"
#include "data/database/db.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace vestar::voyages {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Fields = VoyageEditor;

TEST_F(Fields, TypedCodeIsCheckedOnLeavingAndFillsItsName) {
    // The lower-case letters still find the code. Until the field is left the entry is only on the
    // screen, so the row stays empty.
    editor.type("port", "hrspu");
    EXPECT_EQ(editor.colour("port"), green);
    EXPECT_EQ(head()[voyage.port], "");

    editor.key("Return");
    EXPECT_EQ(editor.colour("port"), blue);
    EXPECT_EQ(editor.text("portname"), "Split");
    EXPECT_EQ(editor.focused(), "home");
    // The name is filled in while the code is still being passed on, so both of its notes come
    // before those of the port. A hook of the port can therefore rely on the new name.
    EXPECT_THAT(view.notes,
                ElementsAre("callback port", "ruled portname", "changed portname", "ruled port", "changed port"));

    // An emptied code takes the name that it had filled in with it.
    editor.fill("port", "");
    EXPECT_EQ(head()[voyage.portname], "");
}

TEST_F(Fields, UnknownCodeHoldsBackTheSaveUntilItIsCorrected) {
    editor.fill("port", "XXXXX");
    EXPECT_EQ(editor.colour("port"), red);
    EXPECT_THAT(script().notices, ElementsAre(invalidNotice));
    // A refused code does not hold the cursor: the operator may go on to other fields, and only
    // the save is stopped.
    EXPECT_NE(editor.focused(), "port");
    editor.key("Ctrl+S");
    EXPECT_EQ(stored()[voyage.port], "");

    // Saved from inside the field: what is pending is checked first.
    editor.type("port", "YYYYY").key("Ctrl+S");
    EXPECT_EQ(stored()[voyage.port], "");
    editor.type("port", "ITTRS").key("Ctrl+S");
    EXPECT_EQ(stored()[voyage.portname], "Trst");
    // Blue marks a change not yet saved, so the save turns both the typed code and the name filled
    // from it back to black.
    EXPECT_EQ(editor.colour("port"), black);
    EXPECT_EQ(editor.colour("portname"), black);
}

TEST_F(Fields, FailedLookupDoesNotPassTheValueUntilItCanBeRepeated) {
    // With the table renamed the lookup cannot be read at all, which is a different outcome from a
    // code that is not found: the value counts as not valid, but no notice calls it wrong.
    db().execute("ALTER TABLE ports RENAME TO away");
    expectLoggedError("ports");
    expectLoggedError("Šifrarnik nije moguće pročitati.");
    script().expectMessage("");
    editor.fill("home", "Split");
    EXPECT_FALSE(view.valueIsValid());
    EXPECT_FALSE(script().noticed("nije ispravna"));

    db().execute("ALTER TABLE away RENAME TO ports");
    // Nothing is typed again here. The save itself repeats the check that could not be made
    // before, and the value passes.
    editor.key("Ctrl+S");
    EXPECT_EQ(stored()[voyage.home], "Split");
}

TEST_F(Fields, TextTakesWhatItsColumnHoldsAndAPasteThatDoesNotFitIsRefused) {
    // The first key that finds the field full says so; the next ones and a field that is not yet full are quiet.
    EXPECT_EQ(editor.type("number", "V1234567").text("number"), "V12345");
    EXPECT_THAT(script().notices, ElementsAre("Polje je puno. Najveća duljina polja: 6."));
    // Leaving the field and coming back makes it speak again, hence the second notice for the 8.
    editor.focus("home").focus("number").key("End").type("8");
    EXPECT_EQ(script().notices.size(), 2);
    script().notices.clear();
    // An entry of exactly six characters fits, so filling the last place is no reason for a
    // notice.
    editor.type("number", "V12345");
    EXPECT_THAT(script().notices, IsEmpty());

    QGuiApplication::clipboard()->setText("ABCDEF");
    // Two characters and six pasted ones make eight. The paste is refused whole and not cut to the
    // four that would fit.
    editor.type("number", "V1").key("Ctrl+V");
    EXPECT_EQ(editor.text("number"), "V1");
    EXPECT_TRUE(script().noticed("Najveća duljina polja: 6."));
    QGuiApplication::clipboard()->setText("ABCD");
    EXPECT_EQ(editor.key("Ctrl+V").text("number"), "V1ABCD");

    // A memo has no limit.
    const QString long_(3000, 'x');
    QGuiApplication::clipboard()->setText(long_);
    editor.focus("remark").key("Ctrl+V");
    EXPECT_EQ(editor.text("remark"), long_);
    // The one notice left is from the refused ABCDEF, as the list was cleared before it; the 3000
    // characters added none.
    EXPECT_EQ(script().notices.filter("Najveća duljina").size(), 1);
}

TEST_F(Fields, UniqueAndRequiredValues) {
    // V2 is taken by another voyage, while V1 is this voyage's own number and must not count as
    // its duplicate. Going back to a good value after each refusal shows that the refusal does not
    // stick.
    for (const auto& [typed, valid] : {std::pair{"V2", false}, {"V1", true}, {"", false}, {"V3", true}}) {
        editor.fill("number", typed);
        EXPECT_EQ(view.valueIsValid(), valid) << typed;
    }
}

// The sources replace one another and are not merged: given rules win over a comment, a comment
// wins over what the column declares, and a property key takes the rules of the column it names.
TEST_F(Fields, RulesComeFromOneSourceOnly) {
    TextField declared{voyage.port};
    TextField commented{voyage.port, {.comment = "LCANBEEMPTY=.F.\nINPUTMASK=\"99\""}};
    TextField given{voyage.port, {.rules = FieldRules{.mustBeUnique = true}, .comment = "LCANBEEMPTY=.F."}};
    TextField borrowed{voyage.port, {.dbPropKey = "VOYAGE.NUMBER"}};

    EXPECT_EQ(declared.rules().lookup.id, "PORTS");
    EXPECT_TRUE(declared.rules().mustBeInLookup);
    // The comment says nothing of a lookup, and the one declared for the column is not added to
    // it.
    EXPECT_FALSE(commented.rules().canBeEmpty || commented.rules().mustBeInLookup);
    EXPECT_EQ(commented.entryFormat().maxLength(), 2);
    // The comment forbids an empty value, yet the field allows it, because rules were given as
    // well.
    EXPECT_TRUE(given.rules().canBeEmpty && given.rules().mustBeUnique && given.rules().lookup.id.isEmpty());
    EXPECT_TRUE(borrowed.rules().mustBeUnique && !borrowed.rules().mustBeInLookup);
}

TEST_F(Fields, PickListOpensOnTheTypedBeginningAndReturnsTheCode) {
    auto picker = editor.type("port", "hrs").key("F5");
    EXPECT_EQ(picker.cell("Naziv"), "Split");
    // Closing the list without a choice leaves the typed beginning, in capitals and not yet
    // checked. The notice comes only when Tab leaves the field.
    picker.close();
    EXPECT_EQ(editor.text("port"), "HRS");
    EXPECT_THAT(script().notices, IsEmpty());
    editor.key("Tab");
    EXPECT_THAT(script().notices, ElementsAre(invalidNotice));

    // The second name replaces a code that has already passed, so a choice has to work on a filled
    // field as well as on an empty one.
    for (const char* name : {"Trst", "Rijeka"}) {
        view.notes.clear();
        editor.focus("port").key("F5").select("Naziv", name).key("Return");
        EXPECT_EQ(head()[voyage.portname], name);
        EXPECT_EQ(editor.colour("port"), blue);
        EXPECT_EQ(editor.focused(), "port");
        EXPECT_TRUE(view.notes.contains("changed port"));
    }
}

TEST_F(Fields, PickListStandsInTheColumnThatItSearches) {
    // This field holds the name, but Left moves the list to the code column before the search
    // starts, so itt finds ITTRS and the field receives Trst.
    editor.focus("home").key("F5").key("Left, F7").type("itt").key("Return").key("Return");
    EXPECT_EQ(head()[voyage.home], "Trst");
}

TEST_F(Fields, ChosenRowReachesTheHooksWhenTwoRowsShareAName) {
    // Both codes belong to a port named Cartagena, so the name alone cannot tell which row was
    // chosen. The Tab afterwards must not look the name up again and put the code of the other
    // port in its place.
    for (const char* code : {"ESCAR", "COCTG"}) {
        editor.focus("home").key("F5").select("Šifra", code).key("Return");
        editor.key("Tab");
        EXPECT_EQ(head()[voyage.home], "Cartagena");
        EXPECT_EQ(head()[voyage.homecode], code);
    }
}

TEST_F(Fields, FilteredPickListReadsOnlyTheMatchingRows) {
    auto* code = new TextField(voyage.port, {.name = "filtered", .pickMode = PickMode::Filtered});
    // Adding the field to the layout gives it a parent, which deletes it; that is why it is
    // created with new and not deleted here.
    view.layout()->addWidget(code);
    code->show();
    EXPECT_THAT(editor.type("filtered", "hr").key("F5").column("Šifra"), ElementsAre("HRRJK", "HRSPU"));
}

TEST_F(Fields, ComboAndEditBoxHavePickListsToo) {
    editor.focus("remark").key("F5").select("Naziv", "Trst").key("Return");
    EXPECT_EQ(head()[voyage.remark], "Trst");

    editor.focus("kind").key("F5").select("Naziv", "Split").key("Return");
    EXPECT_EQ(view.kind.shownText(), "HRSPU");
    // In the combo box a choice from the list is still pending, unlike in the port field, where
    // Return in the list already passes it. The hook runs when Tab leaves the combo.
    EXPECT_FALSE(view.notes.contains("changed kind"));
    editor.key("Tab");
    EXPECT_TRUE(view.notes.contains("changed kind"));
}

TEST_F(Fields, AnEditBoxMarksTheFocusAsAOneLineFieldDoes) {
    // The top edge of the frame, away from the rounded corners.
    const auto edge = [](QWidget& field) { return field.grab().toImage().pixelColor(field.width() / 2, 0).name(); };
    editor.focus("remark");
    // Both colours are read while the memo has the focus. Once the focus has moved, the two fields
    // must have exchanged them.
    const QString focused = edge(view.remark), unfocused = edge(view.mass);
    EXPECT_NE(focused, unfocused);
    editor.focus("mass");
    EXPECT_EQ(edge(view.mass), focused);
    EXPECT_EQ(edge(view.remark), unfocused);
}

TEST_F(Fields, EachKindStoresItsOwnType) {
    EXPECT_EQ(editor.page("Ostalo").text("kind"), "Domaća");
    editor.fill({{"departure", "5.3.26"}, {"mass", "12,5"}, {"kind", "Strana"}, {"urgent", true}});
    editor.type("remark", "prvi").key("Return").type("drugi").key("Ctrl+S");

    const Record row = stored();
    EXPECT_EQ(row[voyage.departure], QDate(2026, 3, 5));
    EXPECT_EQ(row[voyage.mass], 12.5_d);
    EXPECT_EQ(row[voyage.kind], "ST");
    EXPECT_TRUE(row[voyage.urgent]);
    // Return in the memo is a single line break on the screen but is stored as a carriage return
    // and a line feed.
    EXPECT_EQ(row[voyage.remark], "prvi\r\ndrugi");
    EXPECT_EQ(view.departure.shownText(), "05.03.2026");
    EXPECT_EQ(view.mass.shownText(), "12,500");
    // A null in the row is shown as dashes, so it can be told from an empty text.
    head().set("port", Value());
    EXPECT_EQ(view.port.shownText(), "---");
}

TEST_F(Fields, UnreadableEntryStaysOnTheScreenAndOutOfTheRow) {
    // February has no 31st, and the mass is too large for its field. Both entries stay visible for
    // correction, while the row keeps the last good mass, 1234.5.
    editor.fill("departure", "31.2.2026").fill("mass", "1234567");
    EXPECT_EQ(view.departure.shownText(), "31.2.2026");
    EXPECT_EQ(editor.colour("mass"), red);
    EXPECT_EQ(head()[voyage.mass], 1234.5_d);
    EXPECT_FALSE(view.valueIsValid());
}

TEST_F(Fields, EditingInsideAGroupedNumberKeepsItsMagnitude) {
    // The field shows 1.234,500. Four Backspaces remove ,500 and the 5 makes it 1.2345, where the
    // point is left over from the grouping. Read as a decimal point it would give 1.2345 in place
    // of 12345.
    editor.focus("mass").key("End, Backspace, Backspace, Backspace, Backspace").type("5").key("Tab");
    EXPECT_EQ(head()[voyage.mass], 12345);
}

TEST_F(Fields, ChangeOnAHiddenPageMarksItsContainersAndRevertRestoresAll) {
    // The mass lies on a page that is not open, so the colour of the tab title is what tells the
    // operator where the change is.
    EXPECT_TRUE(view.mass.setValue(5));
    EXPECT_TRUE(view.cargo.isUpdated() && view.frame.isUpdated() && form->isUpdated());
    EXPECT_EQ(view.frame.tabBar()->tabTextColor(1), blue);
    EXPECT_FALSE(view.frame.page("pghead").isUpdated());

    // The revert meets two states at once: a refused code that has been left, and a number still
    // being typed.
    editor.fill("port", "XXXXX").type("number", "V9");
    form->execTask("REVERT");
    EXPECT_EQ(editor.text("number"), "V1");
    EXPECT_EQ(editor.text("port"), "");
    EXPECT_EQ(editor.colour("port"), black);
    EXPECT_EQ(editor.page("Ostalo").text("mass"), "1.234,500");
    EXPECT_TRUE(view.valueIsValid() && !view.cargo.isUpdated());
}

TEST_F(Fields, SettingTheSameValueOrAnUnfitOneChangesNothing) {
    // Setting the value already held succeeds but is no change, so no hook runs and the form is
    // not marked.
    EXPECT_TRUE(view.mass.setValue(1234.5_d));
    expectLoggedError("mass");
    EXPECT_FALSE(view.mass.setValue(123456789));
    EXPECT_THAT(view.notes, IsEmpty());
    EXPECT_FALSE(form->isUpdated());
}

TEST_F(Fields, GroupSetsOnlyTheMembersNamed) {
    view.cargo.setValue(view.cargo.value());
    EXPECT_THAT(view.notes, IsEmpty());
    // Names are matched without regard to case, and number, which is not a member of this group,
    // is passed over. The members not named keep their values.
    view.cargo.setValue({{"URGENT", true}, {"number", "V7"}});
    EXPECT_EQ(view.cargo.value(), (Record{{"mass", 1234.5_d}, {"kind", "DO"}, {"urgent", true}}));
    EXPECT_THAT(view.notes, ElementsAre("changed urgent"));
}

TEST_F(Fields, ComboBoxSettlesOnceItsChoiceHasPassed) {
    EXPECT_EQ(editor.focus("kind").key("Down").colour("kind"), green);
    EXPECT_EQ(editor.key("Tab").colour("kind"), black);
    // Passing through the combo again without a new choice must not run the hook a second time.
    editor.focus("kind").key("Tab");
    EXPECT_THAT(view.notes, ElementsAre("changed kind"));
    EXPECT_TRUE(form->isUpdated());

    view.kind.allowTyping();
    editor.focus("kind").key("Ctrl+A").type("XY").key("Tab");
    // Once typing is allowed, a text that is none of the entries goes to the row as it stands.
    EXPECT_EQ(head()[voyage.kind], "XY");
}

TEST_F(Fields, FirstDownInAComboWithoutAChoiceTakesTheFirstEntry) {
    const struct {
        QString keys;
        QString taken;
    } cases[] = {
        {"Down", "DO"},
        {"Alt+Down, Down, Return", "DO"},
        {"Alt+Down, Down, Down, Return", "ST"},
        {"Alt+Down, Up, Return", "DO"},
    };
    for (const auto& [keys, taken] : cases) {
        // Each case starts without a choice, otherwise the first Down would move on from the entry
        // left by the case before.
        view.kind.assign("");
        editor.focus("kind").key(keys).key("Tab");
        EXPECT_EQ(head()[voyage.kind], taken) << keys.toStdString();
    }
}

// What is typed within the keyboard's interval is one beginning, sought from the first entry whatever is shown; the
// same letter again goes on to the next entry only where no entry begins with the letters typed.
TEST_F(Fields, TypingIntoAClosedComboChoosesTheFirstEntryThatBeginsWithIt) {
    // The order of the entries matters to the cases. A single 1 gives 10 because it comes before
    // 11. No entry begins with aa, so the second a goes on from A to Ab, and a third goes round to
    // A again.
    view.kind.setItems({{"00 - nema", "00"},
                        {"01 - jedan", "01"},
                        {"10 - deset", "10"},
                        {"11 - jedanaest", "11"},
                        {"A - prvi", "A"},
                        {"Ab - drugi", "AB"},
                        {"B - treći", "B"}});
    const struct {
        QString shown, typed, chosen;
    } cases[] = {
        {"", "0", "00 - nema"},
        {"", "00", "00 - nema"},
        {"", "11", "11 - jedanaest"},
        {"", "1", "10 - deset"},
        {"00 - nema", "0", "00 - nema"},
        {"01 - jedan", "0", "00 - nema"},
        {"11 - jedanaest", "10", "10 - deset"},
        {"", "aa", "Ab - drugi"},
        {"", "aaa", "A - prvi"},
        {"", "B - t", "B - treći"},
        {"01 - jedan", "x", "01 - jedan"},
    };
    // The interval belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(100);
    for (const auto& [shown, typed, chosen] : cases) {
        // Waits longer than the interval of 100 ms, or the letters of two cases would run together
        // into one beginning.
        QTest::qWait(110);
        // The first two characters of a shown text are the code of its entry, as in 00 from 00 -
        // nema.
        view.kind.assign(shown.left(2).trimmed());
        editor.focus("kind").type(typed);
        EXPECT_EQ(editor.text("kind"), chosen) << typed.toStdString() << " on " << shown.toStdString();
        editor.key("Tab");
    }
    QApplication::setKeyboardInputInterval(interval);
}

TEST_F(Fields, ComboIsAsWideAsItsLongestEntryAfterItsEntriesOrFontChange) {
    ComboField& kind = view.kind;
    // The hint is asked for before each change, so a width kept from an earlier call would show up
    // as one that does not grow.
    const int width = kind.sizeHint().width();
    kind.setItems({{"Domaća", "DO"}, {"Strana, izvan Europske unije", "ST"}});
    const int longer = kind.sizeHint().width();
    EXPECT_GT(longer, width);
    QFont font = kind.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    kind.setFont(font);
    EXPECT_GT(kind.sizeHint().width(), longer);
}

TEST_F(Fields, F5OpensTheEntriesOfAComboWithoutALookUp) {
    // With no lookup to open a pick list from, F5 falls back to the combo's own list of entries.
    view.kind.rules().lookup = {};
    editor.focus("kind").key("F5");
    EXPECT_TRUE(view.kind.view()->isVisible());
    editor.key("Down, Down, Return, Tab");
    EXPECT_EQ(head()[voyage.kind], "ST");
}

/// Presses the close button on the tab of the panel that shows the screen.
void pressTabClose(Office& office, const Screen& panel) {
    auto& tabs = office.mainWindow().control<QTabBar>("paneltabs");
    const auto& frame = *dynamic_cast<const QTabWidget*>(tabs.parentWidget());
    QWidget* page = &panel.widget();
    // The tab widget knows only its direct pages, and the screen may lie deeper, so the loop
    // climbs the parents until one of them is a page.
    while (page && frame.indexOf(page) < 0)
        page = page->parentWidget();
    ASSERT_TRUE(page);
    QWidget* button = tabs.tabButton(frame.indexOf(page), QTabBar::RightSide);
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

TEST_F(Fields, ChangedEditorAsksBeforeItsTabOrEscInAnyFieldClosesIt) {
    // Typed into a multi-line field alone, the change is not yet in the row when Esc comes.
    script().answer("Promjene neće biti snimljene!", "Odustani");
    editor.page("Ostalo").focus("remark").type("Prvi red").key("Return").type("drugi red").key("Esc");
    ASSERT_TRUE(editor.isOpen());
    EXPECT_EQ(editor.text("remark"), "Prvi red\ndrugi red");

    editor.type("number", "V9");
    // Both ways out must ask the same question, and after a refusal the typed number must still be
    // there for the next one.
    const std::function<void()> leavings[] = {
        [&] { pressTabClose(office, editor); },
        [&] { editor.key("Esc"); },
    };
    for (const auto& leave : leavings) {
        script().answer("Promjene neće biti snimljene!", "Odustani");
        leave();
        ASSERT_TRUE(editor.isOpen());
        EXPECT_EQ(editor.text("number"), "V9");
    }
    script().answer("Promjene neće biti snimljene!", "U redu");
    pressTabClose(office, editor);
    EXPECT_FALSE(editor.isOpen());
    // The editor is closed, so the row is read straight from the database to show that V9 was not
    // saved.
    EXPECT_EQ(select(voyage).where(equals(voyage.cguid, "1")).rows(db()).value(0)[voyage.number], "V1");
}

TEST_F(Fields, RedCheckBoxDoesNotHoldBackTheSave) {
    view.urgent.rules().canBeEmpty = false;
    // Ticking and unticking makes a real change back to false, which counts as empty here. The box
    // turns red, but the value stays valid.
    editor.fill("urgent", true).fill("urgent", false);
    EXPECT_EQ(editor.colour("urgent"), red);
    EXPECT_TRUE(view.valueIsValid());
    EXPECT_THAT(script().notices, IsEmpty());
}

TEST_F(Fields, TabGoesToAFieldThatTheOneLeftHasEnabled) {
    view.homeCode.setEnabled(false);
    // The hook enables the next field only while this one is being left, so Tab has to choose its
    // target after the hooks have run.
    view.home.onValueChanged = [&] { view.homeCode.setEnabled(true); };
    EXPECT_EQ(editor.type("home", "Split").key("Tab").focused(), "homecode");
}

TEST_F(Fields, PassingThroughOnAnotherRowRunsNoHooks) {
    editor.fill("home", "Split");
    // The new row has a code entered by hand that does not belong to Trst. Were the field to
    // compare Trst with the Split it last passed, it would take it for a change and overwrite that
    // code.
    head().append({{voyage.home, "Trst"}, {voyage.homecode, "RUČNO"}});
    editor.focus("home").key("Tab");
    EXPECT_EQ(head()[voyage.homecode], "RUČNO");
}

TEST_F(Fields, InvalidValueIsRememberedWhileCodeWalksTheCursor) {
    editor.fill("port", "XXXXX");
    // The cursor is moved by code and not by the operator. On its return to the first row the
    // refusal of XXXXX must still be known.
    head().next();
    head().first();
    EXPECT_FALSE(view.valueIsValid());
}

TEST(EntryFormats, AdmitOnlyWhatTheMaskAllows) {
    const ColumnSpec text{"t", ColumnType::Text, 8}, amount{"n", ColumnType::Number, 9, 2};
    const struct {
        EntryFormat format;
        QString typed;
        // An empty value means that the entry is refused; otherwise it is the text as the field
        // takes it, with capitals or separators put in, as 123 becomes 12:3.
        std::optional<QString> admitted;
    } cases[] = {{EntryFormat(text, "NNN", "!"), "č1", "Č1"}, {EntryFormat(text, "NNN"), "a-", {}},
                 {EntryFormat(text, "XX"), "abc", {}},        {EntryFormat(text, "99:99"), "123", "12:3"},
                 {EntryFormat(text, "99:99"), "12:", "12:"},  {EntryFormat(text, "999"), "1a", {}},
                 {EntryFormat(text, "", "", 3), "abcd", {}},  {EntryFormat(amount), "-1.234,56", "-1.234,56"},
                 {EntryFormat(amount), "1,234", {}},          {EntryFormat(amount), "1e3", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(c.format.admit(c.typed), c.admitted) << c.typed.toStdString();

    // The mask leaves three places before the decimals, so 1000 is refused and not cut.
    EXPECT_EQ(EntryFormat(amount, "999.99").read("1000"), std::nullopt);
    EXPECT_EQ(EntryFormat({"i", ColumnType::Integer}).read("1.5"), std::nullopt);
    // A mask without decimals limits what is typed but does not hide those a value already has.
    EXPECT_EQ(EntryFormat(amount, "999").show(1.25_d), "1,25");
    EXPECT_EQ(EntryFormat(amount, "", "Z").show(0), "");
}

} // namespace
} // namespace vestar::voyages
