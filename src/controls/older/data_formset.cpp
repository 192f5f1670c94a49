#include "controls/older/data_formset.h"

#include "controls/containers/container.h"
#include "controls/older/navigation.h"
#include "controls/older/search_window.h"
#include "controls/older/task_buttons.h"
#include "data/model/shared_session.h"
#include "framework/messages/messages.h"
#include "framework/procedures/scripts.h"
#include "platform/diagnostics/error_log.h"
#include "platform/expression/expression.h"
#include "platform/schema/table.h"
#include "platform/values/text.h"

#include <QApplication>
#include <QHeaderView>

namespace vestar {
namespace {

const QString printKey = "printman";

std::vector<GridColumn> everyColumn(const Layout& layout) {
    std::vector<GridColumn> columns;
    for (const DeclaredColumn* column : layout.declaredColumns()) {
        if (isRecordKey(column->name))
            continue;
        // 7 pixels a character and 10 more; a column without a width is measured.
        columns.push_back(column->width > 0 ? GridColumn(*column).pixelsWide(column->width * 7 + 10)
                                            : GridColumn(*column));
    }
    return columns;
}

bool hasCaller(const Controller& formset) {
    const Value mode = formset.property("cLinkMode");
    return !mode.isNull() && !mode.text().trimmed().isEmpty();
}

QString setting(const Controller& formset, const char* name) {
    const Value given = formset.property(name);
    return given.isNull() ? QString() : given.text().trimmed();
}

// The order of the index of `table` whose first column is `tag`.
std::vector<SortKey> indexOrder(const Layout* layout, const QString& tag) {
    if (const auto* table = dynamic_cast<const Table*>(layout)) {
        for (const Table::Index& index : table->tableIndexes()) {
            if (!equalsIgnoringCase(index.columns.front().column->name, tag))
                continue;
            std::vector<SortKey> keys;
            for (const IndexKey& key : index.columns)
                keys.push_back({key.column->name});
            return keys;
        }
    }
    throw Error(QString("Indeks '%1' ne postoji.").arg(tag));
}

// Bare names are the fields of the row under test, aliases the current rows of the session's cursors. A row for which
// the criteria cannot be worked out fails it, so that one row cannot stop the list; the first such failure is logged.
RowTest criteriaTest(const QString& criteria, const DataSession& session) {
    return [&session, expression = Expression(criteria), logged = std::make_shared<bool>(false)](const Record& row) {
        try {
            Variables scope;
            scope.setSession(&session).setRow(row);
            return expression.test(scope);
        } catch (const Error& error) {
            if (!std::exchange(*logged, true))
                logError(error);
            return false;
        }
    };
}

bool within(const QWidget* part) {
    const QWidget* focused = QApplication::focusWidget();
    return part && focused && (focused == part || part->isAncestorOf(focused));
}

} // namespace

OlderGrid::OlderGrid(const Layout& recordSource, GridOptions options) : Grid(recordSource, std::move(options)) {
    setColumns(everyColumn(recordSource));
    setEditable(false);
}

namespace {

GridOptions withoutLines(GridOptions options) {
    options.rowLines = options.columnLines = false;
    return options;
}

} // namespace

ListGrid::ListGrid(GridColumn column, int nrows, GridOptions options)
    : Grid(withoutLines(std::move(options))), m_rows(std::max(nrows, 1)) {
    setColumns({std::move(column)});
    setEditable(false);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedHeight(rowsHeight());
}

int ListGrid::rowsHeight() const {
    return m_rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
}

QSize ListGrid::sizeHint() const {
    return {Grid::sizeHint().width(), rowsHeight()};
}

QSize ListGrid::minimumSizeHint() const {
    return {Grid::minimumSizeHint().width(), rowsHeight()};
}

// The data formset

DataFormset::DataFormset() {
    links().addExternal(printKey, {.module = "printman", .component = "older"});
    // Adding, editing and deleting are the browse form's keys (keyPress()), never the data form's.
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_I, Qt::CTRL | Qt::Key_B})
        ignoreKey(key);
}

