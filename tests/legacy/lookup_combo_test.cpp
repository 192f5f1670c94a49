/*
 * Checks a list filled by a query: which entries it shows, which one it starts on, and how a
 * column of the chosen row is copied to other places on the screen. The test screen holds two
 * lists over one query, and the effects of a choice are read from the box beside the first list
 * and from a property.
 */
#include "controls/controls.h"
#include "data/database/db.h"
#include "legacy/install.h"
#include "legacy/lookups/lookup_combo.h"
#include "legacy/users/tables.h"
#include "support/office.h"

namespace vestar {
namespace {

// Code 9 is filtered out, so the stored group Skrivena must not turn up in a list.
const Sql groups("SELECT naziv, sifkornivo FROM kornivo WHERE sifkornivo <> ? ORDER BY sifkornivo", {"9"});

/// A screen with a group list that fills the group's code into a box beside it and into a property of the screen.
struct GroupScreen : Container {
    TextField code{ColumnSpec{"sifkornivo", ColumnType::Text, 8}};
    LookupCombo list;
    LookupCombo other{ColumnSpec{"other", ColumnType::Text, 40}, {.select = groups}};

    // One column is sent to two targets: the control named sifkornivo, and izbor, which no control
    // here bears and which ends up as a property. The differing case shows that column names match
    // either way.
    explicit GroupScreen(QStringList extra)
        : Container("host"), list(ColumnSpec{"grupa", ColumnType::Text, 40},
                                  {.select = groups,
                                   .extraItems = std::move(extra),
                                   .storedValues = "sifkornivo=this.parent.sifkornivo, SIFKORNIVO=this.parent.izbor"}) {
        setContent(Row{list, code, other});
    }
};

struct LookupCombos : testing::Test {
    LookupCombos() {
        for (const auto& [code, name] : {std::pair{"1", "Carina"}, {"2", "Skladište"}, {"9", "Skrivena"}})
            insertRow(db(), kornivo, {{kornivo.sifkornivo, code}, {kornivo.naziv, name}});
    }
    Office office{{.module = addLegacyTables}};
};

TEST_F(LookupCombos, ListsTheRowsThenTheExtraEntriesAndCopiesTheChosenRowOn) {
    GroupScreen host({"*"});
    Screen screen(&host);
    host.show();
    QStringList shown;
    for (const Choice& choice : host.list.items())
        shown.append(choice.text);
    EXPECT_EQ(shown, QStringList({"Carina", "Skladište", "*"}));
    EXPECT_EQ(host.list.value(), "*");
    EXPECT_NE(host.list.list().alias(), host.other.list().alias());

    screen.choose("grupa", "Skladište");
    EXPECT_EQ(host.code.value(), "2");
    EXPECT_EQ(host.property("izbor").toString(), "2");
    // An extra entry has no row behind it, so the copied code is emptied.
    screen.choose("grupa", "*");
    EXPECT_EQ(host.code.value(), "");

    GroupScreen twoExtra({"Sve", "Nijedna"});
    QStringList entries;
    for (const Choice& choice : twoExtra.list.items())
        entries.append(choice.text);
    EXPECT_EQ(entries, QStringList({"Carina", "Skladište", "Sve", "Nijedna"}));
    GroupScreen none({});
    EXPECT_EQ(none.list.value(), "Carina");
    none.list.requery();
    EXPECT_EQ(none.code.value(), "1");

    // No row matches, so just the extra entry is left.
    host.list.requery(Sql("SELECT naziv FROM kornivo WHERE sifkornivo = ?", {"nema"}));
    ASSERT_EQ(host.list.items().size(), 1);
    EXPECT_EQ(host.list.items().front().text, "*");
}

} // namespace
} // namespace vestar
