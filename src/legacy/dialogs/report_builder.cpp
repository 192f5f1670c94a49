/*
 * Builds one SELECT from the screen's setup and the operator's choices, runs it, and prints or
 * previews a report laid out over its rows. fieldTables turns the setup's table and field texts
 * into known columns. From then on, the names in the column list, in a fixed order or group and in
 * the operator's lists are matched against those columns or dragged from them. Conditions come
 * from the editor, while the two ClauseLists receive fields that a FieldDragger carries over as
 * MIME data. Each press of Print or Preview puts the statement together anew in the run lambda. A
 * SetupFault there ends the dialog, and any other Error leaves it open for correction.
 */
#include "legacy/dialogs/report_builder.h"

#include "app/printing/document_window.h"
#include "app/printing/print_controller.h"
#include "controls/containers/dialog_form.h"
#include "data/database/db.h"
#include "data/dictionary/dictionary.h"
#include "legacy/controls/base_controls.h"
#include "legacy/dialogs/condition_editor.h"
#include "platform/environment/prompts.h"
#include "platform/report/report.h"
#include "platform/sql/database.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

namespace vestar {
namespace {

// Marks a drag as carrying a field name, which is how ClauseList tells it from the item data that
// QListWidget handles by itself.
const char fieldMime[] = "application/x-vestar-field";

/// An order or group list: a field dragged from the field list joins it at the end, once; its own items move.
class ClauseList : public QListWidget {
public:
    // DragDrop mode with a default MoveAction lets the operator change the order of the items by
    // dragging, and that order is the order of the names in the clause.
    explicit ClauseList(const QString& name) {
        setObjectName(name);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
        setAcceptDrops(true);
    }
    QStringList items() const {
        QStringList texts;
        for (int i = 0; i < count(); ++i)
            texts << item(i)->text();
        return texts;
    }

protected:
    // Enter and move must both accept the field format, because QListWidget would refuse data that
    // is not in its own item format and no drop would follow.
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasFormat(fieldMime))
            return event->acceptProposedAction();
        QListWidget::dragEnterEvent(event);
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (event->mimeData()->hasFormat(fieldMime))
            return event->acceptProposedAction();
        QListWidget::dragMoveEvent(event);
    }
    void dropEvent(QDropEvent* event) override {
        if (!event->mimeData()->hasFormat(fieldMime))
            return QListWidget::dropEvent(event);
        const QString field = QString::fromUtf8(event->mimeData()->data(fieldMime));
        // The text is empty when the drag began with no field chosen, and then nothing is added.
        // Names arrive in upper case, so the plain comparison is enough to stop a duplicate.
        if (!field.isEmpty() && !items().contains(field))
            addItem(field);
        event->acceptProposedAction();
    }
};

/// Starts dragging the chosen field once the pressed mouse has moved far enough.
class FieldDragger : public QObject {
public:
    // The tree is the parent and so deletes this object. The filter sits on the viewport because a
    // scroll area receives its mouse events there, not on the widget itself.
    FieldDragger(QTreeWidget& list, std::function<QString()> chosenField)
        : QObject(&list), m_list(list), m_chosenField(std::move(chosenField)) {
        list.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                m_pressedAt = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseMove && m_pressedAt) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The button was let go where the viewport did not see it, so the old press must not
            // start a drag now.
            if (!(mouse->buttons() & Qt::LeftButton)) {
                m_pressedAt.reset();
            } else if ((mouse->position().toPoint() - *m_pressedAt).manhattanLength() >=
                       QApplication::startDragDistance()) {
                // Forgotten before exec, which runs its own event loop and takes the release with
                // it; a press still remembered would start a second drag at the next move. With a
                // start distance of 10, a move of 6 across and 4 down is enough to get here.
                m_pressedAt.reset();
                auto* data = new QMimeData;
                // The field is asked for when the drag starts. The press was passed on to the tree
                // first, so the choice it made is already in force. QDrag takes over the data
                // object.
                data->setData(fieldMime, m_chosenField().toUtf8());
                auto* drag = new QDrag(&m_list);
                drag->setMimeData(data);
                drag->exec(Qt::CopyAction);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_pressedAt.reset();
        }
        // Passing the events on keeps ordinary clicking and selecting in the tree working.
        return false;
    }

