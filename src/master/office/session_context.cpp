/*
 * Fills the session's part of app() from the open database, one row for each table. The loaders
 * run in a fixed order, because the operator's row names the unit and the unit's id goes into the
 * row of a new workstation. Their reads go through firstRow(), which gives a blank row when
 * nothing is found, so the context then has empty fields. prepareSessionAhead() builds its
 * statements with the same oldestRow(), which keeps them equal to those run later.
 */
#include "data/database/db.h"
#include "framework/context/app.h"
#include "master/office/accounts.h"
#include "master/office/office.h"
#include "master/office/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error_log.h"

namespace vestar {
namespace {

/// The oldest row that meets the condition, with its columns as the database has them.
Select oldestRow(const Table& table, const Sql& condition = {}) {
    // Without the order, the row picked among several that meet the condition could differ from
    // one run to the next.
    return Select(table.layoutName()).where(condition).orderBy(table.uq_id).limit(1);
}

/// The oldest row that meets the condition. Columns that the database lacks read blank, as does every column when
/// there is no such row or the read fails.
Record firstRow(const Table& table, const Sql& condition = {}) {
    // Starts with the declared columns and overwrites those that the found row has a value for. An
    // undeclared database column is dropped, and a null leaves the blank value.
    Record row = table.blankRow();
    attempt([&] {
        const QList<Record> found = oldestRow(table, condition).rows(db());
        for (const QString& name : found.isEmpty() ? QStringList() : found.first().names())
            if (const DeclaredColumn* column = table.findColumn(name); column && !found.first().at(name).isNull())
                row.set(name, column->fit(found.first().at(name)));
    });
    return row;
}

// A blank value gives the blank row without a query: an operator with no posl_id gets an empty
// unit.
Record rowWithId(const Table& table, const Text& id, const QString& value) {
    return value.trimmed().isEmpty() ? table.blankRow() : firstRow(table, equals(id, value.trimmed()));
}

UserContext loadUser(const QString& operatorId) {
    Record row = rowWithId(operateri, operateri.oper_id, operatorId);
    const bool isAdmin = isAdministrator(row);
    // The whole row stays in app() for the session, so the password hash is taken out of it first.
    row.remove(operateri.sifra.name);
    return {.oper_id = row[operateri.oper_id],
            .loginname = row[operateri.loginname],
            .ime = row[operateri.ime],
            .prezime = row[operateri.prezime],
            .posl_id = row[operateri.posl_id],
            .grupe = row[operateri.grupe],
            .oib = row[operateri.oib],
            .fiscode = row[operateri.fiscode],
            .certstortype = row[operateri.certstortype],
            .isAdmin = isAdmin,
            .row = row};
}

// The id comes from the row found, not from the argument, so an unknown unit leaves posl_id empty.
UnitContext loadUnit(const QString& unitId) {
    const Record row = rowWithId(poslovnice, poslovnice.posl_id, unitId);
    return {.posl_id = row[poslovnice.posl_id],
            .naziv = row[poslovnice.naziv],
            .mjesto = row[poslovnice.mjesto],
            .tel1 = row[poslovnice.tel1],
            .fax1 = row[poslovnice.fax1],
            .accntcode = row[poslovnice.accntcode],
            .declcustoffrefnum = row[poslovnice.declcustoffrefnum],
            .declcustoffname = row[poslovnice.declcustoffname],
            .row = row};
}

// Only the first row counts. Without rows, or when the XML cannot be read, the prefix stays empty.
CompanyContext::Ncts readNctsData(const QString& xml) {
    CompanyContext::Ncts ncts;
    const ColumnSpec lrnPref{"lrnpref", ColumnType::Text, 2};
    attempt([&] {
        const QList<Record> rows = rowsFromXml(xml, {lrnPref}, "company.nctsdata");
        if (!rows.isEmpty())
            ncts.lrnPref = rows.first().at(lrnPref.name).text();
    });
    return ncts;
}

/// The codes of a list that commas, semicolons or ASCII blanks part, as the pattern "[,;\s]+" would part it.
QStringList listedCodes(const QString& list) {
    // The range from \t to \r takes in the line feed, vertical tab and form feed between them.
    const auto parts = [](QChar c) { return c == u',' || c == u';' || c == u' ' || (c >= u'\t' && c <= u'\r'); };
    QStringList codes;
    qsizetype begin = 0;
    // Goes one step past the last character, so that the end closes the last code as a separator
    // would. In "K704, K815" the comma at 4 gives "K704", the blank at 5 gives nothing, and the
    // end at 10 gives "K815" from 6.
    for (qsizetype at = 0; at <= list.size(); ++at) {
        if (at < list.size() && !parts(list[at]))
            continue;
        // Nothing lies between two adjacent separators, so no empty code gets into the list.
        if (at > begin)
            codes << list.mid(begin, at - begin);
        begin = at + 1;
    }
    return codes;
}

CompanyContext loadCompany() {
    const Record row = firstRow(company);
    return {.oib = row[company.oib],
            .naziv = row[company.naziv],
            .por_br = row[company.por_br],
            .sjedadr = row[company.sjedadr],
            .sjedpb = row[company.sjedpb],
            .sjedmje = row[company.sjedmje],
            .sif_drzave = row[company.sif_drzave],
            .drzava = row[company.drzava],
            .tel_1 = row[company.tel_1],
            .fax_1 = row[company.fax_1],
            .guarefnum = row[company.guarefnum],
            .guarefnumsg = row[company.guarefnumsg],
            .infisregime = row[company.infisregime],
            .infisfrom = row[company.infisfrom],
            .gsitestmode = row[company.gsitestmode],
            .gsiusr = row[company.gsiusr],
            .einvtestmode = row[company.einvtestmode],
            .einvusr = row[company.einvusr],
            .guaauthcheck = row[company.guaauthcheck],
            .dispprovobl = row[company.dispprovobl],
            .gdinvoldeditor = row[company.gdinvoldeditor],
            .useswfm = row[company.useswfm],
            .retiredacccodes = listedCodes(row[company.retiredacccodes]),
            .ncts = readNctsData(row[company.nctsdata]),
            .row = row};
}

// Adds the workstation only when its id is not known yet; `unitId` goes into that new row, and a
// known workstation keeps its own unit. The insert has an attempt() of its own, so the read below
// follows even when it fails.
DeviceContext loadDevice(const QString& machine, const QString& unitId) {
    attempt([&] {
        if (!machine.isEmpty() && !select(devices).where(equals(devices.device_id, machine)).exists(db()))
            insertRow(db(), devices, {{devices.device_id, machine}, {devices.ou_id, unitId}});
    });
    const Record row = rowWithId(devices, devices.device_id, machine);
    return {.device_id = row[devices.device_id],
            .ou_id = row[devices.ou_id],
            .fisdevcode = row[devices.fisdevcode],
            .row = row};
}

} // namespace

void prepareSessionAhead(Database& database) {
    // The statements bind their values, so that any value makes the statement that the session runs.
    const QString any = "0";
    // Each entry repeats the condition of its loader, so a changed condition there needs the same
    // change here. The insert and the existence check of loadDevice() are not among them.
    const Select statements[] = {
        accountsNamed(any),
        oldestRow(operateri, equals(operateri.oper_id, any)),
        oldestRow(poslovnice, equals(poslovnice.posl_id, any)),
        oldestRow(company),
        oldestRow(devices, equals(devices.device_id, any)),
        oldestRow(profiles, equals(profiles.owner_id, any)),
    };
    for (const Select& statement : statements)
        statement.prepare(database);
}

void loadSessionContext(const QString& operatorId) {
    AppContext& context = app();
    context.user = loadUser(operatorId);
    // Needs the user loaded above, as loadDevice() below needs this unit.
    context.ou = loadUnit(context.user.posl_id);
    context.company = loadCompany();
    // Overwritten at each call, so a company without the setting clears the prefix of an earlier
    // one.
    appSet().transitLrnPrefix = context.company.ncts.lrnPref;
    context.device = loadDevice(context.machineId.trimmed(), context.ou.posl_id);
    // Uses the id from the loaded row: an unknown operator has none and so gets no profile.
    context.profile.profileId = rowWithId(profiles, profiles.owner_id, context.user.oper_id)[profiles.profile_id];
}

} // namespace vestar