void DataFormset::setForms(Container* fields, Options options) {
    m_options = std::move(options);
    const Layout& main = *model().dataSource().description().layout;
    auto* grid = new OlderGrid(main);
    m_grid = grid;
    auto* browse = new Container("frmbrowse");
    auto* remove = new Button("cmddelete", "Obriši", [this] { execTask("DELETE"); });
    remove->showKey(Qt::CTRL | Qt::Key_B);
    browse->setContent(Column{grid, new RecordNavigator,
                              Row{taskButton(OlderTask::New), taskButton(OlderTask::Edit), remove,
                                  taskButton(OlderTask::RetResult), taskButton(OlderTask::Exit)}});
    auto* data = new Container("frmdata");
    data->setContent(Column{fields, Row{taskButton(OlderTask::Save), taskButton(OlderTask::Undo)}});
    m_browse = browse;
    m_data = data;
    auto* view = new Container("formset");
    view->setContent(Row{browse, data});
    setView(view);
    // Beside the list, the data form shows the row that the grid stands on.
    grid->afterRowColChange = [this] {
        if (m_data->isVisible())
            refreshForm();
    };
    dataReload();
    bindControls();
    showData(false);
}

bool DataFormset::inDataEntry() const {
    return m_data && !m_data->isHidden();
}

void DataFormset::showData(bool show) {
    showForms(!show || m_options.lmultiform, show || m_options.lmultiform, show);
}

void DataFormset::showForms(bool browse, bool data, bool focusData) {
    m_data->setVisible(data);
    m_browse->setVisible(browse);
    // The window is captioned after the one form that it shows; with both it is the formset's.
    setCaption(m_options.caption + (browse == data ? "" : browse ? " - pregled" : " - unos/izmjena"));
    refreshForm();
    if (!focusData)
        m_grid->setFocus();
    else if (QWidget* first = m_data->nextInFocusChain(); first && m_data->isAncestorOf(first))
        first->setFocus();
}

void DataFormset::parseParam(const Record& parameters) {
    FormController::parseParam(parameters);
    if (!m_grid)
        return;
    if (!property("StartMode").isNull())
        setStartMode();
    // A wrong order or criteria is logged, and the list is shown without it.
    for (const auto& apply : {&DataFormset::applyShowOrder, &DataFormset::applyShowMode}) {
        try {
            (this->*apply)();
        } catch (const Error& error) {
            logError(error);
        }
    }
}

bool DataFormset::setStartMode() {
    const QString mode = setting(*this, "StartMode").toUpper();
    if (mode == "STEALTH") {
        hide();
        return true;
    }
    if (mode == "BROWSE" || mode == "DATAENTRY")
        showForms(mode == "BROWSE", mode == "DATAENTRY", mode == "DATAENTRY");
    else
        showForms(true, m_options.lmultiform && !m_data->isHidden(), false);
    show();
    return true;
}

void DataFormset::applyShowOrder() {
    const QString tag = setting(*this, "ShowOrder");
    if (!tag.isEmpty())
        cursor().setOrder(indexOrder(model().dataSource().description().layout, tag));
}

void DataFormset::applyShowMode() {
    const QString mode = setting(*this, "ShowMode").toUpper();
    const QString criteria = setting(*this, "ShowCriteria");
    if (mode == "FLT") {
        Cursor& rows = cursor();
        rows.setFilter(criteria.isEmpty() ? RowTest() : criteriaTest(criteria, session()));
        rows.first();
        moveInChildren();
        refreshForm();
    } else if (mode == "HLT") {
        if (criteria.isEmpty()) {
            m_grid->setRowStyle({});
            return;
        }
        m_grid->setRowStyle(
            [test = criteriaTest(criteria, session())](const Record& row) { return CellStyle{.bold = test(row)}; });
    }
}

bool DataFormset::printFormOpen() {
    const Component form = links().find(printKey);
    return form && !form->isReleased();
}

bool DataFormset::standardTask(const Task& task) {
    static const QStringList wrapped{"SAVE", "NEW", "EDIT", "DELETE", "REVERT", "PRINT", "RETRESULT"};
    const QString& name = task.name;
    // The print form holds the formset's data until it closes.
    if (wrapped.contains(name) && printFormOpen()) {
        links().find(printKey)->show();
        return false;
    }
    if (name == "NEW") {
        if (!addForm())
            return false;
        setUpdatedStatus(true, this);
        showData(true);
        return true;
    }
    if (name == "EDIT") {
        if (!cursor().hasRow())
            return false;
        showData(true);
        return true;
    }
    if (name == "SAVE" || name == "REVERT") {
        const bool done = name == "SAVE" ? saveForm() : revertForm();
        if (done)
            showData(false);
        else
            refreshForm();
        return done;
    }
    if (name == "DELETE")
        return deleteAsked();
    if (name == "RETRESULT")
        return returnResult(*this, &cursor());
    if (name == "SEARCH") {
        openSearchWindow(*m_grid, [this](const SearchParam& search) { return findData(search); });
        return true;
    }
    return FormController::standardTask(task);
}

