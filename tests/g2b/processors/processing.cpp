/*
 * Builds the messages that the processor tests exchange and passes them to the processor of their
 * application. Outgoing wraps its content in an envelope as a request or a receipt, while
 * receive() takes a ready sample; the results are read back from the database.
 */
#include "processing.h"

#include "outside/customs/stand_ins.h"
#include "platform/xml/xml_document.h"

namespace vestar::processing {
namespace {

// All placeholders are filled in one pass, so a "%1" inside `data` stays as it is. Nothing is
// escaped: `data` goes in as XML and must be well formed.
QString envelope(const Outgoing& message, const QString& responseHeader, const QString& data) {
    return QString("<b2g:B2GDocument xmlns:b2g='urn:b2g'><b2g:RequestHeader><b2g:AppId>%1</b2g:AppId>"
                   "<b2g:TraderId>47182059363</b2g:TraderId><b2g:TraderMsgId>%2</b2g:TraderMsgId></b2g:RequestHeader>%3"
                   "<b2g:Content><b2g:DocType>%4-MSG</b2g:DocType><b2g:Data>%5</b2g:Data></b2g:Content>"
                   "</b2g:B2GDocument>")
        .arg(message.appId, message.id, responseHeader, message.kind, data);
}

} // namespace

const OutsideDocument arrivals("leastarrival"), imports("leastimport"), fulfilments("leastfulfilment");
const LeastIntrastat intrastats;

void installLeastModules(Registry& registry) {
    addStandIn(registry, "ncts.gdarrfactory", arrivals);
    addStandIn(registry, "ais", imports);
    addStandIn(registry, "ais.gdmrpfactory", fulfilments);
    addStandIn(registry, "inst", intrastats);
}

// Reads the row anew at each call, so it shows what the last message changed. The row must still
// exist.
QString Declaration::operator[](const QString& column) const {
    return select(table).where(equals(table.uq_id, id)).first(db())->at(column).text();
}

// Declares the `ct` prefix, which the content may use without declaring it, as the Intrastat
// reporting data does.
QString Outgoing::document() const {
    return envelope(*this, {},
                    QString("<ns4:%1 xmlns:ns4='urn:message' xmlns:ct='urn:types'><TechnicalHeader>"
                            "<ct:MessageIdentification>msg-%2</ct:MessageIdentification></TechnicalHeader>%3</ns4:%1>")
                        .arg(kind, id, content));
}

QString Outgoing::receipt() const {
    return envelope(*this,
                    "<b2g:ResponseHeader><b2g:DocUuid>uuid-" + id +
                        "</b2g:DocUuid><b2g:ReceiveTimestamp>2026-03-02T10:13:12.250Z</b2g:ReceiveTimestamp>"
                        "</b2g:ResponseHeader>",
                    {});
}

// Passes the declaration's key along, which readAsFile() does not. A message that was not accepted
// gets a bare fault in place of the receipt.
Stored Outgoing::send(const Declaration& of, bool accepted) const {
    return makeMsgProcessor(appId)->procG2bSentDocument({.reqMsg = document(),
                                                         .respMsg = accepted ? receipt() : "<Fault/>",
                                                         .docObjId = of.key(),
                                                         .accepted = accepted});
}

QString references(const QString& lrn, const QString& mrn) {
    return QString("<BusinessHeader><ReferenceNumber>%1</ReferenceNumber>"
                   "<DocumentReferenceNumber>%2</DocumentReferenceNumber></BusinessHeader>")
        .arg(lrn, mrn);
}

// The AppId is read after the replacements, so replacing it also changes the processor: CC917A
// with "ISA.HR" goes to the Intrastat one.
Stored receive(const QString& kind, const Replacements& replacements, const QString& corId) {
    const QString document = sampleMessage(kind, replacements);
    return makeMsgProcessor(XmlDocument::fromText(document).find("AppId").text())->procG2bRecvMsg(document, corId);
}

// With no row stored it gives a blank one, so a check fails on its value instead of reading an
// empty result.
Record lastStored() {
    return select(g2bmsg).orderByDescending(g2bmsg.uq_id).first(db()).value_or(g2bmsg.blankRow());
}

qint64 storedCount() {
    return select(g2bmsg).count(db());
}

} // namespace vestar::processing
