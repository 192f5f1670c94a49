#pragma once

#include "data/adapter/adapter.h"

namespace vestar {

/// The operations of a master that its dependent follows.
struct Follows {
    bool add = true;    ///< a new master row gets one dependent row
    bool move = true;   ///< a move in the master reads the dependent again, or without `read` moves it
    bool read = true;   ///< it is read and reverted with the master
    bool update = true; ///< it is saved with the master
    bool remove = true; ///< its rows are deleted before the master's row
};

/// The condition that selects the dependent rows of one master row.
using RuleFilter = std::function<Sql(const Record& masterRow)>;

/// How a data source is tied to its master.
struct RefIntRule {
    QString master; ///< the master's alias; empty for a top-level source
    Follows follows;
    /// Applies to every read of the source. Without one, a dependent's rows are those whose `pcguid` and `puq_id`
    /// hold the master's `cguid` and `uq_id`.
    RuleFilter filter;
    /// See Source::heldForAllMasterRows().
    bool heldForAll = false;
    /// See Source::offeredOnAdd().
    bool offered = false;
};

/// A small dependent table that is kept as XML text in a memo column of its master's row.
struct EmbeddedConfig {
    const Memo* memo = nullptr;
    int startNumOfRec = 0; ///< blank rows are added after each read until there are this many
    RowTest saveFilter;    ///< the rows that are stored; all without one
};

/// Describes one data source of a model. Start from one of the functions below it:
///
///     Sources{tableSource(gdhead).orderBy({descending(gdhead.decldate)}).keyOnly(),
///             itemSource(gditem, gdhead).keyOnly().collection("Items"),
///             embeddedSource(packages, gditem.packages, 10, filled(packages.packageskind)),
///             followerSource(g2bmsg, gdhead, messagesOf).limit(200)}
struct Source {
    QString alias;
    const Layout* layout = nullptr;
    std::optional<AdapterConfig> adapter;
    std::optional<EmbeddedConfig> embedded;
    RefIntRule rule;
    QString collectionName; ///< see collection()

    /// Another alias than the layout's.
    Source& as(const QString& otherAlias);
    /// Its rows become this member of the document object (Model::toObject).
    Source& collection(const QString& name);

    // The rule.

    /// For a master that has another alias than its layout's.
    Source& under(const QString& masterAlias);
    Source& follows(Follows operations);
    /// A new master row gets no dependent row.
    Source& withoutAdd();
    /// The dependent row that a new master row gets is only offered for entry: until something in it is changed it
    /// is not stored, and DataSource::rowsThatCount() leaves it out.
    Source& offeredOnAdd();
    Source& ruleFilter(RuleFilter filter);
    /// Its rows are read for all rows of its master at once and stay as the master moves, adds or reverts one row:
    /// the cursor shows those whose `pcguid` holds the current master row's `cguid`. So rows that wait for a master
    /// never stored are not lost when another master row becomes current. Its master has an adapter.
    Source& heldForAllMasterRows();

    // The adapter; see AdapterConfig. They throw Error for a source that has none.

    /// Just these, after those of the table's four record keys that they do not name.
    Source& columns(const QList<Term>& terms);
    Source& join(const Table& table, const Sql& on);
    Source& leftJoin(const Table& table, const Sql& on);
    Source& where(const Sql& condition);
    Source& orderBy(OrderKeys order);
    Source& limit(int rows);
    Source& readOnly();
    Source& noLock();
    Source& keyOnly();
};

/// The first is the default source. A master comes before its dependents, which are visited in this order.
/// They read their layouts, so make them in a function and not as a global.
using Sources = QList<Source>;

/// A top-level table.
Source tableSource(const Table& table);
/// A dependent table that is added, read, saved and deleted with its master.
Source itemSource(const Table& table, const Layout& master);
/// A read-only list that is read again for each row of the master.
Source followerSource(const Table& table, const Layout& master, RuleFilter filter = {});
/// Its master is the source of the memo's table.
Source embeddedSource(const Layout& layout, const Memo& memo, int startNumOfRec = 0, RowTest saveFilter = {});
/// A cursor with no database behind it: a read leaves it as it is, and a save writes nothing.
Source localSource(const Layout& layout);

/// Passes a row in which any of the columns is not empty.
template <std::derived_from<DeclaredColumn>... Columns>
RowTest filled(const Columns&... columns) {
    return [... column = &columns](const Record& row) {
        return (... || !(row.at(column->name).isNull() || isEmpty(row.at(column->name))));
    };
}

} // namespace vestar
