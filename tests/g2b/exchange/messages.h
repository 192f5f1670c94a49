#pragma once

#include "data/database/db.h"
#include "framework/context/app.h"
#include "g2b/exchange/sender.h"
#include "g2b/tables.h"
#include "sandbox/customs/documents.h"
#include "support/customs.h"

#include <QCryptographicHash>

namespace vestar {

inline constexpr char testLrn[] = "4718205936326000000042";

/// A transit message of the kind that the envelope names, with these items in its business header.
inline QString transitText(const Envelope& envelope, const XmlWriter::Attributes& header) {
    return genG2bMsg(envelope, [&](XmlWriter& xml) {
        xml.openTag("ns4:" + envelope.messageType, {{"xmlns", "urn:m"}, {"xmlns:ct", "urn:t"}, {"xmlns:ns4", "urn:m"}});
        xml.group("TechnicalHeader", [&] { xml.addTag("ct:MessageIdentification", getNewIcr()); });
        xml.group("BusinessHeader", [&] {
            for (const auto& [name, value] : header)
                xml.addTag(name, value);
        });
        xml.closeTag();
    });
}

inline QString declarationText(const Envelope& envelope, const QString& lrn) {
    return transitText(envelope, {{"ReferenceNumber", lrn}, {"Place", "Čakovec & Đakovo"}});
}

/// Of a declaration of its own for each LRN.
inline OutgoingMessage declaration(const QString& lrn = testLrn) {
    return {{transitApplication, "CC015B", "c0015b_", lrn},
            declarationText({transitApplication, "CC015B", newTraderMsgId(), "c0015b_" + lrn}, lrn),
            QCryptographicHash::hash(lrn.toUtf8(), QCryptographicHash::Md5).toHex().toUpper(),
            {{"uq_id", 1}},
            lrn};
}

/// A movement of this office, and a message that customs may send about it.
inline sandbox::Submission movement(const QString& lrn = testLrn) {
    return {.traderId = app().company.oib, .lrn = lrn, .mrn = sandbox::mrnFor(lrn)};
}
inline const sandbox::Answer& acceptance() {
    return sandbox::conversation().at("CC015B").front();
}

inline QList<Record> storedMessages() {
    return select(g2bmsg).orderBy(g2bmsg.uq_id).rows(db());
}

inline QStringList storedKinds() {
    QStringList kinds;
    for (const Record& row : storedMessages())
        kinds << row[g2bmsg.doctype];
    return kinds;
}

} // namespace vestar
