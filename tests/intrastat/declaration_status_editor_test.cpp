/*
 * Checks that the component "statuseditor" made for "inst" works on a declaration and its items,
 * and that a status chosen in its window ends up in the declaration's row. The test first looks at
 * the data sources the component was built with, then passes it the parameters an opener would
 * give, shows it, and reads the stored row back from the database.
 */
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/controller/form_controller.h"
#include "intrastat/declaration/tables.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {
namespace {

struct DeclarationStatusEditor : testing::Test {
    Office office{{.edition = "MIRDAN"}};
};

TEST_F(DeclarationStatusEditor, IsTheShipmentsDialogOverADeclarationAndHandsTheCodeToTheNamedModule) {
    insertRow(db(), insthead, {{insthead.declrefnum, "0000007"}});
    // The row's uq_id is read back after the insert, because the editor is told by this key which
    // declaration it is to change.
    const Record key{{"uq_id", select(insthead).first(db()).value()[insthead.uq_id]}};

    const Component editor = doCompFactory("statuseditor", "factory", "inst");
    ASSERT_TRUE(editor);
    EXPECT_EQ(dynamic_cast<FormController&>(*editor).caption(), "Intrastat");
    const auto& sources = editor->model().dataSources();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0]->alias(), insthead.cursorAlias());
    // An empty master makes the declaration the root, and the items hang on it.
    EXPECT_EQ(sources[0]->description().rule.master, "");
    EXPECT_EQ(sources[1]->alias(), institem.cursorAlias());
    const RefIntRule& items = sources[1]->description().rule;
    EXPECT_EQ(items.master, insthead.cursorAlias());
    EXPECT_TRUE(items.follows.add && items.follows.move && items.follows.read && items.follows.update &&
                items.follows.remove);

    // Whatever status the opener names goes to the data component of its module.
    editor->parseParam({{"data", Record{{"statusname", "CUSTSTAT"},
                                        {"comppath", "inst"},
                                        {"scopetype", "ObjId"},
                                        {"scopelevel", ""},
                                        {"statuscode", ""},
                                        {"ObjId", key}}}});
    // The parameters have to be in place before the window is shown, since they name the status
    // field and the declaration.
    editor->show();
    // The operator picks the description, and its code "030" is what must reach custstatcode, the
    // field that "CUSTSTAT" stands for here.
    office.front().choose("cbostatcode", "Pošiljka u carinjenju").press("Snimi");
    EXPECT_EQ(select(insthead).first(db()).value()[insthead.custstatcode], "030");
}

} // namespace
} // namespace vestar
