/*
 * Stores sample messages and checks what the viewer makes of them: a form of read-only fields, a
 * table of errors, a tree, a PDF page or the print chooser. Most tests go through show, which
 * fills in a sample, stores it and opens the newest row; others start from the list "G2B poruke".
 * Messages share one viewer window while it stays open, so a Screen obtained earlier follows the
 * message shown last. Each test has its own office and its own count of stored messages.
 */
#include "app/printing/document_view.h"
#include "app/printing/tables.h"
#include "controls/containers/container.h"
#include "controls/fields/field.h"
#include "controls/grid/grid.h"
#include "data/database/db.h"
#include "framework/controller/controller.h"
#include "g2b/exchange/message_store.h"
#include "g2b/viewer/message_kinds.h"
#include "g2b/viewer/reported_errors.h"
#include "g2b/viewer/show_message.h"
#include "platform/files/files.h"
#include "support/office.h"
#include "support/sample_messages.h"

#include <QTreeWidget>

namespace vestar {
namespace {

// The two blanks at the end belong to the caption. The tree view shows the words without the dash
// and the blanks.
const QString heading = "Pregled sadržaja poruke -  ";

struct MessageViews : testing::Test {
    Office office;
    Component owner = makeController<Controller>();
    // Numbers the messages from 1 within each test, which gives every row its own docuuid.
    int stored = 0;

    void store(const QString& doctype, const QString& document) {
        write2Db({{g2bmsg.docuuid, QString::number(++stored)}, {g2bmsg.doctype, doctype}, {g2bmsg.g2bdata, document}});
    }

    // Every document goes in as CC000, so the differences between the views come from the document
    // and not from the doctype column. The row just stored is found by the highest uq_id.
    Screen showDocument(const QString& document) {
        store("CC000", document);
        EXPECT_TRUE(showG2bMessage(*owner, select(g2bmsg).orderByDescending(g2bmsg.uq_id).limit(1).cursor(db())));
        return office.front();
    }

    Screen show(const QString& kind, const Replacements& replacements = {}) {
        return showDocument(sampleMessage(kind, replacements));
    }

