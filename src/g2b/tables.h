#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// One row for each document that was sent to customs or received from it. Rows are added by write2Db() only.
struct G2bMsg : Table {
    G2bMsg();
    Text tradermsgid{this, "tradermsgid", 64, {.caption = "ID poruke trgovca"}};
    Text traderid{this, "traderid", 35, {.caption = "Trgovac"}};
    Text appid{this, "appid", 20, {.caption = "Aplikacija"}};
    /// The service's id of the document.
    Text docuuid{this, "docuuid", 48, {.caption = "ID dokumenta"}};
    /// Sent: the `cguid` of the office's document. Received: the `docuuid` of the message that it answers.
    Text corid{this, "corid", 48, {.caption = "Korelacija", .indexed = true}};
    Text doctype{this, "doctype", 5, {.caption = "Vrsta", .indexed = true}}; ///< "CC015" of "CC015B-MSG.NCTS"
    Text msgtype{this, "msgtype", 10, {.caption = "Tip poruke"}};            ///< "CC015B"
    Text msgname{this, "msgname", 120, {.caption = "Naziv poruke"}};
    Text msgid{this, "msgid", 48, {.caption = "Broj poruke"}};
    Text origmsgid{this, "origmsgid", 48, {.caption = "Broj izvorne poruke", .indexed = true}};
    Text msgsend{this, "msgsend", 35, {.caption = "Pošiljatelj"}};
    Text msgrcp{this, "msgrcp", 35, {.caption = "Primatelj"}};
    Date dateofprep{this, "dateofprep", {.caption = "Datum", .indexed = true}};
    Text timeofprep{this, "timeofprep", 8, {.caption = "Vrijeme"}};
    Text intctlref{this, "intctlref", 48, {.caption = "Kontrolni broj"}};
    Text locrefnum{this, "locrefnum", 22, {.caption = "LRN"}};
    Text movrefnum{this, "movrefnum", 21, {.caption = "MRN"}};
    DateTime rcvtstmp{this, "rcvtstmp", {.caption = "Zaprimljeno"}};
    Logical signed_{this, "signed", {.caption = "Potpisano"}};
    Logical sent{this, "sent", {.caption = "Poslano"}};
    Logical accepted{this, "accepted", {.caption = "Prihvaćeno"}};
    Text g2bstatus{this, "g2bstatus", 20, {.caption = "Status razmjene"}};
    Text respcode{this, "respcode", 20, {.caption = "Odgovor servisa"}};
    Memo g2bdata{this, "g2bdata", {.caption = "Dokument"}};  ///< the whole XML
    Memo respdata{this, "respdata", {.caption = "Odgovor"}}; ///< the service's response to a sent document
    Text crusr{this, "crusr", 10, {.caption = "Operater"}};
    Text crou{this, "crou", 10, {.caption = "Poslovnica"}};
    Text crdevice{this, "crdevice", 60, {.caption = "Računalo"}};
    DateTime crtstamp{this, "crtstamp", {.caption = "Spremljeno"}};
    /// Sent: the `docversion` of the office's document that the message was made of; null where it keeps none.
    Integer docversion{this, "docversion", {.caption = "Verzija dokumenta"}};
};
extern const G2bMsg g2bmsg;

/// The names of the kinds of message.
struct G2bMsgCodes : Table {
    G2bMsgCodes() : Table("g2bmsgcodes") {}
    Text sifra{this, "sifra", 5, {.caption = "Šifra", .indexed = true}}; ///< "IE015" for CC015B, "IR001" for IR001A
    Text naziv{this, "naziv", 120, {.caption = "Naziv"}};
    Text opis{this, "opis", 250, {.caption = "Opis"}};
};
extern const G2bMsgCodes g2bmsgcodes;

/// Each id under which the service listed a message that the office fetched and stored. The message's row need not
/// keep it: an error in the XML is filed under the ids of the document that it rejects, and a message that the
/// service gives again under another id is stored once. So the office knows, without fetching, what it holds.
struct G2bListed : Table {
    G2bListed();
    Text docuuid{this, "docuuid", 48, {.caption = "ID dokumenta"}};
};
extern const G2bListed g2blisted;

class Sql;

/// The messages of one document with the application `appId` of customs, sent or received: by its LRN while they
/// carry no MRN, by its MRN, and any that names the document in `pcguid`. An empty LRN or MRN finds nothing.
Sql messagesOfDocument(const QString& appId, const QString& lrn, const QString& mrn, const QString& cguid);

} // namespace vestar
