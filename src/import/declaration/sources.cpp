/*
 * Builds the lists of sources through which import declarations are read: whole, as imported, or
 * as an overview with messages. The three lists share one header source, and the first two also
 * share the items and invoice lines, so their order is decided in one place. The caller's reader
 * affects only the number of blank rows in the embedded tables.
 */
#include "import/declaration/sources.h"

#include "g2b/tables.h"
#include "g2b/writing/envelope.h"
#include "import/declaration/tables.h"

namespace vestar {
namespace {

// The reference number orders declarations of the same date. Callers add their own restrictions to
// this source; the list relies on the descending date when it cuts off at its limit.
Source headers() {
    return tableSource(aisgdhead).orderBy({descending(aisgdhead.decldate), descending(aisgdhead.locrefnum)});
}

// Numbering follows the order of the rows, so they are read in the order in which they were stored.
Source items() {
    return itemSource(aisgditem, aisgdhead).orderBy({aisgditem.uq_id}).keyOnly().collection("Items");
}
// Ordered by the same rule as the items; the table and the collection name differ.
Source invoiceLines() {
    return itemSource(aisinvitem, aisgdhead).orderBy({aisinvitem.uq_id}).keyOnly().collection("InvoiceItems");
}

/// The blank rows that a reader offers in an embedded table: for the editor, the data component and the printer.
struct StartRows {
    // The order of these fields gives the braces below their meaning: {50, 1, 20} is 50 rows for
    // the editor, 1 for the data component and 20 for the printer.
    int editor, data, printer;
    // Whatever is neither Editor nor Data gets the printer's number, so a new reader needs its own
    // branch here.
    int of(DeclarationReader reader) const {
        return reader == DeclarationReader::Editor ? editor : reader == DeclarationReader::Data ? data : printer;
    }
};

} // namespace

Sources importDeclarationSources(DeclarationReader reader) {
    // Turns the three numbers into the one for this reader, so each entry below states its table,
    // its memo column, its rows and the test for rows to keep. An empty test, as for the value
    // mentions, sets no condition on a code.
    const auto embedded = [reader](const Layout& layout, const Memo& memo, StartRows rows, RowTest kept) {
        return embeddedSource(layout, memo, rows.of(reader), std::move(kept));
    };
    // Tables of the header and of the item have separate layouts and numbers even where their
    // content is alike. The tax calculation has {0, 0, 0}, so no reader is offered a blank row
    // there.
    return {
        headers().keyOnly(),
        items(),
        invoiceLines(),
        // One row, which a new declaration brings in its memo.
        embedded(aisgdheadspecmentval, aisgdhead.specmentval, {1, 1, 1}, {}).withoutAdd(),
        embedded(aisgdheadspecmentoth, aisgdhead.specmentoth, {1, 1, 10}, filled(aisgdheadspecmentoth.addinfocode)),
        embedded(aisgdheadspecmentpip, aisgdhead.specmentpip, {1, 1, 1}, filled(aisgdheadspecmentpip.addinfocode)),
        embedded(aisgdheadprevadmref, aisgdhead.prevadmref, {50, 1, 20}, filled(aisgdheadprevadmref.doctype)),
        embedded(aisgdheadproddoccert, aisgdhead.proddoccert, {50, 10, 10}, filled(aisgdheadproddoccert.doctype)),
        embedded(aisgdheadpackages, aisgdhead.packages, {50, 10, 10}, filled(aisgdheadpackages.packageskind)),
        embedded(aisgditemspecmentoth, aisgditem.specmentoth, {50, 1, 10}, filled(aisgditemspecmentoth.addinfocode)),
        embedded(aisgditemspecmentpip, aisgditem.specmentpip, {10, 1, 10}, filled(aisgditemspecmentpip.addinfocode)),
        embedded(aisgditemprevadmref, aisgditem.prevadmref, {50, 20, 20}, filled(aisgditemprevadmref.doctype)),
        embedded(aisgditemproddoccert, aisgditem.proddoccert, {50, 10, 10}, filled(aisgditemproddoccert.doctype)),
        embedded(aisgditempackages, aisgditem.packages, {10, 10, 10}, filled(aisgditempackages.packageskind)),
        embedded(aisgditemtaxcalcdata, aisgditem.taxcalcdata, {0, 0, 0}, filled(aisgditemtaxcalcdata.taxtype)),
    };
}

// Takes no reader, because only embedded tables depend on one.
Sources importedDeclarationSources() {
    return {headers().keyOnly(), items(), invoiceLines()};
}

Sources importDeclarationListSources() {
    const auto& h = aisgdhead;
    return {
        headers()
            .columns({h.locrefnum, h.comrefnum, h.movrefnum, h.exporter.name, h.consignee.name, h.impcustoffrefnum,
                      h.entcustoffrefnum, h.decldate, h.finstatcode, h.custstatcode, h.idtrmdest, h.totalgrossmass,
                      h.totalgoodsvalue, h.totalnumitems, h.totalnumpackages, h.reqproc, h.ourrefnum, h.prevproc,
                      h.comnatproc})
            .limit(500)
            .readOnly()
            .noLock(),
        followerSource(g2bmsg, aisgdhead,
                       [](const Record& head) {
                           // Runs with a header record and selects its messages by the
                           // application's id together with three values of that header, so the
                           // messages follow the current declaration.
                           return messagesOfDocument(importApplication.appId, head[aisgdhead.locrefnum],
                                                     head[aisgdhead.movrefnum], head[aisgdhead.cguid]);
                       })
            .columns({g2bmsg.doctype, g2bmsg.msgname, g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.docuuid, g2bmsg.corid,
                      g2bmsg.rcvtstmp, g2bmsg.crtstamp, g2bmsg.crdevice})
            .orderBy({g2bmsg.uq_id})
            .limit(200)
            .noLock(),
    };
}

} // namespace vestar
