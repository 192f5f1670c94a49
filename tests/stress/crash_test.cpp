#include "data/database/db.h"
#include "g2b/exchange/sender.h"
#include "g2b/processors/answered.h"
#include "g2b/tables.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "invoicing/cash_desk/closing.h"
#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/sending.h"
#include "invoicing/invoices/tables.h"
#include "platform/xml/xml_document.h"
#include "sandbox/einvoice/einvoice_service.h"
#include "sandbox/tax/tax_service.h"
#include "stored.h"
#include "support/both_engines.h"
#include "support/workstation.h"
#include "tally.h"
#include "transit/declaration/sources.h"
#include "transit/declaration/tables.h"
#include "workstation/cash.h"
#include "workstation/declarations.h"

#include <csignal>
#include <thread>

namespace vestar {
namespace {

using namespace std::chrono_literals;

struct Crash : BothEngines {
    void prepare() override {
        office.emplace(OfficeOptions{.location = location()});
        customs.emplace(*office);
    }

    /// Kills it at a random moment of the window that opens when it is ready. The window follows the machine's speed,
    /// so that it just covers the work whose end the job reports as `done`.
    void killAtRandom(Workstation& workstation, const QString& done) {
        workstation.setReadChannel(QProcess::StandardOutput);
        while (workstation.reported("ready").isEmpty() && workstation.state() != QProcess::NotRunning)
            workstation.waitForReadyRead();
        ASSERT_EQ(workstation.state(), QProcess::Running) << workstation.log();

        // From a thread, or the moment would always fall between two of the service's replies.
        const std::jthread killer([pid = workstation.processId(), delay = window * tally.random.generateDouble()] {
            std::this_thread::sleep_for(delay);
            ::kill(pid_t(pid), SIGKILL);
        });
        workstation.finish();
        EXPECT_EQ(workstation.exitCode(), SIGKILL) << workstation.log();
        window *= workstation.reported(done).isEmpty() ? 1.1 : 0.6;
    }

    /// Kills a workstation that stores, changes and deletes documents of the kind, and looks at what it left.
    void killWhileChurning(const QString& kind, const DeclarationTables& tables, int trials, const QString& locks,
                           const std::function<void()>& alsoWhole = {}) {
        QSet<QString> given;
        for (int round = trials; round > 0; --round) {
            tally.trial([&] {
                Workstation workstation(*office, {"churn", kind});
                killAtRandom(workstation, "deleted");

                Transaction snapshot(db());
                if (onServer()) // it may still be carrying out the dead workstation's commit
                    db().execute(Sql("LOCK TABLE " + locks));
                expectWholeAndDone(workstation.reported("saved"), workstation.reported("deleting"),
                                   workstation.reported("deleted"), tables);
                expectNotGivenBefore(workstation.reported("saved"), given);
                if (alsoWhole)
                    alsoWhole();
            });
        }
    }

    /// The messages of the kind that customs took whose LRN or MRN (`number`) is this one.
    qsizetype held(const QString& kind, QString sandbox::Submission::*number, const QString& value) const {
        return std::ranges::count_if(customs->accepted, [&](const sandbox::Submission& sent) {
            return sent.kind == kind && sent.*number == value;
        });
    }