    // Reads the form from the row on which the chooser's grid stands, which is the form it offers
    // first.
    static QString offeredForm(const Screen& chooser) {
        return (*chooser.control<Grid>("grddata").boundCursor())[printman_obr.id_obr];
    }
};

TEST_F(MessageViews, ListHoldsTheHundredNewestAndKeepsOneWindowUntilItIsClosed) {
    // These take the numbers 1 to 100 and the CC028 after them 101. With the newest first and 100
    // rows at most, row 0 is 101 and row 99 is 2, so message 1 has dropped out.
    for (int i = 0; i < 100; ++i)
        store("CC045", sampleMessage("CC045A"));
    store("CC028", sampleMessage("CC028A"));
    const Screen list = office.open("G2B poruke");
    EXPECT_EQ(list.caption(), "G2B poruke - pregled");
    EXPECT_EQ(list.rows(), 100);
    EXPECT_EQ(list.cell(99, "ID dokumenta"), "2");

    const Screen first = list.press("cmdg2bmsgview");
    EXPECT_EQ(first.caption(), heading + "IE028 Dodijeljen MRN");
    // The new message appears in the window already open, which is why the caption is read from
    // first and not from a new Screen.
    list.select(1).key("Ctrl+I");
    EXPECT_EQ(first.caption(), heading + "IE045 Obavijest o razduženju");
    first.key("Escape");
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(list.doubleClick(0).caption(), heading + "IE028 Dodijeljen MRN");

    store("CC060", sampleMessage("CC060A"));
    list.press("cmdreloadg2b");
    EXPECT_EQ(list.cell(0, "Vrsta"), "CC060");
    // Without a row number the cell is that of the current row. The new message pushed CC028 from
    // row 0 to row 1, and the reload kept it current, so the export below writes CC028 as well.
    EXPECT_EQ(list.cell("Vrsta"), "CC028");

    // The answer to the file dialog has to be prepared before the button that opens it is pressed.
    script().chooseFile("poruka.xml");
    list.press("cmdexpxml");
    EXPECT_THAT(readFile("poruka.xml"), Holds("CC028A-MSG.NCTS"));
}

TEST_F(MessageViews, EveryKindIsFilledFromItsSample) {
    // The sample of the first is an acceptance, and that of the second has only the reason's code.
    const QStringList absent{"CC348A fldarrrejdt", "CC348A fldarrrejrsn", "CC055A fldguainvrsn"};
    // A kind added to messageKinds() is tested here without further code, but needs a sample under
    // its element name.
    for (const MessageKind& kind : messageKinds()) {
        SCOPED_TRACE(kind.element.toStdString());
        const Screen view = show(kind.element);
        EXPECT_THAT(view.caption(), Holds(kind.title));
        for (const MessageField& field : kind.fields) {
            const Field& control = view.control<Field>(field.name);
            EXPECT_FALSE(control.isEditable());
            // An unticked box is a valid reading too, so ticks are not required to hold a value.
            if (field.reading != MessageField::Reading::Tick && !absent.contains(kind.element + ' ' + field.name)) {
                EXPECT_FALSE(isEmpty(control.value())) << qUtf8Printable(field.name);
            }
        }
        // An acceptance lists no errors, so the sample of CC348A is not asked for rows.
        if (kind.errors != ErrorTable::None && kind.element != "CC348A") {
            EXPECT_GT(view.rows(), 0);
        }
    }
}

TEST_F(MessageViews, ValuesAreReadInTheFormOfTheirKind) {
    // The form of a date depends on the kind: CC028A reads 2011-10-18 and leaves 20111018 blank,
    // while CC428A does the reverse. A time is shown only by some fields: CC461A cuts 201305271108
    // to 27.05.2013, but CC348A keeps 11:02:59.
    const struct {
        const char* kind;
        Replacements replaced;
        const char* field;
        const char* shown;
    } cases[] = {
        {"CC028A", {{"AcceptanceDate", "2011-10-18"}}, "Datum prihvaćanja", "18.10.2011"},
        {"CC028A", {{"AcceptanceDate", "20111018"}}, "Datum prihvaćanja", ""},
        {"CC428A", {{"AcceptanceDate", "20150507"}}, "Datum prihvaćanja", "07.05.2015"},
        {"CC428A", {{"AcceptanceDate", "2015-05-07"}}, "Datum prihvaćanja", ""},
        {"CC461A", {{"AnswerDeadline", "201305271108"}}, "Krajnji rok za odgovor", "27.05.2013"},
        {"CC604A", {{"DateOfAmendment", "20130527"}}, "Datum izmjene", "27.05.2013"},
        {"CC599A", {}, "Datum izlaza", "14.03.2026"},
        {"CC348A", {}, "Datum prihvata", "18.03.2026 11:02:00"},
        {"CC348A", {{"ArrivalRegistrationDateAndTime", "20130413110259"}}, "Datum prihvata", "13.04.2013 11:02:59"},
        {"CC035A", {{"AmountClaimed", "1250.5"}}, "Iznos za naplatiti", "1.250,50"},
        {"CC582A", {}, "Nadležna CI na otpremi", "HR070009"},
        {"CC055A", {}, "Razlog odbijanja", "G04"},
        {"CC430A", {}, "fldunfctltext", "Čeka se rezultat analize"},
        {"CC420A", {}, "Davanja", "A00   2000.00\nB00   13000.00"},
        {"CC409A", {{"CancellationJustificationText", "Greškom."}}, "Razlog poništenja", "Prihvaćeno :(1)  Greškom."},
    };
    for (const auto& one : cases)
        EXPECT_EQ(show(one.kind, one.replaced).text(one.field).trimmed(), one.shown) << one.kind << ' ' << one.field;

    const Screen decision = show("CC009A");
    EXPECT_TRUE(decision.checked("Poništenje prihvaćeno"));
    EXPECT_FALSE(decision.checked("Poništenje pokrenuto od strane Carine"));

    // The error is announced before the view that logs it opens. Replacing the name changes the
    // opening and closing tags alike, so the XML stays well formed and only the field that reads
    // this element is left empty.
    expectLoggedError("DepartureCustomsOffice/ReferenceNumber");
    const Screen faulty = showDocument(sampleMessage("CC045A").replace("ct:ReferenceNumber", "ct:Other"));
    EXPECT_EQ(faulty.text("Otpremna CI"), "");
    EXPECT_EQ(faulty.text("Dokument"), "26HR07017310009015");
}

TEST_F(MessageViews, ErrorTablesShowTheReasonOfTheCurrentRow) {
    const Screen functional = show("CC906A", {{"ErrorReason", ""}});
    EXPECT_EQ(functional.caption(), heading + "IE906 Funkcionalna greška");
    EXPECT_EQ(functional.column("Mjesto pogreške"),
              (QStringList{"Stavka robe 1==>Tarifna oznaka", "Zaglavlje==>Ukupna bruto masa",
                           "Zaglavlje==>MRN je već dodijeljen."}));
    // Only the first error had its reason emptied, so row 0 falls back on the unknown reason with
    // the refused value, and rows 1 and 2 keep theirs. C095 is shown as the bare code.
    EXPECT_EQ(functional.text("flderrorreason"), "Nepoznat razlog ==> 9401690");
    EXPECT_EQ(functional.select(1).text("flderrorreason"),
              "Polje 26 - Vrsta prijevoza u unutrašnjosti je obavezan podatak.");
    EXPECT_EQ(functional.select(2).text("flderrorreason"), "C095");

    const Screen rejection = show("CC016A");
    EXPECT_EQ(rejection.cell(0, "Mjesto pogreške"), "Zaglavlje==>LRN");
    EXPECT_THAT(rejection.cell(0, "Opis pogreške"), Holds("Ukupan broj stavaka"));

    const Screen intrastat = show("IR906A");
    EXPECT_EQ(intrastat.column("Stavka"), (QStringList{"3", "7"}));
    EXPECT_EQ(intrastat.text("flderrorreason"), "Šifra robe ne vrijedi u izvještajnom razdoblju.");

    EXPECT_EQ(show("CC917A").cell(1, "Opis pogreške"), "U elementu GoodsItem nedostaje element Packages.");
}

TEST_F(MessageViews, OnlyTransitErrorsShowTheValueThatCustomsRefused) {
    // Both tags take the kind as their prefix through %1. The element is put behind every closing
    // ErrorReason tag, so each error of the sample gets the refused value.
    const QString refused = "<%1:OriginalAttributeValue>9401690</%1:OriginalAttributeValue>";
    const auto withRefusedValue = [&](const QString& kind) {
        return sampleMessage(kind).replace(QString("</%1:ErrorReason>").arg(kind),
                                           QString("</%1:ErrorReason>").arg(kind) + refused.arg(kind));
    };
    EXPECT_EQ(showDocument(withRefusedValue("CC906B")).select(1).text("flderrorreason"),
              "Polje 26 - Vrsta prijevoza u unutrašnjosti je obavezan podatak. ==> 9401690");
    EXPECT_EQ(showDocument(withRefusedValue("CC406A")).select(1).text("flderrorreason"),
              "Polje 26 - Vrsta prijevoza u unutrašnjosti je obavezan podatak.");
}

TEST_F(MessageViews, WhatTheTablesLackStaysUndecoded) {
    // The empty part between the two dots is skipped and the blanks are trimmed. Below, GDS(12)
    // keeps its number, GS2(x) loses what is no number, and the unknown XYZ(3) passes through as
    // "XYZ 3".
    EXPECT_EQ(decodeErrorPointer("HEA.. ReferenceNumber "), "Zaglavlje==>Referentni broj");
    EXPECT_EQ(decodeErrorPointer("GDS(12).GS2(x).Reference number"), "Stavka robe 12==>Pakiranje==>Referentni broj");
    EXPECT_EQ(decodeErrorPointer("XYZ(3).Colour"), "XYZ 3==>Colour");
    EXPECT_EQ(decodeErrorPointer(""), "");
    // The prefix is turned into NP whatever the case, and a number without a text stays a code.
    EXPECT_EQ(decodeErrorReason("nr999"), "NP999");
}

TEST_F(MessageViews, OtherKindsAreTreesAndNothingShowsTheMessageBefore) {
    const Screen view = show("CC029B");
    EXPECT_EQ(view.caption(), "Pregled sadržaja poruke");
    auto& tree = view.control<QTreeWidget>("tree");
    // value(0) is null when nothing matches, so the nodes are asserted before they are
    // dereferenced.
    const auto node = [&](const QString& text) { return tree.findItems(text, Qt::MatchRecursive).value(0); };
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "b2g:B2GDocument");
    ASSERT_TRUE(node("CC029B-MSG.NCTS") && node("encoding = EMBEDDED"));
    EXPECT_TRUE(node("CC029B-MSG.NCTS")->font(0).bold());
    EXPECT_TRUE(node("CC029B-MSG.NCTS")->parent()->isExpanded());
    EXPECT_EQ(node("encoding = EMBEDDED")->foreground(0).color(), QColor(128, 0, 128));

