#include "framework/messages/common_file_dialog.h"

#include <QDir>
#include <QFileInfo>

namespace vestar {

int CommonGetFileDialog::getOpenFileName() {
    return query(false);
}

int CommonGetFileDialog::getSaveFileName() {
    return query(true);
}

void CommonGetFileDialog::addFilter(const QString& description, const QString& pattern) {
    aFilterList.append(Filter{description, pattern});
    nFilterIndex = int(aFilterList.size());
}

void CommonGetFileDialog::clearFilters(bool complete) {
    aFilterList.clear();
    if (!complete)
        aFilterList.append(Filter{"All files (*.*)", "*.*"});
}

int CommonGetFileDialog::query(bool save) {
    FileRequest request{.title = cTitleBarText,
                        .suggestion =
                            cFileName.isEmpty() ? cInitialDirectory : QDir(cInitialDirectory).filePath(cFileName),
                        .extension = cDefaultExtension,
                        .filters = aFilterList,
                        .filterShown = std::max(nFilterIndex, 1) - 1,
                        .several = lAllowMultiSelect && !save};
    const std::optional<ChosenFiles> chosen = prompts().chooseFiles(request, save);
    if (!chosen || chosen->paths.isEmpty())
        return 0;

    aFileNames.clear();
    for (const QString& path : chosen->paths)
        aFileNames << QDir::toNativeSeparators(path);
    nFileCount = int(aFileNames.size());
    cFilePath = QDir::toNativeSeparators(QFileInfo(chosen->paths.first()).absolutePath());
    cFileName = nFileCount > 1 ? cFilePath : aFileNames.first();
    cFileTitle = nFileCount > 1 ? QString() : QFileInfo(chosen->paths.first()).fileName();
    nFilterIndex = chosen->filter + 1;
    return 1;
}

QString mgetfile(const QString& fileTypes, const QString&, const QString&, int, const QString& title,
                 bool multiSelect) {
    CommonGetFileDialog dialog;
    const QStringList lines = fileTypes.split("\r\n", Qt::SkipEmptyParts);
    for (const QString& line : lines)
        dialog.addFilter(line.section('~', 0, 0), line.section('~', 1));
    dialog.nFilterIndex = std::min(2, int(lines.size()) + 1);
    dialog.cInitialDirectory = QDir::currentPath();
    dialog.cTitleBarText = title;
    dialog.lAllowMultiSelect = multiSelect;
    if (dialog.getOpenFileName() != 1)
        return {};
    QString chosen;
    for (const QString& file : std::as_const(dialog.aFileNames))
        chosen += file + "\r\n";
    return chosen;
}

} // namespace vestar