    std::optional<Office> office;
    std::optional<Customs> customs;
    Tally tally{"crash"};
    std::chrono::duration<double> window = 150ms;
};
ON_BOTH_ENGINES(Crash);

TEST_P(Crash, WhileSavingOrDeletingLeavesEachDeclarationWholeOrAbsent) {
    killWhileChurning("transit", transitDeclarations, rounds(4, 50), "gdhead, gditem");
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachImportDeclarationWholeOrAbsent) {
    killWhileChurning("import", importDeclarations, rounds(3, 50), "aisgdhead, aisgditem");
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachIntrastatDeclarationAndItsInvoiceWholeOrAbsent) {
    killWhileChurning("intrastat", intrastatDeclarations, rounds(3, 50),
                      "insthead, institem, m2m_insthead_instinvhead, instinvhead, instinvitem", expectWholeIntrastat);
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachShipmentWholeOrAbsent) {
    killWhileChurning("shipment", shipments, rounds(3, 50), "zbpos_z, pojpos_z", expectWholeShipments);
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachSanitaryRequestWholeOrAbsent) {
    killWhileChurning("sanitary", sanitaryRequests, rounds(3, 50), "gdsanhead, gdsanitem", expectWholeSanitary);
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachPhytosanitaryRequestWholeOrAbsent) {
    killWhileChurning("phytosanitary", phytosanitaryRequests, rounds(3, 50), "gdfito");
}

TEST_P(Crash, WhileClosingTheCashDeskBooksEachInvoiceOnce) {
    for (int round = rounds(3, 50); round > 0; --round) {
        tally.trial([&] {
            Workstation workstation(*office, {"churn-closing"});
            killAtRandom(workstation, "closed");

            Transaction snapshot(db());
            if (onServer())
                db().execute("LOCK TABLE invhead, invitem, rcphead, rcpitem, blgprom");
            expectInvoicesAndReceiptsWhole();
            expectCashBookedOnce(false);
        });
    }
    // What a killed closing left is taken by the next, and nothing twice.
    closeCashDesks(closingOfTheseDays());
    expectCashBookedOnce(true);
}

/// Whatever the tax authority and the e-invoice service got of an invoice, the invoice shows: the authority's records
/// of one invoice all carry the code and the total that it keeps, and one of them at most is no late delivery; the
/// service holds one document of it at most, with its total, and it is locked.
void expectEachInvoiceReachedEachServiceOnce(const sandbox::TaxService& tax,
                                             const sandbox::EInvoiceService& einvoices) {
    std::map<QString, QStringList> records;
    for (const auto& request : tax.received) {
        const XmlElement racun = XmlDocument::fromBytes(request.envelope).find("Racun");
        records[racun.text("BrRac/BrOznRac") + '/' + racun.text("BrRac/OznPosPr") + '/' + racun.text("BrRac/OznNapUr")]
            << racun.text("NakDost") + ' ' + racun.text("ZastKod") + ' ' + racun.text("IznosUkupno");
    }
    const auto storedInvoice = [](const QString& number) {
        return select(invhead).where(equals(invhead.docrefnum, number)).first(db()).value();
    };
    for (const auto& [number, sent] : records) {
        const Record stored = storedInvoice(number);
        const QString record = ' ' + stored[invhead.fisseccode] + ' ' + stored[invhead.totals.totalamount].toString(2);
        EXPECT_TRUE(stored[invhead.docislocked]) << qPrintable(number);
        EXPECT_LE(sent.count("false" + record), 1) << qPrintable(number + ": " + sent.join(", "));
        EXPECT_EQ(sent.filter(record).size(), sent.size()) << qPrintable(number + ": " + sent.join(", "));
    }
    std::set<QString> documents;
    for (const QByteArray& document : einvoices.documents) {
        const XmlElement invoice = XmlDocument::fromBytes(document).find("Invoice");
        const QString number = invoice.text("ID");
        EXPECT_TRUE(documents.insert(number).second) << "a second e-invoice of " << qPrintable(number);
        const Record stored = storedInvoice(number);
        EXPECT_TRUE(stored[invhead.docislocked]) << qPrintable(number);
        EXPECT_EQ(invoice.text("LegalMonetaryTotal/TaxInclusiveAmount"), stored[invhead.totals.totalamount].toString(2))
            << qPrintable(number);
    }
}

TEST_P(Crash, WhileFiscalisingAndSendingEInvoicesEachInvoiceReachesEachServiceOnce) {
    const sandbox::Credentials credentials("credentials");
    sandbox::TaxService tax(credentials);
    tax.writeSettings();
    sandbox::EInvoiceService einvoices(credentials);
    einvoices.writeSettings();
    for (int round = rounds(3, 50); round > 0; --round) {
        tally.trial([&] {
            // One request of the round reaches the service, which then fails with a gateway's error.
            tax.nextReply = sandbox::Reply{{}, 502};
            einvoices.afterKeeping = sandbox::Reply{{}, 502};
            Workstation workstation(*office, {"churn-sending"});
            killAtRandom(workstation, "sent");
            expectEachInvoiceReachedEachServiceOnce(tax, einvoices);
        });
    }
    // The killed workstation's next start, while its claims still run, stores the JIRs that it got, and once the
    // claims have run out, each invoice is finished from another workstation as the services allow.
    tax.nextReply.reset();
    einvoices.afterKeeping.reset();
    Workstation started(*office, {"start"});
    EXPECT_TRUE(started.finish()) << started.log();
    expectEachInvoiceReachedEachServiceOnce(tax, einvoices);
    updateRows(db(), invsending, {{invsending.claimedat, QDateTime(QDate(2000, 1, 1), QTime(0, 0))}},
               !isBlank(invsending.token));
    for (const Record& head : select(invhead).where(equals(invhead.payincash, true)).rows(db())) {
        const Record key{{invhead.uq_id.name, head[invhead.uq_id]}};
        fiscaliseStoredInvoice(key, false);
        // The operator is asked only about a document that left and that the service says it never got.
        const bool held = std::ranges::any_of(einvoices.documents, [&](const QByteArray& document) {
            return XmlDocument::fromBytes(document).find("Invoice").text("ID") == head[invhead.docrefnum];
        });
        if (!held && isInterrupted("einvoice", head[invhead.cguid]))
            script().answer("nije zaprimio", " Da ");
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        ASSERT_TRUE(model.dataRead(invhead, key));
        model.sendEInvoice();
    }
    expectEachInvoiceReachedEachServiceOnce(tax, einvoices);
    EXPECT_EQ(select(invhead)
                  .where(equals(invhead.payincash, true) && (isBlank(invhead.fisjir) || isBlank(invhead.einvoiceid)))
                  .count(db()),
              0);
}

/// A declaration on the road of transit or of import, and the amendment that a change of one of its items needs once
/// customs has numbered it.
struct DeclarationRoad {
    const char* kind; ///< of the workstation's desk
    std::function<std::unique_ptr<Clerk>()> clerk;
    const CustomsApplication& application;
    const Table& head;
    const char* declaration;
    const char* amendment;
    /// Makes a stored declaration of the LRN acceptable to customs.
    std::function<void(const Sql& declared)> acceptable;
    /// Saves a change of an item of the declaration of the key, which the amendment carries.
    std::function<void(const Record& key)> changeItem;
};

void changeFirstItem(Model& declaration, const Record& key, const Table& head, const Table& item) {
    ASSERT_TRUE(declaration.dataRead(head, key));
    declaration.cursor(item).set("goodsdesc", QString("Kuglični ležajevi"));
    ASSERT_TRUE(declaration.dataSave(item));
}

const DeclarationRoad declarationRoads[] = {
    {"transit", [] { return std::make_unique<DeclarationClerk>(); }, transitApplication, gdhead, "CC015B", "CC013B",
     [](const Sql&) {},
     [](const Record& key) {
         DataSession session;
         DeclarationModel declaration(session, declarationSources());
         changeFirstItem(declaration, key, gdhead, gditem);
     }},
    {"import", [] { return std::make_unique<ImportClerk>(); }, importApplication, aisgdhead, "CC415A", "CC413A",
     [](const Sql& declared) {
         updateRows(db(), aisgdhead, {{aisgdhead.impcustoffrefnum, "HR030007"}}, declared);
     },
     [](const Record& key) {
         DataSession session;
         ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Editor));
         changeFirstItem(declaration, key, aisgdhead, aisgditem);
     }},
};

