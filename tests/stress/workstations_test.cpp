/*
 * Runs workstation processes at the same time against one PostgreSQL server and compares what they
 * report with what the tables hold. A test fills the fixture's list of workstations, waits for
 * each to finish, gathers its reports by word ("saved", "reference", "version" and so on) and only
 * then reads the rows through its own connection. Numbers reported by different processes are
 * pooled, so one given out twice shows as a count of 2. The tests that declare, bill or close also
 * ask the server for its count of deadlocks, which must be zero.
 */
#include "data/database/db.h"
#include "g2b/exchange/sender.h"
#include "g2b/tables.h"
#include "intrastat/declaration/tables.h"
#include "invoicing/cash_desk/closing.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/tables.h"
#include "own_server.h"
#include "stored.h"
#include "support/workstation.h"
#include "tally.h"
#include "transit/declaration/tables.h"
#include "workstation/cash.h"

#include <list>

namespace vestar {
namespace {

struct Workstations : testing::Test {
    /// Customs answers every fiftieth declaration while the workstations go on.
    void answerWhatIsNew() {
        // Goes over the workstations from the start on each call, since their reports keep
        // growing; `answered` keeps a declaration from being answered twice. A workstation that
        // saved 100 is answered at positions 0 and 50, one that saved 11 only at position 0.
        for (Workstation& workstation : workstations) {
            const QStringList lrns = workstation.reported("saved");
            for (qsizetype i = 0; i < lrns.size(); i += 50) {
                if (!answered.contains(lrns[i]))
                    postReplies(customs, *answered.insert(lrns[i]));
            }
        }
    }

    /// The server counts them even when the loser's second try succeeds.
    static qint64 deadlocks() {
        // The view has a row for each database of the server, and the sum takes them together. So
        // zero says something about this test only because the fixture has a server of its own.
        return db().value("SELECT CAST(SUM(deadlocks) AS INTEGER) FROM pg_stat_database").integer();
    }

    /// Each of 16 workstations makes 100 documents of the kind and writes their messages where the kind is sent:
    /// numbers of this width and message identifications, each given once, and every document stored.
    void declareAtOnce(const QString& kind, const DeclarationTables& tables, int width, bool sent = true) {
        const int each = rounds(11, 100);
        for (int i = rounds(4, 16); i > 0; --i)
            workstations.emplace_back(office, QStringList{"declare", QString::number(each), kind});

        QStringList numbers, references;
        // The processes were all started in the loop before, so they overlap whichever one is
        // waited for first.
        for (Workstation& workstation : workstations) {
            EXPECT_TRUE(workstation.finish()) << workstation.log();
            numbers += workstation.reported("saved");
            references += workstation.reported("reference");
        }

        Tally tally("workstations");
        const QStringList stored = storedLrns(tables);
        // Counts up to what was asked for, not to what was reported: 16 workstations of 100 make
        // 1600 trials, and a document that is missing fails its trial instead of shortening the
        // loop.
        for (qsizetype i = 0; i < each * std::ssize(workstations); ++i) {
            tally.trial([&] {
                // An ASSERT returns from the lambda alone, so the next trial still runs, and it
                // keeps the index below within the list.
                ASSERT_LT(i, numbers.size()) << "a document was not made";
                EXPECT_EQ(numbers[i].size(), width) << qPrintable(numbers[i]);
                EXPECT_EQ(numbers.count(numbers[i]), 1) << qPrintable(numbers[i]);
                // A count of 0 is a number reported but not stored, a count of 2 one number on two
                // documents.
                EXPECT_EQ(stored.count(numbers[i]), 1) << qPrintable(numbers[i]);
                if (sent) {
                    ASSERT_LT(i, references.size()) << "a message was not written";
                    EXPECT_EQ(references.count(references[i]), 1) << qPrintable(references[i]);
                }
            });
        }
        EXPECT_EQ(deadlocks(), 0);
    }

