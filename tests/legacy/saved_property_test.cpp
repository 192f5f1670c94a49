/*
 * Saves the values of controls as rows of a settings table and reads the rows back as plain text.
 * The form's and the controls' names matter, because the saved path is put together from them. By
 * default a second save of the same control replaces its row; with the extra flag a row is kept
 * for each distinct value.
 */
#include "controls/containers/container.h"
#include "controls/fields/check_field.h"
#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "data/settings/setting_store.h"
#include "framework/component/registry.h"
#include "legacy/controls/saved_property.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {
namespace {

/// A search form that remembers what was sought in its box.
struct SearchForm : Container {
    TextField sought{ColumnSpec{"trazi", ColumnType::Text, 20}, {.name = "txttrazi"}};
    CheckField exact{ColumnSpec{"tocno", ColumnType::Logical}, {.name = "chktocno"}};

    SearchForm() : Container("frmtrazi") { setContent(Column{sought, exact}); }
};

struct SavedProperties : testing::Test {
    Office office{{.module = [](Registry& registry) { registry.addTables({&q7sett}); }}};

    static QStringList stored() {
        QStringList rows;
        // Ordering by uq_id gives the rows a fixed sequence to compare. The names are trimmed but
        // the value is not, so stray blanks in a saved value would show up.
        for (const Record& row : select(q7sett).orderBy(q7sett.uq_id).rows(db()))
            rows << row[q7sett.sproc].trimmed() + " " + row[q7sett.sobjpath].trimmed() + " " +
                        row[q7sett.sprop].trimmed() + " = " + row[q7sett.svalue];
        return rows;
    }
};

TEST_F(SavedProperties, KeepOneRowPerPropertyOrOneForEachValueAsTyped) {
    SearchForm form;
    form.sought.setValue("Zagreb");
    saveControlProperty(form.sought);
    form.sought.setValue("Split");
    saveControlProperty(form.sought);
    form.exact.setValue(true);
    saveControlProperty(form.exact);
    EXPECT_EQ(stored(),
              (QStringList{"frmtrazi frmtrazi.txttrazi value = Split", "frmtrazi frmtrazi.chktocno value = .T."}));

    // A value that would be a pattern keeps a row of its own, and the value that it looks like keeps its own too.
    db().execute("DELETE FROM q7sett");
    // Read as LIKE patterns, "10%" and "1_0" would both match "100". Five saves must therefore
    // leave three rows: the repeated "10%" and "100" find their own rows again, and "1_0" does not
    // settle for the row of "100".
    for (const char* value : {"10%", "100", "10%", "1_0", "100"}) {
        form.sought.setValue(value);
        saveControlProperty(form.sought, "Value", true);
    }
    EXPECT_EQ(stored(), (QStringList{"frmtrazi frmtrazi.txttrazi value = 10%", "frmtrazi frmtrazi.txttrazi value = 100",
                                     "frmtrazi frmtrazi.txttrazi value = 1_0"}));
}

} // namespace
} // namespace vestar
