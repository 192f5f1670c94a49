/*
 * Feeds damaged copies of sound files, messages and texts to the program's readers and checks that
 * each is taken or refused with an Error, without a crash, a hang, a tripped wire or a database
 * error. A test builds sound seeds and a reader, then calls attack(), which first demands that the
 * seeds be taken and then sends mutated copies through trial() and takes(). takes() writes the
 * bytes to the file `input`, so a reader may use the bytes it is handed or open that file. Readers
 * that write to the database hold a transaction they never commit, so one trial's rows do not
 * reach the next.
 */
#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/controller/controller.h"
#include "g2b/exchange/client_folders.h"
#include "g2b/exchange/service_inbox.h"
#include "g2b/notices/export_notices.h"
#include "g2b/notices/non_arrival_request.h"
#include "g2b/notices/unloading_permission.h"
#include "g2b/tables.h"
#include "g2b/viewer/show_message.h"
#include "import/invoice_import/invoice_files.h"
#include "inspection/complete_request.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/submission.h"
#include "inspection/sanitary/tables.h"
#include "intrastat/declaration/item_files.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/import/goods_receipts.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/invoice_xml.h"
#include "intrastat/import/ir001.h"
#include "intrastat/import/line_files.h"
#include "legacy/data/data_files.h"
#include "listener.h"
#include "master/articles/article_file.h"
#include "master/articles/tables.h"
#include "master/code_lists/tables.h"
#include "mutator.h"
#include "platform/crypto/sealed.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/resources.h"
#include "platform/expression/expression.h"
#include "platform/files/biff.h"
#include "platform/files/compound_file.h"
#include "platform/files/dbf.h"
#include "platform/files/delimited.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/report/report.h"
#include "platform/values/guid.h"
#include "platform/values/text.h"
#include "platform/xml/xml_document.h"
#include "sandbox/customs/documents.h"
#include "sandbox/inspection/sanitary_service.h"
#include "shell/dashboard/dashboard.h"
#include "shell/startup/work_areas.h"
#include "shell/window/main_window.h"
#include "support/customs.h"
#include "support/excel97_book.h"
#include "support/sample_messages.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"
#include "tally.h"
#include "tariff/calculator/duty_text.h"
#include "tariff/taric/measures/duty_expression.h"
#include "tariff/taric/measures/reader.h"
#include "transit/declaration/declarations.h"
#include "transit/declaration/model.h"
#include "transit/declaration/rules.h"
#include "transit/declaration/sources.h"
#include "tripwires.h"

#include <QPainter>

#include <iostream>
#include <unistd.h>

