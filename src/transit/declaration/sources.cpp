/*
 * Describes what the declaration editor and the declaration list load. Both start from headers(),
 * so they share one order; the editor's sources add the items and the tables embedded in memos,
 * the list's add the customs messages of the current declaration.
 */
#include "transit/declaration/sources.h"

#include "g2b/tables.h"
#include "g2b/writing/envelope.h"
#include "platform/sql/conditions.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

constexpr int blankRows = 10;

// Newest first; `locrefnum` settles the order within a day. The index in GdHead covers the same
// two columns.
Source headers() {
    return tableSource(gdhead).orderBy({descending(gdhead.decldate), descending(gdhead.locrefnum)});
}

} // namespace

// An embedded source has no table of its own: it names the layout of its rows and the header or
// item memo that holds them. filled() names the columns that mark a row as used, two of them for
// `specment`. Only the blank rows for transit offices are left to the caller.
Sources declarationSources(int blankTransitOffices) {
    return {
        headers().keyOnly(),
        itemSource(gditem, gdhead).orderBy({gditem.uq_id}).keyOnly().collection(itemsMember),
        embeddedSource(gditemprevadmref, gditem.prevadmref, blankRows, filled(gditemprevadmref.doctype)),
        embeddedSource(gditemproddoccert, gditem.proddoccert, blankRows, filled(gditemproddoccert.doctype)),
        embeddedSource(gdheaditinerary, gdhead.itinerary, blankRows, filled(gdheaditinerary.ctycode)),
        embeddedSource(gdheadtrcustoff, gdhead.transitcustoff, blankTransitOffices,
                       filled(gdheadtrcustoff.custoffrefnum)),
        embeddedSource(gditemguaamtcalc, gditem.guaamtcalc, blankRows, filled(gditemguaamtcalc.fakvrido)),
        embeddedSource(gditempackages, gditem.packages, blankRows, filled(gditempackages.packageskind)),
        embeddedSource(gditemspecment, gditem.specment, blankRows,
                       filled(gditemspecment.addinfotext, gditemspecment.addinfocode)),
    };
}

// Loads only the columns named, for at most 500 declarations and 200 messages, so a column newly
// shown in the list must be added here too.
Sources declarationListSources() {
    return {
        headers()
            .columns({gdhead.locrefnum, gdhead.movrefnum, gdhead.consignor.name, gdhead.consignee.name,
                      gdhead.depcustoffrefnum, gdhead.destcustoffrefnum, gdhead.decldate, gdhead.finstatcode,
                      gdhead.custstatcode, gdhead.driver.name, gdhead.carrier.name, gdhead.idtrmcrossbrd,
                      gdhead.security, gdhead.typeofdecl, gdhead.ourrefnum})
            .limit(500)
            .readOnly()
            .noLock(),
        followerSource(g2bmsg, gdhead, messagesOfDeclaration)
            .columns({g2bmsg.doctype, g2bmsg.msgname, g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.docuuid, g2bmsg.corid,
                      g2bmsg.rcvtstmp, g2bmsg.dateofprep, g2bmsg.timeofprep, g2bmsg.crtstamp, g2bmsg.crdevice})
            .orderBy({g2bmsg.uq_id})
            .limit(200)
            .noLock(),
    };
}

// Passes `cguid` along with both numbers, as the MRN is empty until customs gives one.
Sql messagesOfDeclaration(const Record& head) {
    return messagesOfDocument(transitApplication.appId, head[gdhead.locrefnum], head[gdhead.movrefnum],
                              head[gdhead.cguid]);
}

} // namespace vestar
