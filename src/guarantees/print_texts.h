#pragma once

// What declarations' forms print of a party and of the embedded tables. Lines end in a carriage return. A function
// that takes `xml` takes the memo of that table, and throws ParseError when it cannot be read.

#include "master/partners/trader.h"

namespace vestar {

/// Name, street, place and country on four lines; "" for a party without a name.
QString partyLines(const Record& row, const Trader& party);
/// Those of `security`, or of `ordinary` where that stands for it.
QString securityPartyLines(const Record& row, const Trader& security, const Trader& ordinary);

/// On one line.
QString containersText(QString containers);
QString sensitiveGoodsText(const QString& code, Decimal quantity);
/// The codes ("C") or the quantities ("Q") of the rows that have a quantity.
QString sensitiveGoodsList(const QString& xml, const QString& mode);

enum class PackagesForm {
    Full,          ///< "CT Karton - 18 EV 7-24"
    Marks,         ///< "EV 7-24", all on one line
    NumberAndKind, ///< "18/CT - Karton - "
    SecurityList,  ///< "18 CT  Karton - EV 7-24"
    Bracketed      ///< "(18 CTEV 7-24)", all on one line
};
QString packagesText(const QString& xml, PackagesForm form = PackagesForm::Full);

/// A row of either table of documents.
struct DocumentEntry {
    QString type;
    QString reference;
    QString complement;
};
QList<DocumentEntry> previousDocuments(const QString& xml);
QList<DocumentEntry> producedDocuments(const QString& xml);
/// One entry for each type, with its distinct references and its first complement.
QList<DocumentEntry> mergedByType(const QList<DocumentEntry>& documents);
QString previousDocumentsText(const QList<DocumentEntry>& documents);
QString producedDocumentsText(const QList<DocumentEntry>& documents);

/// Does not throw: what cannot be read is logged and gives "".
QString specialMentionsText(const QString& xml);
QString itineraryText(const QString& xml);
/// The code of the office with this number, from 1; "" when there is none.
QString transitOfficeCode(const QString& xml, qint64 number);

} // namespace vestar
