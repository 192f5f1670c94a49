/*
 * Opens the desktop's file dialogs and checks their Croatian words, the columns of their file list
 * and the paths that they return. The fixture prepares a folder with known contents, and its
 * `listed` turns the dialog's tree into lines that can be compared. A dialog blocks its caller, so
 * the order matters: onDialog first takes the handler that will inspect and close the dialog, and
 * withDialogs then makes the call that opens it.
 */
#include "framework/messages/common_file_dialog.h"
#include "shell/window/desktop_prompts.h"
#include "support/screen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

namespace vestar {
namespace {

/// A folder with a sub-folder and an XML file of 1,5 KiB last changed on 5 March 2026 at 14:05.
struct FileDialog : testing::Test {
    // The language is set before any dialog is made. The file's size is exact: 28 bytes before the
    // spaces, 1500 spaces and 8 bytes after them make 1536, which is 1,50 KiB.
    FileDialog() {
        useCroatian();
        QDir(folder.path()).mkdir("arhiva");
        QFile file(folder.filePath("racun.xml"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><racun>" + QByteArray(1500, ' ') + "</racun>");
        // The bytes must be written out before the time is set; left in the buffer, they would be
        // written on closing and move the modification time to now.
        file.flush();
        file.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 5)), QFileDevice::FileModificationTime);
    }

    /// The texts of the dialog's list of files, a line for each row: "name|size|kind|changed".
    static QStringList listed(QFileDialog& dialog) {
        auto& details = *dialog.findChild<QTreeView*>("treeView");
        const QAbstractItemModel& files = *details.model();
        const QModelIndex root = details.rootIndex();
        // Qt fills the model of files in the background, so events are processed until both
        // entries are there. After five seconds it goes on with what has come, and the comparison
        // then fails instead of the test hanging.
        const auto deadline = QDateTime::currentDateTime().addSecs(5);
        while (files.rowCount(root) < 2 && QDateTime::currentDateTime() < deadline)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QStringList lines;
        for (int row = 0; row < files.rowCount(root); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells << files.index(row, column, root).data().toString();
            lines << cells.join('|');
        }
        // Makes the result independent of the order in which the dialog shows its rows: "arhiva"
        // comes before "racun.xml".
        lines.sort();
        return lines;
    }

    DesktopPrompts windows;
    // Removes the folder and its contents when the fixture ends. As a member it exists before the
    // constructor's body fills it.
    QTemporaryDir folder;
};

// The two cases differ in what the request gives: the first brings its own prompt and accept
// label, the second leaves both out and gets "Naziv datoteke:" and "Spremi".
TEST_F(FileDialog, SpeaksCroatianWithTheOfficesDatesAndTheWordsOfTheRequest) {
    struct Case {
        bool saving;
        FileRequest request;
        QStringList labels; ///< look in, file name, file type, accept, reject
    };
    const Case cases[] = {
        {false,
         {.title = "Odabir datoteke", .prompt = "Odaberite datoteku s podacima", .acceptLabel = "Odaberi"},
         {"Traži u:", "Odaberite datoteku s podacima", "Vrsta datoteka:", "Odaberi", "Odustani"}},
        {true,
         {.title = "Unesite naziv datoteke", .extension = "xml"},
         {"Traži u:", "Naziv datoteke:", "Vrsta datoteka:", "Spremi", "Odustani"}},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.request.title.toStdString());
        // A copy, because the cases are const and the folder's path is known only at run time.
        FileRequest request = given.request;
        request.suggestion = folder.path();
        onDialog([&](Screen shown) {
            // Throws if the window shown is not a QFileDialog, so a dialog of another kind cannot
            // pass unnoticed.
            auto& dialog = dynamic_cast<QFileDialog&>(shown.widget());
            EXPECT_EQ(shown.caption(), request.title);
            QStringList labels;
            for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept,
                               QFileDialog::Reject})
                labels << dialog.labelText(label);
            EXPECT_EQ(labels, given.labels);
            // The detailed view is switched on first, as the headers, cells and widths checked
            // below are those of its tree.
            shown.press("detailModeButton");
            const QHeaderView& header = *dialog.findChild<QTreeView*>("treeView")->header();
            QStringList headers;
            for (int section = 0; section < header.count(); ++section)
                headers << header.model()->headerData(section, Qt::Horizontal).toString();
            EXPECT_EQ(headers, QStringList({"Naziv", "Veličina", "Vrsta", "Izmijenjeno"}));
            const QString changed = "05.03.2026 14:05";
            EXPECT_EQ(listed(dialog),
                      QStringList({"arhiva||Mapa|" +
                                       QFileInfo(folder.filePath("arhiva")).lastModified().toString("dd.MM.yyyy HH:mm"),
                                   "racun.xml|1,50 KiB|XML dokument|" + changed}));
            // No column is cut: each is at least as wide as its widest text.
            const QAbstractItemView& details = *dialog.findChild<QTreeView*>("treeView");
            // Starts at 1: the width of the name column is not checked.
            for (int column = 1; column < 4; ++column)
                EXPECT_GE(header.sectionSize(column), details.sizeHintForColumn(column)) << column;
            // Ends the dialog; without it the call that opened it would not return.
            shown.press("Odustani");
        });
        // Starts as "-" so that the empty text expected below can only come from the call, as the
        // answer to a cancelled dialog.
        QString chosen = "-";
        withDialogs(
            [&] { chosen = given.saving ? prompts().chooseFileToSave(request) : prompts().chooseFileToOpen(request); });
        EXPECT_EQ(chosen, "");
    }
}

TEST_F(FileDialog, TheOlderFormsChooseSeveralFilesUnderFiltersOfTheirOwn) {
    // Each temporary QFile closes at once and leaves an empty file in the current directory, where
    // the dialog opens and from which the expected paths are built.
    for (const char* name : {"a.xml", "b.xml", "c.csv"})
        QFile(name).open(QIODevice::WriteOnly);
    onDialog([](Screen shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown.widget());
        EXPECT_EQ(shown.caption(), "Uvoz");
        EXPECT_EQ(shown.entries("fileTypeCombo"), QStringList({"All Files (*.*)", "XML datoteke"}));
        EXPECT_EQ(shown.text("fileTypeCombo"), "XML datoteke");
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "Otvori");
        // Several names are typed in quotation marks with a space between them, the form in which
        // Qt's dialog takes more than one file.
        shown.type("fileNameEdit", "\"a.xml\" \"b.xml\"").key("Return");
    });
    QString chosen;
    // The filter is passed as its name, "~" and its pattern, closed by a line break. The chosen
    // paths come back in one string, each ended by "\r\n", the last one too.
    withDialogs([&] { chosen = mgetfile("XML datoteke~*.xml\r\n", {}, {}, 0, "Uvoz", true); });
    const QDir here = QDir::current();
    EXPECT_EQ(chosen, here.filePath("a.xml") + "\r\n" + here.filePath("b.xml") + "\r\n");
}

// The keys that the buttons' tips name, in Qt's Croatian words, Page Down as itself.
TEST(CroatianTexts, NameEachKeyAsItIs) {
    useCroatian();
    // NativeText gives the key names in the language in use; PortableText would stay English
    // whatever the translation.
    const auto named = [](QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::NativeText); };
    EXPECT_EQ(named(Qt::ALT | Qt::SHIFT | Qt::Key_PageDown), "Alt+Shift+Stranica prema dolje");
    EXPECT_EQ(named(Qt::ALT | Qt::SHIFT | Qt::Key_PageUp), "Alt+Shift+Stranica prema gore");
}

} // namespace
} // namespace vestar