private:
    QTreeWidget& m_list;
    std::function<QString()> m_chosenField;
    std::optional<QPoint> m_pressedAt;
};

// Three views of the same columns: `all` is what a fixed order or group is looked up in, `report`
// feeds the condition editor, and `selected` becomes the column list. everyItemFound speaks of
// `selected` only.
struct FieldTables {
    std::vector<ConditionRow> all;      ///< every field of every table
    std::vector<ConditionRow> report;   ///< those that the field list shows
    std::vector<ConditionRow> selected; ///< those that the statement reads
    bool everyItemFound = true;
};

/// Nothing when a table is missing.
std::optional<FieldTables> fieldTables(const ReportBuilderSetup& setup) {
    // An empty table list yields empty lists, not nothing, so the dialog still opens and run
    // refuses later.
    FieldTables tables;
    for (const QString& name : setup.from.split(u',', Qt::SkipEmptyParts)) {
        const QString table = name.trimmed().toLower();
        if (!db().hasTable(table))
            return std::nullopt;
        for (ConditionRow row : Conditions::rowsOf(db().tableColumns(table), table)) {
            // The table prefix goes on before the dictionary is asked, since captions are looked
            // up by "table.field". It also keeps equal field names of two tables apart.
            row.field = table + u'.' + row.field;
            const Value caption = dictionary().getFldProp(row.field, "CAPTION");
            if (!caption.isNull() && !caption.text().isEmpty())
                row.caption = table + u'.' + caption.text();
            tables.all.push_back(row);
        }
    }
    // The field list takes an item as written, so one with a blank names nothing there; the statement reads it
    // without its blanks, as the database would.
    const auto named = [&](const QString& item, std::vector<ConditionRow>& into) {
        // The growth of the list tells whether the item named anything. "T.*" loses its last two
        // characters and takes each row of table T; other items must equal a full "TABLE.FIELD".
        const auto before = into.size();
        for (const ConditionRow& row : tables.all) {
            if (item.endsWith(".*") ? row.table.toUpper() == item.chopped(2) : row.field.toUpper() == item)
                into.push_back(row);
        }
        return into.size() > before;
    };
    // Empty parts are kept on purpose of the check below: "a.x," ends in an empty item, which
    // names nothing and clears everyItemFound. With "a.x, a.y" the field list gets only a.x, while
    // the statement reads both.
    for (const QString& item : QString(setup.fields).remove(u'\t').toUpper().split(u',')) {
        named(item, tables.report);
        // The call stands before the flag, so that after one unknown item the later ones are still
        // added and not skipped by the short circuit.
        tables.everyItemFound = named(item.trimmed(), tables.selected) && tables.everyItemFound;
    }
    return tables;
}

/// The names of a fixed ORDER BY or GROUP BY, each a field of the tables, "DESC" or "ASC" allowed after it.
std::optional<QList<Sql>> fixedList(const QString& text, const FieldTables& tables) {
    // Only the matched column's own name and one of two known words reach the SQL, never the
    // item's text. "x desc" is split into a name and a direction; "x desc y" has three words and
    // makes the whole list invalid.
    QList<Sql> names;
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        QStringList words = item.simplified().split(u' ');
        const QString direction = words.size() == 2 ? words[1].toUpper() : QString();
        if (words.size() > 2 || (words.size() == 2 && direction != "DESC" && direction != "ASC"))
            return std::nullopt;
        // A name matches with its table or without it. A bare name shared by two tables takes the
        // one whose table stands first in `from`.
        const auto found = std::ranges::find_if(tables.all, [&](const ConditionRow& row) {
            return row.field.compare(words[0], Qt::CaseInsensitive) == 0 ||
                   row.field.section(u'.', 1).compare(words[0], Qt::CaseInsensitive) == 0;
        });
        if (found == tables.all.end())
            return std::nullopt;
        names << sqlName(found->field) + (direction.isEmpty() ? Sql() : Sql(QString(u' ' + direction)));
    }
    return names;
}

