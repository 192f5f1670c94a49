/*
 * Provides the tables, layouts and sources of a sample document, and a fixture that opens them on
 * each engine with two independent models. documentSources ties the levels together: rows hang on
 * their parent's key, layouts live inside a memo column of their parent, and messages are found by
 * a shared lrn. Tests build documents through compose and save, and compare columns as
 * comma-joined text through listed.
 */
#pragma once

#include "data/database/db.h"
#include "data/model/model.h"
#include "support/both_engines.h"
#include "support/test_support.h"

/// A small document: a header with a route, items with packages and their parts, and messages that only follow.
namespace vestar::documents {

struct Head : Table {
    Head() : Table("head") {}
    Text lrn{this, "lrn", 22, {.indexed = true}};
    Text mrn{this, "mrn", 21};
    Text naziv{this, "naziv", 40};
    Date docdate{this, "docdate"};
    Number mass{this, "mass", 12, 3};
    Logical docislocked{this, "docislocked"};
    // A secret column is left out of the CSV export and comes out empty in the XML one.
    Text pin{this, "pin", 4, {.secret = true}};
    Memo route{this, "route"};
};

struct Line : Table {
    Line() : Table("line") {}
    Integer itemnum{this, "itemnum"};
    // The index spans the table, so two documents in one test cannot use the same item code.
    Text code{this, "code", 10, {.uniqueIndex = true}};
    Memo packages{this, "packages"};
};

struct Part : Table {
    Part() : Table("part") {}
    Text serial{this, "serial", 10};
};

struct Message : Table {
    Message() : Table("message") {}
    Text lrn{this, "lrn", 22};
    Text naziv{this, "naziv", 40};
};

// A layout has no table of its own, which is why prepare() does not open it. Its rows are kept in
// head.route.
struct Route : Layout {
    Route() : Layout("headroute") {}
    Text country{this, "country", 2};
    Memo remark{this, "remark"};
};

struct Packages : Layout {
    Packages() : Layout("linepackages") {}
    Text kind{this, "kind", 2};
    Number pieces{this, "pieces", 5, 0};
};

inline const Head head;
inline const Line line;
inline const Part part;
inline const Message message;
inline const Route route;
inline const Packages packages;

inline Sources documentSources() {
    // A new head starts with one line, because that source lacks withoutAdd; parts and packages
    // start empty.
    return {tableSource(head),
            itemSource(line, head).collection("Items"),
            itemSource(part, line).withoutAdd(),
            embeddedSource(route, head.route, 3, filled(route.country, route.remark)),
            embeddedSource(packages, line.packages, 2, filled(packages.kind)).withoutAdd(),
            followerSource(message, head, [](const Record& row) { return equals(message.lrn, row[head.lrn]); })};
}

/// The column's values, joined by commas.
inline QString listed(const QList<Record>& rows, const Text& column) {
    QStringList values;
    for (const Record& row : rows)
        values.append(row[column]);
    return values.join(u',');
}

inline QString listed(const Cursor& cursor, const Text& column) {
    return listed(cursor.rows(), column);
}

class DocumentTest : public BothEngines {
protected:
    void prepare() override { connectDatabase(open({&head, &line, &part, &message})); }
    void TearDown() override { disconnectDatabase(); }

    /// Adds an unsaved document with an item for each code.
    void compose(const QString& lrn, const QStringList& codes) {
        model.dataAdd();
        model[head].set(head.lrn, lrn);
        for (const QString& code : codes) {
            // dataAdd() has already begun the first item, so the first code goes into that one.
            // Codes are compared by value, so the list must not repeat its first code.
            if (code != codes.first())
                model.dataAdd(line);
            model[line].set(line.code, code);
        }
    }

    // Returns the key for a later dataRead. It uses EXPECT because a googletest ASSERT cannot be
    // used in a function that returns a value.
    Record save(const QString& lrn, const QStringList& codes) {
        compose(lrn, codes);
        EXPECT_TRUE(model.dataSave());
        return model.getObjId();
    }

    static QString stored(const Table& table, const Text& column) {
        return listed(select(table).orderBy(table.uq_id).rows(db()), column);
    }

    // Each session is declared before its model, which is constructed with it.
    DataSession session;
    Model model{session, documentSources()};
    DataSession otherSession;
    Model other{otherSession, documentSources()};
};

} // namespace vestar::documents
