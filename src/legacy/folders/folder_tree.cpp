/*
 * Shows the rows of a folder cursor as a tree and lets the operator add, rename, delete and export
 * them. The cursor holds the data; tree items carry just a text and the row's key, and each
 * operation finds its row again by that key. Adding and renaming change only the cursor and then
 * call the form's hook, while deleting also writes, row by row, through the store. Selection and
 * last click are kept apart: the operations use the selected item, but nodeKey and fullPath follow
 * clicks. chooseFolder reuses the tree without its buttons to pick a folder.
 */
#include "legacy/folders/folder_tree.h"

#include "controls/containers/dialog_form.h"
#include "controls/controls.h"
#include "data/database/db.h"
#include "framework/look/icons.h"
#include "framework/messages/messages.h"
#include "legacy/controls/base_controls.h"
#include "legacy/data/data_files.h"
#include "platform/cursor/cursor.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/values/guid.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vestar {
namespace {

// Each item's column 0 keeps the folder's key under this role, since texts need not be unique.
constexpr int keyRole = Qt::UserRole;

enum Picture { Folder, TopLevel };

/// A folder shows itself open while it is selected; a top-level folder always looks the same.
QIcon picture(Picture which) {
    if (which == TopLevel)
        return icon("database");
    QIcon folder = icon("folder");
    // The "open" pixmaps are added for the Selected mode, so Qt changes the picture with the
    // selection and no code has to follow it.
    for (const QSize size : icon("open").availableSizes())
        folder.addPixmap(icon("open").pixmap(size), QIcon::Selected);
    return folder;
}

/// A name typed into a small form of its own; nothing when it is cancelled or left empty.
std::optional<QString> askName(const QString& title, const QString& prompt, const QString& current) {
    // The result is trimmed, and a name of blanks counts as empty. Callers treat nothing as "leave
    // everything as it is".
    BaseForm dialog(title);
    TextField name{ColumnSpec{"naziv", ColumnType::Text, 60}, {.caption = prompt}};
    name.assign(current);
    dialog.setContent(Form{name});
    dialog.addAcceptButton();
    dialog.addCancelButton("Odustajem");
    if (!dialog.run() || name.value().text().trimmed().isEmpty())
        return std::nullopt;
    return name.value().text().trimmed();
}

} // namespace

FolderTree::FolderTree(Cursor& folders, WriteTarget store, QString user, FolderFields fields)
    : Container("treecontainer"), m_folders(folders), m_store(std::move(store)), m_user(std::move(user)),
      m_fields(std::move(fields)), m_tree(new QTreeWidget), m_buttons(new QWidget) {
    m_tree->setObjectName("oleTree");
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Selecting a folder neither opens it nor closes the one before.
    m_tree->setExpandsOnDoubleClick(false);
    // itemClicked comes from the mouse only. Moving the selection by keyboard changes selectedKey
    // but not nodeKey, and does not call onClicked.
    QObject::connect(m_tree, &QTreeWidget::itemClicked, m_tree, [this](QTreeWidgetItem* item) { clicked(item); });

    auto* bar = new QHBoxLayout(m_buttons);
    bar->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, const char* picture, const char* tip, std::function<void()> action) {
        auto* tool = new QToolButton;
        tool->setObjectName(name);
        tool->setIcon(icon(picture));
        tool->setToolTip(QString::fromUtf8(tip));
        QObject::connect(tool, &QToolButton::clicked, tool, [action] { action(); });
        bar->addWidget(tool);
    };
    button("addf", "new", "Novi folder", [this] { newFolder(); });
    button("deletef", "delete", "Briši", [this] { deleteFolder(); });
    button("editf", "edit", "Izmjena", [this] { renameFolder(); });
    const auto captioned = [&](const char* name, const char* caption, std::function<void()> action, bool shown) {
        auto* pressed = new BaseButton(name, caption, std::move(action));
        pressed->setVisible(shown);
        bar->addWidget(pressed);
    };
    captioned(
        "permissionsf", "Ovlasti",
        [this] {
            // Looked up when the button is pressed, because the form can set this member only
            // after the constructor has run.
            if (onPermissions)
                onPermissions();
        },
        true);
    // Kept for the using form, which may show them.
    captioned(
        "Bskcommandbutton5", "Export", [this] { exportFolders(); }, false);
    captioned(
        "Bskcommandbutton6", "Refresh", [this] { fillTree(); }, false);
    bar->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->addWidget(m_tree);
    column->addWidget(m_buttons);
    // Comes last, as it needs the tree and the field names in place.
    fillTree();
}

