#pragma once

#include "g2b/tables.h"
#include "platform/xml/xml_document.h"

namespace vestar {

/// A B2G document on its way into `g2bmsg`. Below the root, elements are known by their local names: customs gives
/// every kind other prefixes.
struct B2gMessage {
    /// Reads the envelope. Of a text that is no B2G document only `g2bdata` is kept.
    explicit B2gMessage(const QString& document);

    bool isResponse() const { return bool(envelope.child("ResponseHeader")); }
    QString lrn() const { return row[g2bmsg.locrefnum]; }
    QString mrn() const { return row[g2bmsg.movrefnum]; }
    /// An empty text leaves the column as it is.
    void take(const Text& column, const QString& text);
    void setIfEmpty(const Text& column, const QString& text);

    XmlElement envelope; ///< null when the text is no B2G document
    XmlElement body;     ///< the customs message in it
    QString kind;        ///< "CC028A"
    Record row;          ///< every column of `g2bmsg`
};

/// The columns that the service's response adds to a sent document; none when `response` is not one.
Record responseColumns(const B2gMessage& response);

// The forms that messages take. Each reader fills the row with what it finds.

/// Date, time, identification and type, but not the parties.
void readIdentification(B2gMessage& message);
/// `ReferenceNumber` and `DocumentReferenceNumber`, or an arrival's two numbers.
void readReferences(B2gMessage& message);
/// The whole technical header and the references.
void readHeaders(B2gMessage& message);
/// The entry-summary kinds that have items such as `MesSenMES3` in place of headers.
void readFlatHeaders(B2gMessage& message);
/// An accompanying document has an MRN and no headers.
void readAccompanyingDocument(B2gMessage& message);
/// A CC917A is filed under the ids of the document that it rejects.
void readRejectedDocument(B2gMessage& message);

/// True when a decision on a cancellation grants it, or when customs has cancelled of its own accord.
bool grantsCancellation(const B2gMessage& decision);

} // namespace vestar
