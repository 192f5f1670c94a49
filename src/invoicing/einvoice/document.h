#pragma once

#include "platform/xml/xml_writer.h"

namespace vestar {

/// The VAT of an invoice's lines by tax tariff code and then rate: `por_tar`, `por_stopa`, and the sums `iznbp`,
/// `iznbp_dom`, `iznos`, `iznos_dom`, `iznpor` and `iznpor_dom` of each group.
QList<Record> taxSubtotals(const QList<Record>& lines);

struct EInvoiceOptions {
    bool noXmlDeclaration = false;
    /// In place of the envelope's own root `OutgoingInvoicesData` and its attributes.
    std::optional<QString> rootName;
    XmlWriter::Attributes rootAttributes;
};

/// The outgoing-invoice envelope of the e-invoice service with the stored invoice `head` as a UBL 2.1 invoice of its
/// `lines`, and `pdf`, its printed form, attached in base 64 (its content left out when there is none). Amounts are
/// in the invoice's currency (`cid_val`, "HRK" when blank); tax numbers lose their country prefix; what is empty, zero
/// or no date is left out where the UBL 2.1 schema allows it, and an amount that it requires is written also when it
/// is zero. The attached document goes from the supplier to the customer under the invoice's number and date. The
/// firm's OIB, the customer's e-invoice address and the type are read from the work area.
QByteArray eInvoiceDocument(const Record& head, const QList<Record>& lines, const QByteArray& pdf,
                            const EInvoiceOptions& options = {});

/// The invoice printed as "INVOICE" in its type's variant, one copy, into a PDF file: its bytes, or nothing when the
/// invoice has no type or the print wrote no file. Printing it locks it where the firm locks printed invoices.
QByteArray invoicePdf(const Record& head);

} // namespace vestar
