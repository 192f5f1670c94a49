#include "controls/older/data_formset.h"

#include "controls/containers/container.h"
#include "controls/older/navigation.h"
#include "controls/older/search_window.h"
#include "controls/older/task_buttons.h"
#include "data/model/shared_session.h"
#include "framework/messages/messages.h"

#include <QApplication>

namespace vestar {
namespace {

const QString printKey = "printman";

std::vector<GridColumn> everyColumn(const Layout& layout) {
    std::vector<GridColumn> columns;
    for (const DeclaredColumn* column : layout.declaredColumns()) {
        if (!isRecordKey(column->name))
            columns.emplace_back(*column);
    }
    return columns;
}

bool hasCaller(const Controller& formset) {
    const Value mode = formset.property("cLinkMode");
    return !mode.isNull() && !mode.text().trimmed().isEmpty();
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
    browse->setContent(Column{*grid, new RecordNavigator,
                              Row{taskButton(OlderTask::New), taskButton(OlderTask::Edit),
                                  new Button("cmddelete", "Obriši", [this] { execTask("DELETE"); }),
                                  taskButton(OlderTask::RetResult), taskButton(OlderTask::Exit)}});
    auto* data = new Container("frmdata");
    data->setContent(Column{fields, Row{taskButton(OlderTask::Save), taskButton(OlderTask::Undo)}});
    m_browse = browse;
    m_data = data;
    auto* view = new Container("formset");
    view->setContent(Row{*browse, *data});
    setView(view);
    setCaption(m_options.caption);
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
    m_data->setVisible(show || m_options.lmultiform);
    m_browse->setVisible(!show || m_options.lmultiform);
    refreshForm();
    if (!show)
        m_grid->setFocus();
    else if (QWidget* first = m_data->nextInFocusChain(); first && m_data->isAncestorOf(first))
        first->setFocus();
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