    /// A workstation makes a document of the kind that two others then keep open, each adding an item and changing
    /// the header 40 times. Each save that went through, of an item or of the header, raised the version by one from
    /// what its editor had read, so none wrote over another, and every item that a save kept is there.
    void editByTwo(const QString& kind, const DeclarationTables& tables, const Version& version) {
        // The document is finished before the editors start, as they are given its number as an
        // argument.
        Workstation maker(office, {"declare", "1", kind});
        ASSERT_TRUE(maker.finish()) << maker.log();
        const QString number = maker.reported("saved").value(0);
        // Reads the row anew at each call: once before the editors start, once after both have
        // finished.
        const auto stored = [&] { return select(tables.head).where(equals(tables.lrn, number)).first(db()).value(); };
        // The document may have items from its making, so the final count is compared with this
        // one plus those kept. The kind's tables must name an items column.
        const Decimal items = stored()[*tables.items];

        const int each = rounds(6, 40);
        for (int i = 0; i < 2; ++i)
            workstations.emplace_back(office, QStringList{"amend", number, QString::number(each), kind});
        QStringList versions;
        qsizetype kept = 0;
        for (Workstation& workstation : workstations) {
            EXPECT_TRUE(workstation.finish()) << workstation.log();
            versions += workstation.reported("version");
            kept += workstation.reported("item").size();
            // An editor may keep fewer items than it tried to add, but not more.
            EXPECT_LE(workstation.reported("item").size(), each);
        }

        Tally tally("workstations");
        const Record last = stored();
        // Had both editors read version 5 and both saved, "6" would be reported twice. The maker's
        // own save is not among the reports, so counting from 1 also expects the new document to
        // stand at version 0.
        for (qint64 raised = 1; raised <= last[version]; ++raised)
            tally.trial([&] { EXPECT_EQ(versions.count(QString::number(raised)), 1) << raised; });
        // With each version found once above, an equal size leaves no room for a report beyond the
        // last stored version.
        EXPECT_EQ(versions.size(), last[version]);
        // Without this the test would also pass if no item had been saved.
        EXPECT_GT(kept, 0);
        EXPECT_EQ(last[*tables.items], items + kept) << "every item was kept";
    }

