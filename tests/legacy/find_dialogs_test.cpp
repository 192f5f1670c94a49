/*
 * Drives the filter, find and find-in-grid dialogs of a grid over five partner rows, much as an
 * operator would, and checks which rows remain or where the cursor lands. A test first hands the
 * office a handler for the next dialog, then opens that dialog from the grid's menu or through
 * findRow. The handler works the controls while the dialog is up. Grid, sorter and dialogs share
 * one cursor, so a filter or a sort set earlier in a test still holds for what follows.
 */
#include "controls/containers/container.h"
#include "legacy/dialogs/conditions.h"
#include "legacy/dialogs/find_dialogs.h"
#include "legacy/grids/grid_sort.h"
#include "legacy/grids/init_string.h"
#include "platform/cursor/data_session.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QMenu>
#include <QTreeWidget>

namespace vestar {
namespace {

/// Partners in a grid whose menu offers the find and filter dialogs and the sort.
struct PartnersScreen : Container {
    // Members initialise in this order: the cursor comes out of the session and the sorter takes
    // the grid, so neither pair can be swapped.
    DataSession session;
    Cursor& partners = session.create("partneri", {{"naziv", ColumnType::Text, 30},
                                                   {"grad", ColumnType::Text, 20},
                                                   {"limit", ColumnType::Number, 12, 2},
                                                   {"otvoren", ColumnType::Date},
                                                   {"aktivan", ColumnType::Logical}});
    RuntimeGrid grid;
    GridSort sorter{grid};

    PartnersScreen() : Container("host") {
        const struct {
            const char* name;
            const char* town;
            int limit;
            QDate opened;
            bool active;
        } rows[] = {
            {"Zvijezda", "Zagreb", 5000, {2020, 3, 1}, true},
            {"Abeceda", "Osijek", 100, {2024, 6, 15}, true},
            {"O'Hara d.o.o.", "Split", 2500, {2026, 1, 31}, false},
            {"ABC trgovina", "Zagreb", 0, {2019, 12, 31}, true},
            {"abx", "Rijeka", 750, {2026, 2, 1}, false},
        };
        for (const auto& row : rows)
            partners.append({{"naziv", row.name},
                             {"grad", row.town},
                             {"limit", Decimal(row.limit)},
                             {"otvoren", row.opened},
                             {"aktivan", row.active}});
        partners.first();
        // Semicolons separate the columns, and # parts a field from its caption. The field aktivan
        // has no column here, yet the filter dialog offers it, so that dialog isn't limited to
        // what the grid shows.
        grid.build(partners, "partneri.naziv#Naziv#200;grad#Grad;limit#Limit;otvoren#Otvoren");
        offerFindAndFilter(grid);
        setContent(grid);
        resize(700, 300);
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

/// One condition as the operator adds it: a field, an operator and the typed value.
struct Added {
    const char* field;
    const char* op;
    const char* value;
};

struct FindDialogs : testing::Test {
    FindDialogs() { host.show(); }

    QStringList names() const {
        QStringList names;
        for (const Record& row : host.partners.rows())
            names << row.value("naziv").text();
        return names;
    }
    QStringList menu() {
        QMenu menu;
        host.grid.contextMenu(menu);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << action->text();
        return texts;
    }
    // Triggers the entry inside withDialogs, so that a handler given to office.onDialog beforehand
    // can work the dialog that opens. An entry that isn't in the menu triggers nothing.
    void choose(const QString& entry) {
        QMenu menu;
        host.grid.contextMenu(menu);
        for (QAction* action : menu.actions())
            if (action->text() == entry)
                withDialogs([&] { action->trigger(); });
    }
    // The field is chosen before the operator because the operators on offer depend on it: a
    // logical field has just = and <>.
    static void add(Screen dialog, const Added& condition) {
        dialog.choose("lstField", condition.field).choose("cmbOperator", condition.op);
        dialog.type("txtValue", condition.value).press("cmdAdd");
    }
    /// The names that a filter of these conditions lets through.
    QStringList filtered(std::initializer_list<Added> conditions, bool either = false, bool caseSensitive = false) {
        // The handler has to be in place before choose opens the dialog. With an empty list it
        // presses cmdFilter alone, which clears the filter.
        office.onDialog([&](Screen dialog) {
            for (const Added& condition : conditions)
                add(dialog, condition);
            if (either)
                dialog.press("optOr");
            if (caseSensitive)
                dialog.fill("chkCase", true);
            dialog.press("cmdFilter");
        });
        choose("Filter");
        return names();
    }

    Office office;
    PartnersScreen host;
};

TEST_F(FindDialogs, FilterNarrowsTheGridByEachKindOfCondition) {
    // Between takes in both ends: 100 to 2500 keeps the limits 100, 750 and 2500 and drops 0 and
    // 5000. The operator < is strict, so the earliest date, 31 December 2019, isn't before itself
    // and no row is left. With "or", Zagreb gives Zvijezda and ABC trgovina, a limit from 2500
    // gives Zvijezda and O'Hara d.o.o., and the three come out in the order of the rows.
    const struct {
        std::initializer_list<Added> conditions;
        bool either, caseSensitive;
        QStringList through;
    } cases[] = {
        // A text equals a value that it begins with, in any case unless the case counts.
        {{{"naziv", "=", "ab"}}, false, false, {"Abeceda", "ABC trgovina", "abx"}},
        {{{"naziv", "=", "ab"}}, false, true, {"abx"}},
        {{{"naziv", "<>", "ab"}}, false, false, {"Zvijezda", "O'Hara d.o.o."}},
        {{{"naziv", "$", "RGO"}}, false, false, {"ABC trgovina"}},
        // A name with an apostrophe is sought as typed.
        {{{"naziv", "=", "o'hara"}}, false, false, {"O'Hara d.o.o."}},
        {{{"limit", ">=", "750"}}, false, false, {"Zvijezda", "O'Hara d.o.o.", "abx"}},
        {{{"limit", "Between", "100,2500.00"}}, false, false, {"Abeceda", "O'Hara d.o.o.", "abx"}},
        {{{"otvoren", "Between", "01/01/2026,01/02/2026"}}, false, false, {"O'Hara d.o.o.", "abx"}},
        {{{"otvoren", "<", "31/12/2019"}}, false, false, {}},
        {{{"aktivan", "=", "f"}}, false, false, {"O'Hara d.o.o.", "abx"}},
        // Two fields, joined by "I" or by "ILI".
        {{{"grad", "=", "zagreb"}, {"limit", ">=", "2500"}}, false, false, {"Zvijezda"}},
        {{{"grad", "=", "zagreb"}, {"limit", ">=", "2500"}},
         true,
         false,
         {"Zvijezda", "O'Hara d.o.o.", "ABC trgovina"}},
    };
    // The cases share one screen and nothing clears the filter between them, so they also show
    // that a new filter replaces the last: after abx alone come two names which that filter had
    // shut out.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3")
                         .arg(c.conditions.begin()->field, c.conditions.begin()->op, c.conditions.begin()->value)
                         .toStdString());
        EXPECT_EQ(filtered(c.conditions, c.either, c.caseSensitive), c.through);
        EXPECT_TRUE(script().noticed("Filter je postavljen"));
        EXPECT_EQ(host.partners.position(), 0);
    }

