#include "controls/containers/container.h"
#include "legacy/controls/check_combo.h"
#include "platform/cursor/data_session.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QMenu>

namespace vestar {
namespace {

/// The kinds of goods that a report is narrowed to.
struct KindsScreen : Container {
    DataSession session;
    Cursor& kinds = session.create("vrste", {{"zValue", ColumnType::Text, 20}});
    CheckCombo choice{ColumnSpec{"vrste", ColumnType::Text, 100}, &kinds, {.name = "cmbvrste"}};

    KindsScreen() : Container("host") {
        for (const char* kind : {"A ", "B", "C", "a"})
            kinds.append({{"zValue", kind}});
        setContent(choice);
    }
    /// Opens the list and ticks or unticks an entry; the ticks that the list showed.
    QStringList toggle(const QString& entry) {
        choice.showPopup();
        QStringList shown;
        QAction* wanted = nullptr;
        for (QAction* action : choice.menu()->actions()) {
            if (action->isChecked())
                shown << action->text();
            if (action->text() == entry)
                wanted = action;
        }
        if (wanted)
            wanted->trigger();
        choice.menu()->close();
        return shown;
    }
};

TEST(CheckCombo, JoinsTheTickedEntriesInTheListsOrder) {
    Office office;
    KindsScreen host;
    host.show();
    EXPECT_EQ(host.toggle("C"), QStringList{});
    EXPECT_EQ(host.toggle("A"), QStringList{"C"});
    EXPECT_EQ(host.choice.value().text(), "A|C");
    EXPECT_EQ(host.choice.toolTip(), "A AND C");
    // A tick goes by the very text: "a" is another entry.
    EXPECT_EQ(host.toggle("C"), (QStringList{"A", "C"}));
    EXPECT_EQ(host.toggle("A"), QStringList{"A"});
    EXPECT_EQ(host.choice.value().text(), "All");
    EXPECT_EQ(host.choice.toolTip(), "All");

    host.choice.setValue(" a | B");
    EXPECT_EQ(host.toggle(""), (QStringList{"B", "a"}));
}

} // namespace
} // namespace vestar
