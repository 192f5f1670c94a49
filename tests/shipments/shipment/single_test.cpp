/*
 * Drives the editor of single shipments, where a header and its one consignment are entered and
 * saved together. The first test saves, changes and reopens a receipt and a dispatch, comparing
 * the screen with the stored rows. The second checks that Esc in a multi-line field cannot
 * silently discard changes. Both start from the fixture's emptied shipment tables and counters, on
 * which the expected numbers and row counts depend.
 */
#include "platform/cursor/cursor_xml.h"
#include "shipment_screens.h"

namespace vestar {
namespace {

using Single = ShipmentScreens;

TEST_F(Single, AReceiptAndADispatchAreSavedWithTheirConsignmentAndKeepAChangedCharge) {
    for (const QString kind : {"prijem", "otprema"}) {
        SCOPED_TRACE(kind.toStdString());
        const Screen list = office.open("Pojedinačne pošiljke - " + kind);
        const Screen editor = list.press("cmdnew").fill("inosped_id", partner).page("Pošiljke");
        EXPECT_FALSE(editor.shows("pgview"));
        editor.fill("id_uvoz", importer).fill("brkoleta", "5").fill("brutto", "120");
        EXPECT_EQ(editor.text("id_otpr"), forwarder);
        editor.page("Obračun").within("ctlobracun").fillCell("Šifra", "13").fillCell("Usluga", "100");
        editor.press("cmdsave");
        // Both rounds share one office, yet each expects the first number, so receipts and
        // dispatches must count separately.
        EXPECT_EQ(editor.text("zbirpos_id"), "0000001");
        EXPECT_EQ(editor.text("id_pojpos"), "0000001");
        EXPECT_EQ(editor.text("pristiglo_brutto"), "120,00");

        editor.within("ctlobracun").fillCell("Usluga", "130");
        editor.page("Podaci o robi").fill("brutto", "150").press("cmdsave").close();
        EXPECT_EQ(list.rows(), 1);
        // Rows come ordered by `uq_id`, so the last one is the shipment of this round.
        const Record head = headers().last();
        const Record consignment = consignments().last();
        EXPECT_EQ(head[zbpos_z.oper_id], kind == "prijem" ? "ULAZ" : "IZLAZ");
        EXPECT_EQ(consignment[pojpos_z.id_pojpos], "0000001");
        EXPECT_EQ(head[zbpos_z.pristiglo_posiljki], Decimal(1));
        EXPECT_EQ(head[zbpos_z.pristiglo_brutto], Decimal(150));
        // Only `brutto` was retyped; the header's arrived and `sklbrutto` masses must both follow
        // it from 120 to 150.
        EXPECT_EQ(head[zbpos_z.sklbrutto], Decimal(150));

        const Screen reopened = list.press("cmdedit").page("Pošiljke").page("Obračun");
        EXPECT_EQ(reopened.within("ctlobracun").column("Usluga").first(), "130,00");
        EXPECT_EQ(reopened.text("pristiglo_brutto"), "150,00");
        reopened.close();
    }
    // One header per round: the second save must update the stored row, not add another.
    EXPECT_EQ(headers().size(), 2);
}

TEST_F(Single, EscInAMultiLineFieldOfAChangedConsignmentAsksBeforeTheChangesAreLost) {
    const Screen list = office.open("Pojedinačne pošiljke - prijem");
    const Screen editor = list.press("cmdnew").fill("inosped_id", partner).page("Pošiljke");
    editor.fill("id_uvoz", importer).fill("brkoleta", "5").fill("brutto", "120").press("cmdsave");
    editor.page("Podaci o robi");
    for (const char* field : {"opirobe", "opikoleta", "signo", "napomena", "popr_dok"}) {
        SCOPED_TRACE(field);
        // Enter makes a new line there, and Esc still leaves the editor only after the question.
        editor.type(field, "Stolice").key("Return").type("i stolovi");
        // The answer is set before the key because the question appears while Esc is handled;
        // "Odustani" keeps the editor open with the text intact.
        script().answer("Promjene neće biti snimljene!", "Odustani");
        editor.key("Esc");
        ASSERT_TRUE(editor.isOpen());
        EXPECT_EQ(editor.text(field), "Stolice\ni stolovi");
        // Returns to the consignment saved above, so that the next field starts without pending
        // changes.
        editor.press("cmdrevert");
    }
}

} // namespace
} // namespace vestar
