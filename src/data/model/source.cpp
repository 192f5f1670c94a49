/*
 * Describes data sources through chained setters that change the source in place and return it.
 * The functions at the end give the starting points, all built on localSource(): a table adds an
 * adapter, an embedded source adds a memo. Setters for the query go through adapterOf(), so they
 * work only once an adapter is there.
 */
#include "data/model/source.h"

namespace vestar {
namespace {

AdapterConfig& adapterOf(Source& source) {
    if (!source.adapter)
        throw Error(QString("Izvor podataka '%1' ne čita tablicu.").arg(source.alias));
    return *source.adapter;
}

} // namespace

Source& Source::as(const QString& otherAlias) {
    alias = otherAlias;
    return *this;
}

Source& Source::collection(const QString& name) {
    collectionName = name;
    return *this;
}

Source& Source::under(const QString& masterAlias) {
    rule.master = masterAlias;
    return *this;
}

// Replaces all five flags, so a withoutAdd() must come after it to have effect.
Source& Source::follows(Follows operations) {
    rule.follows = operations;
    return *this;
}

Source& Source::withoutAdd() {
    rule.follows.add = false;
    return *this;
}

Source& Source::offeredOnAdd() {
    rule.offered = true;
    return *this;
}

Source& Source::ruleFilter(RuleFilter filter) {
    rule.filter = std::move(filter);
    return *this;
}

Source& Source::heldForAllMasterRows() {
    rule.heldForAll = true;
    return *this;
}

// A second call replaces the list of the first.
Source& Source::columns(const QList<Term>& terms) {
    AdapterConfig& config = adapterOf(*this);
    const Table& table = *config.table;
    config.columns = {table.uq_id, table.cguid, table.puq_id, table.pcguid};
    // Compared by result name, so a key that the caller names is not selected twice: with `uq_id`
    // among the terms, the list begins with `cguid`, `puq_id` and `pcguid`, and `uq_id` comes
    // where the caller put it.
    config.columns.removeIf([&](const Term& key) {
        return std::ranges::any_of(terms, [&](const Term& term) { return term.result().name == key.result().name; });
    });
    config.columns.append(terms);
    return *this;
}

Source& Source::join(const Table& table, const Sql& on) {
    adapterOf(*this).joins.append({.table = sqlName(table.layoutName()), .on = on});
    return *this;
}

Source& Source::leftJoin(const Table& table, const Sql& on) {
    // join() appends, so the last join is the one just made.
    join(table, on).adapter->joins.last().mode = "LEFT";
    return *this;
}

Source& Source::where(const Sql& condition) {
    AdapterConfig& config = adapterOf(*this);
    // Repeated calls narrow the selection; they do not replace the earlier condition.
    config.where = config.where && condition;
    return *this;
}

Source& Source::orderBy(OrderKeys order) {
    adapterOf(*this).order = std::move(order);
    return *this;
}

Source& Source::limit(int rows) {
    adapterOf(*this).limit = rows;
    return *this;
}

Source& Source::readOnly() {
    adapterOf(*this).readOnly = true;
    return *this;
}

Source& Source::noLock() {
    adapterOf(*this).noLock = true;
    return *this;
}

Source& Source::keyOnly() {
    adapterOf(*this).keyOnly = true;
    return *this;
}

// Keeps the addresses of the table, not a copy, so the table must outlive the source.
Source tableSource(const Table& table) {
    Source source = localSource(table);
    source.adapter = AdapterConfig{.table = &table};
    return source;
}

Source itemSource(const Table& table, const Layout& master) {
    return tableSource(table).under(master.cursorAlias());
}

Source followerSource(const Table& table, const Layout& master, RuleFilter filter) {
    // `move` and `read` keep their default of true, which is what reads the list again for each
    // master row. With an empty filter the rows are selected by the master's keys.
    return itemSource(table, master)
        .follows({.add = false, .update = false, .remove = false})
        .ruleFilter(std::move(filter))
        .readOnly();
}

// Has no adapter, so the query setters such as where() throw on it. The memo is kept by address
// and must outlive the source.
Source embeddedSource(const Layout& layout, const Memo& memo, int startNumOfRec, RowTest saveFilter) {
    Source source = localSource(layout).under(memo.layout().cursorAlias());
    source.embedded = EmbeddedConfig{&memo, startNumOfRec, std::move(saveFilter)};
    return source;
}

Source localSource(const Layout& layout) {
    return {.alias = layout.cursorAlias(), .layout = &layout};
}

} // namespace vestar
