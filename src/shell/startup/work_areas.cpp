/*
 * Turns the rows of `sectordata.xml`, taken from the working directory, into the work areas on
 * offer, lets the operator pick one, and settles which database a location means.
 * offeredWorkAreas() also runs on the reading thread of readAhead(), where there may be no
 * application yet, so it must touch no widget. A WorkArea keeps its location as the file has it;
 * the start passes it through nativeLocation() and then withFallBackServer() before it connects.
 */
#include "shell/startup/work_areas.h"

#include "controls/commands/button.h"
#include "framework/look/icons.h"
#include "framework/look/row_look.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "platform/schema/table.h"
#include "platform/settings/settings.h"
#include "platform/sql/engines.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QListWidget>

namespace vestar {
namespace {

const char fileName[] = "sectordata.xml";

// One layout serves writing and reading alike: its columnSpecs() shape the default file and then
// pick the columns out of whatever file is there.
struct SectorData : Layout {
    SectorData() : Layout("sectordata") {}
    Text opis{this, "opis", 100};
    Text drajver{this, "drajver", 1024}; // a connection text that is cut short may open another database
    Integer dvisible{this, "dvisible"};
    Logical testmode{this, "testmode"};
    Date validfrom{this, "validfrom"};
    Date validuntil{this, "validuntil"};
    Text lrnpref{this, "lrnpref", 2};
    Text localcachepath{this, "localcachepath", 120};
    Text localcacheupdatemode{this, "localcacheupdatemode", 10};
    Number localcacheupdateinterval{this, "localcacheupdateinterval", 2, 0};
};
const SectorData sector;

void writeDefaultFile() {
    // Columns not named here stay blank. `dvisible` must be 1, or offeredWorkAreas() would pass
    // over the very row written for it.
    const Record row = sector.blankRow().merge({{sector.opis, "Test podaci"},
                                                {sector.drajver, R"(.\TestData\data.sqlite)"},
                                                {sector.dvisible, 1},
                                                {sector.testmode, true},
                                                {sector.lrnpref, "00"}});
    writeFile(fileName, encodeXmlCp1250(
                            rowsToXml(sector.columnSpecs(), {row}, XmlForm::ElementsWithSchema, sector.layoutName())));
}

/// Copies count as fresh for days, so a folder shared with another work area would serve that one's tariff.
QString ownCacheFolder(const QString& location) {
    // The location goes in as the file spells it, so the same database written with `\` in one row
    // and `/` in another gets two folders. The line breaks keep neighbouring parts from running
    // together.
    const QString identity = QStringList{QDir::homePath(), QDir::currentPath(), location}.join('\n');
    const QByteArray digest = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256);
    // Twelve hex digits are 48 bits of the digest. The same user, working directory and location
    // give the same name at each start, so earlier copies are found again.
    return QDir::temp().filePath("vestar-" + digest.toHex().left(12));
}

WorkArea workAreaOf(const Record& row) {
    const auto textOr = [&](const Text& column, const QString& fallback) {
        return isEmpty(row[column]) ? fallback : row[column].trimmed();
    };
    // An interval of 0 becomes 1 below; 5 stays 5.
    const int interval = int(row.at(sector.localcacheupdateinterval.name).integer());
    const QString location = row[sector.drajver].trimmed();
    return {.name = row[sector.opis].trimmed(),
            .location = location,
            .testMode = row[sector.testmode],
            .lrnPref = textOr(sector.lrnpref, "00"),
            .localCache = {.path = textOr(sector.localcachepath, ownCacheFolder(location)).replace('\\', '/'),
                           .updateMode = textOr(sector.localcacheupdatemode, "AUTO"),
                           .updateInterval = interval == 0 ? 1 : interval}};
}

} // namespace

QList<WorkArea> offeredWorkAreas() {
    if (!QFile::exists(fileName))
        writeDefaultFile();

    QList<WorkArea> offered;
    // A row without a valid starting date counts as begun, and one that starts today is already
    // offered.
    for (const Record& row : rowsFromXml(XmlDocument::fromFile(fileName).root(), sector.columnSpecs()))
        if (row[sector.dvisible] == 1 && (!row[sector.validfrom].isValid() || row[sector.validfrom] <= today()))
            offered << workAreaOf(row);
    return offered;
}

std::optional<WorkArea> chooseWorkArea(const QList<WorkArea>& offered, QWidget* parent) {
    QDialog form(parent, Qt::WindowStaysOnTopHint);
    form.setObjectName("frmsector");
    form.setWindowTitle("Odaberite područje rada");
    form.resize(400, 250);

    auto* list = new QListWidget;
    list->setObjectName("sector");
    list->setIconSize({22, 22});
    list->setItemDelegate(new RowLookDelegate(
        [](const QModelIndex&) {
            return RowLook{.padding = {6, 6, 6, 6}};
        },
        list));
    for (const WorkArea& area : offered)
        new QListWidgetItem(icon("database"), area.name, list);
    // The first area is the one that is being opened ahead, so a plain Enter on the default button
    // takes it.
    list->setCurrentRow(0);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &form, &QDialog::accept);

    auto* buttons = new QDialogButtonBox;
    // A button of the program's own, which shows its access key in its tooltip.
    auto* ok = new Button({}, "&OK");
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &form, &QDialog::accept);

    auto* column = new QVBoxLayout(&form);
    column->addWidget(list);
    column->addWidget(buttons);
    list->setFocus();
    // The row is -1 when the list is empty, which must not reach the index below.
    if (!form.exec() || list->currentRow() < 0)
        return std::nullopt;
    // The rows were added in the order of `offered`, so a row number is also an index into it;
    // sorting the list would break that.
    return offered[list->currentRow()];
}

QString nativeLocation(const QString& location) {
    // `.\TestData\data.sqlite` becomes `TestData/data.sqlite`, still relative to the working
    // directory. A connection text keeps its backslashes, which may belong to a server's name.
    return isOdbcConnectionText(location) ? location : QDir::cleanPath(QString(location).replace('\\', '/'));
}

QString withFallBackServer(const QString& location, const std::function<bool(const QString&)>& answers) {
    const QString primary = setting("database.primaryserver");
    const QString fallBack = setting("database.fallbackserver");
    // An empty primary name would be found in any text, so both settings must be filled before the
    // search means anything.
    if (primary.isEmpty() || fallBack.isEmpty() || !isOdbcConnectionText(location) ||
        !location.contains(primary, Qt::CaseInsensitive))
        return location;
    const QString other = QString(location).replace(primary, fallBack, Qt::CaseInsensitive);
    // Only the fall-back server is probed: it is taken whenever it answers, and the primary one
    // stays when it does not. With SRV1 as primary and SRV2 as fall-back, `Server=srv1` is tried
    // as `Server=SRV2`.
    return answers(other) ? other : location;
}

} // namespace vestar
