/*
 * Looks for `taint` in file events, through inotify, and in SQL text, through a trace hook that
 * SQLite runs for each new connection. The statements gather in a global list, the file events in
 * the kernel's queue, and tripped() empties both.
 */
#include "tripwires.h"

#include "mutator.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"

#include <sqlite3.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace vestar {
namespace {

QStringList taintedStatements;

// A statement that does not compile is never traced; it comes as a DatabaseError.
int traceStatements(sqlite3* connection, char**, const sqlite3_api_routines*) {
    const auto trace = [](unsigned, void*, void*, void* text) {
        if (QByteArray(static_cast<char*>(text)).toLower().contains(taint))
            taintedStatements << static_cast<char*>(text);
        return 0;
    };
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, trace, nullptr);
}

} // namespace

Tripwires::Tripwires() : m_watcher(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Written before the watch exists, so that it does not trip it.
    writeFile(bait(), "<piece/>");
    m_outsideWatch = inotify_add_watch(m_watcher, qPrintable(m_outside.path()), IN_ALL_EVENTS);
    if (m_outsideWatch < 0)
        throw Error("The files cannot be watched");
    // Here only files created or moved in are seen, and tripped() keeps those whose name holds the
    // taint.
    for (const QString& near : {QDir::currentPath(), QDir::tempPath()})
        inotify_add_watch(m_watcher, qPrintable(near), IN_CREATE | IN_MOVED_TO);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceStatements));
}

Tripwires::~Tripwires() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(traceStatements));
    close(m_watcher);
}

QString Tripwires::bait() const {
    return m_outside.filePath(taint);
}

QStringList Tripwires::tripped() {
    QStringList found = std::exchange(taintedStatements, {});
    alignas(inotify_event) char events[4096];
    // The descriptor does not block, so read() returns -1 once the queue is empty and ends the
    // loop.
    for (ssize_t size; (size = read(m_watcher, events, sizeof events)) > 0;) {
        for (const char* at = events; at < events + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            const QString name = event->len ? event->name : "";
            if (event->wd == m_outsideWatch || name.contains(taint, Qt::CaseInsensitive))
                found << "file " + name;
            // Events vary in length: `len` covers the name and its padding.
            at += sizeof(inotify_event) + event->len;
        }
    }
    return found;
}

} // namespace vestar