namespace vestar {
namespace {

using enum Mutator::Form;

/// The same text as UTF-16, with its byte-order mark, as a spreadsheet program may save it.
QByteArray utf16(const QByteArray& cp1250) {
    // Decoded first, so the result holds the same letters as the Windows-1250 seed and not its
    // bytes widened.
    const QString text = fromCp1250(cp1250);
    QByteArray bytes("\xFF\xFE");
    // The units are copied in the machine's own byte order, which agrees with the mark FF FE on a
    // little-endian machine. QString counts 16-bit units, hence two bytes for each.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// The fixture that the tests share: the sample office, the tripwires, the log listener and the
// source of damage. It is built anew for each test, so a changed `input` or changed rows do not
// carry over to the next test.
struct Hostile : testing::Test {
    using Reader = std::function<void(const QByteArray&)>;

    /// Gives the reader `count` damaged seeds, each also as the file `input`. It may take one or refuse it with an
    /// Error. A crash, or the alarm that ends a hang, leaves that file behind.
    void attack(int count, Mutator::Form form, const QByteArrayList& seeds, const Reader& read) {
        // Printed and flushed before the first trial, because after a crash this line is the only
        // pointer to the file that caused it.
        std::cout << "input " << qPrintable(QDir::current().filePath(input)) << std::endl;
        // The undamaged seeds are the control: if a sound one were refused, the refusals below
        // would prove nothing. The assertion leaves attack() only, so the calling test goes on
        // with its next statement. There must be at least one seed, since the loop below picks one
        // by index.
        for (const QByteArray& seed : seeds)
            ASSERT_TRUE(takes(read, seed)) << qPrintable(listener.logged.join('\n')) << seed.left(300).toStdString();

        int taken = 0;
        // rounds() chooses the number of trials from a short and a full count. For 6,000 they are
        // 60 and 6,000; for 400 the hundredth would be 4, so the short count is raised to 20.
        for (int left = rounds(std::max(count / 100, 20), count); left > 0; --left)
            taken += trial(read, mutator.mutate(seeds[tally.random.bounded(seeds.size())], form));
        // Shows how deep the damage went: few taken means that most copies were turned away, so
        // the code behind the first checks saw little of them.
        std::cout << "taken " << taken << std::endl;
        EXPECT_GT(taken, 0) << "the damage never got past the first check";
    }

    /// Gives the reader each seed once for each of its values, which is then a piece of SQL.
    void attackEachValue(const QByteArrayList& seeds, const Reader& read) {
        // Unlike attack(), this draws nothing at random and does not count what is taken. A
        // refusal is as good as an acceptance here; what fails is a tripped wire or a database
        // error, both of which trial() checks.
        for (const QByteArray& seed : seeds) {
            for (const QByteArray& tainted : Mutator::withSqlInEachValue(seed))
                trial(read, tainted);
        }
    }

    /// The Intrastat declaration that the sample customs replies report on, and its form as sent, as trader's message
    /// "ir001a-7".
    static void storeSentIntrastatDeclaration() {
        // Tests call this after they empty g2bmsg, or the message stored here would be deleted
        // with the rest. The reference number 0000007 stands both in the declaration and as the
        // message's locrefnum, which ties the two together; a reply finds the message by its
        // tradermsgid.
        insertRow(db(), insthead,
                  {{insthead.cguid, getGuid()},
                   {insthead.declrefnum, "0000007"},
                   {insthead.goodsflowdir, "1"},
                   {insthead.psiparty.tin, "HR58310274961"},
                   {insthead.refperyear, "2026"},
                   {insthead.refpermonth, "02"},
                   {insthead.typeofdecl, "I"}});
        insertRow(db(), g2bmsg,
                  {{g2bmsg.appid, "ISA.HR"},
                   {g2bmsg.doctype, "IR001"},
                   {g2bmsg.tradermsgid, "ir001a-7"},
                   {g2bmsg.locrefnum, "0000007"}});
    }

    // Runs one damaged input and returns whether it was taken. It adds to takes() the checks that
    // hold for taken and refused input alike: no tripwire was touched, and no database error was
    // logged, even one that the reader itself caught.
    bool trial(const Reader& read, const QByteArray& damaged) {
        // Starts as false, so a trial that ends before takes() returns does not count as taken.
        bool taken = false;
        tally.trial([&] {
            // Puts the first 300 bytes into any failure message, enough to recognise the seed
            // without printing a whole workbook.
            SCOPED_TRACE(damaged.left(300).toStdString());
            taken = takes(read, damaged);
            EXPECT_EQ(tripwires.tripped(), QStringList{});
            EXPECT_EQ(listener.logged.filter("Greška baze podataka"), QStringList{});
        });
        return taken;
    }

    // Returns true only if the reader neither threw an Error nor logged anything. A reader that
    // reports a problem to the log and returns normally therefore counts as having refused the
    // input.
    bool takes(const Reader& read, const QByteArray& bytes) {
        // The file is closed, and so flushed, at the end of this statement. That has to happen
        // before the reader runs, both for readers that open it and for what a crash leaves
        // behind.
        if (QFile file(input); file.open(QFile::WriteOnly))
            file.write(bytes);
        // Cleared so that the result, and the checks in trial(), speak of this input and not of
        // the one before.
        listener.logged.clear();
        // SIGALRM ends the process by default, so a reader that hangs for a minute stops the run
        // while its input is still on disk. The guard cancels the alarm on every way out,
        // exceptions included; otherwise it would strike during a later, innocent step.
        alarm(60);
        const auto calm = qScopeGuard([] { alarm(0); });
        try {
            // Database errors have their own handler ahead of the one for Error and are thrown on,
            // so SQL broken by the input is never counted as an orderly refusal.
            read(bytes);
        } catch (const DatabaseError&) {
            throw;
        } catch (const Error& error) {
            listener.logged << error.message();
        }
        return listener.logged.isEmpty();
    }

    // The contents of the files in a resource folder whose names match the pattern, for use as
    // seeds. A file added to that folder joins the attack by itself, and must then be one that the
    // reader takes undamaged.
    static QByteArrayList resources(const QString& folder, const QString& pattern) {
        QByteArrayList files;
        for (const QFileInfo& file : QDir(resourcePath(folder)).entryInfoList({pattern}))
            files << readFile(file.filePath());
        return files;
    }

    // The name of the file that takes() writes, relative to the current folder unless a test gives
    // a full path. Readers with a fixed file name or an extension to go by need it set before
    // attack() is called.
    QString input = "input";
    Tripwires tripwires;
    Office office{{.rows = Rows::Sample}};
    Listener listener;
    Tally tally{"hostile"};
    // Declared after `tripwires` and `tally`, because members are initialised in the order of
    // their declaration and this one takes its random source and its bait from those two.
    Mutator mutator{tally.random, tripwires.bait()};
};

// Messages from customs that arrive as files in the client's inbox folder, read, shown, and handed
// to the loaders that take a document directly.
TEST_F(Hostile, ReceivedMessages) {
    const Customs customs(office);
    makeFolder(clientFolder("inbox").path());
    makeFolder(clientFolder("archive").path());
    // The damaged file is written straight into the inbox, so readReceivedFiles(), which is given
    // no path, comes upon it there.
    input = clientFolder("inbox").filePath("input.b2g");
    const Component owner = makeController<Controller>();
    const Sql all = "1 = 1";
    // The sample messages need something to refer to: UZ-5 gets this local reference number, old
    // messages are removed, and the Intrastat declaration is added. The condition 1 = 1 matches
    // every row.
    updateRows(db(), gdhead, {{gdhead.locrefnum, "4718205936326ZG0000901"}}, equals(gdhead.commrefnum, "UZ-5"));
    deleteRows(db(), g2bmsg, all);
    storeSentIntrastatDeclaration();

    int read = 0;
    const Reader receive = [&](const QByteArray& bytes) {
        // Never committed, so whatever the message stored or changed is rolled back when the
        // reader ends, also by an Error. Each message thus meets the same tables.
        const Transaction undone(db());
        readReceivedFiles();
        // Showing messages builds windows, so it is done for one call in ten: the 10th, the 20th
        // and so on, with the seeds counted too. It must happen inside the transaction, since the
        // stored messages are gone after it. Releasing the links keeps the windows from piling up
        // under the one owner.
        if (++read % 10 == 0) {
            withDialogs([&] { showG2bMessage(*owner, select(g2bmsg).cursor(db())); });
            owner->links().releaseAll();
        }
        // The same document goes to four loaders whatever its kind, so each also meets messages
        // meant for the others. The first one to throw ends the trial, and those after it are then
        // not called.
        const QString document = decodeXml(bytes);
        loadUnloadingPermission(document);
        loadNonArrivalRequest(document);
        loadExitResult(document);
        loadNonExitRequest(document);
    };
    // The application id and the trader's message id match the row from
    // storeSentIntrastatDeclaration(), so this error message finds the Intrastat form that it
    // reports on.
    const QByteArray intrastatError =
        sampleMessage("CC917A", {{"AppId", "ISA.HR"}, {"TraderMsgId", "ir001a-7"}}).toUtf8();
    attack(6'000, Xml, resources("sample/messages", "*.xml") << intrastatError, receive);
    // Those that the processors look up by the most of their values.
    QByteArrayList linked{intrastatError};
    for (const char* kind : {"CC028A", "CC029B", "CC045A", "CC906A", "CC917A", "CC328A", "IR905A", "IR906A"})
        linked << sampleMessage(kind).toUtf8();
    attackEachValue(linked, receive);
}

// The same kinds of message, but fetched from the customs web service: the damage is done to the
// SOAP answers, and the order of storing and acknowledging is checked as well.
TEST_F(Hostile, ServiceAnswers) {
    Customs customs(office);
    const Sql all = "1 = 1";
    updateRows(db(), gdhead, {{gdhead.locrefnum, "4718205936326ZG0000901"}}, equals(gdhead.commrefnum, "UZ-5"));
    deleteRows(db(), g2bmsg, all);
    storeSentIntrastatDeclaration();
    // Wraps a body as the service does: an envelope around an element named after the operation,
    // so "getDocument" gives types:getDocumentResponse.
    const auto answer = [](const QString& operation, const std::function<void(XmlWriter&)>& write) {
        return sandbox::soapEnvelope(
            [&](XmlWriter& xml) { xml.group("types:" + operation + "Response", [&] { write(xml); }); });
    };
    // Each is filed under the `DocUuid` by which the service lists it.
    QByteArrayList seeds;
    for (const char* kind : {"CC028A", "CC029B", "CC906A", "CC428A"}) {
        const QString document = sampleMessage(kind);
        customs.post(document, "corid-" + QString(kind));
        seeds << answer("getDocument", [&](XmlWriter& xml) { xml.addRaw(document); });
    }
    // Built after the documents are posted, because it lists what is then in the inbox. It has to
    // stay the last seed, as seeds.last() below stands for the list.
    seeds << answer("listMsgBox", [&](XmlWriter& xml) {
        xml.group("MsgList", [&] {
            for (const auto& item : customs.inbox)
                xml.group("Msg", [&] { xml.addTag("DocUuid", item.docUuid).addTag("CorId", item.corId); });
        });
    });

    const Reader fetch = [&](const QByteArray& damaged) {
        const Transaction undone(db());
        // The inbox lives in memory and is not rolled back with the database. Without this reset,
        // messages acknowledged in an earlier trial would have no stored row in this one, and the
        // check at the end would fail.
        for (auto& item : customs.inbox)
            item.acknowledged = false;
        const bool listing = damaged.contains("MsgList");
        // A damaged document comes for the id that it still carries, which is listed first; one that carries none of
        // the listed ids comes for another's, which is then no answer of its own.
        const auto carried = std::ranges::find_if(
            customs.inbox, [&](const auto& item) { return !listing && damaged.contains(item.docUuid.toUtf8()); });
        // Moves the carried item to the front and keeps the order of the others: with the third of
        // A, B, C, D carried, the list becomes C, A, B, D.
        if (carried != customs.inbox.end())
            std::rotate(customs.inbox.begin(), carried, std::next(carried));
        customs.spoilNext(listing ? "listMsgBox" : "getDocument", {damaged});
        // The damaged answer, then the sound ones, which acknowledge what the first stored.
        readServiceInbox({});
        readServiceInbox({});
        // The rule under test: a message may be acknowledged only once it is stored, or it would
        // be lost on both sides. One that is stored but not acknowledged is allowed. The count has
        // to be taken here, before the transaction is undone.
        for (const auto& item : customs.inbox) {
            const qint64 stored = select(g2bmsg).where(equals(g2bmsg.docuuid, item.docUuid)).count(db());
            EXPECT_TRUE(!item.acknowledged || stored > 0) << "acknowledged, not stored: " << qPrintable(item.docUuid);
        }
    };
    attack(1'000, Xml, seeds, fetch);
    attackEachValue({seeds.last()}, fetch);
}

TEST_F(Hostile, InspectorateAnswers) {
    const sandbox::Credentials credentials{"credentials"};
    sandbox::SanitaryService service{credentials};
    service.writeSettings();
    service.answer = sandbox::SanitaryService::Answer::Given;
    app().company.gsiusr = "spediter";
    app().company.row.set("gsipwd", seal("Tajna-lozinka-77"));
    app().company.gsitestmode = true;
    DataSession session;
    SanitaryModel request(session, sanitarySources());
    request.dataAdd();
    completeSanitaryRequest(request, "SANHR");
    // The request is saved outside the readers' transactions, so it is still there for every
    // submission, while what an answer changes in the database is undone.
    ASSERT_TRUE(request.dataSave());

    const QByteArray accepted = "<?xml version=\"1.0\" encoding=\"utf-8\"?><odgovor><idzahtjeva>GSI-000001</idzahtjeva>"
                                "<imagreske>false</imagreske><listagresaka/></odgovor>";
    // A refusal by the inspectorate is still a sound answer. As a seed it must be taken, which
    // means that gsiSubmit() may not throw or log an Error for it.
    const QByteArray refused = "<?xml version=\"1.0\" encoding=\"utf-8\"?><odgovor><idzahtjeva/><imagreske>true"
                               "</imagreske><listagresaka><greska><kod>E101</kod><opis>Nepoznat tarifni broj</opis>"
                               "</greska></listagresaka></odgovor>";
    const Reader submit = [&](const QByteArray& answer) {
        service.given = answer;
        const Transaction undone(db());
        request.gsiSubmit();
    };
    attack(2'000, Xml, {accepted, refused}, submit);
    attackEachValue({accepted}, submit);
    // Guards against a test that passes for nothing: if gsiSubmit() gave up before sending, no
    // answer would be read and all would seem taken. The short count for 2,000 is 20, and the two
    // seeds come on top of it, hence more than 20.
    EXPECT_GT(service.received.size(), 20) << "the requests reached the inspectorate";
}

// XML kept inside columns of a declaration's item. A damaged column must not break the reading,
// totalling or checking of the declaration, nor the message made from it.
TEST_F(Hostile, EmbeddedXml) {
    const Record head = Declarations::sample("UZ-5");
    const Record item = Declarations::itemsOf(head).first();
    DataSession session;
    DeclarationModel declaration(session, declarationSources());
    struct Embedded {
        const Memo& memo;
        const Layout& layout;
    };
    // Pairs each XML column with the layout of the rows inside it. The struct holds references, so
    // the columns and layouts must outlive the table.
    const Embedded tables[] = {{gditem.packages, gditempackages},
                               {gditem.proddoccert, gditemproddoccert},
                               {gditem.specment, gditemspecment},
                               {gditem.guaamtcalc, gditemguaamtcalc}};
    for (const Embedded& table : tables) {
        // The costly way, through the database and the whole declaration, gets 400 trials for each
        // column; the XML code alone gets 3,600 further down.
        attack(400, Xml, {item[table.memo].toUtf8()}, [&](const QByteArray& xml) {
            const Transaction undone(db());
            updateRows(db(), gditem, {{table.memo, QString(xml)}}, equals(gditem.uq_id, item[gditem.uq_id]));
            // The declaration is read again from the database in each trial, so it holds the
            // column just damaged and nothing of the previous one.
            declaration.dataRead(gdhead, {{gdhead.uq_id, head[gdhead.uq_id]}});
            declaration.totals();
            checkDeclaration(head, declaration[gditem].rows());
            const Record message = declaration.getData({.format = "XML", .scheme = "CC015B"});
            // The damaged text may be refused earlier by an Error, but once a message is produced
            // it must be well-formed XML, whatever stood in the column.
            EXPECT_NO_THROW(XmlDocument::fromBytes(message.at("data").bytes()));
        });
        const QList<Record> rows = rowsFromXml(item[table.memo], table.layout);
        // A second form of the same rows, with a schema in front, so the damage also reaches the
        // code that takes the columns from the file and not from the layout.
        const QString withSchema = rowsToXml(table.layout.columnSpecs(), rows, XmlForm::ElementsWithSchema);
        attack(3'600, Xml, {item[table.memo].toUtf8(), encodeXmlCp1250(withSchema)}, [&](const QByteArray& xml) {
            // Reads the rows without a layout and writes them back, so that a cursor with damaged
            // names or types also has to survive being turned into XML.
            cursorToXml(cursorFromXml(XmlDocument::fromBytes(xml).root(), "rows"));
            rowsFromXml(xml, table.layout);
        });
    }
}

// Expressions inside a text to be merged, as between << and >> in a template.
TEST_F(Hostile, Expressions) {
    // One variable of each kind the seeds use: a number, a text, a date and a record. In the seeds
    // a.b reaches into the record and gives 7. A seed that named anything else might be refused
    // undamaged, which ends the attack at once.
    const Variables scope(
        Record{{"n", 12.5_d}, {"t", "Čakovec 12"}, {"d", QDate(2026, 1, 31)}, {"a", Record{{"b", 7}}}});
    const QByteArrayList seeds{
        "PADL(VAL(t) + 1, 5, '0') + PADC(t, 20) + PADR(t, 3) + STR(n, 10, 2) + SPACE(3) + REPLICATE('ab', 2)",
        "LEFT(t, 2) + RIGHT(t, 2) + SUBSTR(t, 2, 3) + GETWORDNUM(t, 2, ' ') + CHR(65) + STRTRAN(t, 'a', 'bb')",
        "ROUND(n * 3 / 7, 2) + MOD(n, 4) + 7 % 2 - INT(-n) + CEILING(n) + FLOOR(n) + ABS(a.b) + RGB(1, 2, 3)",
        "DTOC(d + 30) + DTOS(GOMONTH(d, 1)) + TTOC({^2026-12-31 14:05} - 60) + STR(DOW(d - 1) + YEAR({31.12.2026}))",
        "DATE(2026, 1, 31) - CTOD('1.2.2026') + HOUR(DATETIME()) + AT('a', t, 1) + RAT('a', t) + ASC(t) + LEN(t)",
        "IIF(n > 1 AND NOT 'a' $ t OR .F., NVL(.NULL., 1), ICASE(BETWEEN(n, 1, 2), 3, INLIST(n, 4, 5), 6, MAX(7, 8)))",
        "TRANSFORM(n, '@Z 999,999.99') + TRANSFORM(t, '@R !!-XX') + CHRTRAN(UPPER(ALLTRIM(t)), 'AB', 'c')"};
    attack(30'000, Text, seeds, [&](const QByteArray& text) { mergeText("Račun <<" + text + ">>", scope); });
}

// Dashboard files, read and then built in a real window, since a damaged entry may pass the
// reading and only cause trouble when its controls are made.
TEST_F(Hostile, Dashboards) {
    // Where the taint stands in an image attribute, the reader asks tripwires.tripped() itself and
    // drops the answer. trial() asks again afterwards, and a picture opened at the file's own
    // request is then not held against it.
    attack(3'000, Xml, resources("dashboards", "*.xml"), [&](const QByteArray& xml) {
        const DashboardFile file = readDashboard(XmlDocument::fromFile(input).root());
        // Declared before the dashboard, which is built on it and must be destroyed first.
        MainWindow window;
        const Dashboard dashboard(window, file);
        // An entry's picture may be any file, so reading that one is its job.
        if (QString(xml).contains(QRegularExpression(QString("image=\"[^\"]*") + taint)))
            tripwires.tripped();
    });
}

// The list of work areas. offeredWorkAreas() is given no path, so the damage has to go into the
// file by its fixed name, sectordata.xml.
TEST_F(Hostile, WorkAreaFiles) {
    input = "sectordata.xml";
    // Called before the seed is read, so that the seed is the file as the program leaves it.
    offeredWorkAreas();
    attack(8'000, Xml, {readFile(input)}, [](const QByteArray&) {
        for (const WorkArea& area : offeredWorkAreas())
            nativeLocation(area.location);
    });
}

// Report templates, laid out and painted with fixed data: here the template is the damaged part,
// and the cursor and the variables are sound.
TEST_F(Hostile, Templates) {
    DataSession session;
    const Sql row = "SELECT 'DE' AS country, 'CT' AS kind, 'Čavli i žica' AS goods, 12.5 AS amount, 1 AS no";
    Cursor& items = session.put(db().query(row).toCursor("item"));
    // Appends a copy of the only row, so the detail part of a template is laid out for two rows
    // and not just one.
    items.append(items.row());
    Record head = Declarations::sample("UZ-1").set("mrn", "26HR03000000000017");
    Record company;
    // Each company field holds its own name as its value, so templates that print the company find
    // every one of these filled.
    for (const char* name : {"naziv", "sjedadr", "sjedpb", "sjedmje", "oib", "tel_1", "fax_1"})
        company.set(name, name);
    const Record user{{"ime", "Ana"}, {"prezime", "Horvat"}};
    const Variables names(Record{{"head", head}, {"oapp", Record{{"company", company}, {"user", user}}}});

    // A small template for parts of the language in a compact form: a piece with a parameter, an
    // optional picture, padding and a number format. Being short, it is more often damaged in its
    // tags and attributes than in plain text.
    const QByteArray small = R"(<report margins="10" size="9"><define piece="p" v="1"><text>$(v)</text></define>
        <include piece="p" v="2"/><detail><row gap="2"><image height="12" optional="true">logo.png</image>
        <text width="30" padding="1 2">{amount:2}</text></row><space height="5"/></detail></report>)";
    QImage sheet(105, 148, QImage::Format_RGB32);
    attack(4'000, Xml, resources("reports/examples", "*.xml") << small, [&](const QByteArray&) {
        const auto pages = layOutReport({.templatePath = input, .cursor = "item"}, session, names);
        // Qt allows one active painter on an image at a time. This one ends with the trial, also
        // when painting throws, so the next trial can use the same sheet. Only the first page is
        // painted, and a layout without pages is no error.
        QPainter painter(&sheet);
        if (pages->pageCount() > 0)
            pages->paint(painter, 0, sheet.rect());
    });
}

// Duty rates as text, in the written form of a tariff and in coded forms. Every text goes through
// all the readers here, whatever its form, so each also gets input meant for another.
TEST_F(Hostile, DutyTexts) {
    const QByteArrayList seeds{"12,8 % + 176,8 EUR 100 kg/net", "5 % + 2,5 EUR/1000 kom MIN 1,1 EUR 100 kg MAX 20 %",
                               "D01:A12.5;D04:A3.2:VEUR:MDTN:QG", "NOC1R=12,8:NOP1K=100:PDV=25:"};
    // Kept across the trials, so that its cache is filled once and not for each text.
    CachedTaricReader tables;
    attack(13'000, Text, seeds, [&](const QByteArray& text) {
        ItemString(getStopeObj2(text).toString()).number("NOP1R");
        ItemString(text).number("NOC1R");
        const MeasureComponents components = getMeaComp(text);
        // Called for its effect on bad input alone: the amounts are dropped, but each component
        // has to be able to give one.
        std::ranges::for_each(components, &MeasureComponent::dtyAmt);
        getMeaCompTxt(tables, components);
    });
}

// Delimited rows that are read by column and written to the database, so a damaged value must be
// refused by the reader or be fit for its column: a database error fails the trial.
TEST_F(Hostile, Csv) {
    const Record head = Declarations::sample("UZ-1");
    const std::vector<ColumnSpec> columns{gdhead.commrefnum, gdhead.decldate, gdhead.totalgrossmass, gdhead.security,
                                          gdhead.itinerary};
    const QString text = rowsToDelimited(columns, {head, Declarations::sample("UZ-2")});
    attack(12'000, Text, {text.toUtf8()}, [&](const QByteArray& bytes) {
        const Transaction undone(db());
        // Rows are written to UZ-1 by its uq_id and not by commrefnum, because commrefnum is among
        // the columns being changed: after the first row it may hold anything.
        for (const Record& row : rowsFromDelimited(decodeText(bytes), columns))
            updateRows(db(), gdhead, row, equals(gdhead.uq_id, head[gdhead.uq_id]));
    });
}

