/*
 * Closes the main window with and without unsaved edits and checks what the operator is asked
 * before the program ends.
 */
#include "support/office.h"

namespace vestar {
namespace {

struct Closing : testing::Test {
    Office office;
    Screen main = office.mainWindow();
};

TEST_F(Closing, UnsavedEditsAreAskedAboutBeforeTheProgramEnds) {
    const Screen list = office.open("Države");
    const Screen editor = list.press("cmdnew").type("naziv", "Kosovo");

    // Declining must leave both the window and the typed name in place, so the second close meets
    // the same question before the one about leaving.
    script().answer("Promjene neće biti snimljene!", "Odustani");
    main.close();
    EXPECT_TRUE(main.isOpen());
    EXPECT_EQ(editor.text("naziv"), "Kosovo");

    script().answer("Promjene neće biti snimljene!", "U redu");
    script().answer(" Sigurni ste da želite izaći iz aplikacije ! ", " Da ");
    main.close();
    EXPECT_FALSE(main.isOpen());
}

TEST_F(Closing, SavedWorkIsNotAskedAbout) {
    office.open("Države");
    script().answer(" Sigurni ste da želite izaći iz aplikacije ! ", " Da ");
    EXPECT_FALSE(main.close().isOpen());
}

} // namespace
} // namespace vestar