// Killed at each step of an amendment's send, the workstation leaves a row that the next press, from another
// workstation, weighs: customs gets the amendment once, and one that may not have reached it goes again only as it
// went, when the operator says so.
TEST_P(Crash, AtEachStepOfAnAmendmentsSendCustomsGetsItOnce) {
    using sandbox::Reply;
    for (const DeclarationRoad& road : declarationRoads) {
        SCOPED_TRACE(road.kind);
        const auto amendments = [&](const QString& mrn) {
            return held(road.amendment, &sandbox::Submission::mrn, mrn);
        };
        // The rows of the declaration's amendments, which the office's messages file under its `cguid`.
        const auto stored = [&](const QString& cguid) {
            return select(g2bmsg).where(equals(g2bmsg.corid, cguid) &&
                                        equals(g2bmsg.doctype, QString(road.amendment).left(5)));
        };
        const struct {
            const char* moment;
            std::function<void()> spoil;
            std::function<bool(const Record& head)> reached;
            QString told; ///< at the next press, from another workstation, which sends nothing
            int held;     ///< the amendments that customs holds
            bool stalled; ///< it waits for customs when it is killed
        } moments[] = {
            {"before the post", [&] { customs->spoilNext("sendDocument", {.manner = Reply::Manner::Stall}); },
             [&](const Record&) { return customs->calls.contains("sendDocument"); }, "nije zaprimila", 0, true},
            {"after the post, before its receipt is stored", [&] { customs->acceptThenStall(); },
             [&](const Record& head) { return amendments(head.value("movrefnum").text()) == 1; },
             QString("Izmjena nije poslana jer carina već ima sve što bi izmjena nosila: to je poslano porukom %1")
                 .arg(road.amendment),
             1, true},
            {"after its receipt is stored, before its answer is read", [] {},
             [&](const Record& head) {
                 return stored(head.value("cguid").text()).where(equals(g2bmsg.accepted, true)).count(db()) == 1;
             },
             "a poruka to ne nosi, carina ne dobiva nijednom porukom", 1, false},
        };
        const std::unique_ptr<Clerk> clerk = road.clerk();
        for (const auto& [moment, spoil, reached, told, held, stalled] : moments) {
            SCOPED_TRACE(moment);
            const QString lrn = clerk->declare(2);
            const Sql declared = equals(*road.head.findColumn("locrefnum"), lrn);
            road.acceptable(declared);
            ASSERT_TRUE(clerk->send(lrn));
            ASSERT_TRUE(fetchG2bMessages(road.application));
            const Record head = select(road.head).where(declared).first(db()).value();
            const QString mrn = head.value("movrefnum").text();
            ASSERT_FALSE(mrn.isEmpty());
            road.changeItem({{"uq_id", head.value("uq_id")}});

            customs->calls.clear();
            spoil();
            {
                Workstation workstation(*office, {"send-stored", road.kind, lrn});
                workstation.runUntil([&] { return reached(head); });
                if (stalled) {
                    EXPECT_EQ(workstation.state(), QProcess::Running) << workstation.log();
                }
            }
            customs->answerAgain();
            // Saved again since, with nothing that the amendment carries.
            const qint64 made = stored(head.value("cguid").text()).first(db()).value().value("docversion").integer();
            updateRows(db(), road.head, {{"ourrefnum", "P-7"}, {"docversion", made + 1}}, declared);

            {
                Workstation second(*office, {"send-stored", road.kind, lrn});
                EXPECT_FALSE(second.finish()) << second.log();
                EXPECT_THAT(second.log(), testing::HasSubstr(told.toStdString()));
            }
            EXPECT_EQ(amendments(mrn), held);
            if (held == 0) {
                script().answer("nije zaprimila", "Da");
                EXPECT_TRUE(clerk->send(lrn));
                EXPECT_EQ(amendments(mrn), 1);
                // It went again as it was made.
                EXPECT_EQ(stored(head.value("cguid").text()).first(db()).value().value("docversion").integer(), made);
            }
            EXPECT_EQ(stored(head.value("cguid").text()).count(db()), 1);
        }
    }
}

