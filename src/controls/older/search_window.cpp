/*
 * Searches a grid's active column as the user types, in a small modeless dialog. Each edit hands
 * the text to the caller's finder, which moves the cursor; the window then puts the cursor back
 * and has the grid make the move.
 */
#include "controls/older/search_window.h"

#include "controls/grid/grid.h"
#include "controls/metrics.h"
#include "platform/values/text.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>

namespace vestar {
namespace {

class SearchWindow : public QDialog {
public:
    SearchWindow(QWidget& caller, DataFinder findData)
        : QDialog(&caller, Qt::Tool), m_grid(dynamic_cast<Grid*>(&caller)), m_findData(std::move(findData)) {
        setWindowTitle("Traženje");
        // Accepting or closing the dialog also deletes it, so the reference given to the caller
        // ends there.
        setAttribute(Qt::WA_DeleteOnClose);
        if (m_grid)
            m_field = m_grid->activeField();

        m_text.setObjectName("text1");
        m_text.setMinimumWidth(textWidth(m_text, 30));
        (new QVBoxLayout(this))->addWidget(&m_text);
        connect(&m_text, &QLineEdit::textEdited, this, [this] { search(); });
        connect(&m_text, &QLineEdit::returnPressed, this, [this] {
            search();
            accept();
        });
    }

private:
    void search() {
        // The field is empty when the caller is no grid, which keeps the null grid from being
        // used.
        Cursor* cursor = m_field.isEmpty() ? nullptr : m_grid->boundCursor();
        if (!cursor || !m_grid->canNavigate(cursor->alias()))
            return;
        runGuarded([&] {
            const int before = cursor->position();
            const bool found =
                m_findData(SearchParam::beginningWith(m_field, trimmedRight(m_text.text())).in(cursor->alias()));
            const int reached = cursor->position();
            // The grid makes the move itself, so that its notes are sent and the dependents follow.
            cursor->moveTo(before);
            if (found)
                m_grid->moveToCell(reached, m_grid->currentIndex().column());
        });
    }

    Grid* m_grid;
    DataFinder m_findData;
    QString m_field;
    QLineEdit m_text;
};

} // namespace

QWidget& openSearchWindow(QWidget& caller, DataFinder findData) {
    auto* window = new SearchWindow(caller, std::move(findData));
    window->show();
    window->activateWindow();
    return *window;
}

} // namespace vestar