// Workbooks damaged at random, then two large ones built by hand that test the limits: one has too
// many sheets, the other has as many as allowed but none that ends.
TEST_F(Hostile, Spreadsheets) {
    const QList<Value> row{"Čelik", 12.5_d, true, QDate(2026, 1, 31), QDateTime({2026, 1, 31}, {14, 5})};
    // The Excel 97 one has a text that goes on in two further records, in one byte a letter and then in two.
    const QByteArray shared = sharedTexts({"Čelik", QString(9'000, u'x') + QString(4'000, u'ž'), "kom"}, 3);
    // The third argument is the position in the shared texts: 0 is "Čelik", 1 the long text and 2
    // "kom".
    const QByteArray cells = sharedTextCell(0, 0, 0) + sharedTextCell(0, 1, 1) + sharedTextCell(1, 0, 2);
    // Damage to where a workbook lists its sheets: a worksheet, a sheet of macros and a chart.
    const QByteArray sheets =
        excel97Book(shared, {{cells, 2, 2, 0}, {sharedTextCell(0, 0, 2), 1, 1, 1}, {sharedTextCell(0, 0, 0), 1, 1, 2}});
    attack(8'000, Binary,
           {toWorkbook({"List", QList<QList<Value>>(40, row)}), excel97Book(shared, cells, 2, 2), sheets},
           [&](const QByteArray&) { readWorkbook(input); });

    // A million empty sheets, each listed once with a name of a letter and no declaration of its cells, in 40 MB:
    // FreeXL's time grows with the square of the sheets that it is given.
    const auto beginning = [](quint16 kind) {
        return biffRecord(Biff::BeginOfFile, littleEndian(quint16(0x0600), kind, quint16(0x0DBB), quint16(0x07CC),
                                                          quint32(0), quint32(6)));
    };
    constexpr int many = 1'000'000;
    const QByteArray sheet = beginning(0x0010) + biffRecord(Biff::EndOfFile);
    // Where the first sheet begins. A record has a 4-byte head; a BoundSheet adds 4 + 2 + 1 + 1
    // bytes and the letter, so 13, and the closing EndOfFile has a head only. With the opening
    // record of 20 bytes that makes 13,000,024.
    const qsizetype globals = beginning(0x0005).size() + qsizetype(many) * 13 + 4;
    QByteArray stream = beginning(0x0005);
    // The final size, so that the million appends do not make the array grow and copy itself.
    stream.reserve(globals + qsizetype(many) * sheet.size());
    // Each entry gives the offset of its own sheet: the first 13,000,024, the next 24 more, as a
    // sheet is an opening record of 20 bytes and an end of 4. If the size of an entry changed,
    // `globals` would have to change with it.
    for (qsizetype at = globals; at < globals + qsizetype(many) * sheet.size(); at += sheet.size())
        stream += biffRecord(Biff::BoundSheet, littleEndian(quint32(at), quint16(0), quint8(1), quint8(0)) + 'L');
    stream += biffRecord(Biff::EndOfFile) + sheet.repeated(many);
    writeFile(input, toCompoundFile("Workbook", stream));
    // The file has to stay below the limit on bytes; otherwise it could be refused for its size,
    // and the limit on sheets would go untested.
    EXPECT_LT(QFileInfo(input).size(), workbookLimits.bytes);
    EXPECT_EQ(errorOf([&] { readWorkbook(input); }),
              input + ": Broj listova tablice je 1.000.000, a tablica koja se ovdje čita ima ih najviše 1.000");

    // As many sheets as a workbook may list, none with its end, in 40 MB: each sheet's records stop where the next
    // sheet begins, and the sheets are read within the minute.
    const QByteArray columns = biffRecord(Biff::ColumnInfo, QByteArray(12, '\0')).repeated(2'500);
    QByteArray endless = excel97Book(shared, QList<Excel97Sheet>(1'000, {sharedTextCell(0, 0, 0) + columns, 1, 1}));
    // The last ColumnInfo's twelve zeros and the end after it. Searching for both together finds
    // the ends of these sheets, where the bytes of an end alone could turn up elsewhere.
    const QByteArray end = QByteArray(12, '\0') + biffRecord(Biff::EndOfFile);
    // The end starts 12 bytes into the match and is overwritten by an empty record of the same 4
    // bytes, so no sheet moves and the listed offsets stay right. The changed place no longer
    // matches, so searching again from `at` goes on to the next sheet.
    for (qsizetype at = endless.indexOf(end); at >= 0; at = endless.indexOf(end, at))
        endless.replace(at + 12, 4, biffRecord(Biff::BookWindow));
    // Run through takes() for its alarm, which is what holds the reading to a minute.
    EXPECT_TRUE(takes([&](const QByteArray&) { EXPECT_EQ(readWorkbook(input).size(), 1'000); }, endless))
        << qPrintable(listener.logged.join('\n'));
}

// DBF tables in two formats, and then the memo file that belongs to them.
TEST_F(Hostile, TableFiles) {
    const std::vector<ColumnSpec> columns{{"naziv", ColumnType::Text, 20}, {"tezina", ColumnType::Number, 15, 3},
                                          {"datum", ColumnType::Date},     {"placeno", ColumnType::Logical},
                                          {"opis", ColumnType::Memo},      {"stigla", ColumnType::DateTime}};
    const Record row{{"naziv", "Čelik"}, {"tezina", 12.5_d},      {"datum", QDate(2026, 1, 31)},
                     {"placeno", true},  {"opis", "Žica, šipke"}, {"stigla", QDateTime({2026, 1, 31}, {14, 5})}};
    QByteArrayList tables;
    for (const DbfFormat format : {DbfFormat::FoxPro2, DbfFormat::VisualFoxPro}) {
        writeDbf("input.dbf", columns, QList<Record>(20, row), format);
        tables << readFile("input.dbf");
    }
    input = "input.dbf";
    attack(6'000, Binary, tables, [](const QByteArray&) { readDbf("input.dbf"); });
    // The attack left its last damaged table on disk, so a sound one is put back before the memo
    // file is damaged. It must be the last one written, since input.fpt still comes from that same
    // writeDbf() call.
    writeFile("input.dbf", tables.last());
    input = "input.fpt";
    attack(2'000, Binary, {readFile(input)}, [](const QByteArray&) { readDbf("input.dbf"); });
}

// The import of a code list from XML and DBF files, where each row names its key columns and its
// table.
TEST_F(Hostile, DataFilesOfTheOlderForms) {
    // Every question of the import is the refusal of a file.
    struct Refusals : ScriptedPrompts {
        int ask(const Question& question) override {
            // The closing message of a successful import is not a refusal and is left out.
            // Everything else asked is kept, and the answer is the first button's index, 0.
            if (!question.text.contains("Uvoz podataka završen"))
                asked << question;
            return 0;
        }
    } refusals;
    setPrompts(&refusals);
    // `refusals` is a local object, so the usual prompts must be back before it is destroyed.
    // Being declared later, the guard runs first, also when an assertion leaves the test early.
    const auto back = qScopeGuard([] { setPrompts(&script()); });

    const QList<Record> countries = select(drzave).orderBy(drzave.uq_id).limit(4).rows(db());
    ASSERT_EQ(countries.size(), 4);
    std::vector<ColumnSpec> columns = drzave.columnSpecs();
    columns.push_back({"idkey", ColumnType::Text, 20});
    columns.push_back({"idtable", ColumnType::Text, 20});
    DataSession files;
    Cursor& exported = files.create("drzave", columns);
    // Four rows that exist already, with a key of two columns and a name whose & has to be escaped
    // in XML. The row after the loop is a new country with a key of one column and no table name,
    // so the import has rows to change and one to add.
    for (Record row : countries)
        exported.append(row.set(drzave.naziv, QString("Čile & Šri Lanka"))
                            .set("idkey", QString("isoa2+ison3"))
                            .set("idtable", QString("drzave")));
    exported.append(Record{{"isoa2", "QZ"}, {"ison3", "999"}, {"naziv", "Nova"}, {"idkey", "isoa2"}});

    const auto import = [&](const QByteArray&) {
        const Transaction undone(db());
        refusals.asked.clear();
        DataSession session;
        Cursor& local = session.create(drzave);
        local.setBuffered(true);
        QList<QList<Value>> rows;
        for (const Record& row : select(drzave).orderBy(drzave.uq_id).rows(db()))
            rows.append(row.values());
        // `local` gets the countries as they stand in the database, so the import has the existing
        // rows to compare with. It is made anew in each trial, because the import changes it.
        local.load(rows);
        const WriteTarget store{.table = "drzave", .columns = local.columns()};
        std::optional<Cursor> read = openImportFile(input);
        if (read)
            importRows(*read, local, store, true);
        // The import reports a bad file by a question, also when openImportFile() returns nothing.
        // Thrown here as an Error, the first question makes takes() count the file as refused.
        if (!refusals.asked.isEmpty())
            throw Error(refusals.asked.first().text);
    };
    for (const auto& [name, type, form] :
         {std::tuple{"input.xml", DataFileType::Xml, Xml}, std::tuple{"input.dbf", DataFileType::Dbf, Binary}}) {
        input = name;
        writeDataFile(exported, input, type);
        const QByteArray seed = readFile(input);
        attack(3'000, form, {seed}, import);
        // Only the XML form goes through this, since the values are replaced by means of the XML
        // around them.
        if (type == DataFileType::Xml)
            attackEachValue({seed}, import);
    }
}

// Files of articles in the three formats, each written by the program's own export, so the seeds
// follow the columns that the import expects.
TEST_F(Hostile, ArticleFiles) {
    const QList<Record> rows(10, articles.blankRow().merge({{articles.articlecode, "4711"},
                                                            {articles.hr_name, "Vijak, čelični"},
                                                            {articles.commodcode, "73181595"},
                                                            {articles.ctyorigcode, "DE"},
                                                            {articles.taxrate, 25_d},
                                                            {articles.nettomasscoef, 0.012_d}}));
    for (const auto& [format, form] : {std::pair{"xml", Xml}, std::pair{"xls", Binary}, std::pair{"csv", Text}}) {
        input = QString("input.") + format;
        writeFile(input, articleFile(format, importedArticles.cursorAlias(), articleFileColumns(), rows).value());
        attack(3'000, form, {readFile(input)}, [&](const QByteArray&) {
            const ArticlesRead read = readArticleFile(input, format);
            // The reader collects problems in a list and does not throw. Turned into an Error they
            // count as a refusal, and a problem in an undamaged file fails the control at the
            // start of attack().
            if (!read.problems.isEmpty())
                throw Error(read.problems.first());
        });
    }
}

// Invoices as XML, in the nested form with a head and lines and in a flat form with rows directly
// under the root. Each seed goes to both readers, so neither may treat the other's sound form as
// an error.
TEST_F(Hostile, InvoiceFiles) {
    const Record head{{"docrefnum", "Ž-7 & 8"},
                      {"docdate", QDate(2026, 2, 27)},
                      {"customername", "Đuro Đaković d.d."},
                      {"totalnettoamount", 1520.5_d},
                      {"docislocked", false}};
    const QList<Record> lines(3, Record{{"itemnum", "   1"}, {"goodsdesc", "Čepovi"}, {"nettomass", 12.5_d}});
    const QByteArray flat = encodeXmlCp1250("<?xml version=\"1.0\" encoding=\"Windows-1250\"?><stavke>"
                                            "<a><goodscode>ČEP</goodscode><nettomass>1.25</nettomass></a></stavke>");
    attack(6'000, Xml, {invoiceXml(head, lines), flat}, [](const QByteArray& xml) {
        readInvoicesXml(*asInput(xml), "input.xml");
        readLinesXml(*asInput(xml), "input.xml");
    });
}

TEST_F(Hostile, InvoiceLineFilesOfAnImportDeclaration) {
    const QString delimited = "84713000,2,\"11\",3.5,0,\"1250,50\",\"Računalo\",\"R-1\",\"DEU\",0,\"\",0,\"\"\r\n";
    const QString fixed = QString(64, ' ') + "A-100 Čelični zatik" + QString(92, ' ') + "1,250.000 DE 73181595";
    // Names a format and the seeds for it. In the semicolon form the first replace also turns the
    // decimal comma of 1250,50 into a semicolon, and the second puts it back; otherwise that line
    // would have one field too many.
    const std::pair<QString, QByteArrayList> texts[]{
        {"Zuv_CSV_v_1_0",
         {toCp1250(QString("tarbroj,kolicina\r\n") + delimited),
          utf16(toCp1250(QString("tarbroj,kolicina\r\n") + delimited))}},
        {"Zuv_CSV_SC_v_1_0", {toCp1250(QString(delimited).replace(',', ';').replace("1250;50", "1250,50"))}},
        {"KORVA_TXT_1", {(fixed + "\r\n\r\n" + fixed).toUtf8()}}};
    for (const auto& [format, seeds] : texts) {
        input = "input.txt";
        attack(3'000, Text, seeds, [&](const QByteArray&) { readInvoiceLines(format, input); });
    }
    const std::vector<ColumnSpec> buffer{{"tarbroj", ColumnType::Text, 10},
                                         {"kolicina", ColumnType::Number, 15, 3},
                                         {"naziv", ColumnType::Text, 80},
                                         {"iznos", ColumnType::Number, 15, 2}};
    writeDbf("input.dbf", buffer,
             QList<Record>(5, {{"tarbroj", "84713000"}, {"kolicina", 2.5_d}, {"naziv", "Čađa"}, {"iznos", 0}}));
    input = "input.dbf";
    attack(3'000, Binary, {readFile(input)}, [&](const QByteArray&) { readInvoiceLines("Zuv_DBF_v_1_0", input); });
    const QList<Value> row{"84821010", 10, "11", 2.5_d, 99.9_d, "Ležaj", "L-1", "276", 25, "", ""};
    input = "input.xls";
    attack(3'000, Binary, {toWorkbook({"List1", QList<QList<Value>>(10, row)})},
           [&](const QByteArray&) { readInvoiceLines("PELMA_XLS_1", input); });
}

TEST_F(Hostile, DeclarationFilesAsInvoices) {
    // The element names carry a namespace prefix and the weight has a thousands comma, 1,234.5.
    // The seed must be taken, so the reader has to cope with both.
    const QByteArray declaration = R"(<?xml version="1.0" encoding="UTF-8"?>
<ct:Ir001 xmlns:ct="urn:intrastat"><ct:Envelope><ct:Header><ct:FlowOfGoods>1</ct:FlowOfGoods></ct:Header>
<ct:Declaration><ct:Item><ct:CN8Code>73181595</ct:CN8Code><ct:GoodsDescription>Vijci, čelični</ct:GoodsDescription>
<ct:DestinationCountryCode>SI</ct:DestinationCountryCode><ct:DeliveryTerms><ct:DeliveryTermsCode>FCA</ct:DeliveryTermsCode>
<ct:PlaceOfDeliveryCode>2</ct:PlaceOfDeliveryCode></ct:DeliveryTerms><ct:NatureOfTransaction>
<ct:NatureOfTransactionACode>1</ct:NatureOfTransactionACode><ct:NatureOfTransactionBCode>1</ct:NatureOfTransactionBCode>
</ct:NatureOfTransaction><ct:TransportMode>3</ct:TransportMode><ct:CountryOfOriginCode>DE</ct:CountryOfOriginCode>
<ct:NetWeight>1,234.5</ct:NetWeight><ct:QuantityInSU>40</ct:QuantityInSU><ct:InvoicedAmount>1000.00</ct:InvoicedAmount>
<ct:StatisticalValue>1100.00</ct:StatisticalValue></ct:Item></ct:Declaration></ct:Envelope></ct:Ir001>)";
    attack(4'000, Xml, {declaration}, [](const QByteArray& xml) { readIr001(*asInput(xml), "input.xml"); });
}

// Items of a declaration in the file forms that the import knows. The seeds differ in separators,
// headings and the way numbers are written: 1,5 in the semicolon form, but 1,234.50 with a
// thousands comma in the qtx form.
TEST_F(Hostile, DeclarationItemFiles) {
    const QByteArray comma =
        toCp1250(QString("cn8code,goodsdesc,nettomass,ctydispexpcode,ctyorigcode,goodsinvvalue,goodsstatvalue,"
                         "cn8quantity,cn8meacode,transmodecode,transactcode,dlvtermcode,dlvplacecode\r\n"
                         "84818099,\"Ventili, mjedeni\",12.5,DE,DE,1000,1050,40,11,3,11,DAP,2\r\n"));
    attack(2'000, Text, {comma}, [](const QByteArray& bytes) { readCommaItems(bytes, "input.csv"); });
    const QByteArray semicolon = toCp1250(QString("73181595;Čepovi;1,5;SI;SI;99;99;100;11;3;11;EXW;2\r\n"));
    attack(2'000, Text, {semicolon}, [](const QByteArray& bytes) { readSemicolonItems(bytes, "input.csv"); });
    const QByteArray qtx = QString("Izvještaj\r\n   1  ;2;3;4;5;6;7;8;9;10;11;12;13;14;15;84818099;Ventili;DE;DAP;11;3;"
                                   "DE;1,234.50;0.5;2,000.40;2,100\r\n")
                               .toUtf8();
    attack(2'000, Text, {qtx}, [](const QByteArray& bytes) { readQtxItems(bytes, "input.csv"); });
    const QByteArray rq =
        toCp1250(QString("AUSGANG\t1\tIT\tCN\tx\t61091000\t1234,5\t10\t300,40\tx\t310\tx\tMajice\r\n"));
    attack(2'000, Text, {rq}, [](const QByteArray& bytes) { readRqItems(bytes, "input.txt"); });
    const QByteArray ir001 = R"(<?xml version="1.0" encoding="UTF-8"?>
<IR001A><Envelope><Header><FlowOfGoods>1</FlowOfGoods></Header><Declaration><Item><CN8Code>84818099</CN8Code>
<GoodsDescription>Ventili</GoodsDescription><DestinationCountryCode>DE</DestinationCountryCode><DeliveryTerms>
<DeliveryTermsCode>DAP</DeliveryTermsCode><PlaceOfDeliveryCode>2</PlaceOfDeliveryCode></DeliveryTerms>
<NatureOfTransaction><NatureOfTransactionACode>1</NatureOfTransactionACode></NatureOfTransaction>
<TransportMode>3</TransportMode><NetWeight>12.5</NetWeight><InvoicedAmount>5.94</InvoicedAmount>
<StatisticalValue>7</StatisticalValue></Item></Declaration></Envelope></IR001A>)";
    attack(2'000, Xml, {ir001}, [](const QByteArray& xml) { readIr001DeclarationItems(xml, "input.xml"); });
    const QByteArray vyb = R"(<?xml version="1.0" encoding="UTF-8"?>
<SURS><POSILJKA><TARIFA>84818099</TARIFA><OPIS>Ventili</OPIS><DEP>SI</DEP><INCT>FCA</INCT><LEGA>2</LEGA><VP>11</VP>
<VT>3</VT><ORG>SI</ORG><NETO>2.5</NETO><KOLICINA>8</KOLICINA><ZNESEK>1,200.5</ZNESEK><STVREDNOST>1210</STVREDNOST>
</POSILJKA></SURS>)";
    attack(2'000, Xml, {vyb}, [](const QByteArray& xml) { readVybItems(xml, "input.xml"); });
    QString merlosant(400, ' ');
    for (const auto& [start, text] : QList<std::pair<int, QString>>{
             {62, "Ventili"}, {183, "DE"}, {191, "84818099"}, {281, "1,234.5"}, {321, "2100"}, {361, "2000"}})
        merlosant.replace(start - 1, text.size(), text);
    attack(2'000, Text, {("Naslov\r\nStupci\r\n" + merlosant + "\r\n").toUtf8()},
           [](const QByteArray& bytes) { readMerlosantItems(bytes); });
}

// The same sort of line files as invoices of the Intrastat import, ending with the goods receipts.
TEST_F(Hostile, InvoiceLineFiles) {
    const QByteArray comma = toCp1250(QString("tarbroj,kolicina,mjera,tezina,cijena,iznos,naziv,sifra,zempod\r\n"
                                              "73181595,3,11,\"1,2\",\"12,50\",0,\"Vijak, čelični\",V-1,DEU\r\n"));
    input = "input.csv";
    attack(3'000, Text, {comma, utf16(comma)}, [&](const QByteArray&) { readCommaLines(input); });
    // Without a heading, and the last line has no line end, so the reader must not depend on
    // either.
    const QByteArray semicolon =
        toCp1250(QString("73181595;3;11;1,2;12,50;0;Čep;SC-1;DE\r\n39235090;1;11;0,5;9;0;Ž;2;IT"));
    attack(3'000, Text, {semicolon, utf16(semicolon)}, [&](const QByteArray&) { readSemicolonLines(input); });
    const QByteArray fixed = (QString(64, ' ') + "KV-1  Željezna žica" + QString(22, ' ') + "      1,234.500" +
                              "              2" + "           2500 SI 72172000\r\n")
                                 .toUtf8();
    input = "input.txt";
    attack(3'000, Text, {fixed}, [&](const QByteArray&) { readKorvaLines(input); });

    input = "input.dbf";
    writeDbf(input, curimpbuff.columnSpecs(),
             QList<Record>(5, Record{{"tarbroj", "73181595"}, {"naziv", "Čavli"}, {"iznos", 12.5_d}}));
    attack(3'000, Binary, {readFile(input)}, [](const QByteArray&) { readDbfLines("input.dbf"); });
    input = "input.xls";
    // The name is "Čep" with its UTF-8 bytes read as Windows-1250: Č becomes the two letters ÄŚ.
    // The seed thus holds a text garbled in this way.
    const QList<Value> row{"73181595", 10_d, "11", 2.5_d, 45.9_d, fromCp1250(QString("Čep").toUtf8()), "PM-1", "040"};
    attack(3'000, Binary, {toWorkbook({"List1", QList<QList<Value>>(10, row)})},
           [](const QByteArray&) { readPelmaLines("input.xls"); });
    const QList<Value> receipt{
        "73181595", "A1",    "Čep", "",       "S1",  "Kovinar d.o.o.",  "SI",   "SI", 10_d, 5_d, 100_d, "EUR", "ZG1",
        "N-1",      "OTP-1", "10",  "UR-100", "J-1", QDate(2026, 3, 2), 46083_d};
    attack(3'000, Binary, {toWorkbook({"Primitci", QList<QList<Value>>(10, receipt)})}, [](const QByteArray&) {
        // A new import for each file, since it gathers rows over its calls: read() has to come
        // first, and the new codes and documents are drawn from what it read. The ten rows are
        // alike, so the same article and partner come up again and again.
        GoodsReceiptImport receipts("Kupac", "TRG");
        receipts.read("input.xls");
        QList<Record> partners, articles;
        receipts.addNewCodes(partners, articles);
        receipts.documents();
    });
}

} // namespace
} // namespace vestar