// The lists hold names in upper case, as the dragger supplies them; the statement uses them in
// lower case.
QList<Sql> namesOf(const QStringList& items) {
    QList<Sql> names;
    for (const QString& item : items)
        names << sqlName(item.toLower());
    return names;
}

/// A fault of the screen's setup rather than of a condition: the builder says so and closes.
class SetupFault : public Error {
public:
    // The default text serves each fault of the statement itself; only the missing template gives
    // its own.
    explicit SetupFault(const char* message = "Invalid SQL statement, can not execute") : Error(message) {}
};

} // namespace

void reportBuilder(const ReportBuilderSetup& setup) {
    std::optional<FieldTables> tables = fieldTables(setup);
    if (!tables) {
        notify("Table doesn't exit");
        return;
    }
    // Declared before the dialog and the editor, which work on it by reference, so that it
    // outlives them.
    Conditions conditions(tables->report);

    BaseForm dialog("Report Builder");
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    ConditionEditor editor(conditions, englishConditionTexts,
                           {.field = "Fields",
                            .op = "Op",
                            .value = "Value",
                            .valueLabel = "Value",
                            .both = "And",
                            .either = "Or",
                            .caseSensitive = {}});
    // Owned by the field list, hence no pointer is kept. chosenRow is an index into
    // conditions.rows() and is negative when nothing is chosen, which gives the empty name that
    // ClauseList ignores.
    new FieldDragger(editor.fieldList(), [&] {
        const int row = editor.chosenRow();
        return row < 0 ? QString() : conditions.rows()[row].field.toUpper();
    });
    // The tree's built-in drag would compete with FieldDragger and carry data without the field
    // format.
    editor.fieldList().setDragEnabled(false);

    auto* order = new ClauseList("lstOrder");
    auto* group = new ClauseList("lstGroup");
    auto* lists = new QWidget;
    auto* grid = new QGridLayout(lists);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each list spans two grid columns with its two buttons below, so the callers pass 0 and 2. A
    // fixed clause from the setup disables all three parts, matching run, which then ignores the
    // list.
    const auto addList = [&](int column, const char* caption, ClauseList* list, const QString& fixed,
                             const QString& clear, const QString& clearAll) {
        auto* clearOne = new BaseButton(clear, "Clear", [list] {
            if (list->currentRow() < 0)
                return notify("Please select the item first");
            // takeItem removes the item from the list and hands it to the caller, who must delete
            // it.
            delete list->takeItem(list->currentRow());
        });
        auto* clearEvery = new BaseButton(clearAll, "Clear All", [list] { list->clear(); });
        grid->addWidget(new QLabel(caption), 0, column, 1, 2);
        grid->addWidget(list, 1, column, 1, 2);
        grid->addWidget(clearOne, 2, column);
        grid->addWidget(clearEvery, 2, column + 1);
        for (QWidget* part : std::initializer_list<QWidget*>{list, clearOne, clearEvery})
            part->setEnabled(fixed.isEmpty());
    };
    addList(0, "Order By", order, setup.orderBy, "cmdOrderClear", "cmdOrderClearAll");
    addList(2, "Group By", group, setup.groupBy, "cmdGroupClear", "cmdGroupClearAll");
    dialog.setContent(Row{editor, lists});
    if (setup.from.trimmed().isEmpty())
        notify("No table to select from");

    dialog.addButton("cmdAdd", "&Add", [&] { editor.add(); });
    // Runs with the dialog still open and uses this function's locals by reference, which is sound
    // because dialog.run() below does not return until the dialog ends.
    const auto run = [&](bool preview) {
        // Checked in this order, and the first empty text stops the run with its message. The
        // dialog stays open, unlike after a SetupFault.
        for (const auto& [given, missing] : {std::pair{&setup.from, "No Tables Specification, can not proceed"},
                                             {&setup.fields, "No Fields Specification, can not proceed"},
                                             {&setup.reportFile, "No Report Specification, can not proceed"}})
            if (given->trimmed().isEmpty())
                return tell(missing, Question::Icon::Warning, "Error");
        try {
            if (!tables->everyItemFound || tables->selected.empty())
                throw SetupFault();
            QList<Sql> columns, from;
            for (const ConditionRow& row : tables->selected)
                columns << sqlName(row.field);
            for (const QString& name : setup.from.split(u',', Qt::SkipEmptyParts))
                from << sqlName(name.trimmed().toLower());
            Sql user = conditions.sql(editor.joinsByOr());
            // The brackets keep an "Or" inside the operator's part. Without them "j AND a = 1 OR b
            // = 2" would let through rows with b = 2 that do not meet the join j.
            if (!user.isEmpty())
                user = "(" + user + ")";
            const Sql where = Sql::join({Sql(setup.join), user, Sql(setup.where)}, " AND ");
            // An empty optional means a fixed text that could not be resolved; an empty list only
            // means that the clause is left out.
            const std::optional<QList<Sql>> groupBy =
                setup.groupBy.isEmpty() ? namesOf(group->items()) : fixedList(setup.groupBy, *tables);
            const std::optional<QList<Sql>> orderBy =
                setup.orderBy.isEmpty() ? namesOf(order->items()) : fixedList(setup.orderBy, *tables);
            if (!groupBy || !orderBy)
                throw SetupFault();

            Sql statement = "SELECT " + Sql::join(columns, ", ") + " FROM " + Sql::join(from, ", ");
            if (!where.isEmpty())
                statement += " WHERE " + where;
            if (!groupBy->isEmpty())
                statement += " GROUP BY " + Sql::join(*groupBy, ", ");
            if (!orderBy->isEmpty())
                statement += " ORDER BY " + Sql::join(*orderBy, ", ");

            // Checked before the query, so a missing template is reported without reading any
            // rows.
            const QString path = templatePath(setup.reportFile);
            if (!QFileInfo(path).isFile())
                throw SetupFault("Invalid file name, can not execute");
            // A new session for each run, so every print or preview reads the rows again. The
            // cursor name put into it must be the one that layOutReport is given.
            DataSession session;
            QueryResult result;
            try {
                result = db().query(statement);
            } catch (const DatabaseError&) {
                // Turned into a SetupFault so that a statement the database refuses takes the
                // closing branch, not the one that asks for another value.
                throw SetupFault();
            }
            session.put(result.toCursor("reportbuilder"));
            const std::shared_ptr<const Pages> pages =
                layOutReport({.templatePath = path, .cursor = "reportbuilder"}, session);
            if (preview) {
                showDocument(pages, reportPreviewCaption);
            } else {
                notify("Printing...");
                printAll(*pages);
                notify("Print job sent");
            }
        } catch (const SetupFault& fault) {
            // This handler has to come before the one for Error, its base class, which would
            // otherwise catch the fault and keep the dialog open.
            tell(QString::fromUtf8(fault.what()), Question::Icon::Warning, "Error");
            dialog.done(QDialog::Rejected);
        } catch (const Error&) {
            tell("You might have entered an invalid value or operator for this field, please re-enter",
                 Question::Icon::Warning, "Error");
            // The conditions and lists stay as they are, and the operator can correct the value
            // and run again.
            editor.valueBox().setFocus();
        }
    };
    dialog.addButton("cmdPrint", "&Print", [&] { run(false); });
    dialog.addButton("cmdPreview", "Pre&View", [&] { run(true); });
    dialog.addButton("cmdClose", "&Close", [&] { dialog.done(QDialog::Accepted); });
    dialog.run();
}

} // namespace vestar
