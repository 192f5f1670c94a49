/*
 * Hands gPoruka a busy-database error inside an open transaction, which must end rolled back, with
 * a notice to the user.
 */
#include "data/database/db.h"
#include "framework/messages/older_frame.h"
#include "support/office.h"

namespace vestar {
namespace {

TEST(OlderErrorHandler, RollsBackAndGoesOnWhenTheDatabaseIsBusy) {
    Office office;
    db().begin();
    gPoruka(DatabaseError("database is locked", "5", "UPDATE ..."));
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_TRUE(script().noticed("Datoteka je u upotrebi"));
}

} // namespace
} // namespace vestar
