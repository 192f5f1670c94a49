#pragma once

#include "platform/environment/prompts.h"

namespace vestar {

/// The open and save dialog of the older forms. Set what it starts from, ask, and read what was chosen.
class CommonGetFileDialog {
public:
    using Filter = FileRequest::Filter;

    QList<Filter> aFilterList{{"All Files (*.*)", "*.*"}};
    /// The filter shown first, from 1; afterwards the one that the operator chose. 0 shows the first.
    int nFilterIndex = 0;
    QStringList aFileNames{""}; ///< the files chosen, each with its folder
    int nFileCount = 0;
    QString cFileName;     ///< the name shown at the start; afterwards the file chosen, or the folder of several
    QString cFilePath;     ///< the folder of the files chosen
    QString cCustomFilter; ///< a filter typed by the operator; the dialog takes none, so it stays empty
    QString cFileTitle;    ///< the name of the one file chosen, without its folder
    QString cInitialDirectory;
    QString cTitleBarText;
    QString cDefaultExtension;      ///< added to a name typed without one
    bool lAllowMultiSelect = false; ///< in the open dialog only

    /// 1 when a file was chosen, 0 when the dialog was cancelled; what was chosen is then left as it was.
    int getOpenFileName();
    int getSaveFileName();

    /// Appends a filter and makes it the one shown first.
    void addFilter(const QString& description, const QString& pattern);
    /// Leaves no filter, or else the single "All files (*.*)".
    void clearFilters(bool complete);

private:
    int query(bool save);
};

/// The open dialog over the file types, a line of "description~pattern" each, starting in the current folder. Gives
/// the files chosen, each followed by CR LF; "" when cancelled. The text, button caption and button type are taken
/// for the callers' sake and not shown.
QString mgetfile(const QString& fileTypes, const QString& text = {}, const QString& buttonCaption = {},
                 int buttonType = 0, const QString& title = {}, bool multiSelect = false);

} // namespace vestar
