#include "data/database/db.h"
#include "desk.h"
#include "figures.h"
#include "painting.h"
#include "plain_sqlite.h"
#include "transit/declaration/tables.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace vestar {
namespace {

/// A window that is on the screen already, like the one in which the program opens its panels.
class PlainWindow : QMainWindow {
public:
    explicit PlainWindow(QSize size) {
        resize(size);
        untilPainted([this] { show(); });
    }

    double millisecondsToOpen(const std::function<QWidget*()>& make) {
        const double time = millisecondsOf([&] {
            untilPainted([&] {
                setCentralWidget(make());
                centralWidget()->show();
            });
        });
        untilPainted([this] { delete takeCentralWidget(); });
        return time;
    }
};

class PlainRows : public QAbstractTableModel {
public:
    PlainRows(PlainSqlite& database, const QString& query, QObject* parent) : QAbstractTableModel(parent) {
        const PlainSqlite::Statement statement = database.prepare(query);
        m_columns = sqlite3_column_count(statement.get());
        while (database.step(statement)) {
            for (int column = 0; column < m_columns; ++column)
                m_cells << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column)));
        }
    }

    int rowCount(const QModelIndex& = {}) const override { return int(m_cells.size()) / m_columns; }
    int columnCount(const QModelIndex& = {}) const override { return m_columns; }
    QVariant data(const QModelIndex& cell, int role) const override {
        return role == Qt::DisplayRole ? m_cells[cell.row() * m_columns + cell.column()] : QVariant();
    }

private:
    int m_columns = 0;
    QStringList m_cells;
};

QString queryOf(const FormController& list) {
    SqlObject query = list.model().dataSource().adapter()->sqlObject();
    query.order.append(Term(gdhead.uq_id));
    return query.statement(db().dialect()).text();
}

struct ControlCount {
    int labels = 0;
    int fields = 0;
};

/// Of those in sight, or of those on the other pages.
ControlCount countControls(const QWidget& form, bool inSight) {
    ControlCount count;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->isVisible() != inSight)
            continue;
        count.labels += qobject_cast<const QLabel*>(widget) != nullptr;
        count.fields += qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
                        qobject_cast<const QComboBox*>(widget) || qobject_cast<const QCheckBox*>(widget);
    }
    return count;
}

QWidget* plainPage(ControlCount count) {
    constexpr int pairsInRow = 6;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < count.labels; ++i)
        grid->addWidget(new QLabel("Pošiljatelj:"), i / pairsInRow, i % pairsInRow * 2);
    for (int i = 0; i < count.fields; ++i)
        grid->addWidget(new QLineEdit("Zagreb"), i / pairsInRow, i % pairsInRow * 2 + 1);
    return page;
}

double millisecondsToOpen(const std::function<Form()>& open) {
    Form form;
    const double time = millisecondsOf([&] { form = open(); });
    closeForm(std::move(form));
    return time;
}

} // namespace

Comparison measureList() {
    Desk desk(smallArea);
    Form list = openList(desk.program());
    const QString query = queryOf(*list);
    const int rows = list->cursor().count();
    PlainWindow window(list->window().size());
    closeForm(std::move(list));

    PlainSqlite database(smallArea.database());
    const auto plainList = [&] {
        auto* view = new QTableView;
        view->setModel(new PlainRows(database, query, view));
        require(view->model()->rowCount() == rows, "the same rows in both lists");
        return view;
    };
    return sideBySide(
        51, [&] { return millisecondsToOpen([&] { return openList(desk.program()); }); },
        [&] { return window.millisecondsToOpen(plainList); });
}

Comparison measureListGrowth() {
    const auto over = [](const Area& area) {
        Desk desk(area);
        return medianOf(5, [&] { return millisecondsToOpen([&] { return openList(desk.program()); }); });
    };
    return sideBySide(
        9, [&] { return over(largeArea); }, [&] { return over(smallArea); });
}

Comparison measureEditor() {
    Desk desk(smallArea);
    const Form list = openList(desk.program());
    standOn(*list, sampleLrn());
    Form editor = openEditor(*list, "EDIT");
    const ControlCount inSight = countControls(editor->window(), true);
    const ControlCount behind = countControls(editor->window(), false);
    PlainWindow window(editor->window().size());
    closeForm(std::move(editor));

    const auto plainEditor = [&] {
        auto* pages = new QTabWidget;
        pages->addTab(plainPage(inSight), "1");
        pages->addTab(plainPage(behind), "2");
        return pages;
    };
    Comparison result = sideBySide(
        31, [&] { return millisecondsToOpen([&] { return openEditor(*list, "EDIT"); }); },
        [&] { return window.millisecondsToOpen(plainEditor); });
    result.detail =
        QString("%1 labels, %2 fields").arg(inSight.labels + behind.labels).arg(inSight.fields + behind.fields);
    return result;
}

} // namespace vestar
