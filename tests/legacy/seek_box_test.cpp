/*
 * Tests a box that looks up its value in a table, colours itself by the outcome and copies a field
 * of the found row into a neighbouring control. Setting a value first puts it in capitals and then
 * seeks it; seekResult() holds the number of rows found. Depending on mustExist, either no match
 * or any match counts as the error. F5 opens a lookup form instead, which hands back its chosen
 * row through returnarray(). All tests share the same four rows and vary the options from marks().
 */
#include "controls/containers/container.h"
#include "controls/controls.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "legacy/lookups/seek_box.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {
namespace {

struct OrderMarks : Table {
    OrderMarks() : Table("oznal") {}
    Text oz_nal{this, "oz_nal", 2};
    Text naziv_nal{this, "naziv_nal", 30};
    Text vrsta{this, "vrsta", 1};
};
const OrderMarks oznal;

/// An order's mark, sought among the marks, with the mark's name beside it.
struct OrderScreen : Container {
    SeekBox mark;
    // The name must match the target in storedValues, "this.parent.txtnaziv_nal", or the found
    // name has nowhere to go.
    TextField name{ColumnSpec{"naziv", ColumnType::Text, 30}, {.name = "txtnaziv_nal"}};

    explicit OrderScreen(SeekBoxOptions options)
        : Container("host"), mark(ColumnSpec{"oz_nal", ColumnType::Text, 2}, std::move(options), {.name = "oz_nal"}) {
        setContent(Column{mark, name});
    }
};

SeekBoxOptions marks(bool mustExist = true) {
    // The condition asks for 'r' while the rows hold "R", and the tests still find them: the
    // comparison ignores case.
    return {.table = "oznal",
            .condition = "this.value = oz_nal and vrsta = 'r'",
            .mustExist = mustExist,
            .storedValues = "naziv_nal=this.parent.txtnaziv_nal",
            .transform = "UPPER(this.value)",
            .returnField = "oz_nal"};
}

struct SeekBoxes : testing::Test {
    SeekBoxes() {
        // "PN" appears twice so that a seek can return 2, with the name taken from the first row.
        // "IZ" is of another kind, which the condition leaves out.
        for (const auto& [mark, name, kind] : {std::tuple{"RN", "Radni nalog", "R"},
                                               {"PN", "Putni nalog", "R"},
                                               {"PN", "Putni nalog, stari", "R"},
                                               {"IZ", "Izdatnica", "I"}})
            insertRow(db(), oznal, {{oznal.oz_nal, mark}, {oznal.naziv_nal, name}, {oznal.vrsta, kind}});
    }
    Office office{{.module = [](Registry& registry) { registry.addTables({&oznal}); }}};
};

TEST_F(SeekBoxes, FindsTheTypedValueOrRefusesItWithItsMessage) {
    // With mustExist the box refuses a value with 0 rows; without it the box wants a new value and
    // refuses one that is found. So "pn" becomes "PN", finds 2 rows and is refused, yet its name
    // is still filled in.
    const struct {
        const char* typed;
        bool mustExist;
        int found;
        const char* message;
        const char* name;
    } cases[] = {
        {"rn", true, 1, "", "Radni nalog"},
        {"XX", true, 0, "Podatak koji ste upisali ne postoji !", ""},
        {"IZ", true, 0, "Podatak koji ste upisali ne postoji !", ""}, // another kind of mark
        {"pn", false, 2, "Podatak koji ste upisali već postoji !", "Putni nalog"},
        {"XX", false, 0, "", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        OrderScreen host(marks(test.mustExist));
        host.show();
        // Announced beforehand, because the message comes up inside setValue().
        if (*test.message)
            script().expectMessage(test.message);
        host.mark.setValue(test.typed);
        EXPECT_EQ(host.mark.value().text(), QString(test.typed).toUpper());
        EXPECT_EQ(host.mark.seekResult(), test.found);
        EXPECT_EQ(host.mark.statusColour() == StatusColour::Invalid, *test.message != 0);
        EXPECT_EQ(host.name.value().text(), test.name);
        if (*test.message) {
            EXPECT_EQ(script().asked.last().title, "Greška");
            EXPECT_EQ(script().asked.last().icon, Question::Icon::Stop);
        }
    }
}

TEST_F(SeekBoxes, SeeksSilentlyWithoutTheAlertAndWhenShown) {
    SeekBoxOptions options = marks();
    options.alertMessage = false;
    OrderScreen host(options);
    // Assigned before the screen is shown: the result read after show() comes from the seek made
    // on showing.
    host.mark.assign("PN");
    host.show();
    EXPECT_EQ(host.mark.seekResult(), 2);
    EXPECT_EQ(host.name.value().text(), "Putni nalog");
    EXPECT_NE(host.mark.statusColour(), StatusColour::Invalid);
    host.mark.setValue("XX");
    EXPECT_EQ(host.mark.seekResult(), 0);
    // Red, and taken all the same.
    EXPECT_EQ(host.mark.statusColour(), StatusColour::Invalid);
    EXPECT_TRUE(host.mark.valueIsValid());

    // The same options turned round: "RN" exists and is now the error, while the unknown "ZZ"
    // clears the colour again.
    options.mustExist = false;
    OrderScreen unique(options);
    unique.mark.assign("RN");
    unique.show();
    EXPECT_EQ(unique.mark.statusColour(), StatusColour::Invalid);
    unique.mark.setValue("ZZ");
    EXPECT_NE(unique.mark.statusColour(), StatusColour::Invalid);
}

TEST_F(SeekBoxes, F5TakesTheChosenRowAndLeavesTheValueWithoutAChoice) {
    // Stays empty for the first F5, which stands for a form closed without a choice.
    Record choice;
    int opened = 0;
    SeekBoxOptions options = marks();
    QStringList commands;
    // Set after the host is built, since the box comes into being with options that already hold
    // the handler. The handler runs on F5, by which time the pointer is valid.
    SeekBox* box = nullptr;
    options.lookupForm = [&](const LookupRequest& request) {
        ++opened;
        EXPECT_EQ(request.lookuptable, "oznal");
        // On the second opening this also proves that the command left by the first was cleared
        // after it ran.
        EXPECT_FALSE(box->cdocmd);
        request.lookupobj->returnarray() = choice;
        // Done once the form has closed, before its row is taken.
        box->cdocmd = [&] { commands << box->value().text(); };
    };
    OrderScreen host(options);
    box = &host.mark;
    host.show();
    host.mark.setValue("RN");
    const Screen screen(&host);

    screen.focus("oz_nal").key("F5");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(host.mark.value().text(), "RN");

    // The field names are in capitals here and read in small letters below, so the record must
    // find them in either case.
    choice = Record{{"OZ_NAL", "PN"}, {"NAZIV_NAL", "Putni nalog"}, {"VRSTA", "R"}};
    screen.focus("oz_nal").key("F5");
    EXPECT_EQ(host.mark.value().text(), "PN");
    EXPECT_EQ(host.name.value().text(), "Putni nalog");
    EXPECT_EQ(host.mark.returnarray().value("naziv_nal").text(), "Putni nalog");
    // Both entries are "RN": the second command ran while the box still held its old value, before
    // "PN" was taken.
    EXPECT_EQ(commands, QStringList({"RN", "RN"}));

    // A box that cannot be edited must not open the form, so the count stays at 2.
    host.mark.setEditable(false);
    screen.key("F5");
    EXPECT_EQ(opened, 2);
}

TEST_F(SeekBoxes, OnlyF5AloneOpensTheLookupAndAModifiedF5IsLeftToTheWindow) {
    int opened = 0;
    SeekBoxOptions options = marks();
    options.lookupForm = [&](const LookupRequest&) { ++opened; };
    OrderScreen host(options);
    host.show();
    const Screen screen(&host);
    const struct {
        const char* keys;
        Qt::KeyboardModifiers modifiers;
        int opened;
    } cases[] = {
        {"F5", Qt::NoModifier, 1},
        {"Ctrl+F5", Qt::ControlModifier, 0},
        {"Shift+F5", Qt::ShiftModifier, 0},
        {"Alt+F5", Qt::AltModifier, 0},
        {"Ctrl+Shift+F5", Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.keys);
        // Counted afresh for each case, so the expected number is that of a single key press.
        opened = 0;
        // The claim and the effect must agree: if the box claimed Ctrl+F5 without acting on it,
        // the window would never get the key.
        EXPECT_EQ(host.mark.claimsKey(QKeyCombination(test.modifiers, Qt::Key_F5)), test.opened == 1);
        screen.focus("oz_nal").key(test.keys);
        EXPECT_EQ(opened, test.opened);
    }
}

} // namespace
} // namespace vestar
