/*
 * Drives small form controls the way an operator would: a list kept as one memo text, a button
 * that opens a menu, and buttons that work on a document's text or open a file. Each test creates
 * an Office first, then types and presses through Screen or calls click directly, and compares the
 * control with what the cursor, the script or a stub form recorded. Answers to questions are
 * scripted before the click that raises them.
 */
#include "controls/controls.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "legacy/controls/small_controls.h"
#include "legacy/install.h"
#include "platform/cursor/data_session.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

namespace vestar {
namespace {

QStringList items(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

TEST(ListMemo, KeepsOneItemALineAndTheTextBehindIt) {
    Office office;
    ListMemo memo;
    Screen screen(&memo);
    memo.show();
    // Three line breaks go in but two items come out, because the empty line is dropped. The value
    // read back ends each item with a bare carriage return.
    memo.setMemo("Zagreb\r\n\r\nSplit\r\n");
    EXPECT_EQ(items(memo.list()), QStringList({"Zagreb", "Split"}));
    EXPECT_EQ(memo.listValue(), "Zagreb\rSplit\r");

    // Blanks alone add no item, and the blanks around " Rijeka " are trimmed before it is stored.
    screen.fill("addvalue", "   ").press("Dodaj");
    EXPECT_EQ(memo.list().count(), 2);
    screen.fill("addvalue", " Rijeka ").press("Dodaj");
    EXPECT_EQ(memo.listValue(), "Zagreb\rSplit\rRijeka\r");
    EXPECT_EQ(screen.text("addvalue"), "");

    memo.list().setCurrentRow(0);
    screen.press("Briši");
    EXPECT_EQ(memo.listValue(), "Split\rRijeka\r");
    screen.press("Briši sve");
    EXPECT_EQ(memo.listValue(), "");
}

TEST(OptionsButton, OffersItsEntriesAndTellsTheChosenId) {
    Office office;
    // A line break, a tab and blanks around a part are stripped, so the second entry is exactly
    // Izvoz and EXPORT. The last part has no prompt and still counts as an entry.
    const QList<OptionsButton::Entry> entries = OptionsButton::entries("Ispis,PRINT;\r\n\tIzvoz, EXPORT ;,bez");
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[1].prompt, "Izvoz");
    EXPECT_EQ(entries[1].id, "EXPORT");

    OptionsButton button("Ispis,PRINT;\nIzvoz,EXPORT;Bez oznake");
    QString told;
    button.onChosen = [&](const QString& id) { told = id; };
    button.show();
    button.click();
    EXPECT_TRUE(script().noticed("Parametar izbor item nije definiram"));
    ASSERT_TRUE(button.menu());
    ASSERT_EQ(button.menu()->actions().size(), 3);
    button.menu()->actions()[1]->trigger();
    EXPECT_EQ(told, "EXPORT");
    EXPECT_EQ(button.chosen(), "EXPORT");
}

TEST(OptionsButton, OffersTheFormsOwnMenuWhichCentresAndClosesIt) {
    Office office;
    QDialog form;
    OptionsButton button;
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(&button);
    form.move(0, 0);
    form.show();
    button.additem();
    ASSERT_TRUE(button.menu());
    QStringList captions;
    for (const QAction* entry : button.menu()->actions())
        captions << entry->text();
    EXPECT_EQ(captions, (QStringList{"&Center", "&Font...", "&Minimize", "", "E&xit"}));
    button.menu()->actions()[0]->trigger();
    // Centres are whole pixels, so a difference of one is accepted as rounding.
    EXPECT_LE((form.frameGeometry().center() - form.screen()->availableGeometry().center()).manhattanLength(), 1);
    button.menu()->actions()[4]->trigger();
    EXPECT_FALSE(form.isVisible());

    // While the form keeps a command bars' menu, the click leaves it to that.
    OptionsButton withBars("Ispis,PRINT");
    QMenu bars;
    withBars.cbmenu = &bars;
    withBars.click();
    EXPECT_FALSE(withBars.menu());
}

struct Documents : testing::Test {
    Documents() {
        insertRow(db(), vtempldoc, {{vtempldoc.sifratdok, "PONUDA"}, {vtempldoc.tekst, "Ponuda za <<2 + 3>> paleta"}});
        rows.append({{"tekst", "Stari tekst"}});
    }
    static void installEditor(Registry& registry) {
        addLegacyTables(registry);
        // Stands in for the text editor: it records which field it was asked to edit and returns
        // an empty component.
        registry.addForm("ed_tekst", [](const Record& parameters) {
            editedField() = parameters.value("field").text();
            return Component();
        });
    }
    // Static because installEditor has no fixture object to write to. The value outlives a test,
    // so it must be cleared before it can prove a second call.
    static QString& editedField() {
        static QString field;
        return field;
    }
    void rightClick(QWidget& button) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {1, 1}, button.mapToGlobal(QPoint(1, 1)));
        withDialogs([&] { QApplication::sendEvent(&button, &event); });
    }

    Office office{{.module = installEditor}};
    DataSession session;
    // A reference to a cursor that session creates, so session has to be declared first.
    Cursor& rows = session.create("cdokumenti", {{"tekst", ColumnType::Memo}});
};

TEST_F(Documents, TheTemplateReplacesTheTextOnlyWhenConfirmed) {
    // The name differs from the stored PONUDA by a leading blank and its case, yet the template is
    // found. Its <<2 + 3>> is evaluated, giving "Ponuda za 5 paleta".
    TemplateTextButton button(rows, "tekst", " ponuda");
    button.click();
    EXPECT_EQ(rows.value("tekst"), "Stari tekst");
    EXPECT_EQ(editedField(), "tekst");

    script().answer("zamjeniti novim", "Ne");
    rightClick(button);
    EXPECT_EQ(rows.value("tekst"), "Stari tekst");
    script().answer("zamjeniti novim", "Da");
    rightClick(button);
    EXPECT_EQ(rows.value("tekst"), "Ponuda za 5 paleta");

    TemplateTextButton missing(rows, "tekst", "NEMA");
    // Cleared so that the last check shows the editor opening even though the template NEMA was
    // not found.
    editedField().clear();
    script().answer("zamjeniti novim", "Da");
    script().expectMessage(" Dokument NEMA ne postoji ! ");
    rightClick(missing);
    EXPECT_EQ(rows.value("tekst"), "Ponuda za 5 paleta");
    EXPECT_EQ(editedField(), "tekst");

    OpenFileButton open(" /tmp/ugovor.pdf ");
    open.click();
    ASSERT_EQ(script().openedUrls.size(), 1);
    EXPECT_EQ(script().openedUrls.front().toLocalFile(), "/tmp/ugovor.pdf");
}

} // namespace
} // namespace vestar
