#pragma once

#include "platform/schema/column.h"
#include "platform/values/record.h"

#include <vector>

namespace vestar {

/// A named list of typed columns. On its own it describes a cursor that is no table of the database: an embedded
/// table, print data, a form's parameters.
///
/// Declare the struct and an `extern const` object in `tables.h`, and define the object in `tables.cpp`. Another
/// global may point at it, but must not read it while it is being initialised.
class Layout {
public:
    /// The cursor's alias is "ca__" + name unless one is given.
    explicit Layout(const QString& name, const QString& alias = {});
    virtual ~Layout();
    Q_DISABLE_COPY_MOVE(Layout)

    // Named so that they leave `name`, `alias` and `columns` free for columns.
    const QString& layoutName() const { return m_name; }
    const QString& cursorAlias() const { return m_alias; }
    const std::vector<const DeclaredColumn*>& declaredColumns() const { return m_columns; }
    std::vector<ColumnSpec> columnSpecs() const;
    /// Null when there is none. Ignores case.
    const DeclaredColumn* findColumn(const QString& name) const;
    /// Every column with its empty value.
    Record blankRow() const;

private:
    friend class DeclaredColumn;
    QString m_name;
    QString m_alias;
    std::vector<const DeclaredColumn*> m_columns;
    mutable Record m_blankRow; // made on first use, and then shared by every row of this layout
};

class Database;
class Sql;
class Version;
enum class Dialect;

/// A column of an index, as it is stored or in a form worked out from it.
struct IndexKey {
    IndexKey(const DeclaredColumn* column, KeyForm form = KeyForm::Stored) : column(column), form(form) {}
    const DeclaredColumn* column;
    KeyForm form;
};

/// A table of the work area's database. Every table starts with the four record keys.
class Table : public Layout {
public:
    struct Index {
        std::vector<IndexKey> columns;
        bool unique = false;
        /// Of a unique index, what the operator is told of a row that the database refused because another row has
        /// its key already: "Za taj mjesec i tu valutu tečaj je već upisan.". Without it, the words of any record that
        /// the database refused.
        const char* taken = nullptr;
    };

    explicit Table(const QString& name);

    Integer uq_id{this, "uq_id"};                       ///< given by the database, never reused
    Text cguid{this, "cguid", 32, {.indexed = true}};   ///< given by the client when the row is added
    Integer puq_id{this, "puq_id"};                     ///< the master row's `uq_id`
    Text pcguid{this, "pcguid", 32, {.indexed = true}}; ///< the master row's `cguid`

    /// Those of single columns and those added by addIndex().
    std::vector<Index> tableIndexes() const;
    /// Null unless the table declares one.
    const Version* version() const { return m_version; }
    /// For a table of a document's rows, the table of the document's header, whose row each row's `puq_id` names.
    /// Null unless the table declares one.
    const Table* header() const { return m_header; }
    /// The members of `row` that are columns written apart from the document's save (ColumnOptions::writtenApart).
    Record writtenApartOf(const Record& row) const;
    /// The column that the status of this name sets (WrittenApart::status); null when none does. Ignores case.
    const DeclaredColumn* statusColumn(const QString& statusName) const;
    /// The refusal of a save read before a send or its answer stored `stored` in the column
    /// (WrittenApart::comesWithASend), naming who stored what: "Carina je u međuvremenu upisala MRN 26HR...". Empty for
    /// any other column.
    QString storedMeanwhile(const QString& column, const Value& stored) const;

    /// Columns that hold what follows from the row's others, which the database itself works out as each row is
    /// stored or changed, whoever writes it: also a program that knows no such columns. What the database keeps so,
    /// a trigger of the table named `name` (unique in the work area), it works out for the rows stored before too,
    /// when it first keeps them (createMissing() of platform/sql/ddl.h).
    struct Kept {
        QString name;
        std::vector<const DeclaredColumn*> columns;
        /// The value of each of `columns` in the dialect, over the columns of the row that `row` qualifies: "NEW." in
        /// a trigger, "" in a statement over the table.
        QList<Sql> (*values)(Dialect dialect, const QString& row);
    };
    const std::vector<Kept>& keptColumns() const { return m_kept; }

protected:
    /// An index over several columns; call it from the constructor.
    void addIndex(Index index);
    /// Declares the rows those of documents whose header is in `header`, which has a version: a save or delete of
    /// them counts as a change of their header also where no source of the header is above theirs (see Version).
    /// Call it from the constructor.
    void rowsOf(const Table& header);
    /// Has the database keep `kept.columns`; call it from the constructor.
    void keptByTheDatabase(Kept kept);

private:
    friend class Version;
    std::vector<Index> m_indexes;
    std::vector<Kept> m_kept;
    const Version* m_version = nullptr;
    const Table* m_header = nullptr;
};

/// The version of a document's header, declared by one member: `Version docversion{this, "Prijavu"};`. A save that
/// changes the row compares the version that it read and raises it in the same transaction, so a save over a row
/// that someone else saved since it was read is refused, and nothing of it is written. Writes that are not an
/// operator's work on the document (a status, totals that follow from the stored items) leave it alone. A row
/// stored before the table had the column counts as version 0.
///
/// What an authority answered and the statuses are written apart from the document's save, and leave the version
/// alone too; their columns say so (ColumnOptions::writtenApart). A save that would write one of them over a value
/// stored there since the row was read is refused as one over someone else's save; otherwise the row takes what is
/// stored in them, also when the save writes only the document's other rows. What a send or its answer stored since
/// the row was read changes what may be changed of the document, so that a save of the document's header or of its
/// rows is then refused in the words of who stored what (Table::storedMeanwhile()), unless it writes the same value.
class Version : public Integer {
public:
    /// `document` names the document in the accusative, as the refusal begins: "Prijavu", "Obavijest o dolasku".
    Version(Table* table, const char* document);

    /// "Prijavu je u međuvremenu promijenio drugi korisnik."
    QString conflictMessage() const;
    /// "Prijavu je u međuvremenu obrisao drugi korisnik.", for a save that finds the header gone.
    QString goneMessage() const;
    /// "Prijavu je u međuvremenu poslao drugi korisnik.", for a save read before someone else sent the document.
    QString sentMessage() const;

private:
    const char* m_document;
};

/// True for `uq_id`, `cguid`, `puq_id` and `pcguid`.
bool isRecordKey(const QString& columnName);

} // namespace vestar
