#include "app/editor/document_controller.h"

#include "framework/controller/controller_window.h"
#include "framework/messages/messages.h"

namespace vestar {
namespace {

void collectFrames(const Node& node, std::vector<ItemFrame*>& frames) {
    for (Node* child : node.childNodes()) {
        if (auto* frame = dynamic_cast<ItemFrame*>(child))
            frames.push_back(frame);
        collectFrames(*child, frames);
    }
}

/// "SAVE" for "ITEM_SAVE", "INVITEM_SAVE" and "SAVE_ITEM"; "" for a task that is not an item's.
QString itemAction(const QString& task) {
    if (task.startsWith("INVITEM_"))
        return task.mid(8);
    return task.startsWith("ITEM_") ? task.mid(5) : task.endsWith("_ITEM") ? task.chopped(5) : QString();
}

void browse(DataSource& source) {
    source.dataManMode = DataManMode::Browse;
    source.canNavigate = true;
    for (DataSource* slave : source.slaves())
        browse(*slave);
}

bool checkItemEntries(ItemFrame& frame) {
    const bool valid = frame.procDataEntry() && frame.valueIsValid();
    if (!valid)
        revealInvalid(frame);
    return valid;
}

} // namespace

void DocumentController::postInit() {
    EditorController::postInit();
    collectFrames(*this, m_frames);
}

ItemFrame* DocumentController::itemFrame(const SourceRef& source) const {
    const auto found = std::ranges::find_if(m_frames, [&](const ItemFrame* frame) {
        return frame->boundAlias().compare(source.alias, Qt::CaseInsensitive) == 0;
    });
    return found == m_frames.end() ? nullptr : *found;
}

QList<Record> DocumentController::itemsToStore(const SourceRef& items) const {
    const Cursor& rows = cursor(items);
    QList<Record> stored = rows.rows();
    if (const ItemFrame* frame = itemFrame(items); frame && frame->isUntouched() && rows.hasRow())
        stored.removeAt(rows.position());
    return stored;
}

// Tasks and keys

bool DocumentController::standardTask(const Task& task) {
    if (const QString action = itemAction(task.name); !action.isEmpty()) {
        const bool namesNoItems = isDefault(task.alias()) && !m_frames.empty();
        return itemTask(action, namesNoItems ? m_frames.front()->boundAlias() : task.alias());
    }
    // Items are numbered in the order in which they stand, so a click on a header must not change it.
    if (task.name == "ORDERSET" && !isDefault(task.alias()))
        return false;
    return EditorController::standardTask(task);
}

bool DocumentController::itemTask(const QString& action, const SourceRef& source) {
    static const QHash<QString, MoveTo> moves{{"MOVEFIRST", MoveTo::First},
                                              {"MOVEPREV", MoveTo::Previous},
                                              {"MOVENEXT", MoveTo::Next},
                                              {"MOVELAST", MoveTo::Last}};
    if (action == "NEW")
        return addForm(source);
    if (action == "EDIT")
        return editForm(source);
    if (action == "DELETE")
        return deleteForm(source);
    if (action == "SAVE")
        return saveForm(source);
    if (action == "REVERT")
        return revertForm(source) && refreshForm();
    if (action == "RELOAD")
        return reloadDocument();
    if (moves.contains(action)) {
        ItemFrame* frame = itemFrame(source);
        const bool leaves = frame && frame->isIdle();
        move(source, moves[action]);
        // The focus must not stay in a field of the item before, where typing would go on unseen into this one.
        if (leaves)
            frame->showForm();
    }
    return true;
}

ItemFrame* DocumentController::focusedFrame() const {
    for (Node* node = activeNode(); node; node = node->parentNode()) {
        if (auto* frame = dynamic_cast<ItemFrame*>(node))
            return frame;
    }
    return nullptr;
}

bool DocumentController::keyPress(QKeyCombination key) {
    const ItemFrame* frame = focusedFrame();
    const auto send = [this](const char* task, const QString& alias) {
        execTask(task, {{"Alias", alias}});
        return true;
    };
    if (key == (Qt::CTRL | Qt::Key_N)) {
        const DataSource* active = model().findDataSource(activeAlias());
        if (active && active->embedded())
            return send("ITEM_NEW", active->alias());
        return !frame || send("ITEM_NEW", frame->boundAlias());
    }
    if (frame && key == (Qt::CTRL | Qt::Key_I))
        return send("ITEM_EDIT", frame->boundAlias());
    if (frame && key == (Qt::CTRL | Qt::Key_R))
        return send("ITEM_REVERT", frame->boundAlias());
    // Among the items the key saves the item alone, and with nothing to save there it does nothing: the document is
    // saved from its own fields, and from the item's grids where the frame leaves them the document's save.
    if (frame && key == (Qt::CTRL | Qt::Key_S) && frame->savesItemFrom(activeAlias()))
        return frame->isIdle() || send("ITEM_SAVE", frame->boundAlias());
    return EditorController::keyPress(key);
}

void DocumentController::setUpdatedStatus(bool updated, Node* sender) {
    if (!updated)
        m_changedOnlyIn = nullptr;
    else if (ItemFrame* frame = frameHolding(sender); !isUpdated())
        m_changedOnlyIn = frame;
    else if (frame != m_changedOnlyIn)
        m_changedOnlyIn = nullptr;
    EditorController::setUpdatedStatus(updated, sender);
}

ItemFrame* DocumentController::frameHolding(const Node* node) const {
    for (; node; node = node->parentNode()) {
        if (const auto found = std::ranges::find(m_frames, node); found != m_frames.end())
            return *found;
    }
    return nullptr;
}

void DocumentController::adjustCmdBar() {
    EditorController::adjustCmdBar();
    for (ItemFrame* frame : m_frames)
        frame->adjustCmdBar();
}

// The document

bool DocumentController::addForm(const SourceRef& source) {
    if (ItemFrame* frame = itemFrame(source))
        return addItem(*frame);
    if (model().dataSource(source).embedded())
        return dataAdd(source);
    if (isDefault(source) && !isUpdated())
        settleItems();
    return EditorController::addForm(source);
}

bool DocumentController::editForm(const SourceRef& source, const Record& key) {
    if (ItemFrame* frame = itemFrame(source))
        return editItem(*frame);
    // Before the first document there is nothing to settle: the items' form would only be disabled for want of items
    // and enabled again once they are read, every widget of it told twice.
    if (isDefault(source) && !isUpdated() && cursor().hasRow())
        settleItems();
    return EditorController::editForm(source, key);
}

bool DocumentController::deleteForm(const SourceRef& source, const Record& key) {
    if (ItemFrame* frame = itemFrame(source))
        return deleteItem(*frame);
    return model().dataSource(source).embedded() || EditorController::deleteForm(source, key);
}

bool DocumentController::saveForm(const SourceRef& source) {
    if (ItemFrame* frame = itemFrame(source))
        return saveItem(*frame);
    if (!isDefault(source))
        return EditorController::saveForm(source);
    if (!saveItemsForDocument() || !EditorController::saveForm(source))
        return false;
    m_headerIsBehind = false;
    browse(model().dataSource());
    return true;
}

bool DocumentController::saveItemsForDocument() {
    for (ItemFrame* frame : m_frames) {
        // Nothing was typed into it, so nothing of it is stored.
        if (frame->isUntouched() && !revertItem(*frame))
            return false;
        const bool goesAlong =
            frame->options().savedWithDocument && cursor(frame->boundAlias()).state() == RowState::New;
        if (goesAlong && !saveForm(frame->boundAlias()) && frame->isIdle())
            return false;
        if (!frame->isIdle()) {
            messageBox2(frame->options().saveItemFirst, mb::stop);
            return false;
        }
    }
    return true;
}

bool DocumentController::revertForm(const SourceRef& source) {
    if (ItemFrame* frame = itemFrame(source))
        return revertItem(*frame);
    if (!EditorController::revertForm(source))
        return false;
    settleItems();
    return !isDefault(source) || !catchUpWithStoredItems() || dataRead({}, getObjId());
}

void DocumentController::storedReadAgain() {
    for (ItemFrame* frame : m_frames)
        frame->showAfresh();
}

void DocumentController::onRelease() {
    runGuarded([this] { catchUpWithStoredItems(); });
    EditorController::onRelease();
}

bool DocumentController::catchUpWithStoredItems() {
    if (!m_headerIsBehind)
        return false;
    recomputeStored(getObjId());
    m_headerIsBehind = false;
    return true;
}

bool DocumentController::reloadDocument() {
    if (cursor().state() == RowState::New || (isUpdated() && !(confirmDiscard() && revertForm())))
        return false;
    return StandardForm::editForm({}, getObjId());
}

void DocumentController::settleItems() {
    m_changedOnlyIn = nullptr;
    for (ItemFrame* frame : m_frames)
        settle(*frame);
}

// Its items

bool DocumentController::addItem(ItemFrame& frame) {
    const SourceRef items = frame.boundAlias();
    if (!frame.isIdle())
        return false;
    const bool added = beforeAdd(items) && dataAdd(items);
    afterAdd(items, added);
    if (!added)
        return false;
    // Nothing is marked until something is typed into it; its form is enabled before it takes the focus, as the first
    // item may be this one.
    setDataManMode(items, DataManMode::Append);
    frame.adjustCmdBar();
    frame.showNewForm();
    adjustControls("ADD", items);
    return true;
}

bool DocumentController::editItem(ItemFrame& frame) {
    const SourceRef items = frame.boundAlias();
    if (!frame.isIdle() || !cursor(items).hasRow())
        return false;
    const bool allowed = beforeEdit(items);
    afterEdit(items, allowed);
    if (!allowed)
        return false;
    frame.showForm();
    adjustControls("EDIT", items);
    return true;
}

bool DocumentController::deleteItem(ItemFrame& frame) {
    const SourceRef items = frame.boundAlias();
    Cursor& rows = cursor(items);
    if (!frame.isIdle() || !rows.hasRow())
        return false;
    const bool allowed = beforeDelete(items);
    if (allowed) {
        const int position = rows.position();
        model().removeRow(items);
        rows.moveTo(std::max(position - 1, 0));
        moveInChildren(items);
        setUpdatedStatus(true, this);
        itemsChanged(items);
    }
    afterDelete(items, allowed);
    if (!allowed)
        return false;
    settle(frame);
    adjustControls("DELETE", items);
    return true;
}

bool DocumentController::saveItem(ItemFrame& frame) {
    const SourceRef items = frame.boundAlias();
    if (!cursor(items).hasRow() || frame.isUntouched())
        return false;
    const bool saved = beforeSave(items) && checkItemEntries(frame) && dataSave(items);
    if (saved) {
        m_changedOnlyIn = nullptr;
        m_headerIsBehind = cursor().state() != RowState::New;
        itemsChanged(items);
    }
    afterSave(items, saved);
    if (!saved) {
        readStoredIfChosen();
        return false;
    }
    settle(frame);
    // An item that took every change of a stored document to the database leaves nothing to save.
    settleWhenStored();
    adjustControls("SAVE", items);
    endGridEntry();
    return true;
}

bool DocumentController::revertItem(ItemFrame& frame) {
    const SourceRef items = frame.boundAlias();
    if (frame.isIdle())
        return true;
    // Taken before the totals follow the reverted item, which is no change of the document's own.
    const bool changedOnlyHere = std::exchange(m_changedOnlyIn, nullptr) == &frame;
    const bool reverted = beforeRevert(items) && dataRevert(items);
    // The item's number went with its other changes.
    if (reverted)
        itemsChanged(items);
    if (!afterRevert(items, reverted) || !reverted)
        return false;
    settle(frame);
    // Nothing of the document changed but the item, which is gone or back as it was stored.
    if (changedOnlyHere)
        setUpdatedStatus(false, this);
    adjustControls("REVERT", items);
    return true;
}

void DocumentController::settle(ItemFrame& frame) {
    browse(model().dataSource(frame.boundAlias()));
    frame.resetStatus();
    frame.clearMark();
}

} // namespace vestar
