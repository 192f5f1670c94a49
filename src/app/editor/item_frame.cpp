/*
 * Shows a document's items as a list and a form, and keeps pages and buttons in step with the
 * current item. Whether an item is being added or changed is read from the controller's mode for
 * m_alias and from the unsaved mark, not from a field of its own. Tasks go out through passTask(),
 * changes come in through setUpdatedStatus(), and adjustCmdBar() works out what is open. The page
 * pointers are null until setPages() has run.
 */
#include "app/editor/item_frame.h"

#include "app/editor/editor_controller.h"
#include "app/editor/editor_view.h"
#include "platform/cursor/cursor.h"

namespace vestar {

// The members' declaration order matters: grid1, both bars and m_alias come before m_options, so
// the options are read while still whole and moved from last.
ItemFrame::ItemFrame(const Layout& items, ItemFrameOptions options)
    : PageFrame(options.name), grid1(items, {.name = "grid1"}), listBar(options.listCommands),
      editBar(options.editCommands), m_alias(items.cursorAlias()), m_options(std::move(options)) {
    grid1.onActivated = [this] { execTask("ITEM_EDIT"); };
}

void ItemFrame::setPages(std::vector<GridColumn> columns, const Item& form) {
    grid1.configure({.recordSource = m_alias, .columns = std::move(columns), .fieldWidths = true});
    m_form.setScrollingContent(form);
    m_listPage = &addPage(Page{"pgview", "Pregled", listBar, grid1});
    m_formPage = &addPage(Page{"pgedit", m_options.editCaption, editBar, m_form});
}

void ItemFrame::showForm() {
    setCurrentWidget(m_formPage);
    focusFirstField(m_form);
    // Where the last item was left is no place to begin another.
    forgetWhereLeft();
}

void ItemFrame::showAfresh() {
    forgetWhereLeft();
    if (m_listPage)
        setCurrentWidget(m_listPage);
}

void ItemFrame::forgetWhereLeft() {
    for (QTabWidget* pages : m_form.findChildren<QTabWidget*>()) {
        if (auto* frame = dynamic_cast<PageFrame*>(pages))
            frame->forgetFocus();
    }
    for (QTableView* view : m_form.findChildren<QTableView*>()) {
        if (auto* grid = dynamic_cast<Grid*>(view))
            grid->toFirstColumn();
    }
}

void ItemFrame::showNewForm() {
    // Turned before showForm() looks for the first visible field, which would otherwise be found
    // on the page where the last item was left.
    for (QTabWidget* pages : m_form.findChildren<QTabWidget*>())
        pages->setCurrentIndex(0);
    showForm();
}

void ItemFrame::pageActivated(const Layout& document) {
    const Cursor* head = findCursor(document.cursorAlias());
    const Cursor* rows = findCursor(m_alias);
    // A document that is still new doesn't take this branch even with a single item: the list gets
    // the focus if it is the current page.
    if (head && rows && head->state() != RowState::New && (rows->count() == 1 || rows->state() == RowState::New))
        showForm();
    else if (currentWidget() == m_listPage)
        grid1.setFocus();
}

bool ItemFrame::isIdle() const {
    return !isUpdated() && (!controller() || controller()->dataManMode(m_alias) == DataManMode::Browse);
}

bool ItemFrame::isUntouched() const {
    return !isUpdated() && controller() && controller()->dataManMode(m_alias) == DataManMode::Append;
}

bool ItemFrame::savesItemFrom(const QString& focusedAlias) const {
    return m_options.gridsSaveItem || focusedAlias.compare(m_alias, Qt::CaseInsensitive) == 0;
}

void ItemFrame::adjustCmdBar() {
    // Browse without a mark is idle; Append without a mark is neither idle nor changed; Append
    // with a mark, or Edit with or without one, is changed.
    const bool idle = isIdle();
    const bool changed = !idle && !isUntouched();
    const Cursor* items = findCursor(m_alias);
    // The buttons' tests see the document whose items these are.
    const auto* editor = dynamic_cast<const EditorController*>(controller());
    const Record document = editor ? editor->shownRecord() : Record();
    listBar.follow(idle, changed, document, !idle);
    editBar.follow(idle, changed, document, !idle);
    m_form.setEnabled(items && items->hasRow());
    if (!m_listPage)
        return;
    const bool open = listIsOpen();
    // The form comes to the front before the list's tab is disabled, so the tab being closed is
    // not the current one.
    if (!open)
        setCurrentWidget(m_formPage);
    setTabEnabled(indexOf(m_listPage), open);
}

bool ItemFrame::listIsOpen() const {
    if (isIdle())
        return true;
    return m_options.listOpenWhileChanged && controller() && controller()->dataManMode(m_alias) != DataManMode::Append;
}

void ItemFrame::clearMark() {
    auto* hostPage = dynamic_cast<PagePane*>(parentNode());
    // With a neighbour on the same page, the page's mark may stand for a change there, so only the
    // frame's own is cleared.
    Node& top = hostPage && hostPage->childNodes().size() == 1 ? static_cast<Node&>(*hostPage) : *this;
    top.setUpdatedStatus(false, this);
}

bool ItemFrame::passTask(Task task) {
    static const QStringList recordTasks{"NEW", "EDIT", "DELETE", "SAVE", "REVERT"};
    // Trimmed and in capitals, " new" becomes "ITEM_NEW", or "NEW_ITEM" with itemAfterPlainTask.
    // Either form then gets m_alias below, replacing an alias already given; a task of another
    // name keeps its parameter unless that is empty.
    task.name = task.name.trimmed().toUpper();
    if (recordTasks.contains(task.name))
        task.name = m_options.itemAfterPlainTask ? task.name + "_ITEM" : "ITEM_" + task.name;
    // The page has put in the alias of the active control, which may be a grid inside the item.
    if (task.parameter.isEmpty() || task.name.startsWith("ITEM_") || task.name.startsWith("INVITEM_") ||
        task.name.endsWith("_ITEM"))
        task.parameter.set("Alias", m_alias);
    return PageFrame::passTask(std::move(task));
}

void ItemFrame::setUpdatedStatus(bool updated, Node* sender) {
    PageFrame::setUpdatedStatus(updated, sender);
    // A change in one of the item's own grids is a change of the item too: it must not be left.
    if (updated && controller() && controller()->dataManMode(m_alias) == DataManMode::Browse)
        controller()->setDataManMode(m_alias, DataManMode::Edit);
    // Comes after the change of mode, which isIdle() and listIsOpen() read. It runs for a cleared
    // mark too, so that the list can open again.
    adjustCmdBar();
}

} // namespace vestar