// A declaration left, and no answer came. The operator says that customs never got it, and the workstation that sends
// it again is killed at each step of that repeat: its row still says that it may have left, in the place among the
// stored messages where the first sending put it, so that a reply stored since may still be its own; the next press,
// from another workstation, sends nothing, and customs holds the declaration once.
TEST_P(Crash, AtEachStepOfARepeatCustomsGetsItOnce) {
    using sandbox::Reply;
    for (const DeclarationRoad& road : declarationRoads) {
        SCOPED_TRACE(road.kind);
        const auto declarations = [&](const QString& lrn) {
            return held(road.declaration, &sandbox::Submission::lrn, lrn);
        };
        const struct {
            const char* moment;
            std::function<void()> spoil;
            std::function<bool(const QString& lrn, const Sql& row)> reached;
            const char* told; ///< at the next press, from another workstation, which sends nothing
            int held;         ///< the declarations that customs holds
        } moments[] = {
            {"before the post", [&] { customs->spoilNext("sendDocument", {.manner = Reply::Manner::Stall}); },
             [&](const QString&, const Sql&) { return customs->calls.contains("sendDocument"); }, "nije zaprimila", 0},
            {"after the post, before its receipt is stored", [&] { customs->acceptThenStall(); },
             [&](const QString& lrn, const Sql&) { return declarations(lrn) == 1; }, "Carina je zaprimila poruku", 1},
            {"after its receipt is stored, before its answer is read", [] {},
             [&](const QString&, const Sql& row) {
                 return select(g2bmsg).where(row && equals(g2bmsg.accepted, true)).count(db()) == 1;
             },
             "Carina je zaprimila poruku", 1},
        };
        const std::unique_ptr<Clerk> clerk = road.clerk();
        for (const auto& [moment, spoil, reached, told, inCustoms] : moments) {
            SCOPED_TRACE(moment);
            const QString lrn = clerk->declare(2);
            const Sql declared = equals(*road.head.findColumn("locrefnum"), lrn);
            road.acceptable(declared);
            // Its request leaves, and nothing comes back.
            customs->spoilNext("sendDocument", {.manner = Reply::Manner::Drop});
            expectLoggedError("Veza s poslužiteljem");
            script().expectMessage("odgovor nije stigao");
            EXPECT_FALSE(clerk->send(lrn));
            const QString cguid = select(road.head).where(declared).first(db()).value().value("cguid").text();
            const Sql rows = equals(g2bmsg.corid, cguid) && equals(g2bmsg.doctype, QString(road.declaration).left(5));
            const qint64 place = select(g2bmsg).where(rows).first(db()).value()[g2bmsg.uq_id];
            const Sql row = equals(g2bmsg.uq_id, place);
            ASSERT_EQ(select(g2bmsg).where(row && mayHaveReachedTheService()).count(db()), 1);

            customs->calls.clear();
            spoil();
            {
                Workstation repeater(*office, {"repeat-stored", road.kind, lrn});
                repeater.runUntil([&] { return reached(lrn, row); });
            }
            customs->answerAgain();
            EXPECT_EQ(select(g2bmsg).where(rows).count(db()), 1);
            EXPECT_EQ(select(g2bmsg).where(row && mayHaveReachedTheService()).count(db()), 1);

            {
                Workstation second(*office, {"send-stored", road.kind, lrn});
                EXPECT_FALSE(second.finish()) << second.log();
                EXPECT_THAT(second.log(), testing::HasSubstr(told));
            }
            EXPECT_EQ(declarations(lrn), inCustoms);
            if (inCustoms == 0) {
                script().answer("nije zaprimila", "Da");
                EXPECT_TRUE(clerk->send(lrn));
            }
            EXPECT_EQ(declarations(lrn), 1);
            EXPECT_EQ(select(g2bmsg).where(rows).count(db()), 1);
            EXPECT_EQ(select(g2bmsg).where(row).count(db()), 1);
        }
    }
}

TEST_P(Crash, WhileStoringRepliesLosesAndRepeatsNone) {
    DeclarationClerk clerk;
    QSet<QString> answered;
    clerk.declare(1); // which no reply concerns
    for (int round = rounds(3, 50); round > 0; --round) {
        tally.trial([&] {
            const QStringList lrns{clerk.declare(1), clerk.declare(1), clerk.declare(1)};
            answered.unite({lrns.begin(), lrns.end()});
            fileReplies(lrns[0]);
            fileReplies(lrns[1]);
            postReplies(*customs, lrns[2]);
            Workstation workstation(*office, {"poll"});
            killAtRandom(workstation, "fetched");

            expectRepliesStoredOnce(*customs, lrns, answered);
        });
    }
}

} // namespace
} // namespace vestar
