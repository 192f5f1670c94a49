/*
 * Turns the text of a B2G document into a row of `g2bmsg`. The constructor parses the envelope and
 * fills the columns that it gives; a reader suited to the kind of message then adds what the
 * customs body holds. The readers write through take(), so an item that is absent leaves a column
 * alone and a later non-empty one replaces an earlier one. A text that cannot be parsed gives null
 * elements, from which nothing is read, so callers test `envelope` before they go on.
 */
#include "g2b/processors/message.h"

#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

// Malformed XML and a well-formed document with another root end alike, as a null element, so a
// SOAP fault or plain text does not throw here.
XmlElement envelopeOf(const QString& document) {
    try {
        const XmlElement root = XmlDocument::fromText(document).root();
        return root.is("b2g:B2GDocument") ? root : XmlElement();
    } catch (const ParseError&) {
        return {};
    }
}

/// "2013-06-04" with its time as written, or the entry-summary system's "130604" and "2240".
void readPreparation(B2gMessage& message, const QString& date, const QString& time) {
    // Six characters mean a year without its century, which is taken as 20: "130604" becomes
    // "20130604". Unlike the time, the date is set even when it is missing or unreadable, and is
    // then an invalid QDate.
    const bool isShort = date.size() == 6;
    message.row.set(g2bmsg.dateofprep, isShort ? QDate::fromString("20" + date, "yyyyMMdd")
                                               : QDate::fromString(date.left(10), Qt::ISODate));
    // "2240" becomes "22:40"; a time of another length stays as written.
    message.take(g2bmsg.timeofprep, isShort && time.size() == 4 ? time.left(2) + ':' + time.right(2) : time);
}

} // namespace

// `body` and `kind` are read from `envelope`, so the members must stay declared in this order. The
// kind ends before the first hyphen: "IR001A-MSG.INST" gives "IR001A".
B2gMessage::B2gMessage(const QString& document)
    : envelope(envelopeOf(document)), body(envelope.child("Content/Data/*")),
      kind(envelope.text("Content/DocType").section('-', 0, 0)), row(g2bmsg.blankRow()) {
    take(g2bmsg.traderid, envelope.text("RequestHeader/TraderId"));
    take(g2bmsg.appid, envelope.text("RequestHeader/AppId"));
    take(g2bmsg.doctype, kind);
    row.set(g2bmsg.g2bdata, document);
}

void B2gMessage::take(const Text& column, const QString& text) {
    if (!text.isEmpty())
        row.set(column, text);
}

// Here the first value wins, whereas with take() the last non-empty one does.
void B2gMessage::setIfEmpty(const Text& column, const QString& text) {
    if (row[column].isEmpty())
        row.set(column, text);
}

Record responseColumns(const B2gMessage& response) {
    Record columns;
    if (!response.isResponse())
        return columns;

    const std::pair<const Text&, const char*> items[] = {{g2bmsg.tradermsgid, "RequestHeader/TraderMsgId"},
                                                         {g2bmsg.traderid, "RequestHeader/TraderId"},
                                                         {g2bmsg.appid, "RequestHeader/AppId"},
                                                         {g2bmsg.docuuid, "ResponseHeader/DocUuid"},
                                                         {g2bmsg.doctype, "Content/DocType"}};
    for (const auto& [column, path] : items) {
        // Empty items are left out, so that merging the result into a sent message's row does not
        // blank what it already has.
        if (const QString text = response.envelope.text(path); !text.isEmpty())
            columns.set(column, text);
    }
    // Without its fraction and its zone, so that it stays as the service wrote it.
    const QString received = response.envelope.text("ResponseHeader/ReceiveTimestamp").left(19);
    // The first 19 characters reach to the seconds, as in "2013-06-04T22:40:15". The constructor
    // put the response's own text into `g2bdata`; here it becomes the `respdata` of the sent
    // message.
    return columns.set(g2bmsg.rcvtstmp, QDateTime::fromString(received, Qt::ISODate))
        .set(g2bmsg.respdata, response.row[g2bmsg.g2bdata]);
}

void readIdentification(B2gMessage& message) {
    const XmlElement header = message.body.child("TechnicalHeader");
    readPreparation(message, header.text("DateOfPreparation"), header.text("TimeOfPreparation"));
    message.take(g2bmsg.intctlref, header.text("InterchangeControlReference"));
    message.take(g2bmsg.msgid, header.text("MessageIdentification"));
    message.take(g2bmsg.msgtype, header.text("MessageType"));
    message.take(g2bmsg.origmsgid, header.text("OriginalMessageIdentification"));
}

void readReferences(B2gMessage& message) {
    const XmlElement header = message.body.child("BusinessHeader");
    message.take(g2bmsg.locrefnum, header.text("ReferenceNumber"));
    message.take(g2bmsg.movrefnum, header.text("DocumentReferenceNumber"));
    // Read after the general numbers, an arrival's own replace them when a header has both.
    message.take(g2bmsg.locrefnum, header.text("ArrivalLrn"));
    message.take(g2bmsg.movrefnum, header.text("ArrivalReferenceNumber"));
}

void readHeaders(B2gMessage& message) {
    message.take(g2bmsg.msgsend, message.body.text("TechnicalHeader/MessageSender"));
    message.take(g2bmsg.msgrcp, message.body.text("TechnicalHeader/MessageRecipient"));
    readIdentification(message);
    readReferences(message);
}

void readFlatHeaders(B2gMessage& message) {
    const XmlElement& body = message.body;
    message.take(g2bmsg.msgsend, body.text("MesSenMES3"));
    message.take(g2bmsg.msgrcp, body.text("MesRecMES6"));
    readPreparation(message, body.text("DatOfPreMES9"), body.text("TimOfPreMES10"));
    message.take(g2bmsg.intctlref, body.text("InterchangeControlReference"));
    message.take(g2bmsg.msgid, body.text("MesIdeMES19"));
    message.take(g2bmsg.msgtype, body.text("MesTypMES20"));
    message.take(g2bmsg.locrefnum, body.text("HEAHEA/RefNumHEA4"));
    message.take(g2bmsg.movrefnum, body.text("HEAHEA/DocNumHEA5"));
}

void readAccompanyingDocument(B2gMessage& message) {
    message.take(g2bmsg.movrefnum, message.body.text("DocumentReferenceNumber"));
    message.take(g2bmsg.msgrcp, message.envelope.text("RequestHeader/TraderAppId"));
}

// These ids replace the envelope's, so the later test of whether the message is the office's own
// looks at the rejected document's trader.
void readRejectedDocument(B2gMessage& message) {
    const XmlElement rejected = message.body.child("B2GDocumentInfo/RequestHeader");
    message.take(g2bmsg.docuuid, rejected.text("DocUuid"));
    message.take(g2bmsg.traderid, rejected.text("TraderId"));
    message.take(g2bmsg.tradermsgid, rejected.text("TraderMsgId"));
}

bool grantsCancellation(const B2gMessage& decision) {
    // A missing or non-numeric item converts to 0 and so counts as not granted; writeStatus() then
    // leaves the status as it is.
    const auto isSet = [&](const char* item) { return decision.body.child("BusinessHeader").text(item).toInt() == 1; };
    return isSet("CancellationDecision") || isSet("CancellationInitiatedByCustoms");
}

} // namespace vestar
