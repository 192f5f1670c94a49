/*
 * Measures how long work on a declaration with many items takes, either against bare SQLite
 * inserts of the same rows or against the same work on a declaration with fewer items. Both
 * figures build their declarations from the sample one and save them through the editor. A
 * ScratchDeclarations has to be made before the save it cleans up after, since it deletes by the
 * highest key found when it was made. They nest: an inner one removes a round's rows and leaves
 * the outer one's declaration for the next round.
 */
#include "app/printing/print_manager.h"
#include "data/database/db.h"
#include "desk.h"
#include "figures.h"
#include "framework/procedures/data_access.h"
#include "g2b/exchange/sender.h"
#include "g2b/lists/linked_documents.h"
#include "painting.h"
#include "plain_sqlite.h"
#include "platform/values/guid.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

// Work that is linear in the items gives a growth near 999 / 100 = 9.99, which the limit of 12 for
// items-growth leaves room for.
constexpr int manyItems = 999;
constexpr int fewerItems = 100;

/// Deletes the declarations that were stored while it lived.
class ScratchDeclarations {
public:
    ScratchDeclarations() = default;
    ~ScratchDeclarations() {
        // Items go by their declaration's key, with the same bound as the heads: with m_last at
        // 41, head 42 and its items go, and those of 41 stay.
        deleteRows(db(), gditem, greaterThan(gditem.puq_id, m_last));
        deleteRows(db(), gdhead, greaterThan(gdhead.uq_id, m_last));
    }

private:
    qint64 m_last = db().value("SELECT MAX(uq_id) FROM gdhead").integer();
};

/// An editor with a new declaration, in which the sample's items are repeated.
Form newDeclaration(int itemCount) {
    Record document = dbGetObjByFieldValue("ncts", gdhead.locrefnum.name, sampleLrn())->model().toObject();
    const QList<Value> sampleItems = document.at(itemsMember).list();
    QList<Value> items;
    // Goes round the sample: with 3 items, index 3 takes sample item 0 again. The sample needs at
    // least one item, as their count is the divisor.
    while (items.size() < itemCount)
        items << sampleItems[items.size() % sampleItems.size()];
    document.set(itemsMember, items);

    const Form editor = std::dynamic_pointer_cast<FormController>(doCompFactory("editor", "factory", "ncts"));
    // Waits for the painting to end, so that what opening the editor left to paint does not fall
    // into the time of a save.
    untilPainted([&] { require(handOverTo(editor, declarationHandOver, document), "a new declaration"); });
    return editor;
}

struct Saved {
    Record head;
    double milliseconds;
};

Saved saveDeclaration(int itemCount) {
    Form editor = newDeclaration(itemCount);
    const double time = millisecondsOf([&] { editor->execTask("SAVE"); });
    const Record head = editor->cursor().row();
    // Counted in the database by the head's cguid after the clock has stopped, so the check adds
    // nothing to the time.
    require(select(gditem).where(equals(gditem.pcguid, head[gdhead.cguid])).count(db()) == itemCount,
            "every item stored");
    closeForm(std::move(editor));
    return {head, time};
}

// The time is taken before the scratch's destructor runs, so deleting the rows is not counted.
double millisecondsToSave(int itemCount) {
    const ScratchDeclarations scratch;
    return saveDeclaration(itemCount).milliseconds;
}

/// Stored rows, in the form in which SQLite takes them, to be inserted again.
class PlainCopy {
public:
    PlainCopy(PlainSqlite& database, const Table& table, const QString& condition) : m_database(database) {
        QStringList names;
        for (const DeclaredColumn* column : table.declaredColumns()) {
            if (!isRecordKey(column->name))
                names << sqlName(column->name).text();
        }
        // With columns a and b this gives (cguid, puq_id, pcguid, a, b) VALUES (?, ?, ?, ?, ?).
        // The three keys come first because insert binds new ones there; uq_id is not among them,
        // and a new head's is read from lastKey.
        m_insert = QString("INSERT INTO %1 (cguid, puq_id, pcguid, %2) VALUES (?, ?, ?%3)")
                       .arg(table.layoutName(), names.join(", "), QString(", ?").repeated(names.size()));

        const auto stored = database.prepare(
            QString("SELECT %1 FROM %2 WHERE %3").arg(names.join(", "), table.layoutName(), condition));
        const SqliteFunctions& sqlite = sqliteFunctions();
        while (database.step(stored)) {
            // The guid is made once for each row read, which keeps its cost out of the timed
            // insert. Inserting the same copy twice would store the same guids twice.
            Row& row = m_rows.emplace_back(getGuid().toLatin1());
            // SQLite's column value is good only until the statement's next step, so each is
            // duplicated, and the pointer frees the duplicate.
            for (int i = 0; i < names.size(); ++i)
                row.values.emplace_back(sqlite.sqlite3_value_dup(sqlite.sqlite3_column_value(stored.get(), i)),
                                        sqlite.sqlite3_value_free);
        }
    }

