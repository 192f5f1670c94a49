#pragma once

#include "controls/containers/container.h"
#include "data/adapter/write_back.h"

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace vestar {

class Cursor;

/// The names of a folder cursor's fields.
struct FolderFields {
    QString key = "treekey";
    QString parent = "treeparent"; ///< empty for a top-level folder
    QString text = "treetext";
    QString order = "nbar"; ///< the place among its siblings
    bool hasStatus = true;  ///< the cursor has `rstatus`, set to 1 when the folder is deleted
};

/// A tree of the folders of a cursor, each row naming its parent, with "Novi folder", "Briši", "Izmjena" and "Ovlasti"
/// below, and the hidden "Export" and "Refresh", which the using form may show.
/// New folders and new names stay in the cursor for the using form to store; deleting marks the folder and stamps
/// and stores its whole subtree. Each parent row must come before its children.
class FolderTree : public Container {
public:
    /// `store` is where a deletion writes the cursor's changes; `user` stamps them.
    FolderTree(Cursor& folders, WriteTarget store, QString user, FolderFields fields = {});
    ~FolderTree() override;

    /// Builds the tree again from the cursor, in its order. A row whose parent is not shown yet is left out, with a
    /// message.
    void fillTree();
    /// Asks for a name and adds a folder below the selected one, or "Root" at the top when none is selected.
    void newFolder();
    void renameFolder();
    /// Asks first.
    void deleteFolder();
    /// Copies the folder cursor into a table file that the operator names.
    void exportFolders();

    /// The key of the folder clicked last, and its texts from the top joined by "\".
    QString nodeKey() const { return m_nodeKey; }
    QString fullPath() const { return m_fullPath; }
    /// Of the selected folder; empty when none is.
    QString selectedKey() const;
    QString selectedText() const;

    QTreeWidget& tree() const { return *m_tree; }
    /// Shows or hides the buttons, for a tree that only chooses.
    void showButtons(bool shown);

    // For the using form, after the operation.
    std::function<void()> afterNew, afterRename, afterDelete;
    /// After a folder was clicked.
    std::function<void()> onClicked;
    /// What "Ovlasti" does, which the using form gives it: nothing without.
    std::function<void()> onPermissions;

private:
    QTreeWidgetItem* add(const Record& row, QTreeWidgetItem* parent);
    void clicked(QTreeWidgetItem* item);
    /// Marks and stores the rows below `key`; false after the first failed write.
    bool deleteTree(const QString& key);

    Cursor& m_folders;
    WriteTarget m_store;
    QString m_user;
    FolderFields m_fields;
    QTreeWidget* m_tree;
    QWidget* m_buttons;
    QString m_nodeKey, m_fullPath;
};

/// "Odaberite putanju" over the folder rows: the key of the chosen folder, the key given when the form is cancelled,
/// and an empty one when "Odabir" is pressed before any folder was clicked.
QString chooseFolder(Cursor& folders, const QString& current);

} // namespace vestar
