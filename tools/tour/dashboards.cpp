/*
 * Walks the dashboard in four editions: the entries that open something are gathered, then each is
 * run and its window, editor and dialogs are visited. For the life of a test a Bystander stands in
 * for the scripted prompts, cancels what it is asked and keeps the texts of the questions. After
 * each entry these texts are searched for modules that are not installed and then cleared, so a
 * failure belongs to the entry named in the trace.
 */
#include "tour.h"

#include "framework/controller/form_controller.h"
#include "shell/dashboard/dashboard.h"
#include "shell/startup/program.h"
#include "support/driver/controls.h"
#include "support/driver/desktop.h"

namespace vestar {
namespace {

/// The tour only looks, so it cancels whatever it is asked.
struct Bystander : ScriptedPrompts {
    int ask(const Question& question) override {
        told << question.text;
        return -1;
    }
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    QString chooseFileToOpen(const FileRequest&) override { return {}; }
    QString chooseFileToSave(const FileRequest&) override { return {}; }
    QString chooseFolder(const FileRequest&) override { return {}; }
    std::optional<ChosenFiles> chooseFiles(const FileRequest&, bool) override { return std::nullopt; }

    QStringList told;
};

/// Only other vendors' modules may be missing; the README names them.
QStringList missingModules(const QStringList& told) {
    static const QRegularExpression missing("nije instaliran");
    // These names are excused only in lower case and in double quotes, so "aes" passes while a
    // bare aes is still reported.
    static const QRegularExpression outside(R"re("(aes|ecs|ics|ced|cmr|dispimp)"|radnih tokova)re");
    QStringList found;
    for (const QString& text : told)
        if (missing.match(text).hasMatch() && !outside.match(text).hasMatch())
            found << text;
    return found;
}

/// Leaving the program and exchanging messages show nothing.
bool opensSomething(const QString& command) {
    // The command must begin with the name and its bracket: izlaz() is left out, but a command
    // with izlaz( further on is still run.
    static const QRegularExpression acts(R"(^(izlaz|execTask|f_\w*g2b\w*)\()",
                                         QRegularExpression::CaseInsensitiveOption);
    return !command.isEmpty() && !acts.match(command).hasMatch();
}

// Children are added before their parent and a command already found is not added again, so one
// that is in both the menus and the folders is run once, under the caption met first.
void collect(const QList<DashboardEntry>& entries, QList<DashboardEntry>& found) {
    // Read once, at the first call. With the variable unset the pattern is empty and matches every
    // caption, so nothing is narrowed.
    static const QRegularExpression wanted(qEnvironmentVariable("VESTAR_TOUR_ONLY"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const DashboardEntry& entry : entries) {
        collect(entry.children, found);
        const bool known = std::ranges::count(found, entry.command, &DashboardEntry::command) > 0;
        if (opensSomething(entry.command) && !known && wanted.match(driver::plainCaption(entry.prompt)).hasMatch())
            found << entry;
    }
}

class Edition : public Tour, public testing::WithParamInterface<const char*> {
protected:
    Edition() : Tour(GetParam()) { setPrompts(&m_bystander); }
    // The dialog handler holds this object and the prompts point to its member, so both are
    // replaced here, while the members still exist.
    ~Edition() override {
        driver::Desktop::instance().answerAll({});
        setPrompts(&script());
    }

    void visitEntry(const DashboardEntry& entry) {
        const QString name = uniqueName(driver::plainCaption(entry.prompt));
        // The handler stays in place after this method returns, until the next entry or the
        // destructor replaces it, so the name is captured by copy.
        driver::Desktop::instance().answerAll([=, this](Screen dialog) {
            visit(dialog, uniqueName(name + "-dijalog"));
            dialog.close();
        });
        const Screen screen = office.run(entry.command);
        // A command may leave no window behind; then there is nothing to visit, but its questions
        // are still checked below.
        if (!office.captions().isEmpty()) {
            visit(screen, name);
            visitEditor(screen, name + "-obrazac");
            startLinkedDocuments(screen);
        }
        // Releasing comes before the check, so that a question asked on the way out is checked
        // with this entry too.
        withDialogs(FormController::releaseAll);
        EXPECT_EQ(missingModules(m_bystander.told), QStringList());
        m_bystander.told.clear();
    }

private:
    void visitEditor(const Screen& list, const QString& name) {
        const bool hasRows = driver::findTable(list.widget()) && list.rows() > 0;
        const char* button = hasRows ? "cmdedit" : "cmdnew";
        if (!list.shows(button) || !list.enabled(button))
            return;
        // Pressing may give back the list itself when no other window came up. Comparing the
        // widgets keeps the list from being visited again as an editor.
        if (const Screen editor = list.press(button); &editor.widget() != &list.widget())
            visit(editor, name);
    }

    /// Only to learn whether each of their modules is there. The CMR, CED and import disposition belong to other
    /// vendors' modules, which the README names as missing.
    static void startLinkedDocuments(const Screen& list) {
        static const char* const buttons[] = {"cmdnewfito", "cmdnewsan", "cmdnewinv",
                                              "cmdnewrcp",  "cmdnew044", "cmdnew423"};
        if (!driver::findTable(list.widget()) || list.rows() == 0)
            return;
        for (const char* button : buttons)
            if (list.shows(button) && list.enabled(button))
                list.press(button);
    }

    QString uniqueName(const QString& name) {
        // The count starts at 0, so the first use keeps the bare name and the next ones are
        // numbered: potvrda, then potvrda-2.
        const int uses = ++m_uses[name];
        return uses == 1 ? name : QString("%1-%2").arg(name).arg(uses);
    }

    Bystander m_bystander;
    QHash<QString, int> m_uses;
};

TEST_P(Edition, EveryDashboardEntry) {
    const DashboardFile& dashboard = office.program().dashboard().file();
    EXPECT_EQ(dashboard.problems, QStringList());
    QList<DashboardEntry> entries;
    collect(dashboard.menus, entries);
    collect(dashboard.folders.value_or(QList<DashboardEntry>()), entries);

    visit(office.mainWindow(), "početak");
    for (const DashboardEntry& entry : entries) {
        SCOPED_TRACE(entry.prompt.toStdString());
        visitEntry(entry);
    }
}

// The edition becomes part of the test's name, so a new one must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Tour, Edition, testing::Values("VESTAR", "MIRDAN", "DORVALENA", "other"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
} // namespace vestar
