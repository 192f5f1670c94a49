/*
 * Builds a master and detail list from a RequestKind. The upper source reads requests from
 * `g2bmsg` and joins declarations and answers by MRN; the lower one reads the same table again for
 * the messages of the current request's movement. RequestList controls both, and the answer button
 * sends it "NEWDOC" with the `doctype` of the answer, by which it knows that task from others.
 */
#include "g2b/notices/request_factory.h"

#include "g2b/notices/request_list.h"
#include "g2b/tables.h"

namespace vestar {
namespace {

/// A blank MRN would match every document that has none yet.
Sql hasRequestsMrn(const Text& mrn) {
    return equals(mrn, g2bmsg.movrefnum) && notEquals(mrn, "");
}

// Both sources read `g2bmsg`, so this one gets an alias of its own, ending in the last three
// characters of the kind: "582" for "CC582". The left joins keep a request listed while it has no
// declaration or answer; those columns are then blank.
Source requestsOf(const RequestKind& kind) {
    const RequestJoin& join = kind.join;
    QList<Term> columns{g2bmsg.doctype, g2bmsg.msgname,  g2bmsg.movrefnum, g2bmsg.docuuid,
                        g2bmsg.corid,   g2bmsg.rcvtstmp, g2bmsg.crtstamp,  join.declared,
                        join.lrn,       join.status,     join.answered};
    // A party must be made from a declared column, because `declared` is dereferenced without a
    // check.
    for (const GridColumn& party : kind.parties)
        columns << *party.declared;
    return tableSource(g2bmsg)
        .as(g2bmsg.cursorAlias() + QString(kind.enquiry.request).right(3))
        .columns(columns)
        .leftJoin(join.declarations, hasRequestsMrn(join.declarationMrn))
        .leftJoin(join.answers, hasRequestsMrn(join.answerMrn))
        .where(equals(g2bmsg.doctype, kind.enquiry.request))
        .orderBy({descending(g2bmsg.uq_id)})
        .readOnly()
        .noLock();
}

/// Those with its MRN, and those that its declaration had before the MRN was known.
Sql messagesOfMovement(const Record& request) {
    // requestsOf() takes the LRN from the joined declaration, not from the message, so a request
    // without a declaration is followed by its MRN alone.
    const QString lrn = request[g2bmsg.locrefnum];
    const QString mrn = request[g2bmsg.movrefnum];
    // A blank name gives noRows(), since comparing with "" would bring in messages of unrelated
    // movements. With LRN "A" and MRN "M", the result is the messages with LRN "A" and no MRN,
    // plus those with MRN "M" under whatever LRN.
    const Sql byLrn = lrn.isEmpty() ? noRows() : equals(g2bmsg.locrefnum, lrn) && equals(g2bmsg.movrefnum, "");
    return byLrn || (mrn.isEmpty() ? noRows() : equals(g2bmsg.movrefnum, mrn));
}

// The order is oldest first, so in a movement with more than 200 messages the newest are the ones
// left out.
Source messagesUnder(const Source& requests) {
    return followerSource(g2bmsg, g2bmsg, messagesOfMovement)
        .under(requests.alias)
        .columns({g2bmsg.doctype, g2bmsg.msgname, g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.docuuid, g2bmsg.corid,
                  g2bmsg.rcvtstmp, g2bmsg.crtstamp, g2bmsg.crdevice})
        .orderBy({g2bmsg.uq_id})
        .limit(200)
        .noLock();
}

// What is shown here must also be among the columns that requestsOf() selects.
std::vector<GridColumn> requestColumns(const RequestKind& kind) {
    const RequestJoin& join = kind.join;
    std::vector<GridColumn> columns{GridColumn(join.declared).titled("Datum prijave"),
                                    GridColumn(join.lrn).titled("LRN"),
                                    g2bmsg.movrefnum,
                                    g2bmsg.crtstamp,
                                    GridColumn(join.answered).titled("Datum odgovora"),
                                    GridColumn(join.status).titled("Status")};
    std::ranges::copy(kind.parties, std::back_inserter(columns));
    columns.emplace_back(g2bmsg.rcvtstmp);
    return columns;
}

} // namespace

RequestFactory::RequestFactory(const RequestKind& kind) : StandardFactory(kind.caption) {
    // Built once and used twice: messagesUnder() ties the lower source to this one through its
    // alias.
    const Source requests = requestsOf(kind);
    viewer()
        .controlledBy<RequestList>(kind.enquiry, kind.appId, kind.sentKinds)
        .shownIn<BrowserView>()
        .from({requests, messagesUnder(requests)})
        .columns(requestColumns(kind))
        .rowStyle([styleOf = kind.statusStyle, status = &kind.join.status](const Record& row) {
            // This runs after the constructor, when `kind` may be gone. `status` still holds,
            // because `join.status` is a reference and its address is that of the table's own
            // column.
            return styleOf(row[*status]);
        })
        .detailGrid(g2bmsg, "gridg2bmsg",
                    {g2bmsg.doctype, GridColumn(g2bmsg.msgname).pixelsWide(222), g2bmsg.locrefnum, g2bmsg.movrefnum,
                     g2bmsg.docuuid, g2bmsg.corid, g2bmsg.rcvtstmp, g2bmsg.crtstamp, g2bmsg.crdevice})
        .commands({"cmdedit", "|", "cmdg2bmsgview", "|", "cmdreloadg2b",
                   kind.answerButton.sending("NEWDOC", {{"doctype", kind.enquiry.answer}})})
        .prints();
}

} // namespace vestar
