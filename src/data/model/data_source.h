#pragma once

#include "data/model/source.h"
#include "platform/cursor/data_session.h"

namespace vestar {

class EmbeddedTable;

enum class DataManMode { Browse, Edit, Append, Delete };

/// One cursor of a model, with what fills it and its place among the others.
class DataSource : public CursorOwner {
public:
    /// Opens the empty cursor in the session, as its owner, and joins the master's dependents.
    DataSource(DataSession& session, Source description, DataSource* master);
    ~DataSource() override;

    const QString& alias() const { return m_cursor.alias(); }
    bool is(const Layout& layout) const;
    bool is(const QString& otherAlias) const;
    Cursor& cursor() const { return m_cursor; }
    const Source& description() const { return m_description; }
    const Follows& follows() const { return m_description.rule.follows; }
    /// Null for an embedded or local source.
    Adapter* adapter() const { return m_adapter.get(); }
    /// Null unless it is embedded.
    EmbeddedTable* embedded() const { return m_embedded.get(); }
    /// Null for a top-level source.
    DataSource* master() const { return m_master; }
    const std::vector<DataSource*>& slaves() const { return m_slaves; }

    /// The rule's condition for one row of the master; empty for a top-level source without a rule filter.
    Sql ruleCondition(const Record& masterRow) const;

    // The header of the document whose rows it holds (see Version).

    /// The topmost of its masters, itself included, whose table has a version that its cursor reads and may write.
    /// Null when none has.
    DataSource* header();
    /// The table of the header of rows whose table names one (Table::header()) when no source above holds it. Each
    /// read then takes the header's version along with each row, into headerVersionColumn(), which its cursor has.
    /// Null otherwise.
    const Table* outsideHeader() const { return m_outsideHeader; }

    // For a source held for all master rows (Source::heldForAllMasterRows()).

    bool isHeldForAll() const { return m_description.rule.heldForAll; }
    /// The stored rows of every row that the master's filter chooses.
    Sql heldRowsCondition() const;
    /// Shows the rows of the master's current row, the first of them current.
    void showRowsOfMaster();
    /// Discards the changes of the rows of that master row, deleted ones included, and those of their own held rows.
    /// Then shows those rows: show the current master row's again.
    void revertRowsOf(const Value& masterGuid);

    // For a source whose added row is only offered (Source::offeredOnAdd()).

    /// Remembers the row as its master's add made it.
    void offer(const Record& row);
    /// A new row that its master's add offered and that nothing has changed since.
    bool isOffered(const Record& row) const;
    /// The visible rows but those that are only offered.
    QList<Record> rowsThatCount() const;
    /// Removes the rows that are only offered, once their master is stored without them.
    void dropOffered();

    /// Remembers new rows that were saved but wait for their new master.
    void keepWaitingRows(const QList<Record>& rows);
    /// Discards the current row's change. A waiting row returns to what was saved; any other new row is removed.
    void revertRow();

    // Kept for the controllers, which set them as their tasks begin and end.

    bool canNavigate = true; ///< see Model::canNavigate()
    DataManMode dataManMode = DataManMode::Browse;
    bool updated = false;
    bool multiSelect = true;
    QString parentAlias; ///< the source that cannot move while this one cannot

private:
    Source m_description;
    Cursor& m_cursor;
    DataSource* m_master;
    std::vector<DataSource*> m_slaves;
    std::unique_ptr<Adapter> m_adapter;
    std::unique_ptr<EmbeddedTable> m_embedded;
    QHash<Value, Record> m_waitingRows; ///< by `cguid`
    QHash<Value, Record> m_offeredRows; ///< by `cguid`, as they were offered
    const Table* m_outsideHeader = nullptr;
};

/// The column of a source's cursor that holds the version of the header as it was read with the row, when the header
/// is outside the model (DataSource::outsideHeader()).
QString headerVersionColumn(const Table& header);

} // namespace vestar
