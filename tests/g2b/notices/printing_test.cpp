/*
 * Stores sample messages in `g2bmsg` and checks what prints from them, through the viewer's
 * screens or straight into a PDF file. The screen tests press the buttons and read the text of the
 * job that `printers` caught; the file tests hand the key returned by store() to
 * messagePrintOffer() and read the file written. A message that lacks what the form needs must
 * fail with an error and leave no file.
 */
#include "app/printing/print_manager.h"
#include "data/database/db.h"
#include "g2b/tables.h"
#include "g2b/viewer/show_message.h"
#include "platform/files/files.h"
#include "platform/xml/xml_document.h"
#include "support/office.h"
#include "support/sample_messages.h"
#include "support/test_printers.h"
#include "support/test_support.h"

namespace vestar {
namespace {

using testing::ElementsAre;

struct MessagePrints : testing::Test {
    Office office;
    TestPrinters printers;

    // Returns the new row's key, which is what messagePrintOffer() takes. The kind is stored
    // without its version, "CC043A" as "CC043".
    static Record store(const QString& kind, const QString& document) {
        const Record row{{g2bmsg.doctype, kind.left(5)}, {g2bmsg.g2bdata, document}};
        return {{g2bmsg.uq_id, insertRow(db(), g2bmsg, row)}};
    }
    static Record store(const QString& kind) { return store(kind, sampleMessage(kind)); }

    // Exactly one job must have come out. The ASSERT ends this helper, not the calling test; it
    // keeps jobs[0] from being read when nothing was printed.
    void expectPrinted(const QStringList& texts) {
        ASSERT_EQ(printers.jobs.size(), 1);
        const QString printed = printers.jobs[0].text();
        for (const QString& text : texts)
            EXPECT_THAT(printed, Holds(text));
    }
};

TEST_F(MessagePrints, ListOfPermissionsPrintsTheSelectedOne) {
    store("CC043A");
    store("CC025A");
    // Differs from the first message by its reference number: if the wrong row were printed, the
    // MRN would end in 9999 and not in 3776 as expected below.
    store("CC043A", sampleMessage("CC043A", {{"DocumentReferenceNumber", "26BA01010110009999"}}));
    const Screen list = office.open("Dozvole za istovar").select(1);
    EXPECT_THAT(list.column("Vrsta"), ElementsAre("CC043", "CC043"));

    // Both keys must open the same chooser, which is closed each time so that the next key goes to
    // the list again.
    for (const char* key : {"Ctrl+I", "F2"}) {
        const Screen chooser = list.key(key);
        EXPECT_THAT(chooser.column("Naziv dokumenta"), ElementsAre("Dozvola za istovar"));
        chooser.close();
    }
    list.press("cmdg2bmsgview").press("Ispis");
    expectPrinted({"MRN 26BA01010110003776", "Vrbasšped d.o.o.", "Drvoplast Lipik d.o.o.", "BA204417; BA204418",
                   "1 Stolice od bukovine 94016900 2.140,500 1.980,000", "120 NV 1-120", "CMR 558120", "JANU4410273",
                   "2 Piljena bukova građa 44079200 5.200,000 5.050,000", "14 NV 121-134", "R-2026/0413"});
}

TEST_F(MessagePrints, PermissionWithoutItemsStillPrintsItsHeader) {
    // Opening and closing tags are renamed alike, so the XML stays well formed while no GoodsItem
    // is left in it.
    const QString withoutItems = sampleMessage("CC043A").replace("GoodsItem", "Other");
    ASSERT_TRUE(printToFile(messagePrintOffer("CC043", store("CC043A", withoutItems)), "permission.pdf"));
    EXPECT_THAT(pdfText("permission.pdf"), Holds("Vrbasšped d.o.o."));
}

TEST_F(MessagePrints, ExitResultShowsItsOfficesAndDate) {
    store("CC599A");
    office.open("G2B poruke").press("cmdg2bmsgview").press("Ispis");
    expectPrinted({"MRN 26HR07017320009032", "HR070173 HR040037", "3 46 1.823,880 14.03.2026"});
}

TEST_F(MessagePrints, EmbeddedDocumentsComeOutByteForByte) {
    const QStringList forms[] = {{"DM101PPI", "DM101A", "AccompanyingDocument"},
                                 {"DM401", "DM401A", "AccompanyingDocument"},
                                 {"CCEADA", "CCEADA", "EAD"}};
    for (const QStringList& form : forms) {
        ASSERT_TRUE(printToFile(messagePrintOffer(form[0], store(form[1])), "out.pdf"));
        const QString embedded = XmlDocument::fromText(sampleMessage(form[1])).find(form[2]).text();
        EXPECT_EQ(readFile("out.pdf"), QByteArray::fromBase64(embedded.toLatin1()));
    }
}

TEST_F(MessagePrints, EmbeddedDocumentIsTheMessagesOwnOrOneWithoutPrefix) {
    const QString sample = sampleMessage("DM101A");
    const QByteArray pdf =
        QByteArray::fromBase64(XmlDocument::fromText(sample).find("AccompanyingDocument").text().toLatin1());
    // The namespace decides, not the prefix: `o:` prints when bound to the dm101a namespace and
    // fails when bound to "urn:other". An element without a prefix prints too.
    const struct {
        QString element;
        bool printed;
    } cases[] = {{"AccompanyingDocument", true},
                 {R"(o:AccompanyingDocument xmlns:o="http://carina.example/b21/ncts/ed/2009/dm101a")", true},
                 {R"(o:AccompanyingDocument xmlns:o="urn:other")", false}};
    for (const auto& one : cases) {
        // An end tag takes no attributes, so it gets the text before the first space,
        // `o:AccompanyingDocument` in the last two cases.
        const QString endTag = one.element.section(' ', 0, 0);
        const QString document = QString(sample)
                                     .replace("<DM101A:AccompanyingDocument>", '<' + one.element + '>')
                                     .replace("</DM101A:AccompanyingDocument>", "</" + endTag + '>');
        if (!one.printed) {
            expectLoggedError("Poruka ne sadrži");
            script().expectMessage("Poruka ne sadrži");
        }
        EXPECT_EQ(printToFile(messagePrintOffer("DM101PPI", store("DM101A", document)), "out.pdf"), one.printed)
            << one.element.toStdString();
        if (one.printed) {
            EXPECT_EQ(readFile("out.pdf"), pdf);
        }
    }
}

TEST_F(MessagePrints, MessageThatLacksWhatTheFormNeedsPrintsNothing) {
    // None of the forms below can print this kind. Each try logs and shows the error anew, so both
    // are expected once per form.
    const Record otherKind = store("DM401A");
    for (const char* form : {"CC043", "CC599", "DM101PPI"}) {
        expectLoggedError("Poruka ne sadrži");
        script().expectMessage("Poruka ne sadrži");
        EXPECT_FALSE(printToFile(messagePrintOffer(form, otherKind), "out.pdf")) << form;
    }
    EXPECT_FALSE(QFile::exists("out.pdf"));
}

} // namespace
} // namespace vestar
