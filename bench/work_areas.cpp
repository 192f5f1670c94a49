/*
 * Makes the work areas in which the bench measures: the installed sample office, enlarged by
 * generated rows. `makeArea` keeps an area that is whole and otherwise builds it as a draft, where
 * `fill` has `multiply` copy one sample row of each table many times within a single SQL
 * statement. The helpers that end in `Of` return SQL text over the row number `n`, not values.
 * Rows of different tables belong together because the same helper computes the keys on both
 * sides.
 */
#include "work_areas.h"

#include "data/database/db.h"
#include "data/database/work_area.h"
#include "g2b/tables.h"
#include "master/office/tables.h"
#include "master/partners/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"
#include "shell/startup/installation.h"
#include "shell/startup/program.h"
#include "tariff/taric/tables.h"
#include "transit/declaration/tables.h"

#include <iostream>

namespace vestar {
namespace {

/// The SQL of a column of a generated row, over its number `n`.
struct Generated {
    // Compared by address, so it has to be the table's own column and not a copy.
    const DeclaredColumn& column;
    QString sql;
};

/// Adds copies of the first row that `pattern` finds, which differ in the given columns and in `cguid`.
void multiply(const Table& table, const QString& pattern, int count, std::initializer_list<Generated> differing) {
    const auto generated = [&](const DeclaredColumn& column, const QString& otherwise) {
        const auto found = std::ranges::find(differing, &column, [](const Generated& each) { return &each.column; });
        return found == differing.end() ? otherwise : found->sql;
    };
    QStringList names, values;
    for (const DeclaredColumn* column : table.declaredColumns()) {
        // Left out, so that the database numbers the new rows itself.
        if (column == &table.uq_id)
            continue;
        names << sqlName(column->name).text();
        // A column that is not listed stands for itself in the SELECT and so repeats the value of
        // the copied row.
        values << generated(*column, column == &table.cguid ? "hex(randomblob(16))" : names.last());
    }
    // Indexes are far quicker made afterwards than kept up.
    for (const IndexInfo& index : db().tableIndexes(table.layoutName()))
        db().execute("DROP INDEX " + sqlName(index.name));
    // All five texts go into one `arg` call, which does not search inserted text for placeholders.
    // Chained calls could take the `%` of an inserted `printf` format for one. A pattern that
    // finds no row inserts nothing.
    db().execute(
        Sql(QString("WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < %1) "
                    "INSERT INTO %2 (%3) SELECT %4 FROM (SELECT * FROM %2 WHERE %5 LIMIT 1) CROSS JOIN numbers")
                .arg(QString::number(count), table.layoutName(), names.join(", "), values.join(", "), pattern)));
}

// Adding 10000000 and dropping the first digit pads to seven places: 42 becomes 10000042 and then
// 0000042. `generatedLrn` has to give the same text.
QString lrnOf(const QString& number) {
    return "'4718205936326ZZ' || substr(10000000 + " + number + ", 2)";
}

// Every tenth number gives an empty MRN, in step with the status that `addDeclarations` sets.
QString mrnOf(const QString& number) {
    return "iif(" + number + " % 10 = 0, '', '26HR0701732' || substr(10000000 + " + number + ", 2))";
}

/// Fifty declarations a day, up to today.
QString dayOf(const QString& number, int declarations) {
    // The division is between integers: of 1000 declarations, 951 to 1000 get today and 901 to 950
    // yesterday.
    return "date('now', 'localtime', -((" + QString::number(declarations) + " - " + number + ") / 50) || ' days')";
}

/// The `cguid` of a declaration.
QString guidOf(const QString& number) {
    // The last 24 digits are the number itself and keep the value unique; the first eight scatter
    // neighbours. Number 1 gives 9E3779B1, then 23 zeros and a 1.
    return "printf('%08X%024X', " + number + " * 2654435761 % 4294967296, " + number + ")";
}

void addDeclarations(int count) {
    const QString guid = guidOf("n");
    // Has to be read before the declarations are added. The items find their declaration by this
    // plus `n`, which counts on the new rows being numbered upwards from here in the order of `n`.
    const QString firstId = QString::number(db().value("SELECT MAX(uq_id) FROM gdhead").integer());
    multiply(gdhead, "commrefnum = 'UZ-1'", count,
             {{gdhead.cguid, guid},
              {gdhead.commrefnum, "'B-' || n"},
              {gdhead.locrefnum, lrnOf("n")},
              {gdhead.movrefnum, mrnOf("n")},
              {gdhead.custstatcode, "iif(n % 10 = 0, '015', '045')"},
              {gdhead.decldate, dayOf("n", count)}});
    multiply(gditem, "1 = 1", count, {{gditem.pcguid, guid}, {gditem.puq_id, firstId + " + n"}});
}

/// A declaration is sent and answered four times. One without an MRN was refused twice and sent again. Each reply
/// answers its message by the service's id of it.
void addMessages(int declarations) {
    // Messages 1 to 5 belong to declaration 1, 6 to 10 to declaration 2.
    const QString declaration = "((n + 4) / 5)";
    const QString refused = declaration + " % 10 = 0";
    // Cuts one of five kinds of five letters out of the text. Message 8 is the third of
    // declaration 2 and gets CC060; message 47 is the second of declaration 10, a refused one, and
    // gets CC016.
    const QString kind = "substr(iif(" + refused +
                         ", 'CC015CC016CC015CC016CC015', 'CC015CC028CC060CC029CC045'), (n - 1) % 5 * 5 + 1, 5)";
    const auto sentOr = [&](const QString& sent, const QString& received) -> QString {
        return "iif(" + kind + " = 'CC015', " + sent + ", " + received + ")";
    };
    // The number of the message that a reply answers: the one just before it if refused, otherwise
    // the first of the five. Message 47 answers 46, message 8 answers 6. `corid` repeats the
    // `docuuid` format, so both have to change together.
    const QString answered = "iif(" + refused + ", n - 1, n - (n - 1) % 5)";
    // The copied row is a received message, so a sent one swaps its sender and recipient. Both
    // expressions read the copied row, hence neither sees the other's result.
    multiply(g2bmsg, "doctype = 'CC028'", declarations * 5,
             {{g2bmsg.doctype, kind},
              {g2bmsg.msgtype, kind + " || 'A'"},
              {g2bmsg.locrefnum, lrnOf(declaration)},
              {g2bmsg.movrefnum, sentOr("''", mrnOf(declaration))},
              {g2bmsg.tradermsgid, sentOr("lower(hex(randomblob(16)))", "''")},
              {g2bmsg.docuuid, "printf('%032d', n)"},
              {g2bmsg.corid, sentOr(guidOf(declaration), "printf('%032d', " + answered + ")")},
              {g2bmsg.pcguid, guidOf(declaration)},
              {g2bmsg.respcode, sentOr("'ZAPRIMLJEN'", "''")},
              {g2bmsg.sent, sentOr("1", "0")},
              {g2bmsg.msgid, "'M' || (10000000 + n)"},
              {g2bmsg.msgsend, sentOr("msgrcp", "msgsend")},
              {g2bmsg.msgrcp, sentOr("msgsend", "msgrcp")},
              {g2bmsg.dateofprep, dayOf(declaration, declarations)},
              {g2bmsg.g2bdata, "substr(g2bdata, 1, 200)"}});
}

// The same name as `generatedPartner` gives; a lookup by that name finds the row only while the
// two agree.
void addPartners(int count) {
    const QString name = "'Špedicija ' || n || ' d.o.o.'";
    multiply(imenik, "1 = 1", count,
             {{imenik.naziv, name},
              {imenik.skr_naziv, name},
              {imenik.oib, "10000000000 + n"},
              {imenik.eori, "'HR' || (10000000000 + n)"}});
}

/// Twenty to a code. The codes end in 7, so none is a sample code or stands above one.
void addMeasures(int count) {
    // `n / 20` picks the code: 0 gives 0100000007 and 1 gives 7444357617. Five areas and four
    // types have no common factor, so a full twenty holds each pairing once.
    multiply(taric_mea, "meacomp <> ''", count,
             {{taric_mea.gdnomecode, "printf('%09d7', 10000000 + n / 20 * 2654435761 % 960000000)"},
              {taric_mea.geoarea, "trim(substr('1011US  2020CN  BA  ', n % 5 * 4 + 1, 4))"},
              {taric_mea.meatype, "substr('103142305410', n % 4 * 3 + 1, 3)"}});
}

void fill(const Area& area) {
    Transaction transaction(db());
    addDeclarations(area.declarations);
    addMessages(area.declarations);
    addPartners(area.partners);
    addMeasures(area.measures);
    // Brings back the indexes that `multiply` dropped, now that all rows are in.
    createMissing(db(), installedSchema());

    // Has to come before `hashPassword` below, so that the operator's hash is already a cheap one.
    useCheapPasswordHashes();
    updateRows(db(), operateri, {{operateri.loginname, "bench"}, {operateri.sifra, hashPassword(operatorPassword)}},
               equals(operateri.oper_id, "1"));
    transaction.commit();
}

} // namespace

QString Area::database() const {
    return QDir(folder).absoluteFilePath("TestData/data.sqlite");
}

/// A kept area that an earlier program made is made anew.
bool isWhole(const Area& area) {
    // Answers without starting a program when there is no file.
    if (!QFile::exists(area.database()))
        return false;
    const Program program("VESTAR");
    // Only the file is examined, not the numbers of rows in `Area`, so a kept area stays as it is
    // when those are changed.
    return missingFromWorkArea(*openSqlite(area.database()), WorkAreaSchema(installedSchema())).empty();
}

void makeArea(const Area& area) {
    if (isWhole(area))
        return;
    std::cerr << "Making the " << area.folder << " work area" << std::endl;
    // The file gets its final name last. If the making breaks off, `isWhole` finds no database and
    // the next run starts over.
    const QString draft = area.database() + ".new";
    QDir(area.folder).removeRecursively();
    {
        // The block ends the program before its file is renamed.
        Program program("VESTAR");
        installWorkArea(program, draft, Contents::Sample);
        fill(area);
    }
    QFile::rename(draft, area.database());
}

// The counterpart of `lrnOf`: 42 gives 4718205936326ZZ0000042 in both.
QString generatedLrn(int declaration) {
    return "4718205936326ZZ" + QString::number(declaration).rightJustified(7, u'0');
}

QString generatedPartner(int partner) {
    return QString("Špedicija %1 d.o.o.").arg(partner);
}

} // namespace vestar