    // An empty document, an unknown root and a PDF message whose B64Content is renamed must all
    // end in the error view. CC028A is shown before each of them, so that a field left over from
    // it would be noticed.
    for (const QString& document : {QString(), QString("<a/>"), sampleMessage("CCEADA").replace("B64Content", "X")}) {
        show("CC028A");
        showDocument(document);
        EXPECT_EQ(view.caption(), "Pogreške na dokumentu");
        EXPECT_FALSE(view.shows("flddocrefnum"));
    }
}

TEST_F(MessageViews, PdfKindsFillTheMaximisedWindow) {
    const std::pair<const char*, const char*> documents[] = {{"DM101A", "DM101 Prateća provozna isprava"},
                                                             {"DM401A", "DM401 Uvozna carinska deklaracija"},
                                                             {"CCEADA", "CCEADA Izvozna carinska deklaracija"}};
    for (const auto& [kind, caption] : documents) {
        const Screen view = show(kind);
        EXPECT_EQ(view.caption(), heading + caption);
        EXPECT_EQ(view.control<DocumentView>("pdfview").pageCount(), 1);
        EXPECT_TRUE(view.widget().isMaximized());
    }
    // The window maximised for a PDF must return to its normal size for the next form.
    EXPECT_FALSE(show("CC028A").widget().isMaximized());
}

TEST_F(MessageViews, PermissionsAndExitResultsGoToThePrintChooser) {
    const Screen earlier = show("CC028A");
    EXPECT_EQ(offeredForm(show("CC043A")), "CC043");
    EXPECT_FALSE(earlier.isOpen());
    office.front().close();

    // Stored as CC000, the same sample opens as a form in the test of values above. Here it has
    // its own doctype and is opened from the list, which leads to the chooser.
    store("CC599", sampleMessage("CC599A"));
    EXPECT_EQ(offeredForm(office.open("G2B poruke").press("cmdg2bmsgview")), "CC599");
}

} // namespace
} // namespace vestar
