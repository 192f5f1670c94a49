#pragma once

#include <QHash>
#include <QStringList>

namespace vestar {

/// A large reference table of which every workstation keeps a copy. A module adds it to the registry.
struct CachedTable {
    QString name;
    /// A copy older than this is made again; 0 means once a day.
    int days = 7;
    /// The copy is also made again when the last row in the order of these columns differs from the source's.
    QStringList triggerFields;
    /// The column in whose order the rows are copied; `ORDER BY rowid` gives that order back.
    QString orderBy;
    /// Shown while copying, and then followed by a notice that it is done. Without one, the table's name is shown.
    QString notice;

    /// The copy that this one is made from, in place of the work area's table of the same name. Add that one first.
    QString derivedFrom;
    /// The columns to keep; none keeps all.
    QStringList columns;
    /// Texts that are cut, by column, to so many characters.
    QHash<QString, int> widths;
};

} // namespace vestar