bool DataFormset::saveScript(const char* step) {
    const QString key = setting(*this, "citem_id") + ';' + setting(*this, "coper_id") + ';' + step;
    return runScript(key, properties(), &session()).logical();
}

bool DataFormset::saveForm(const SourceRef& source) {
    if (!saveScript("BEFORESAVE")) {
        afterSave(resolved(source), false);
        return false;
    }
    return FormController::saveForm(source) && saveScript("AFTERSAVE");
}

bool DataFormset::deleteAsked() {
    if (!cursor().hasRow())
        return false;
    if (messageBox2("Želite obrisati podatak ?", mb::yesNo + mb::stop + mb::defaultSecond) != Pressed::Yes)
        return false;
    const int deletedAt = cursor().position();
    const bool deleted = deleteForm();
    // A delete leaves the list on the deleted key alone.
    if (Adapter* adapter = model().dataSource().adapter(); deleted && adapter)
        adapter->setFilter({});
    dataReload();
    // On the row that followed the deleted one, or on the last when it was the last.
    if (Cursor& rows = cursor(); !rows.isEmpty())
        rows.moveTo(std::clamp(deletedAt, 0, rows.count() - 1));
    moveInChildren();
    refreshForm();
    return deleted;
}

void DataFormset::afterDelete(const SourceRef& source, bool succeeded) {
    if (!succeeded)
        afterFailDelete(source);
}

bool returnResult(FormController& formset, const Cursor* rows) {
    // A search that found nothing leaves no row, and a caller must not get the blank values of none.
    if (!rows || !rows->hasRow())
        return false;
    if (!hasCaller(formset)) {
        messageBox2("Nema vraćanja rezultata");
        return false;
    }
    const Value given = formset.property("AfterRetResMode");
    const QString mode = given.isNull() ? "EXIT" : given.text().trimmed().toUpper();
    if (mode == "EXIT")
        formset.exitForm();
    else if (mode == "HIDE")
        formset.hide();
    return true;
}

bool DataFormset::printForm(const SourceRef&, const Record&) {
    if (printFormOpen()) {
        links().find(printKey)->show();
        return true;
    }
    const QString templates = m_options.cobrasci.trimmed().isEmpty() ? "DEFAULT" : m_options.cobrasci;
    const Component form = links().doComp(printKey);
    if (!form)
        return false;
    form->execTask("LIST", {{"cObrasci", templates}}, std::weak_ptr<Controller>(shared_from_this()));
    form->show();
    return true;
}

bool DataFormset::keyPress(QKeyCombination key) {
    const auto run = [this](const char* task) {
        execTask(task);
        return true;
    };
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    const int code = key.key();
    if (modifiers == Qt::NoModifier && code == Qt::Key_F2)
        return run("PRINT");
    if (modifiers == Qt::NoModifier && code == Qt::Key_F7 && m_grid->hasFocus())
        return run("SEARCH");
    if (modifiers == Qt::NoModifier && code == Qt::Key_F8)
        return run("FINDNEXT");
    if (within(m_data)) {
        if (key == QKeyCombination(Qt::CTRL, Qt::Key_W))
            return run("SAVE");
        if (key == QKeyCombination(Qt::Key_Escape))
            return run("REVERT");
    } else if (within(m_browse)) {
        // After a search that found nothing there is no row to hand back, and the formset stays as it is.
        if ((code == Qt::Key_Return || code == Qt::Key_Enter) && m_grid->hasFocus() && hasCaller(*this))
            return cursor().hasRow() ? run("RETRESULT") : true;
        if (key == QKeyCombination(Qt::CTRL, Qt::Key_I))
            return run("EDIT");
        if (key == QKeyCombination(Qt::CTRL, Qt::Key_N))
            return run("NEW");
        if (key == QKeyCombination(Qt::CTRL, Qt::Key_B))
            return run("DELETE");
        if (code == Qt::Key_Escape)
            return run("EXIT");
    }
    return FormController::keyPress(key);
}

// The look-up formset

void DataLookupFormset::setForms(Container* fields, Options options) {
    options.lmultiform = true;
    DataFormset::setForms(fields, std::move(options));
    browseGrid().setRowLines(false);
}

void DataLookupFormset::show() {
    DataFormset::show();
    browseGrid().setFocus();
}

// The print formset

DataPrintFormset::DataPrintFormset() {
    borrowSession(sharedSession());
}

void DataPrintFormset::setForms(Container* fields, Options options) {
    DataFormset::setForms(fields, std::move(options));
    dataForm().setBackgroundRole(QPalette::Button);
    dataForm().setAutoFillBackground(true);
}

} // namespace vestar
