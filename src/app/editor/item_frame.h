#pragma once

#include "app/commands/command_bar.h"
#include "controls/containers/page_frame.h"
#include "controls/grid/grid.h"

namespace vestar {

struct ItemFrameOptions {
    QString name = "items";
    QString editCaption = "Unos/Ispravak";
    /// What a save of the document says while an item has unsaved changes.
    QString saveItemFirst = "Snimite imenovanje !";
    /// A save of the document takes a new item along. Otherwise that item too must be saved first.
    bool savedWithDocument = true;
    /// A plain "SAVE" raised inside the frame goes on as "SAVE_ITEM". Otherwise as "ITEM_SAVE".
    bool itemAfterPlainTask = false;
    /// The list can still be turned to while an item that is not being added has unsaved changes, though its grid then
    /// keeps to that item and its bar does nothing until the item is saved or reverted. Otherwise the list is closed
    /// from the first change, as it is while an item is being added.
    bool listOpenWhileChanged = false;
    /// Ctrl+S in one of the grids of the item's form, as the item's packages, saves the item, as it does in the list
    /// and in the item's fields. Otherwise it is the document's save there, which is refused while the item has unsaved
    /// changes.
    bool gridsSaveItem = true;
    Commands listCommands = {"cmditemnew", "cmditemedit", "|", "cmditemdelete"};
    Commands editCommands = {"cmditemnew",   "|",           "cmditemsave", "cmditemrevert", "|",
                             "cmditemfirst", "cmditemprev", "cmditemnext", "cmditemlast"};
};

/// The items of a document inside its editor: their list on the page "pgview" and the form of the current one on
/// "pgedit", each under its own bar. The DocumentController finds it in its view and does the work.
///
///     ItemFrame items{gditem};
///     ...
///     items.setPages({gditem.itemnum, gditem.goodsdesc}, Form{commodityCode, description, packages});
///     items.editBar.add({"|", "cmdvalidateitem"});
///     setContent(Tabs{Page{"pghead", "Osnovni podaci", ...}, Page{"pgitem", "Imenovanja", items}});
class ItemFrame : public PageFrame {
public:
    explicit ItemFrame(const Layout& items, ItemFrameOptions options = {});

    /// Call it once. No columns means all of them.
    void setPages(std::vector<GridColumn> columns, const Item& form);
    const ItemFrameOptions& options() const { return m_options; }
    /// The pages of the list and of the current item's form. Null until setPages().
    PagePane* listPage() const { return m_listPage; }
    PagePane* formPage() const { return m_formPage; }

    /// With the focus in its first field. Each of the form's pages takes the focus at its first control when turned to,
    /// and each of its grids at its first column, wherever the last item was left.
    void showForm();
    /// As showForm(), with the form's own pages turned to their first, where a new item begins.
    void showNewForm();
    /// As a document that has just been opened shows it: on its list, with nothing left of where an item was left.
    void showAfresh();
    /// For the page that holds the frame when it comes to the front: a stored document goes straight to its item's
    /// form when there is nothing to choose from, a new item or the only one; otherwise the list takes the focus.
    void pageActivated(const Layout& document);
    /// Enables the buttons and pages as the state of the current item asks.
    void adjustCmdBar();
    /// No item is being added or changed.
    bool isIdle() const;
    /// An item is being added and nothing has been typed into it yet. Like an untouched new document it counts as no
    /// change: nothing is marked, its save is grey and stores nothing, the document's save leaves it out, and the
    /// editor closes without asking; only its revert works, back to the list.
    bool isUntouched() const;
    /// Whether Ctrl+S with the focus on a control of that source, inside the frame, is the item's save.
    bool savesItemFrom(const QString& focusedAlias) const;

    Grid grid1;
    CommandBar listBar;
    CommandBar editBar;

    /// Clears the unsaved mark here, and on the editor's page when the frame is all that it holds.
    void clearMark();

    QString boundAlias() const override { return m_alias; }
    /// A task without a parameter gets the items' alias, and "NEW", "EDIT", "DELETE", "SAVE" and "REVERT" get "ITEM_"
    /// before them or "_ITEM" after them, as the options say.
    bool passTask(Task task) override;
    void setUpdatedStatus(bool updated, Node* sender) override;

private:
    /// Whether the list can be turned to.
    bool listIsOpen() const;
    /// Each of the form's pages takes the focus at its first control when turned to, and each of its grids at its
    /// first column.
    void forgetWhereLeft();

    QString m_alias;
    ItemFrameOptions m_options;
    Container m_form{"view"};
    PagePane* m_listPage = nullptr;
    PagePane* m_formPage = nullptr;
};

} // namespace vestar