FolderTree::~FolderTree() = default;

// Reads text and key from `row` and creates the item under `parent`, or at the top of the tree
// when that is null. The tree owns the item either way.
QTreeWidgetItem* FolderTree::add(const Record& row, QTreeWidgetItem* parent) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, row.value(m_fields.text).text().trimmed());
    item->setData(0, keyRole, row.value(m_fields.key).text().trimmed());
    item->setIcon(0, parent ? picture(Folder) : picture(TopLevel));
    item->setExpanded(true);
    return item;
}

void FolderTree::fillTree() {
    // Deletes every item, so the selection is gone afterwards and no item pointer from before may
    // be used. nodeKey and fullPath keep their values.
    m_tree->clear();
    // Items placed so far, by key. One pass is enough because a parent's row comes before its
    // children.
    QHash<QString, QTreeWidgetItem*> nodes;
    for (const Record& row : m_folders.rows()) {
        const QString key = row.value(m_fields.key).text().trimmed();
        const QString parent = row.value(m_fields.parent).text().trimmed();
        if (parent.isEmpty() && !nodes.contains(key)) {
            QTreeWidgetItem* item = add(row, nullptr);
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
            nodes.insert(key, item);
        } else if (!parent.isEmpty() && nodes.contains(parent) && !nodes.contains(key)) {
            nodes.insert(key, add(row, nodes.value(parent)));
        } else {
            // Reached by a key that was already placed or a parent not placed yet. For the rows B
            // under A, then A at the top, B is reported and A shown. Children of a row left out
            // are reported too, since its key never gets into `nodes`.
            tell("Greška u čvoru " + key + "\r Parent " + parent);
        }
    }
    m_tree->expandAll();
}

void FolderTree::clicked(QTreeWidgetItem* item) {
    m_nodeKey = item->data(0, keyRole).toString();
    QStringList path;
    // Walks up from the clicked item, prepending each text, so the top folder comes first:
    // "Root\Letters\Old".
    for (QTreeWidgetItem* node = item; node; node = node->parent())
        path.prepend(node->text(0));
    m_fullPath = path.join('\\');
    const QString key = m_nodeKey;
    const QString field = m_fields.key;
    // Puts the cursor on the clicked folder before onClicked, so that the form can read the
    // current row there.
    m_folders.locate([&](const Record& row) { return row.value(field).text().trimmed() == key; });
    if (onClicked)
        onClicked();
}

QString FolderTree::selectedKey() const {
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->data(0, keyRole).toString();
}

QString FolderTree::selectedText() const {
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
}

void FolderTree::exportFolders() {
    const QString path =
        prompts().chooseFileToSave({.title = "Export", .suggestion = exportFolder(), .extension = "dbf"});
    if (path.isEmpty())
        return;
    // Writing the file may move the cursor, so its place is restored, after a failure as well.
    const int at = m_folders.position();
    try {
        writeDataFile(m_folders, path, DataFileType::Dbf);
    } catch (const std::exception& error) {
        tell(QString::fromUtf8(error.what()), Question::Icon::Warning, "Pazite");
    }
    m_folders.moveTo(at);
}

void FolderTree::showButtons(bool shown) {
    m_buttons->setVisible(shown);
}

void FolderTree::newFolder() {
    // An empty key means that nothing is selected, and then a "Root" with order 0 is added without
    // asking for a name.
    const QString parent = selectedKey();
    QString text = "Root";
    qint64 order = 0;
    if (!parent.isEmpty()) {
        const std::optional<QString> name = askName("Novi", "Novi", {});
        if (!name)
            return;
        text = *name;
        // Gaps left by deleted siblings are not filled again.
        qint64 highest = 0;
        // The new folder goes behind its siblings: orders 1, 2 and 5 give 6, and a first child
        // gets 1.
        for (const Record& row : m_folders.rows())
            if (row.value(m_fields.parent).text().trimmed() == parent)
                highest = std::max(highest, row.value(m_fields.order).as<qint64>());
        order = highest + 1;
    }
    const QString key = getGuid();
    // Appended only after the name was given, so cancelling leaves no row behind. The next step
    // reads m_folders.row() and relies on the new row being the current one.
    m_folders.append({{m_fields.key, key}, {m_fields.parent, parent}, {m_fields.text, text}, {m_fields.order, order}});
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    // A non-empty parent key came from the selected item, so the selection cannot be empty in that
    // case.
    QTreeWidgetItem* item = add(m_folders.row(), parent.isEmpty() ? nullptr : selected.front());
    if (parent.isEmpty())
        item->setIcon(0, picture(Folder));
    if (afterNew)
        afterNew();
    m_tree->setFocus();
}

