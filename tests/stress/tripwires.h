#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace vestar {

/// Notices what hostile input must never achieve. Make it before the databases are opened.
class Tripwires {
public:
    Tripwires();
    ~Tripwires();

    /// A file in a folder that the program has no business in.
    QString bait() const;

    /// Since the last call: each touch of that folder, each file anywhere near that an input has named, and each
    /// SQLite statement whose own text holds a piece of an input.
    QStringList tripped();

private:
    QTemporaryDir m_outside;
    int m_watcher;
    int m_outsideWatch;
};

} // namespace vestar
