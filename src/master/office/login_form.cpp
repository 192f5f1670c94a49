/*
 * Asks for a login name and password and returns the operator's ID. The OK button and the Enter
 * key lead to accept(), which checks the entries against the database; success stores the ID and
 * closes the dialog, while a wrong password is counted until the limit closes it. Errors are
 * logged and shown, and the dialog stays open. An optional first step loads the password library
 * and draws the picture ahead of time.
 */
#include "master/office/login_form.h"

#include "controls/commands/button.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/look/icons.h"
#include "framework/look/theme.h"
#include "master/office/accounts.h"
#include "master/office/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/environment/resources.h"
#include "platform/settings/settings.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace vestar {
namespace {

constexpr int maxAttempts = 3;
constexpr QSize pictureSize(260, 330);

QString pictureFile() {
    return resourcePath("pictures/login.svg");
}

// With an operator in the table this ends at the first query. The error for missing settings is
// thrown, not counted, so it costs the user no attempt.
void addAdministratorToEmptyTable() {
    if (select(operateri).exists(db()))
        return;
    if (!addInitialAdministrator())
        throw Error("U ovom području rada još nema korisnika. Prvi se stvara iz postavke admin.login i tajne "
                    "admin.password, a one nisu zadane.");
    notify("Početno korisničko ime je: " + setting("admin.login"));
}

QLabel* heading(const QString& text, const QFont& font, QPalette::ColorRole colour) {
    auto* label = new QLabel(text);
    // Plain text keeps a work area's name from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(colour);
    label->setFont(font);
    return label;
}

// `m_operatorId` carries the result out of the dialog; the exit code of exec() is not needed.
class LoginForm : public QDialog {
public:
    LoginForm() {
        setObjectName("frmlogin");
        setWindowTitle("Logirajte se u aplikaciju");

        auto* picture = new QLabel;
        // Qualified because the local variable `picture` hides the function of that name.
        picture->setPixmap(vestar::picture(pictureFile(), pictureSize, devicePixelRatio()));
        picture->setScaledContents(true);

        auto* sides = new QHBoxLayout(this);
        sides->setContentsMargins({});
        sides->setSpacing(0);
        sides->setSizeConstraint(QLayout::SetFixedSize);
        sides->addWidget(picture);
        sides->addLayout(entries());
        // Must follow entries(), which creates the field; before that the pointer is null.
        m_loginName->setFocus();
    }

    const QString& operatorId() const { return m_operatorId; }

    // Overrides the slot to put the check before the closing. Since validatePassword() closes the
    // dialog itself, an exception leaves it open for another try.
    void accept() override {
        // Enter after the name alone must not cost an attempt.
        if (m_enterInName && m_password->text().isEmpty())
            return m_password->setFocus();
        try {
            validatePassword();
        } catch (const Error& error) {
            logError(error);
            tell(error.message(), Question::Icon::Stop, windowTitle());
        }
    }

protected:
    // The flag is true just while the base class handles the key, because Enter triggers the
    // default button and so accept() within that call. Clearing it afterwards lets a click on OK
    // with an empty password go to the check.
    void keyPressEvent(QKeyEvent* event) override {
        m_enterInName = m_loginName->hasFocus();
        QDialog::keyPressEvent(event);
        m_enterInName = false;
    }

private:
    QLayout* entries() {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(32, 30, 32, 26);
        column->setSpacing(5);
        column->addWidget(heading("Vestar", titleFont(), QPalette::Link));
        column->addWidget(heading(app().workAreaName, QApplication::font(), QPalette::PlaceholderText));
        column->addStretch();
        m_loginName = addEntry(*column, "loginname", "unesite login ime:");
        column->addSpacing(8);
        m_password = addEntry(*column, "password", "unesite sifru:");
        m_password->setEchoMode(QLineEdit::Password);
        column->addStretch();

        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        // The pointer names the base class's slot, but the call is virtual and so arrives at the
        // accept() above.
        addButton(*buttons, "&OK", &QDialog::accept)->setDefault(true);
        addButton(*buttons, "&Cancel", &QDialog::reject);
        column->addLayout(buttons);
        return column;
    }

    static QLineEdit* addEntry(QBoxLayout& column, const char* name, const char* caption) {
        auto* entry = new QLineEdit;
        entry->setObjectName(name);
        entry->setMinimumSize(240, 30);
        entry->setTextMargins(4, 0, 4, 0);
        auto* label = new QLabel(caption);
        label->setBuddy(entry);
        column.addWidget(label);
        column.addWidget(entry);
        return entry;
    }

    QPushButton* addButton(QBoxLayout& row, const char* caption, void (QDialog::*action)()) {
        auto* button = new Button({}, caption);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumHeight(30);
        connect(button, &QPushButton::clicked, this, action);
        row.addWidget(button);
        return button;
    }

    // The first administrator is added before the check, so the same entries can log in at once to
    // a table that was empty. An account without an operator ID raises an error and is not counted
    // as a failed attempt.
    void validatePassword() {
        addAdministratorToEmptyTable();
        const std::optional<Record> row = authenticate(m_loginName->text(), m_password->text());
        if (!row)
            return countFailure();
        m_operatorId = (*row)[operateri.oper_id].trimmed();
        if (m_operatorId.isEmpty())
            throw Error("Korisnik nema ID korisnika. Obratite se administratoru.");
        // Calls the base class by name; a plain accept() would start the check again.
        QDialog::accept();
    }

    void countFailure() {
        m_password->clear();
        // Counted before the comparison: the first two failures give 1 and 2 and ask again, the
        // third gives 3 and closes the dialog.
        if (++m_attempts >= maxAttempts) {
            tell("Ocito se ne sjecate sifre. Dovidenja!", Question::Icon::Stop, "previse bezuspjesnih pokusaja");
            return reject();
        }
        tell("pogresna sifra, probajte ponovo", Question::Icon::Stop, "pogresna sifra");
        m_password->setFocus();
    }

    QLineEdit* m_loginName = nullptr;
    QLineEdit* m_password = nullptr;
    QString m_operatorId;
    int m_attempts = 0;
    bool m_enterInName = false;
};

} // namespace

// Uses the same file and size as the form, so that the picture drawn ahead is the one it asks for.
// It needs a running QGuiApplication, without which there is no primary screen to ask for its
// pixel ratio.
void prepareLoginFormAhead() {
    loadPasswordLibraryAhead();
    drawAhead({pictureFile()}, pictureSize, QGuiApplication::primaryScreen()->devicePixelRatio());
}

// Blocks until the dialog closes. An empty ID means that no one logged in, be it by Cancel or
// after the last failed attempt.
QString askForOperator() {
    LoginForm form;
    form.exec();
    return form.operatorId();
}

} // namespace vestar
