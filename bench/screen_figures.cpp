/*
 * Times the opening of lists and editors, either against bare Qt windows that show as much or in a
 * large work area against a small one. Each measuring function starts a `Desk`, opens a real form
 * first where it has to learn the size, the query or the number of controls, closes that form and
 * hands two timings to `sideBySide`. On both sides the opening is timed and the closing is not.
 * The desk is always declared before the forms, scratch rows and plain windows, so it is destroyed
 * after them.
 */
#include "data/database/db.h"
#include "desk.h"
#include "figures.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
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
    // The window is painted once before it is measured, so its own first showing is in none of the
    // times.
    explicit PlainWindow(QSize size) {
        resize(size);
        untilPainted([this] { show(); });
    }

    // The time covers `make()` itself, the placing and the painting, so a model that reads its
    // rows while it is built is timed with them.
    double millisecondsToOpen(const std::function<QWidget*()>& make) {
        const double time = millisecondsOf([&] {
            untilPainted([&] {
                setCentralWidget(make());
                // A child put into a window that is already visible has to be shown explicitly.
                centralWidget()->show();
            });
        });
        // `takeCentralWidget` gives ownership to the caller, hence the `delete`. It comes after
        // the timing and is painted through, so that the next round begins with an empty window.
        untilPainted([this] { delete takeCentralWidget(); });
        return time;
    }
};