    // The copied head's new guid, which its items take as pcguid. Needs at least one row to have
    // been read.
    const QByteArray& firstGuid() const { return m_rows.front().guid; }

    void insert(qint64 masterId, const QByteArray& masterGuid) const {
        const SqliteFunctions& sqlite = sqliteFunctions();
        const auto statement = m_database.prepare(m_insert);
        for (const Row& row : m_rows) {
            int place = 0;
            // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so both guids have to
            // stay unchanged until the row is stepped.
            sqlite.sqlite3_bind_text(statement.get(), ++place, row.guid.constData(), -1, SQLITE_STATIC);
            sqlite.sqlite3_bind_int64(statement.get(), ++place, masterId);
            sqlite.sqlite3_bind_text(statement.get(), ++place, masterGuid.constData(), -1, SQLITE_STATIC);
            for (const auto& value : row.values)
                sqlite.sqlite3_bind_value(statement.get(), ++place, value.get());
            m_database.step(statement);
            // A statement takes new bindings only after a reset. The old ones survive it, but each
            // place is bound anew for the next row.
            sqlite.sqlite3_reset(statement.get());
        }
    }

private:
    struct Row {
        QByteArray guid;
        std::vector<std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)>> values;
    };

    PlainSqlite& m_database;
    QString m_insert;
    std::vector<Row> m_rows;
};

/// What is done with a stored declaration, which is the list's current one.
struct Step {
    const char* name;
    double (*milliseconds)(FormController& list);
};

double copy(FormController& list) {
    Form editor;
    const double time = millisecondsOf([&] { editor = openEditor(list, "CLONE"); });
    // The step is not told which of the two declarations it stands on, so it asks for the lower
    // count.
    require(editor->cursor(gditem).count() >= fewerItems, "the items in the copy");
    closeForm(std::move(editor));
    return time;
}

// Opening and closing the editor stay outside the timing.
double check(FormController& list) {
    Form editor = openEditor(list, "EDIT");
    const DialogOperator dialogs([](QDialog& result) { result.accept(); });
    const double time = millisecondsOf([&] { require(editor->execTask("VALIDATE"), "the check to run"); });
    closeForm(std::move(editor));
    return time;
}

double message(FormController& list) {
    return millisecondsOf([&] { composeMessage(list, {transitApplication, "CC015B", "c0015b_", "bench"}); });
}

// Both forms go into one time, and one that fails to print throws before a time is given.
double print(FormController& list) {
    return millisecondsOf([&] {
        for (const char* form : {"INTERNAPPSI", "PPSIPOPISSTAVAKA"})
            require(printToFile({form, list.getObjId(), {"ncts", "printer"}}, "form.pdf"), "the form to print");
    });
}

const Step steps[] = {{"copy", copy}, {"check", check}, {"message", message}, {"print", print}};

} // namespace

Comparison measureSave() {
    const Desk desk(smallArea);
    const ScratchDeclarations scratch;
    const QString key = QString::number(saveDeclaration(manyItems).head[gdhead.uq_id]);

    PlainSqlite database(smallArea.database());
    // The rows are read before the clock starts, so only the transaction is timed. `copies` is
    // declared first and so destroyed last, after the commit has let the program's connection see
    // the rows it deletes.
    const auto plainSave = [&] {
        const ScratchDeclarations copies;
        const PlainCopy head(database, gdhead, "uq_id = " + key);
        const PlainCopy items(database, gditem, "puq_id = " + key);
        return millisecondsOf([&] {
            database.execute("BEGIN IMMEDIATE");
            head.insert(0, "");
            // lastKey is read before the first item goes in, while it is still the new head's.
            items.insert(database.lastKey(), head.firstGuid());
            database.execute("COMMIT");
        });
    };
    return sideBySide(
        15, [] { return millisecondsToSave(manyItems); }, plainSave);
}

Comparison measureItemsGrowth() {
    constexpr int rounds = 7;
    Desk desk(smallArea);
    std::vector<Comparison> all{sideBySide(
        rounds, [] { return millisecondsToSave(manyItems); }, [] { return millisecondsToSave(fewerItems); })};
    all.back().detail = "save";

    const ScratchDeclarations scratch;
    const QString many = saveDeclaration(manyItems).head[gdhead.locrefnum];
    const QString fewer = saveDeclaration(fewerItems).head[gdhead.locrefnum];
    const Form list = openList(desk.program());
    for (const Step& step : steps) {
        const auto on = [&](const QString& lrn) {
            // Moving to the declaration is not counted, as the step starts its own clock.
            standOn(*list, lrn);
            return step.milliseconds(*list);
        };
        all.push_back(sideBySide(
            rounds, [&] { return on(many); }, [&] { return on(fewer); }));
        all.back().detail = step.name;
    }

    return worstOf(all);
}

} // namespace vestar
