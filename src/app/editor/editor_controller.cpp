/*
 * Leads one record's form from blank or stored to saved, reverted or left by adding steps around
 * those of StandardForm. A save refused over someone else's passes through two flags:
 * reportConflict() sets them, saveForm() acts on the operator's answer through
 * readStoredIfChosen(), and revertForm() uses up the other flag to read the record again. Columns
 * written apart take a route of their own, takeWrittenApart(), which needs no refusal.
 */
#include "app/editor/editor_controller.h"

#include "data/database/db.h"
#include "data/model/model.h"
#include "framework/messages/messages.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"

namespace vestar {

EditorController::EditorController() {
    ignoreKey(Qt::CTRL | Qt::Key_B);
    ignoreKey(Qt::CTRL | Qt::Key_I);
    // Index 0 answers Alt+1 and index 8 answers Alt+9, so a tenth page has no key.
    for (int page = 0; page < 9; ++page)
        onKey(Qt::ALT | Qt::Key(Qt::Key_1 + page), [this, page] { goToPage(page); });
}

bool EditorController::addForm(const SourceRef& source) {
    // Asked before the base call, because it must describe the form as it was. With unsaved
    // changes on it, the page, the focus and m_behindStored stay as they are.
    const bool startsOver = isDefault(source) && !isUpdated();
    const bool added = StandardForm::addForm(source);
    if (added && startsOver) {
        m_behindStored = false;
        goToStart();
    }
    return added;
}

bool EditorController::editForm(const SourceRef& source, const Record& key) {
    const bool startsOver = isDefault(source) && !isUpdated();
    const bool read = StandardForm::editForm(source, key);
    if (read && startsOver) {
        m_behindStored = false;
        goToStart();
    }
    return read;
}

bool EditorController::revertForm(const SourceRef& source) {
    // State and key are taken before the base reverts the cursor: afterwards the row may no longer
    // tell that it was new, or which record it was.
    const bool dropsRecord = isDefault(source) && cursor().state() == RowState::New;
    const Record key = getObjId();
    if (!StandardForm::revertForm(source))
        return false;
    if (dropsRecord)
        return addForm(source);
    // What was read is older than what someone else has stored since, which a refused save found.
    if (isDefault(source) && std::exchange(m_behindStored, false))
        return readStored(key);
    // The edits are gone, and what was stored apart from the saves since the record was read shows as it is stored: a
    // refused save may have been the first to find it.
    if (isDefault(source) && takeWrittenApart(source))
        showsStoredRecord();
    return true;
}

bool EditorController::saveForm(const SourceRef& source) {
    if (StandardForm::saveForm(source)) {
        endGridEntry();
        return true;
    }
    // A chosen re-read starts only once the base save has returned. The answer stays false even
    // when the form then shows the stored record.
    readStoredIfChosen();
    return false;
}

void EditorController::endGridEntry() {
    // The focus may sit in a control inside a cell, so the walk goes up through the parents to the
    // nearest Grid. Without one, nothing happens.
    for (QWidget* widget = window().focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto* grid = dynamic_cast<Grid*>(widget))
            return grid->endEntry();
    }
}

void EditorController::settleWhenStored() {
    // A change pending anywhere in the model keeps the marks, so an item's save can't hide an
    // unsaved header.
    if (!hasModel() || !cursor().hasRow() || model().hasPendingChanges())
        return;
    setDataManMode({}, DataManMode::Browse);
    setUpdatedStatus(false, this);
}

void EditorController::readStoredIfChosen() {
    // The flag is cleared first, so one answer starts one revert. As m_behindStored is still set,
    // that revert goes on to readStored().
    if (std::exchange(m_readsStored, false))
        revertForm();
}

bool EditorController::readStored(const Record& key) {
    // Naming the base skips the overrides of editForm(), so goToStart() isn't reached from here.
    if (!StandardForm::editForm({}, key))
        return false;
    showsStoredRecord();
    storedReadAgain();
    return true;
}

bool EditorController::takeWrittenApart(const SourceRef& source) {
    Cursor& head = cursor(source);
    const Adapter* adapter = model().dataSource(source).adapter();
    if (!adapter || !head.hasRow() || head.state() == RowState::New)
        return false;
    const Table& table = adapter->table();
    const auto stored = select(table).where(equals(table.uq_id, head[table.uq_id])).first(db());
    if (!stored)
        return false;
    const Record apart = table.writtenApartOf(*stored);
    // Compared before acceptValues() overwrites the row. If the row holds 3 and the table 5, the
    // answer is true and the row then shows 5.
    const bool differs = std::ranges::any_of(
        apart.names(), [&](const QString& name) { return head.row().value(name) != apart.at(name); });
    head.acceptValues(apart);
    return differs;
}

void EditorController::reportConflict(const QString& message) {
    const QString offer = message + "\n\nUčitati ono što je sada snimljeno? Vaše se izmjene tada odbacuju.";
    // Set whatever the operator answers: after a No the edits stay, and a later revert still reads
    // the stored record instead of the older values.
    m_behindStored = true;
    m_readsStored = messageBox2(offer, mb::yesNo + mb::exclamation + mb::defaultSecond) == Pressed::Yes;
}

bool EditorController::exitForm() {
    return (!isUpdated() || confirmDiscard()) && StandardForm::exitForm();
}

bool EditorController::importExtData() {
    if (const Component wizard = links().obtain("import")) {
        wizard->parseParam({{"autogenmode", "EDIT"}});
        showLinked(*wizard);
    }
    return true;
}

bool EditorController::isSaved() const {
    // A new record isn't saved even while nothing is typed into it. Without a model the mark alone
    // decides.
    return !isUpdated() && !(hasModel() && cursor().state() == RowState::New);
}

void EditorController::goToStart() {
    // Nested page frames are turned back too. This comes before the focus, since the search passes
    // over controls on hidden pages.
    for (QTabWidget* pages : window().findChildren<QTabWidget*>())
        pages->setCurrentIndex(0);
    focusFirstField(*this);
}

void EditorController::goToPage(int index) {
    auto* pages = window().findChild<QTabWidget*>();
    // With three pages Alt+4 gives index 3, which is not below the count, so page and focus stay.
    if (!pages || index >= pages->count() || !pages->isTabEnabled(index) || !pages->isTabVisible(index))
        return;
    pages->setCurrentIndex(index);
    if (const auto* page = dynamic_cast<const Node*>(pages->currentWidget()))
        focusFirstField(*page);
}

void EditorController::adjustCmdBar() {
    cmdBar().follow(isSaved(), isUpdated(), shownRecord());
}

Record EditorController::shownRecord() const {
    const Cursor* head = findCursor(defaultAlias());
    return head ? head->row() : Record();
}

} // namespace vestar
