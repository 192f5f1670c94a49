#pragma once

#include "platform/sql/database.h"

namespace vestar {

/// Which writes the server ends, and how.
struct Ending {
    /// INSERT, UPDATE or DELETE.
    QString operation = "UPDATE";
    /// How many of the rows that it writes are ended, one after the other; those after them go through.
    int times = 1;
    /// 40P01 a deadlock, 40001 a serialization failure.
    QString sqlState = "40P01";
    /// Ended at the commit of the transaction that wrote the row, where otherwise its statement is.
    bool atCommit = false;
    /// Of the row, in the trigger's words (NEW.cislo = 5, OLD.uq_id > 3); empty for every row.
    QString condition = {};
    /// The server closes the connection there instead, as its restart does, and `sqlState` is not used: at the commit
    /// before the commit is stored, so that its answer is lost and nothing stands.
    bool closing = false;
};

/// On PostgreSQL, makes the server end writes of `table` as it ends a transaction so that another can go on, as
/// often as `ending` asks: what a deadlock with a second workstation would do at that statement. The count lives in
/// a sequence, which no rollback undoes, so a step done again is let through. Gone with the object.
///
///     ServerEnds ends(*database, "gdhead", {.operation = "DELETE"});
///     list.press("cmddelete");
///     EXPECT_EQ(ends.ended(), 1);
class ServerEnds {
public:
    ServerEnds(Database& database, const QString& table, Ending ending);
    ~ServerEnds();
    Q_DISABLE_COPY_MOVE(ServerEnds)

    /// How many writes it has ended so far.
    int ended();

private:
    Database& m_database;
    QString m_table;
    QString m_name;
    int m_times;
};

/// On PostgreSQL, has the server close the connection of `database`, as a restart of the server does, through
/// `other`, and waits until it is gone.
void closeConnection(Database& database, Database& other);

} // namespace vestar
