#include "g2b/exchange/message_store.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "platform/environment/clock.h"
#include "platform/xml/xml_document.h"

#include <QCryptographicHash>

namespace vestar {
namespace {

Record columnsOf(const Record& row) {
    Record values;
    for (const DeclaredColumn* column : g2bmsg.declaredColumns()) {
        // `pcguid` is the office's document that the message belongs to.
        if (row.has(*column) && (!isRecordKey(column->name) || column == &g2bmsg.pcguid))
            values.set(column->name, column->fit(row.at(column->name)));
    }
    return values;
}

QString textOf(const Record& values, const ColumnSpec& column) {
    return values.value(column.name).text();
}

const Text& identityOf(const Record& values) {
    return textOf(values, g2bmsg.tradermsgid).isEmpty() ? g2bmsg.docuuid : g2bmsg.tradermsgid;
}

const QList<Term>& storedColumns() {
    static const QList<Term> columns{g2bmsg.uq_id,     g2bmsg.corid,  g2bmsg.docuuid,  g2bmsg.locrefnum,
                                     g2bmsg.movrefnum, g2bmsg.pcguid, g2bmsg.g2bstatus};
    return columns;
}

std::optional<Record> findStored(const Record& values, const Text& id) {
    return select(g2bmsg)
        .columns(storedColumns())
        .where(equals(id, textOf(values, id)) && equals(g2bmsg.doctype, textOf(values, g2bmsg.doctype)))
        .orderByDescending(g2bmsg.uq_id)
        .first(db());
}

/// The message of customs that a B2G document carries, as it is written, with the trader and the application that it
/// is addressed to; "" for a document that carries none.
QString customsMessageOf(const QString& document) {
    try {
        const XmlElement envelope = XmlDocument::fromText(document).root();
        const XmlElement message = envelope.child("Content/Data");
        return message ? envelope.text("RequestHeader/TraderId") + '/' + envelope.text("RequestHeader/AppId") + '/' +
                             message.toXml()
                       : QString();
    } catch (const ParseError&) {
        return {};
    }
}

/// A message of customs is one answer whatever id the service lists it under: it keeps its identification and what
/// it says when the service gives it again. "" for the office's own messages, and for one without an identification.
QString answerIdentity(const Record& values) {
    if (!textOf(values, g2bmsg.tradermsgid).isEmpty() || textOf(values, g2bmsg.msgid).isEmpty())
        return {};
    const QString message = customsMessageOf(textOf(values, g2bmsg.g2bdata));
    return message.isEmpty() ? QString()
                             : QCryptographicHash::hash(message.toUtf8(), QCryptographicHash::Sha256).toHex();
}

/// The row of the message, under the id that it came under or, for an answer that the service gave again under
/// another, the row of its first delivery.
std::optional<Record> findStored(const Record& values) {
    if (std::optional<Record> stored = findStored(values, identityOf(values)))
        return stored;
    const QString identity = answerIdentity(values);
    if (identity.isEmpty())
        return std::nullopt;
    QList<Term> columns = storedColumns();
    columns << g2bmsg.g2bdata;
    for (const Record& stored :
         select(g2bmsg)
             .columns(columns)
             .where(equals(g2bmsg.msgid, textOf(values, g2bmsg.msgid)) &&
                    equals(g2bmsg.doctype, textOf(values, g2bmsg.doctype)) && isBlank(g2bmsg.tradermsgid))
             .orderBy(g2bmsg.uq_id)
             .rows(db())) {
        if (answerIdentity(Record(values).set(g2bmsg.g2bdata, stored[g2bmsg.g2bdata])) == identity)
            return stored;
    }
    return std::nullopt;
}

void update(const Record& stored, const Record& values) {
    updateRows(db(), g2bmsg, values, equals(g2bmsg.uq_id, stored[g2bmsg.uq_id]));
}

/// The same on every workstation, and for each delivery of one answer.
QString guidOf(const Record& values, const Text& id) {
    const QString answer = answerIdentity(values);
    const QString identity = answer.isEmpty()
                                 ? id.name + '/' + textOf(values, g2bmsg.doctype) + '/' + textOf(values, id)
                                 : "answer/" + textOf(values, g2bmsg.doctype) + '/' + answer;
    return QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).left(16).toHex().toUpper();
}

QString deviceOf() {
    return app().machineId + " # " + app().user.loginname;
}

/// What a row stored now carries besides the message's own columns.
Record& stamped(Record& values, const Text& id) {
    return values.set(g2bmsg.cguid, guidOf(values, id))
        .set(g2bmsg.crusr, app().user.oper_id)
        .set(g2bmsg.crou, app().ou.posl_id)
        .set(g2bmsg.crdevice, deviceOf())
        .set(g2bmsg.crtstamp, now());
}

} // namespace

