/*
 * Builds a QFileDialog from Qt's own widgets and puts Croatian words into it. makeFileDialog()
 * sets the mode and the filters first, then lays CroatianFiles over the dialog's file model, and
 * at last lets speakCroatian() and fitColumns() change the finished widgets. That order matters:
 * the labels depend on the modes, and the column widths on the list the proxy model fills.
 */
#include "shell/window/file_dialog.h"

#include "platform/values/format.h"

#include <QAction>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QMimeDatabase>
#include <QToolButton>
#include <QTreeView>

namespace vestar {
namespace {

// In the order of QFileSystemModel's columns, because data() and fitColumns() use these values as
// column numbers.
enum FileColumn { NameColumn, SizeColumn, KindColumn, ChangedColumn };

/// The dialog's list of files with Croatian headers, kinds, sizes and dates.
class CroatianFiles : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const QStringList headers{"Naziv", "Veličina", "Vrsta", "Izmijenjeno"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers.size())
            return headers[section];
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    // Replaces only the displayed text of the size, kind and date columns. Names, icons, alignment
    // and the other roles come from the source model, as does everything when that is no
    // QFileSystemModel.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == NameColumn)
            return QIdentityProxyModel::data(index, role);
        // The index belongs to this proxy, so it must be mapped before the source model can look
        // up its file.
        const QFileInfo file = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        // Folders get an empty size.
        case SizeColumn: return file.isFile() ? QLocale().formattedDataSize(file.size()) : QString();
        case KindColumn: return kind(file);
        case ChangedColumn: {
            const QDateTime changed = file.lastModified();
            return changed.isValid() ? displayDate(changed.date()) + changed.time().toString(" HH:mm") : QString();
        }
        default: return QIdentityProxyModel::data(index, role);
        }
    }

private:
    static QString kind(const QFileInfo& file) {
        // Tested before isDir(), since a root is a directory too and would otherwise be called
        // "Mapa".
        if (file.isRoot())
            return "Disk";
        if (file.isDir())
            return "Mapa";
        // The system's description of a kind of file, in the language of the default locale where it has one.
        const QString described = QMimeDatabase().mimeTypeForFile(file).comment();
        if (!described.isEmpty())
            return described;
        // Without a description the last suffix names the kind: "plan.dwg" gives "Datoteka DWG",
        // and a name without a suffix plain "Datoteka".
        return file.suffix().isEmpty() ? QString("Datoteka") : "Datoteka " + file.suffix().toUpper();
    }
};

// Finds a button by the object name Qt gives it inside the dialog. Where no such button exists,
// nothing happens and Qt's own tip stays.
void setToolTip(QFileDialog& dialog, const char* button, const QString& tip) {
    if (auto* tool = dialog.findChild<QToolButton*>(button))
        tool->setToolTip(tip);
}

void setText(QFileDialog& dialog, const char* action, const QString& text) {
    if (auto* found = dialog.findChild<QAction*>(action))
        found->setText(text);
}

// Reads the accept mode and file mode from the dialog, so both must be set before the call. The
// request's own prompt and accept label win over the standard words; for the accept button, saving
// is tested before choosing a folder.
void speakCroatian(QFileDialog& dialog, const FileRequest& request) {
    const bool saving = dialog.acceptMode() == QFileDialog::AcceptSave;
    const bool folder = dialog.fileMode() == QFileDialog::Directory;
    dialog.setLabelText(QFileDialog::LookIn, "Traži u:");
    dialog.setLabelText(QFileDialog::FileName, !request.prompt.isEmpty() ? request.prompt
                                               : folder                  ? "Mapa:"
                                                                         : "Naziv datoteke:");
    dialog.setLabelText(QFileDialog::FileType, "Vrsta datoteka:");
    dialog.setLabelText(QFileDialog::Accept, !request.acceptLabel.isEmpty() ? request.acceptLabel
                                             : saving                       ? "Spremi"
                                             : folder                       ? "Odaberi"
                                                                            : "Otvori");
    dialog.setLabelText(QFileDialog::Reject, "Odustani");
    setToolTip(dialog, "backButton", "Natrag");
    setToolTip(dialog, "forwardButton", "Naprijed");
    setToolTip(dialog, "toParentButton", "Mapa iznad");
    setToolTip(dialog, "newFolderButton", "Nova mapa");
    setToolTip(dialog, "listModeButton", "Popis");
    setToolTip(dialog, "detailModeButton", "Pojedinosti");
    setText(dialog, "qt_rename_action", "&Preimenuj");
    setText(dialog, "qt_delete_action", "&Obriši");
    setText(dialog, "qt_show_hidden_action", "Prikaži &skrivene datoteke");
    setText(dialog, "qt_new_folder_action", "&Nova mapa");
}

/// Every column as wide as its content, the name taking what is left, in the open and the save dialog alike, and the
/// places beside them as wide as their names.
void fitColumns(QFileDialog& dialog) {
    // The widest name, the frame on both sides and room for a scroll bar, so that a bar that
    // appears covers no name.
    if (auto* places = dialog.findChild<QListView*>("sidebar"))
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                                places->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details)
        return;
    QHeaderView* header = details->header();
    // Switched off first, because a stretched last section overrides its own resize mode and would
    // take the width meant for the name.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column : {SizeColumn, KindColumn, ChangedColumn})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace

std::unique_ptr<QFileDialog> makeFileDialog(const FileRequest& request, QFileDialog::AcceptMode purpose,
                                            QFileDialog::FileMode kind, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, request.title, request.suggestion);
    // Set before the other properties, because the searches for buttons, actions and views further
    // down need Qt's own widgets, which a native dialog does not offer.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(purpose);
    dialog->setFileMode(kind);
    dialog->setOption(QFileDialog::ShowDirsOnly, kind == QFileDialog::Directory);
    // A filter "Slike" with the pattern "*.jpg;*.png" becomes "Slike (*.jpg *.png)", the form Qt
    // parses. "*.*" becomes "*", which also matches names without a dot.
    if (!request.filters.isEmpty()) {
        // Each filter is shown by its description alone; its patterns follow the habits of the workstations.
        QStringList filters;
        for (const FileRequest::Filter& filter : request.filters)
            filters << filter.description + " (" + QString(filter.pattern).replace("*.*", "*").replace(';', ' ') + ")";
        dialog->setOption(QFileDialog::HideNameFilterDetails);
        dialog->setNameFilters(filters);
        // Counted from 0; value() answers an index outside the list with an empty string.
        dialog->selectNameFilter(filters.value(request.filterShown));
        dialog->setDefaultSuffix(request.extension);
    } else if (!request.extension.isEmpty()) {
        // The extension "pdf" gives "Datoteke PDF (*.pdf *.PDF)", so both spellings are listed
        // where case matters.
        const QString lower = request.extension.toLower(), upper = request.extension.toUpper();
        dialog->setNameFilters({QString("Datoteke %2 (*.%1 *.%2)").arg(lower, upper), "Sve datoteke (*)"});
        dialog->setDefaultSuffix(request.extension);
    } else if (kind != QFileDialog::Directory) {
        dialog->setNameFilter("Sve datoteke (*)");
    }
    // The dialog is the proxy's parent and deletes it; setProxyModel() makes the dialog's own file
    // model its source.
    dialog->setProxyModel(new CroatianFiles(dialog.get()));
    speakCroatian(*dialog, request);
    fitColumns(*dialog);
    return dialog;
}

} // namespace vestar
