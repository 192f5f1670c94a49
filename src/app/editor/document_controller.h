#pragma once

#include "app/editor/editor_controller.h"
#include "app/editor/item_frame.h"

namespace vestar {

/// The editor of a header with items. It drives every ItemFrame of its view through the tasks "ITEM_NEW", "ITEM_EDIT",
/// "ITEM_DELETE", "ITEM_SAVE", "ITEM_REVERT", "ITEM_RELOAD" and "ITEM_MOVEFIRST" to "ITEM_MOVELAST" (also written
/// "NEW_ITEM", or "INVITEM_NEW" for the lines of an invoice, and so on), whose `Alias` names the items. The usual hooks
/// run for an item too, with its source.
///
/// An item that is saved reaches the database at once when its document is stored, else with the document. One that
/// is deleted leaves the database when the document is saved.
class DocumentController : public EditorController {
public:
    void postInit() override;

    bool addForm(const SourceRef& source = {}) override;
    bool editForm(const SourceRef& source = {}, const Record& key = {}) override;
    bool deleteForm(const SourceRef& source = {}, const Record& key = {}) override;
    /// The document's save takes a new item along, and is refused while a stored one has unsaved changes.
    bool saveForm(const SourceRef& source = {}) override;
    bool revertForm(const SourceRef& source = {}) override;
    /// A mark from outside the frame of the item that holds the document's first change is a change of the document,
    /// which stays when that item is reverted.
    void setUpdatedStatus(bool updated, Node* sender) override;

protected:
    /// An item was saved, reverted or deleted: the place to number the items and to add up the header's totals.
    virtual void itemsChanged(const SourceRef& /*items*/) {}
    /// The operator has given up the changes of the stored document with this key, but items that were saved meanwhile
    /// stay in the database: the place to bring its stored numbers and totals in line with them.
    virtual void recomputeStored(const Record& /*key*/) {}
    /// Null when no frame shows that source.
    ItemFrame* itemFrame(const SourceRef& source) const;
    /// The rows of those items as the document's save stores them, in their order: an item being added that nothing
    /// was typed into is none, and the save leaves it out. What the document's check weighs.
    QList<Record> itemsToStore(const SourceRef& items) const;

    bool standardTask(const Task& task) override;
    bool keyPress(QKeyCombination key) override;
    void adjustCmdBar() override;
    void onRelease() override;
    /// The items that were shown belonged to the refused edits: each frame starts again on its list.
    void storedReadAgain() override;

private:
    bool itemTask(const QString& action, const SourceRef& source);
    bool addItem(ItemFrame& frame);
    bool editItem(ItemFrame& frame);
    bool deleteItem(ItemFrame& frame);
    bool saveItem(ItemFrame& frame);
    bool revertItem(ItemFrame& frame);
    bool saveItemsForDocument();
    bool reloadDocument();
    /// False when there was nothing to do.
    bool catchUpWithStoredItems();
    /// Back to browsing, with no unsaved mark on the item.
    void settle(ItemFrame& frame);
    void settleItems();
    ItemFrame* focusedFrame() const;
    /// The frame of the items that holds the node, if any.
    ItemFrame* frameHolding(const Node* node) const;

    std::vector<ItemFrame*> m_frames;
    bool m_headerIsBehind = false; ///< an item was written since the header was
    /// The frame whose current item, added or changed, holds every change of the document so far.
    ItemFrame* m_changedOnlyIn = nullptr;
};

} // namespace vestar