Stored write2Db(const Record& row) {
    Record values = columnsOf(row);
    const Text& id = identityOf(values);
    if (textOf(values, id).isEmpty())
        return Stored::No;

    if (const std::optional<Record> stored = findStored(values)) {
        Record lacking;
        for (const Text* column : {&g2bmsg.corid, &g2bmsg.locrefnum, &g2bmsg.movrefnum, &g2bmsg.pcguid}) {
            if (const QString text = textOf(values, *column); (*stored)[*column].isEmpty() && !text.isEmpty())
                lacking.set(*column, text);
        }
        if (!lacking.isEmpty())
            update(*stored, lacking);
        return Stored::Before;
    }

    insertRow(db(), g2bmsg, stamped(values, id));
    return Stored::Now;
}

Stored rewrite2Db(qint64 place, const Record& row) {
    Record values = columnsOf(row);
    const Text& id = identityOf(values);
    if (place <= 0 || textOf(values, id).isEmpty())
        return write2Db(row);
    // Whole, as an insert would leave it: what the earlier storing had and this one has not goes.
    Record whole = g2bmsg.blankRow();
    whole.merge(stamped(values, id));
    if (updateRows(db(), g2bmsg, whole, equals(g2bmsg.uq_id, place)) == 0)
        return write2Db(row);
    return Stored::Now;
}

Stored writeResp2Db(const Record& row) {
    const Record values = columnsOf(row);
    if (textOf(values, g2bmsg.tradermsgid).isEmpty())
        return Stored::No;

    const std::optional<Record> stored = findStored(values, g2bmsg.tradermsgid);
    if (!stored)
        return Stored::No;
    if ((*stored)[g2bmsg.docuuid] == textOf(values, g2bmsg.docuuid))
        return Stored::Before;
    update(*stored, values);
    return Stored::Now;
}

QString messageGuid(const Record& row) {
    const Record values = columnsOf(row);
    const Text& id = identityOf(values);
    return textOf(values, id).isEmpty() ? QString() : guidOf(values, id);
}

bool takeBackUnsent(const QString& guid) {
    return updateRows(db(), g2bmsg, {{g2bmsg.sent, false}},
                      equals(g2bmsg.cguid, guid) && equals(g2bmsg.sent, true) && equals(g2bmsg.accepted, false) &&
                          isBlank(g2bmsg.docuuid) && equals(g2bmsg.crdevice, deviceOf())) > 0;
}

void writeExchangeStatus(const Record& row, const QString& status) {
    const Record values = columnsOf(row);
    if (textOf(values, identityOf(values)).isEmpty())
        return;
    const std::optional<Record> stored = findStored(values);
    if (stored && (*stored)[g2bmsg.g2bstatus] != status)
        update(*stored, {{g2bmsg.g2bstatus, status}});
}

qint64 newestMessage() {
    return select(g2bmsg).columns({maxOf(g2bmsg.uq_id)}).value(db()).integer();
}

QList<Record> unplacedSince(qint64 uqId) {
    return select(g2bmsg)
        .columns({g2bmsg.uq_id, g2bmsg.appid, g2bmsg.msgtype, g2bmsg.doctype, g2bmsg.locrefnum, g2bmsg.movrefnum,
                  g2bmsg.pcguid, g2bmsg.corid, g2bmsg.docuuid, g2bmsg.traderid, g2bmsg.g2bstatus})
        .where(greaterThan(g2bmsg.uq_id, uqId) && equals(g2bmsg.crdevice, deviceOf()) &&
               isIn(unindexed(db().dialect(), g2bmsg.g2bstatus), {otherTrader, noDocument, deletedDocument}))
        .orderBy(g2bmsg.uq_id)
        .rows(db());
}

} // namespace vestar
