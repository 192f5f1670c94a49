/*
 * Runs three modal dialogs over a cursor and offers two of them in a grid's context menu.
 * filterRows() and findRow() share the condition editor and testOf(), which gives no test for a
 * bad value but an empty test when no condition is set; callers must tell the two apart.
 * findInGrid() works without conditions and compares the start of one field's displayed text with
 * what was typed.
 */
#include "legacy/dialogs/find_dialogs.h"

#include "controls/containers/dialog_form.h"
#include "controls/grid/grid.h"
#include "legacy/controls/base_controls.h"
#include "legacy/dialogs/condition_editor.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"
#include "platform/values/format.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vestar {
namespace {

const char* const invalidCondition =
    "You might have enter an invalid value or operator for this field, please re-enter";

/// Modal, always on top, without a close box; Esc leaves it only where that is allowed.
class SearchDialog : public BaseForm {
public:
    SearchDialog(const QString& caption, bool escapeLeaves) : BaseForm(caption), m_escapeLeaves(escapeLeaves) {
        setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // QDialog sends Esc here, so doing nothing keeps the dialog open. done() does not pass through
    // here and closes it either way.
    void reject() override {
        if (m_escapeLeaves)
            BaseForm::reject();
    }

private:
    bool m_escapeLeaves;
};

/// The conditions as a test of rows; nothing when the rows cannot be tested by them, which the operator is told.
std::optional<RowTest> testOf(const Conditions& conditions, const ConditionEditor& editor) {
    try {
        return conditions.rowTest(editor.joinsByOr(), editor.caseSensitive());
    } catch (const Error&) {
        tell(invalidCondition, Question::Icon::Warning, "Error");
        editor.valueBox().setFocus();
        return std::nullopt;
    }
}

// The preset value and the rows searched both pass through this, so they are compared in the same
// form.
QString searchText(const Value& value) {
    return value.isText() ? value.text() : display(value);
}

} // namespace

void filterRows(Cursor& cursor) {
    Conditions conditions(Conditions::rowsOf(cursor.columns()));
    SearchDialog dialog("Filter " + cursor.alias().toUpper(), false);
    ConditionEditor editor(conditions, croatianConditionTexts);
    dialog.setContent(editor);
    // Only added conditions count: a value still in the box is not part of the test until this
    // button stores it.
    dialog.addButton("cmdAdd", "&Dodaj", [&] { editor.add(); });
    dialog.addButton("cmdFilter", "&Filter", [&] {
        const std::optional<RowTest> test = testOf(conditions, editor);
        if (!test)
            return;
        cursor.setFilter(*test);
        notify(*test ? "Filter je postavljen" : "Filter je resetiran");
        // The row the cursor stood on may not meet the new filter.
        cursor.first();
        dialog.done(QDialog::Accepted);
    });
    dialog.run();
}

bool findRow(Cursor& cursor) {
    Conditions conditions(Conditions::rowsOf(cursor.columns()));
    SearchDialog dialog("Traži", true);
    ConditionEditor editor(conditions, englishConditionTexts);
    dialog.setContent(editor);
    dialog.addButton("cmdAdd", "&Add", [&] { editor.add(); });
    dialog.addButton("cmdFind", "&Find", [&] {
        // Kept before the search, which may move the cursor; without a current row there is
        // nothing to go back to.
        const std::optional<int> remembered = cursor.hasRow() ? std::optional(cursor.recno()) : std::nullopt;
        const auto goBack = [&] {
            if (remembered)
                cursor.goTo(*remembered);
        };
        const std::optional<RowTest> test = testOf(conditions, editor);
        // Sorted out before locate(), which needs a test that can be called.
        if (test && !*test) {
            notify("Nothing to find");
        } else if (test && cursor.locate(*test)) {
            notify("Record found");
            return dialog.done(QDialog::Accepted);
        } else {
            notify("Record not found");
        }
        // A hit has returned above and keeps the cursor on the record found.
        goBack();
    });
    return dialog.run();
}

void findInGrid(Grid& grid) {
    Cursor* cursor = grid.boundCursor();
    const QString field = grid.activeField();
    if (!cursor || field.isEmpty())
        return;
    SearchDialog dialog("Traži", true);
    auto* fieldName = new QLineEdit(QString(cursor->alias() + u'.' + field).toUpper());
    fieldName->setObjectName("findfildname");
    fieldName->setReadOnly(true);
    fieldName->setFocusPolicy(Qt::NoFocus);
    auto* value = new QLineEdit(searchText(cursor->hasRow() ? cursor->value(field) : Value()));
    value->setObjectName("findvalue");
    auto* fromStart = new QRadioButton("Od početka");
    fromStart->setObjectName("opcije1");
    auto* fromCurrent = new QRadioButton("Od odabranog zapisa ");
    fromCurrent->setObjectName("opcije2");
    fromCurrent->setChecked(true);
    auto* options = new QButtonGroup(&dialog);
    options->addButton(fromStart);
    options->addButton(fromCurrent);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel("Traži po polju"));
    auto* line = new QHBoxLayout;
    line->addWidget(fieldName, 1);
    line->addWidget(new QLabel("="));
    line->addWidget(value, 1);
    column->addLayout(line);
    column->addWidget(fromStart);
    column->addWidget(fromCurrent);
    dialog.setContent(body);

    dialog
        .addButton("cmdfind", "Traži",
                   [&] {
                       // Starting one row further on lets a repeated press find the next match
                       // instead of the same one: from position 4 the search begins at 5.
                       int from = cursor->position() + 1;
                       if (fromStart->isChecked() || !cursor->hasRow()) {
                           // Starting from the beginning holds for one search; the choice then
                           // moves to the current record, so the next press goes on from the
                           // match.
                           fromCurrent->setChecked(true);
                           from = 0;
                       }
                       // Both sides are trimmed and compared by case, from the start only: "Zag"
                       // finds "Zagreb" but not "zagreb".
                       const QString wanted = value->text().trimmed();
                       const bool found = cursor->locate(
                           [&](const Record& row) { return searchText(row.value(field)).trimmed().startsWith(wanted); },
                           from);
                       if (!found)
                           return;
                       grid.setFocus();
                       value->setFocus();
                       grid.refreshNode();
                   })
        .setKey(Qt::CTRL | Qt::Key_F);
    dialog.addCancelButton("Odustajem");
    dialog.run();
}

void offerFindAndFilter(Grid& grid) {
    // The handler set earlier is moved into the new one and runs first, so its entries come first.
    // Each call adds a layer, so a second call for the same grid would show these entries twice.
    grid.contextMenu = [&grid, before = std::move(grid.contextMenu)](QMenu& menu) {
        if (before)
            before(menu);
        // Asked each time the menu opens, so a cursor bound after this call is found too.
        if (!grid.boundCursor())
            return;
        menu.addAction("Filter", [&grid] {
            filterRows(*grid.boundCursor());
            grid.refreshNode();
        });
        if (!grid.activeField().isEmpty())
            menu.addAction("Traži", [&grid] { findInGrid(grid); });
    };
}

} // namespace vestar
