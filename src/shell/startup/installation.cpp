/*
 * Creates or upgrades a work area, opens it in the program and, for a new full sample, runs the
 * registered sample makers. fillDatabase() works on a connection of its own, which is closed
 * before the program opens the same location.
 */
#include "shell/startup/installation.h"

#include "data/database/db.h"
#include "data/database/work_area.h"
#include "framework/caches/local_tables.h"
#include "framework/component/registry.h"
#include "master/office/accounts.h"
#include "master/office/office.h"
#include "master/office/tables.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "platform/sql/engines.h"
#include "shell/startup/program.h"

#include <QTemporaryDir>

namespace vestar {
namespace {

QString doneTo(SchemaChange::Kind kind) {
    switch (kind) {
    case SchemaChange::Kind::WidenColumn: return "prošireno: ";
    case SchemaChange::Kind::ReplaceKeeping: return "zamijenjeno: ";
    default: return "dodano: ";
    }
}

/// Answers whether the sample rows went in.
bool fillDatabase(const QString& location, Contents contents, QStringList& changed) {
    // A connection text names a server, so only a file location needs its folder made.
    if (!isOdbcConnectionText(location))
        makeFolder(QFileInfo(location).absolutePath());
    const std::unique_ptr<Database> database = openDatabase(location, OpenMode::CreateIfMissing);
    for (const SchemaChange& change : createWorkArea(*database, installedSchema()))
        changed << doneTo(change.kind) + change.description();
    // Asked after createWorkArea(), which provides the company table. One existing company row is
    // enough to keep the sample out.
    if (contents == Contents::Starter || select(company).exists(*database))
        return false;
    loadRows(*database, resourcePath("sample"), contents == Contents::SampleFirm ? "office" : "");
    return true;
}

} // namespace

QStringList installWorkArea(Program& program, const QString& location, Contents contents) {
    QStringList changed;
    const bool sampleIsNew = fillDatabase(nativeLocation(location), contents, changed);
    const QTemporaryDir cache;
    program.openWorkArea({.location = location, .testMode = true, .localCache = {cache.path()}});
    addFirstOfficeRows();
    addInitialAdministrator();
    // The makers run only right after the sample rows went in, so repeating the command does not
    // make their data twice.
    if (!sampleIsNew || contents != Contents::Sample)
        return changed;

    // The session is begun and the local tables are refreshed before the makers run, so that they
    // work as an operator with current tables.
    program.beginSession("1");
    refreshLocalTables();
    for (const auto& make : registry().sampleMakers())
        make();
    return changed;
}

} // namespace vestar
