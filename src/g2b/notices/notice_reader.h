#pragma once

#include "master/partners/trader.h"
#include "platform/xml/xml_document.h"

namespace vestar {

/// The message element `kind` ("CC043A") of a stored B2G document. Null when the document holds another; a text that
/// is no XML is also logged.
XmlElement findNotice(const QString& document, const QString& kind);

/// Fills one row of a layout from the descendants of one element of a received message:
///
///     NoticeReader(gdmrq, message).take(gdmrq.rspdate, "BusinessHeader/DateLimitForResponse").row()
///
/// A name without a prefix is known by its local name; "ct:ReferenceNumber" only in the namespace that the message
/// binds to "ct", under whatever prefix. Of several elements on one path the last counts. A missing one leaves its
/// column as it is. Nothing is cut or rounded before the row goes into a cursor.
class NoticeReader {
public:
    NoticeReader(const Layout& layout, XmlElement element);

    /// By the column's type: a number such as "1,823.880" (else 0), a whole date such as "2011-11-20" (else none, and
    /// the error log names the element), true for "1", or the text.
    NoticeReader& take(const DeclaredColumn& column, const QString& path);
    /// Name, address and tax number. Customs gives no type, id or country name of a party, so those stay empty.
    NoticeReader& take(const Trader& party, const QString& path);
    /// The texts of all the elements on the path, joined with ";".
    NoticeReader& takeAll(const Memo& column, const QString& path);

    Record row() const { return m_row; }

private:
    XmlElement m_element;
    Record m_row;
};

} // namespace vestar