// Holds the whole result as text in one flat list, row after row. With 4 columns, the cell in row
// 2 and column 1 is `m_cells[9]`, and 12 cells make 3 rows.
class PlainRows : public QAbstractTableModel {
public:
    // Reads the query to its end here, so the view finds every row present and the statement is
    // not needed afterwards.
    PlainRows(PlainSqlite& database, const Sql& query, QObject* parent) : QAbstractTableModel(parent) {
        const SqliteFunctions& sqlite = sqliteFunctions();
        const PlainSqlite::Statement statement = database.prepare(query.text());
        // The list's values are a business unit's code or a key at most.
        for (int place = 1; place <= query.values().size(); ++place) {
            // Placeholders count from 1, the list of values from 0.
            const Value& value = query.values()[place - 1];
            // Lives for one turn of the loop only, before the statement is stepped.
            // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
            const QByteArray text = value.text().toUtf8();
            if (value.type() == Value::Type::Integer)
                sqlite.sqlite3_bind_int64(statement.get(), place, value.integer());
            else
                sqlite.sqlite3_bind_text(statement.get(), place, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        // `rowCount` divides by this, so the query has to yield at least one column.
        m_columns = sqlite.sqlite3_column_count(statement.get());
        while (database.step(statement)) {
            // SQLite gives a null pointer for NULL, which `fromUtf8` turns into an empty string,
            // so each row still adds all its cells.
            for (int column = 0; column < m_columns; ++column)
                m_cells << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite.sqlite3_column_text(statement.get(), column)));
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

/// The list's own query, its rows in the list's order and then by key.
Sql queryOf(const FormController& list, const Table& table) {
    SqlObject query = list.model().dataSource().adapter()->sqlObject();
    query.order.append(Term(table.uq_id));
    return query.statement(db().dialect());
}

struct ControlCount {
    int labels = 0;
    int fields = 0;
};

/// Of those in sight, or of those on the other pages.
ControlCount countControls(const QWidget& form, bool inSight) {
    ControlCount count;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        // `isVisible` depends on the parents too, so a control on a tab that is not in front
        // counts as out of sight, as does one that is hidden itself.
        if (widget->isVisible() != inSight)
            continue;
        count.labels += qobject_cast<const QLabel*>(widget) != nullptr;
        // Adds at most 1 for a widget. The search goes through all levels, so the line edit inside
        // an editable combo box is a field of its own.
        count.fields += qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
                        qobject_cast<const QComboBox*>(widget) || qobject_cast<const QCheckBox*>(widget);
    }
    return count;
}

// Label i and field i stand side by side, six pairs to a row: number 8 goes to row 1, its label in
// column 4 and its field in column 5. Where the counts differ, the cells of the shorter kind stay
// empty.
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

// The form is declared outside the timed part, so that it is still open when the clock stops and
// its closing is not counted.
double millisecondsToOpen(const std::function<Form()>& open) {
    Form form;
    const double time = millisecondsOf([&] { form = open(); });
    closeForm(std::move(form));
    return time;
}

/// Opens the module's list once to learn its query and rows, then by turns the list and those rows in a plain view.
Comparison listAgainstPlainRows(Desk& desk, const Area& area, const QString& module, const Table& table) {
    Form list = openList(desk.program(), module);
    const Sql query = queryOf(*list, table);
    // Taken while the list is open. Each plain view has to come to the same number, or the
    // comparison would be between different amounts of work.
    const int rows = list->cursor().count();
    PlainWindow window(list->window().size());
    closeForm(std::move(list));

    PlainSqlite database(area.database());
    const auto plainList = [&] {
        auto* view = new QTableView;
        // A view does not own its model. Being the view's child, the model is deleted with it
        // after each round.
        view->setModel(new PlainRows(database, query, view));
        require(view->model()->rowCount() == rows, "the same rows in both lists");
        return view;
    };
    Comparison result = sideBySide(
        51, [&] { return millisecondsToOpen([&] { return openList(desk.program(), module); }); },
        [&] { return window.millisecondsToOpen(plainList); });
    result.detail = QString("%1 rows").arg(rows);
    return result;
}

/// Cash invoices of two lines, stored through the invoice model while it lives, as the operator's unit made them.
class ScratchInvoices {
public:
    explicit ScratchInvoices(int count) {
        // The highest key before the first new invoice marks the scratch rows off: if it is 40,
        // those from 41 on are deleted at the end.
        m_before = select(invhead).columns({invhead.uq_id}).orderByDescending(invhead.uq_id).value(db()).integer();
        const ServiceAmounts& amounts = invitem.amounts;
        for (int made = 0; made < count; ++made) {
            storeInvoice(
                "GOT", {{{amounts.tekst, QString("Carinsko posredovanje")},
                         {amounts.iznbp, Decimal(10 + made)},
                         {amounts.por_stopa, Decimal(25)}},
                        {{amounts.tekst, QString("Vaganje")}, {amounts.iznbp, Decimal(20)}, {amounts.por_stopa, 0_d}}});
        }
    }
    ~ScratchInvoices() {
        // Lines and heads go in one transaction, the lines first. They are chosen by key alone, so
        // an invoice stored by other means in the meantime goes too.
        Transaction transaction(db());
        deleteRows(db(), invitem, atLeast(invitem.puq_id, m_before + 1));
        deleteRows(db(), invhead, atLeast(invhead.uq_id, m_before + 1));
        transaction.commit();
    }
    Q_DISABLE_COPY_MOVE(ScratchInvoices)

private:
    qint64 m_before = 0;
};

} // namespace

Comparison measureList() {
    Desk desk(smallArea);
    return listAgainstPlainRows(desk, smallArea, "ncts", gdhead);
}

Comparison measureInvoiceList() {
    Desk desk(smallArea);
    const ScratchInvoices invoices(200);
    return listAgainstPlainRows(desk, smallArea, "invoice", invhead);
}

// Each turn starts a desk anew and gives the median of five openings; the start itself is outside
// the time.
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
    // Opened beforehand only for its size and its controls. It must be on the screen while they
    // are counted, since `countControls` goes by visibility.
    Form editor = openEditor(*list, "EDIT");
    const ControlCount inSight = countControls(editor->window(), true);
    const ControlCount behind = countControls(editor->window(), false);
    PlainWindow window(editor->window().size());
    closeForm(std::move(editor));

    const auto plainEditor = [&] {
        auto* pages = new QTabWidget;
        // A tab widget shows its first page, so the second one is built but stays out of sight,
        // like the controls behind the editor's front page.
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