    // Without a condition the filter goes, and the dialog says so.
    EXPECT_EQ(filtered({}), (QStringList{"Zvijezda", "Abeceda", "O'Hara d.o.o.", "ABC trgovina", "abx"}));
    EXPECT_TRUE(script().noticed("Filter je resetiran"));
}

TEST_F(FindDialogs, FilterRefusesWhatDoesNotSuitTheFieldAndKeepsTheFilterInForce) {
    filtered({{"grad", "=", "Zagreb"}});
    office.onDialog([&](Screen dialog) {
        EXPECT_EQ(dialog.caption(), "Filter PARTNERI");
        dialog.choose("lstField", "aktivan");
        EXPECT_EQ(dialog.entries("cmbOperator"), (QStringList{"=", "<>"}));
        // A missing operator gives a notice that can be looked up after the dialog has closed,
        // whereas a bad value brings up a message that is expected before the press that causes
        // it.
        dialog.type("txtValue", "x").press("cmdAdd"); // no operator chosen yet
        dialog.choose("cmbOperator", "=");
        script().expectMessage("Please enter either 'T' or 'F'");
        dialog.type("txtValue", "x").press("cmdAdd");
        dialog.choose("lstField", "limit").choose("cmbOperator", "Between");
        script().expectMessage("Molim koristiti samo jedan zarez(,) za odvajanje vrijednost");
        dialog.type("txtValue", "1,2,3").press("cmdAdd");
        script().expectMessage("Unesite numerički podatak");
        dialog.type("txtValue", "1,2a").press("cmdAdd");
        EXPECT_EQ(dialog.focused(), "txtValue");

        // A second value for a field replaces its condition, and an empty one removes it.
        add(dialog, {"grad", "=", "Osijek"});
        add(dialog, {"grad", "=", "Split"});
        // The reference is kept while conditions change, so the dialog must rewrite this line of
        // the list in place. Column 2 shows the value in quotes.
        const QTreeWidgetItem& town = *dialog.control<QTreeWidget>("lstField").topLevelItem(1);
        EXPECT_EQ(town.text(2), "'Split'");
        add(dialog, {"grad", "=", ""});
        EXPECT_EQ(town.text(1), "");

        // A day that the calendar lacks is found out by the filter, which stays open.
        add(dialog, {"otvoren", "=", "31/02/2026"});
        // cmdAdd took 31/02/2026 without complaint; the date is refused only here, when the
        // conditions are put to use.
        script().expectMessage("You might have enter an invalid value or operator for this field, please re-enter");
        dialog.press("cmdFilter");
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_EQ(dialog.focused(), "txtValue");
        // The bad date has to go, or the next cmdFilter would be refused as well. With no
        // condition left, that press brings all five names back.
        add(dialog, {"otvoren", "=", ""});
        dialog.key("Escape"); // only its button leaves it
        EXPECT_TRUE(dialog.isOpen());
        dialog.press("cmdFilter");
    });
    choose("Filter");
    EXPECT_TRUE(script().noticed("Please select the operator"));
    EXPECT_EQ(names(), (QStringList{"Zvijezda", "Abeceda", "O'Hara d.o.o.", "ABC trgovina", "abx"}));
}

TEST_F(FindDialogs, FindGoesToTheFirstMatchInTheCursorsOrderOrStaysWhereItWas) {
    host.sorter.sort(0); // by name: ABC trgovina, Abeceda, abx, O'Hara, Zvijezda
    // Row 3 is O'Hara d.o.o., and a failed search must leave the cursor there. Searching on from
    // it for Zagreb would reach Zvijezda in row 4; the expected ABC trgovina in row 0 shows that
    // the search starts at the top.
    host.partners.moveTo(3);
    office.onDialog([&](Screen dialog) {
        dialog.press("cmdFind");
        EXPECT_TRUE(script().noticed("Nothing to find"));
        add(dialog, {"grad", "=", "Pula"});
        dialog.press("cmdFind");
        EXPECT_TRUE(script().noticed("Record not found"));
        EXPECT_EQ(host.partners.value("naziv").text(), "O'Hara d.o.o.");
        add(dialog, {"grad", "=", "zagreb"});
        dialog.press("cmdFind");
        EXPECT_FALSE(dialog.isOpen());
    });
    withDialogs([&] { EXPECT_TRUE(findRow(host.partners)); });
    EXPECT_TRUE(script().noticed("Record found"));
    EXPECT_EQ(host.partners.value("naziv").text(), "ABC trgovina");

    // Over no rows nothing is found, and Esc leaves.
    host.partners.setFilter([](const Record&) { return false; });
    office.onDialog([&](Screen dialog) {
        add(dialog, {"grad", "=", "zagreb"});
        // A search without a match leaves the dialog open, so Escape has to end it before findRow
        // can return.
        dialog.press("cmdFind").key("Escape");
    });
    withDialogs([&] { EXPECT_FALSE(findRow(host.partners)); });
    EXPECT_FALSE(host.partners.hasRow());
}

TEST_F(FindDialogs, FindInGridStepsThroughTheMatchesInTheGridsOrder) {
    host.sorter.sort(1); // by town: Osijek, Rijeka, Split, Zagreb (Zvijezda, ABC trgovina in their first order)
    host.grid.moveToCell(1, 1);
    EXPECT_EQ(menu(), (QStringList{"Sortiraj po : Grad", "Filter", "Traži"}));
    office.onDialog([&](Screen dialog) {
        EXPECT_EQ(dialog.text("findfildname"), "PARTNERI.GRAD");
        EXPECT_EQ(dialog.text("findvalue"), "Rijeka");
        const auto search = [&] {
            dialog.press("cmdfind");
            return host.partners.hasRow() ? host.partners.value("naziv").text() : QString();
        };
        dialog.type("findvalue", "Z");
        // From row 1 the search goes forward to row 3 and then to row 4, so the current row isn't
        // matched again. The third press runs out of rows, and the fourth begins again at the top.
        EXPECT_EQ(search(), "Zvijezda");
        EXPECT_EQ(search(), "ABC trgovina");
        EXPECT_EQ(search(), ""); // past the last row
        EXPECT_EQ(search(), "Zvijezda");
        // From the start the first row counts too.
        dialog.type("findvalue", "Os").press("opcije1");
        EXPECT_EQ(search(), "Abeceda");
        // Searching from the start holds for one press: afterwards opcije2 is the chosen option.
        EXPECT_TRUE(dialog.checked("opcije2"));
        EXPECT_EQ(dialog.focused(), "findvalue");
        dialog.press("Odustajem");
    });
    choose("Traži");
    EXPECT_EQ(host.grid.currentIndex().row(), 0);
}

} // namespace
} // namespace vestar