void FolderTree::renameFolder() {
    const QString key = selectedKey();
    if (key.isEmpty())
        return;
    const std::optional<QString> name = askName("Izmjena", "", selectedText());
    if (!name)
        return;
    // Changes the row with this key wherever the cursor stands.
    m_folders.updateAll([&](Record& row) {
        if (row.value(m_fields.key).text().trimmed() == key)
            row.set(m_fields.text, *name);
    });
    // Called before the tree is rebuilt, so the tree shows the cursor as the hook leaves it.
    if (afterRename)
        afterRename();
    fillTree();
}

void FolderTree::deleteFolder() {
    const QString key = selectedKey();
    // An empty key must not get past here: top-level rows have an empty parent, so deleteTree
    // would take all of them as children. Only 2, the second button " Da ", goes on.
    if (key.isEmpty() ||
        dialog("Brisanjem označene mape brišete i sve podatke u\rtoj mapi .Isto tako biti će obrisane i mape sa\r"
               "podacima koje se nalaze unutar obrisane mape .\rSigurni ste da želite obrisati označenu mapu ?",
               "Pazite", {" Ne ", " Da "}) != 2)
        return;
    // Deleting the item takes its children out of the tree too. The key was copied before, as the
    // item can no longer be asked for it.
    delete m_tree->selectedItems().front();
    const int position = m_folders.position();
    const QString field = m_fields.key;
    // The folder's own row is marked here because deleteTree begins with the rows below the key.
    if (m_folders.locate([&](const Record& row) { return row.value(field).text().trimmed() == key; })) {
        if (m_fields.hasStatus)
            m_folders.set("rstatus", 1);
        // afterDelete is called only when each write succeeded; a folder without children counts
        // as success.
        if (deleteTree(key) && afterDelete)
            afterDelete();
    }
    // locate and deleteTree both move the cursor, so the form gets its row back whatever the
    // outcome.
    m_folders.moveTo(position);
}

bool FolderTree::deleteTree(const QString& key) {
    // Goes depth first by row number, not by the current row, which the nested calls move. With B
    // under A and C under B, deleteTree("A") stores B, and its call for B then stores C.
    for (int position = 0; position < m_folders.count(); ++position) {
        // A copy, because its key is still needed after the row was changed and written.
        const Record row = m_folders.at(position);
        if (row.value(m_fields.parent).text().trimmed() != key)
            continue;
        m_folders.moveTo(position);
        if (m_fields.hasStatus)
            m_folders.set("rstatus", 1);
        m_folders.set("korisnik", m_user);
        m_folders.set("tip_upd", "B");
        m_folders.set("datum_upd", now());
        try {
            // Each row is committed in its own batch, so rows stored before a failure stay stored.
            WriteBatch batch(db());
            batch.writeAll(m_folders, m_store);
            batch.commit();
        } catch (const Error& error) {
            // The tree no longer shows what is still stored unmarked: show it all again.
            m_folders.revertAll();
            tell(QString::fromUtf8(error.what()), Question::Icon::Warning, "Pazite");
            fillTree();
            return false;
        }
        // A failure below ends the loops on all levels, and the message is shown only once, where
        // it happened.
        if (!deleteTree(row.value(m_fields.key).text().trimmed()))
            return false;
    }
    return true;
}

QString chooseFolder(Cursor& folders, const QString& current) {
    BaseForm dialog("Odaberite putanju");
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Store and user are left empty because nothing here adds, renames or deletes once the buttons
    // are hidden.
    FolderTree tree(folders, {}, {});
    tree.setObjectName("ctreecontainer");
    tree.showButtons(false);
    TextField path{ColumnSpec{"putanja", ColumnType::Text, 250}, {.caption = "", .readOnly = true}};
    // The path shown and the key returned both come from the last click, so they name the same
    // folder.
    tree.onClicked = [&] { path.assign(tree.fullPath()); };
    dialog.setContent(Column{tree, path});
    dialog.addAcceptButton("Odabir", "odabir");
    dialog.addCancelButton("Odustajem", "odustajem");
    return dialog.run() ? tree.nodeKey() : current;
}

} // namespace vestar