    // The order of the members matters: the office takes its location from the server and customs
    // takes the office. They are destroyed in reverse, so the workstations go first and the server
    // last.
    OwnServer server;
    Office office{{.location = server.location()}};
    Customs customs{office};
    // A list builds each workstation in place and does not move it when another is added.
    std::list<Workstation> workstations;
    QSet<QString> answered;
};

TEST_F(Workstations, DeclareAndFetchAtOnceAndRepeatNothing) {
    const int each = rounds(11, 100);
    for (int i = rounds(4, 16); i > 0; --i)
        workstations.emplace_back(office, QStringList{"declare", QString::number(each)});

    QStringList lrns, references;
    for (Workstation& workstation : workstations) {
        // The condition is false each time, so it is not what ends the wait; it is there to post
        // replies while the process works. Each check answers the new declarations of the whole
        // list, not just of this workstation.
        workstation.runUntil([&] { return answerWhatIsNew(), false; });
        EXPECT_TRUE(workstation.finish()) << workstation.log();
        lrns += workstation.reported("saved");
        references += workstation.reported("reference");
    }
    // Fetches in the test's own process, once the last replies are posted. The second fetch runs
    // only if the first returned true.
    EXPECT_TRUE(fetchG2bMessages(transitApplication) && fetchG2bMessages(transitApplication));

    Tally tally("workstations");
    const QStringList stored = storedLrns();
    for (qsizetype i = 0; i < each * std::ssize(workstations); ++i) {
        tally.trial([&] {
            ASSERT_LT(i, references.size()) << "a declaration was not made";
            EXPECT_EQ(lrns.count(lrns[i]), 1) << qPrintable(lrns[i]);
            EXPECT_EQ(stored.count(lrns[i]), 1) << qPrintable(lrns[i]);
            EXPECT_EQ(references.count(references[i]), 1) << qPrintable(references[i]);
            // Replies are expected only for the declarations that were answered, about one in
            // fifty.
            if (answered.contains(lrns[i]))
                expectRepliesArrived(lrns[i]);
        });
    }
    expectWholeDeclarations();
    expectNoneElseMoved(answered);
    // Two messages for each answered declaration: 32 answered make 64 rows. A reply stored twice
    // by two fetching workstations would raise the count.
    EXPECT_EQ(select(g2bmsg).count(db()), 2 * answered.size());
    EXPECT_EQ(customs.unacknowledged(), 0);
    EXPECT_EQ(deadlocks(), 0);
}

TEST_F(Workstations, ImportDeclarationsTakeOneLrnAndOneMessageIdentificationEach) {
    declareAtOnce("import", importDeclarations, 22);
    expectWholeDeclarations(importDeclarations);
}

TEST_F(Workstations, IntrastatDeclarationsTakeOneNumberAndOneMessageEach) {
    declareAtOnce("intrastat", intrastatDeclarations, 7);
    expectWholeIntrastat();
}

TEST_F(Workstations, ShipmentsTakeOneNumberEach) {
    // The last argument leaves the message identifications out of the comparison.
    declareAtOnce("shipment", shipments, 7, false);
    expectWholeShipments();
}

TEST_F(Workstations, SanitaryRequestsTakeOneNumberEach) {
    declareAtOnce("sanitary", sanitaryRequests, 7, false);
    expectWholeSanitary();
}

TEST_F(Workstations, PhytosanitaryRequestsTakeOneNumberEach) {
    declareAtOnce("phytosanitary", phytosanitaryRequests, 7, false);
}

TEST_F(Workstations, InvoicesReceiptsAndVouchersTakeOneNumberEachAndClosingsBookEachInvoiceOnce) {
    // Workstations come in pairs, one billing and one closing, so that invoices are booked while
    // others are still being made.
    const int each = rounds(8, 60);
    for (int i = rounds(2, 8); i > 0; --i) {
        workstations.emplace_back(office, QStringList{"bill", QString::number(each)});
        workstations.emplace_back(office, QStringList{"close", QString::number(each)});
    }
    QStringList invoices, receipts, vouchers;
    for (Workstation& workstation : workstations) {
        EXPECT_TRUE(workstation.finish()) << workstation.log();
        invoices += workstation.reported("invoice");
        receipts += workstation.reported("receipt");
        vouchers += workstation.reported("voucher");
    }
    // What the closings did not reach while the invoices were being made.
    closeCashDesks(closingOfTheseDays());

    Tally tally("workstations");
    const QStringList storedInvoices = columnOf(select(invhead), invhead.docrefnum);
    const QStringList storedReceipts = columnOf(select(rcphead), rcphead.docrefnum);
    const QStringList storedVouchers = columnOf(select(blgprom), blgprom.docrefnum);
    // This loop runs over the invoices reported; whether any is missing is checked by their total
    // below.
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        tally.trial([&] {
            ASSERT_LT(i, receipts.size()) << "a receipt was not made";
            EXPECT_EQ(invoices.count(invoices[i]), 1) << qPrintable(invoices[i]);
            EXPECT_EQ(storedInvoices.count(invoices[i]), 1) << qPrintable(invoices[i]);
            EXPECT_EQ(receipts.count(receipts[i]), 1) << qPrintable(receipts[i]);
            EXPECT_EQ(storedReceipts.count(receipts[i]), 1) << qPrintable(receipts[i]);
            // Stands after the checks of the receipts, so that a missing voucher does not keep
            // them from running.
            ASSERT_LT(i, vouchers.size()) << "a voucher was not made";
            EXPECT_EQ(vouchers.count(vouchers[i]), 1) << qPrintable(vouchers[i]);
            EXPECT_EQ(storedVouchers.count(vouchers[i]), 1) << qPrintable(vouchers[i]);
        });
    }
    // Only half of the workstations make invoices: 8 pairs of 60 give 60 * 16 / 2 = 480.
    EXPECT_EQ(invoices.size(), each * std::ssize(workstations) / 2);
    expectInvoicesAndReceiptsWhole();
    expectCashBookedOnce(true);
    EXPECT_EQ(deadlocks(), 0);
}

// Another closing has taken the first of two cash invoices and is about to take the second. The first was changed
// since it was made, so that the server keeps it behind the second, where a statement that takes the rows as they lie
// would take the second first and wait for the first while holding it.
TEST_F(Workstations, AClosingTakesItsInvoicesLowestFirstSoThatTwoClosingsNeverWaitForEachOther) {
    billInCash();
    billInCash();
    // Sorted by key, so made[0] is the lower one, which a closing must take first.
    const QList<Record> made = select(invhead).orderBy(invhead.uq_id).rows(db());
    ASSERT_EQ(made.size(), 2);
    const Sql first = equals(invhead.uq_id, made[0][invhead.uq_id]);
    const Sql second = equals(invhead.uq_id, made[1][invhead.uq_id]);
    updateRows(db(), invhead, {{invhead.docplace, QString("Zagreb")}}, first);

    // The test plays the other closing: its transaction holds the lock on the first invoice until
    // the commit.
    Transaction otherClosing(db());
    lockRows(db(), invhead, first);
    Workstation closing(office, {"close", "1"});
    // Waits until some lock request on the server is not granted, which is the closing standing
    // behind the first invoice. Locking the second any earlier could come before the closing had
    // begun and would show nothing.
    closing.runUntil(
        [] { return db().value("SELECT CAST(COUNT(*) AS INTEGER) FROM pg_locks WHERE NOT granted").integer() > 0; });
    ASSERT_EQ(closing.state(), QProcess::Running) << closing.log();
    // Had the closing already locked the second invoice, each side would wait for the other, and
    // the server would end one of them with a deadlock error.
    EXPECT_NO_THROW(lockRows(db(), invhead, second));
    otherClosing.commit();
    EXPECT_TRUE(closing.finish()) << closing.log();
    EXPECT_EQ(closing.reported("vouchers"), QStringList{"1"});
    expectCashBookedOnce(true);
    EXPECT_EQ(deadlocks(), 0);
}

TEST_F(Workstations, TwoWhoEditOneDeclarationNeverOverwriteEachOtherUnseen) {
    editByTwo("transit", transitDeclarations, gdhead.docversion);
    expectWholeDeclarations();
}

TEST_F(Workstations, TwoWhoEditOneIntrastatDeclarationNeverOverwriteEachOtherUnseen) {
    editByTwo("intrastat", intrastatDeclarations, insthead.docversion);
    expectWholeIntrastat();
}

} // namespace
} // namespace vestar
