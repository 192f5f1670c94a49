#pragma once

#include "g2b/viewer/message_field.h"

#include <vector>

namespace vestar {

/// The errors that a kind of message lists; see reported_errors.h.
enum class ErrorTable {
    None,
    Functional, ///< type and place, with the current row's reason under them
    Rejection,  ///< functional errors under the fields: place and reason
    Xml,        ///< numbered reasons
    Listed      ///< code, item and place, with the current row's description under them
};

/// A kind of message that has a view of its own.
struct MessageKind {
    QString element; ///< "CC028A"
    QString title;
    std::vector<MessageField> fields = {};
    ErrorTable errors = ErrorTable::None;
    QString pdfElement = {}; ///< holds a document in Base64, which is then all that is shown

    /// "IE028 Dodijeljen MRN"
    QString heading() const;
};

const std::vector<MessageKind>& messageKinds();
/// By the local name of the message element. Null for a kind that has no view of its own.
const MessageKind* findMessageKind(const QString& element);

/// The PDF that a DM101A, DM401A or CCEADA carries; empty for another message and for one that lacks it.
QByteArray embeddedPdf(const XmlElement& message);

} // namespace vestar
