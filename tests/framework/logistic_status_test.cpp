#include "data/database/db.h"
#include "framework/procedures/data_access.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "shipments/shipment/model.h"
#include "shipments/shipment/sources.h"
#include "shipments/shipment/tables.h"
#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/server_ends.h"
#include "support/test_support.h"

namespace vestar {
namespace {

using testing::ElementsAre;

using LogisticStatuses = BothEngines;
ON_BOTH_ENGINES(LogisticStatuses);

/// A document whose header and rows carry the logistic status, and the model of its "data" component.
struct Kind {
    const char* name;
    const Text& headColumn;
    const Text& rowColumn;
    std::function<std::unique_ptr<Model>(DataSession&)> model;
};

const Kind kinds[] = {
    {"ais", aisgdhead.logstatcode, aisgditem.logstatcode,
     [](DataSession& session) {
         return std::make_unique<ImportDeclarationModel>(session, importDeclarationSources(DeclarationReader::Data));
     }},
    {"zbposrcv", zbpos_z.logstatcode, pojpos_z.logstatcode,
     [](DataSession& session) {
         return std::make_unique<ShipmentModel>(session, shipmentSources(), consolidatedReceipt);
     }},
};

enum Row { none = -1, first, second, anotherDocuments, noDocuments };

// Each step writes over what the steps before it left: header, first row, second row. A value goes in as its column
// stores it. A key of another document's row, or of none, writes nothing and is refused, logged, by either model.
TEST_P(LogisticStatuses, ReachTheHeaderAndItsRowsOrOneRow) {
    Office office{{.location = location()}};
    const QStringList unchanged{};
    const struct {
        const char* name;
        StatusParam::Scope scope;
        Row row;
        const char* code;
        bool written;
        QStringList expected; ///< header, first, second row; none: as the step before left them
    } steps[] = {
        {"LOGSTAT", StatusParam::Scope::Head, none, "020", true, {"020", "020", "020"}},
        {"logstat", StatusParam::Scope::Item, second, "040", true, {"020", "020", "040"}},
        {"LOGSTAT", StatusParam::Scope::Head, none, "0301", true, {"030", "030", "030"}},
        {"LOGSTAT", StatusParam::Scope::Item, first, "05  ", true, {"030", "05", "030"}},
        {"LOGSTAT", StatusParam::Scope::Document, none, "010", true, unchanged},
        {"REGREFNUM", StatusParam::Scope::Head, none, "010", true, unchanged},
        {"LOGSTAT", StatusParam::Scope::Item, anotherDocuments, "050", false, unchanged},
        {"LOGSTAT", StatusParam::Scope::Item, noDocuments, "050", false, unchanged},
        {"LOGSTAT", StatusParam::Scope::Head, none, "", true, {"", "", ""}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto& header = dynamic_cast<const Table&>(kind.headColumn.layout());
        const auto& rows = dynamic_cast<const Table&>(kind.rowColumn.layout());
        DataSession session;
        const std::unique_ptr<Model> model = kind.model(session);
        // Two rows, the second's status differing from the header's before.
        const auto document = [&] {
            model->dataAdd(header);
            model->dataAdd(rows);
            model->cursor(rows).set(kind.rowColumn, "ERR");
            EXPECT_TRUE(model->dataSave(header));
            const Record key = model->getObjId(header);
            return std::pair{key, select(rows)
                                      .where(equals(rows.pcguid, model->cursor(header)[header.cguid]))
                                      .orderBy(rows.uq_id)
                                      .rows(db())};
        };
        const auto [otherKey, otherRows] = document();
        const auto [key, ownRows] = document();
        ASSERT_EQ(ownRows.size(), 2);
        const auto rowKey = [&](Row row) {
            return row == first || row == second ? Record{{"uq_id", ownRows[row][rows.uq_id]}}
                   : row == anotherDocuments     ? Record{{"uq_id", otherRows[0][rows.uq_id]}}
                   : row == noDocuments          ? Record{{"uq_id", qint64(999999)}}
                                                 : Record();
        };
        const auto stored = [&] {
            QStringList codes{select(header).where(matches(key)).first(db()).value().at(kind.headColumn.name).text()};
            for (Row row : {first, second})
                codes << select(rows).where(matches(rowKey(row))).first(db()).value().at(kind.rowColumn.name).text();
            return codes;
        };
        const Value version = select(header).where(matches(key)).first(db()).value().at(header.version()->name);

        QStringList before = stored();
        for (const auto& [name, scope, row, code, written, expected] : steps) {
            SCOPED_TRACE(QString("%1 %2 \"%3\"").arg(name).arg(int(scope)).arg(code).toStdString());
            if (!written)
                expectLoggedError("stavka dokumenta nije pronađena");
            DataSession elsewhere;
            const std::unique_ptr<Model> data = kind.model(elsewhere);
            EXPECT_EQ(data->writeStatus(StatusParam{name, code, key, scope, rowKey(row)}.toRecord()), written);
            if (!expected.isEmpty())
                before = expected;
            EXPECT_EQ(stored(), before);
        }
        EXPECT_EQ(select(header).where(matches(key)).first(db()).value().at(header.version()->name), version);
        for (const Record& row : otherRows) {
            EXPECT_EQ(select(rows).where(equals(rows.uq_id, row[rows.uq_id])).first(db()).value()[kind.rowColumn],
                      row[kind.rowColumn]);
        }
    }
}

// The server ends the write so that another workstation can go on, once or at every try, where the write is a step of
// its own or goes inside another one's, as a declaration's mark after an invoice's save does. Ended once, it is done
// again and stands, and nothing is logged. Ended at every try, nothing is written, and only what finally failed is
// logged, once: the write's own step logs it, and inside another one's that step fails with it.
TEST_P(LogisticStatuses, AWriteThatTheServerEndsIsDoneAgainAndOnlyWhatFinallyFailedIsLogged) {
    if (!onServer())
        GTEST_SKIP() << "only a server ends a statement for another";
    Office office{{.location = location()}};
    for (const Kind& kind : kinds) {
        const auto& header = dynamic_cast<const Table&>(kind.headColumn.layout());
        const auto& rows = dynamic_cast<const Table&>(kind.rowColumn.layout());
        for (const bool inAnotherStep : {false, true}) {
            // Closed at the commit before it is stored, the write is found not stored by the status of the rows
            // that it changes, and done again as one that the server ended, also where the header held that status
            // already; stored and its answer lost, it is found stored.
            const struct {
                int times;
                bool closing;
                bool answerLost;
                bool headerHeldIt = false;
            } endings[] = {{1, false, false},
                           {stepAttempts, false, false},
                           {1, true, false},
                           {1, true, false, true},
                           {0, false, true}};
            for (const auto& [times, closing, answerLost, headerHeldIt] : endings) {
                SCOPED_TRACE(QString("%1%2, %3%4")
                                 .arg(kind.name, inAnotherStep ? " inside another step" : "",
                                      answerLost ? QString("its answer lost")
                                      : closing  ? QString("closed at its commit")
                                                 : QString("ended %1 times").arg(times),
                                      headerHeldIt ? ", the header holding the status" : "")
                                 .toStdString());
                DataSession session;
                const std::unique_ptr<Model> model = kind.model(session);
                model->dataAdd(header);
                model->dataAdd(rows);
                ASSERT_TRUE(model->dataSave(header));
                const Record key = model->getObjId(header);
                const Value guid = model->cursor(header)[header.cguid];
                if (headerHeldIt)
                    updateRows(db(), header, {{kind.headColumn.name, "020"}}, matches(key));
                const bool stands = times < stepAttempts;
                if (!stands && !inAnotherStep)
                    expectLoggedError("prekinuo je");
                const int loggedBefore = loggedErrors("prekinuo je");
                {
                    ServerEnds ends(db(), rows.layoutName(), {.times = times, .atCommit = closing, .closing = closing});
                    std::optional<AnswerLoss> loss;
                    if (answerLost)
                        loss.emplace(db(), location(), header.layoutName());
                    DataSession elsewhere;
                    const std::unique_ptr<Model> data = kind.model(elsewhere);
                    const Record status = StatusParam{"LOGSTAT", "020", key, StatusParam::Scope::Head}.toRecord();
                    if (!inAnotherStep) {
                        EXPECT_EQ(data->writeStatus(status), stands);
                    } else if (stands) {
                        EXPECT_TRUE(inTransaction(db(), [&] { return data->writeStatus(status); }));
                    } else {
                        EXPECT_THAT(
                            errorOf([&] { inTransaction(db(), [&] { EXPECT_FALSE(data->writeStatus(status)); }); }),
                            Holds("prekinuo je"));
                    }
                    EXPECT_EQ(ends.ended(), times);
                    EXPECT_EQ(loss && loss->happened(), answerLost);
                }
                EXPECT_EQ(loggedErrors("prekinuo je") - loggedBefore, stands || inAnotherStep ? 0 : 1);
                const QString written = stands ? "020" : "";
                EXPECT_EQ(select(header).where(matches(key)).first(db()).value()[kind.headColumn].trimmed(),
                          headerHeldIt ? "020" : written);
                for (const Record& row : select(rows).where(equals(rows.pcguid, guid)).rows(db()))
                    EXPECT_EQ(row[kind.rowColumn].trimmed(), written);
            }
        }
    }
}

// The status dialog's write loses its commit's answer. Stored, it is found by its commit's mark and done, with
// nothing told. Where the server cannot be asked yet, whether stored or not, the operator is told only that, nothing
// that says the status was not written; once the server is back, the status set again stands.
TEST_P(LogisticStatuses, AStatusWhoseAnswerWasLostIsFoundByItsMark) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    const std::unique_ptr<Database> admin = open();
    OwnLogin login(*admin, location());
    Office office{{.location = login.location(), .edition = "DORVALENA"}};
    const QString unreachable = "Poslužitelj baze podataka nije dostupan, pa pokušajte ponovno kad opet bude dostupan.";
    QList<Record> shipments;
    for (size_t each = 0; each < std::size(lostCommits); ++each) {
        DataSession session;
        ShipmentModel model(session, shipmentSources(), consolidatedReceipt);
        model.dataAdd(zbpos_z);
        model.dataAdd(pojpos_z);
        ASSERT_TRUE(model.dataSave(zbpos_z));
        shipments << model.cursor(zbpos_z).row();
    }
    const auto statuses = [&](const Record& shipment) {
        QStringList codes{select(zbpos_z)
                              .columns({zbpos_z.logstatcode})
                              .where(equals(zbpos_z.uq_id, shipment[zbpos_z.uq_id]))
                              .value(*admin)
                              .text()};
        for (const Record& row : select(pojpos_z).where(equals(pojpos_z.pcguid, shipment[zbpos_z.cguid])).rows(*admin))
            codes << row[pojpos_z.logstatcode];
        // Alike on the header and its rows, one code.
        codes.removeDuplicates();
        return codes.join(", ");
    };
    const Screen list = office.open("Zbirne pošiljke - prijem");
    for (size_t each = 0; each < std::size(lostCommits); ++each) {
        const LostCommit& how = lostCommits[each];
        SCOPED_TRACE(how.name);
        const Record& shipment = shipments[qsizetype(each)];
        list.select("Ozn.dok", shipment[zbpos_z.zbirpos_id]);
        const qsizetype askedBefore = script().asked.size();
        {
            CommitLoss loss(db(), *admin, location(), zbpos_z.layoutName(), how, login);
            if (how.leftUnknown()) {
                for (const QString& logged : how.logged())
                    expectLoggedError(logged);
                script().expectMessage(how.outcome());
            }
            if (how.unasked)
                script().expectMessage(unreachable);
            list.press("cmdsetstatus").choose("cbostatcode", "Otpremnik obaviješten").press("Snimi");
            EXPECT_TRUE(loss.happened());
        }
        login.admit();
        QStringList asked;
        for (qsizetype told = askedBefore; told < script().asked.size(); ++told)
            asked << script().asked[told].text;
        // The list, which reads the shipment again to show its status, tells that it cannot.
        if (how.unasked)
            EXPECT_THAT(asked, ElementsAre(outcomeNotKnown, unreachable));
        else if (how.inProgress)
            EXPECT_THAT(asked, ElementsAre(outcomeNotYetKnown));
        else
            EXPECT_THAT(asked, ElementsAre());
        EXPECT_EQ(statuses(shipment), how.stored ? "020" : "");

        list.press("cmdsetstatus").choose("cbostatcode", "Otpremnik obaviješten").press("Snimi");
        EXPECT_EQ(script().asked.size(), askedBefore + asked.size()) << "nothing more is told";
        EXPECT_EQ(statuses(shipment), "020");
        EXPECT_EQ(list.cell("Ozn.dok"), shipment[zbpos_z.zbirpos_id]);
    }
}

} // namespace
} // namespace vestar
