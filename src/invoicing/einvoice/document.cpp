/*
 * Writes the XML in which an invoice goes to the e-invoice service: a header, the invoice in UBL
 * and an attached document that can carry the printed form. eInvoiceDocument() drives one
 * XmlWriter, owned by a UblWriter that adds the currency and the rules for zero and empty values.
 * Tags come out in the order of the calls, and the schemas prescribe that order, so moving a call
 * changes whether the document is valid. Apart from its arguments it reads settings, the logged-in
 * firm and the customer's mail address from the database. invoicePdf() prints the form separately,
 * and its bytes, possibly none, are passed in as an argument.
 */
#include "invoicing/einvoice/document.h"

#include "app/printing/print_manager.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/invoices/print_forms.h"
#include "invoicing/invoices/tables.h"
#include "master/partners/tables.h"
#include "master/partners/trader.h"
#include "platform/diagnostics/error_log.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/sql/select.h"

#include <QFile>

#include <map>

namespace vestar {
namespace {

// Columns used as keys into the line records; no amounts are held here.
const ServiceAmounts& amounts = invitem.amounts;

// Namespace names are compared as text by XML parsers, character for character, and are not
// fetched. The strings below must therefore stay exactly as they are.
const QString xsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
const QString ublPrefix = "urn:oasis:names:specification:ubl:schema:xsd:";
const QString aggregates = ublPrefix + "CommonAggregateComponents-2";
const QString basics = ublPrefix + "CommonBasicComponents-2";

// The setting supplies the host part alone; the path with its version is fixed here, and the
// schema location in eInvoiceDocument() is built from the same result.
QString serviceNamespace() {
    return setting("einvoice.namespace", "http://eracun.example") + "/eracun/erp/OutgoingInvoicesData/v3.2";
}

QString codeList(const QString& name) {
    return setting("einvoice.codelisthost", "http://eracun-sifre.example") + "/ubl/os-ubl-2.0/cl/gc/" + name;
}

XmlWriter::Attributes countryCode() {
    return {{"listAgencyID", "6"},
            {"listAgencyName", "United Nations Economic Commission for Europe"},
            {"listID", "ISO3166-1"},
            {"listName", "Country"},
            {"listSchemeURI", "urn:oasis:names:specification:ubl:codelist:gc:CountryIdentificationCode-2.0"},
            {"listURI", "http://docs.oasis-open.org/ubl/os-ubl-2.0/cl/gc/default/CountryIdentificationCode-2.0.gc"},
            {"listVersionID", "0.3"},
            {"name", "String"}};
}

// The list's name goes into three attributes: "paymentmeanscode" gives that listName, the scheme
// "urn:hrubl:codelist:paymentmeanscode-1.1" and a listURI ending in it.
XmlWriter::Attributes nationalCode(const QString& name) {
    return {{"listAgencyName", "RH"},
            {"listName", name},
            {"listSchemeURI", "urn:hrubl:codelist:" + name + "-1.1"},
            {"listURI", codeList(name)},
            {"listVersionID", "1.1"}};
}

// The same attributes and values as nationalCode("taxtypecode"), in another order, which has no
// meaning in XML.
XmlWriter::Attributes taxTypeCode() {
    return {{"listSchemeURI", "urn:hrubl:codelist:taxtypecode-1.1"},
            {"listVersionID", "1.1"},
            {"listName", "taxtypecode"},
            {"listURI", codeList("taxtypecode")},
            {"listAgencyName", "RH"}};
}

/// The attachment's file name: a receiver may take a "/" of the number for folders, so only letters, digits and "-"
/// are kept as they are.
QString attachmentName(const QString& number) {
    // Spaces go first, so they leave no underscore: "12 / 1" becomes "12/1" and then
    // "Invoice12_1.pdf".
    QString name = QString(number).remove(' ');
    for (QChar& character : name) {
        // isLetter() goes by Unicode, so letters such as "Č" are kept.
        if (!character.isLetter() && !character.isDigit() && character != u'-')
            character = u'_';
    }
    return "Invoice" + name + ".pdf";
}

// Pairs the XML stream with the invoice's currency, so that amounts cannot be written without
// their currencyID.
class UblWriter {
public:
    explicit UblWriter(const QString& currency) : m_currency(currency) {}

    // Public because the caller writes its plain tags to the same stream; a second writer would
    // split the document.
    XmlWriter xml;

    /// Two decimals with a point, in the invoice's currency; nothing for zero.
    void amount(const QString& name, const Decimal& value) {
        if (!value.isZero())
            anyAmount(name, value);
    }
    /// The same also for zero, where the schema requires the amount.
    void anyAmount(const QString& name, const Decimal& value) {
        xml.addTag(name, value.toString(2), {{"currencyID", m_currency}});
    }
    // For figures without a currency, such as a tax rate; a zero leaves the tag out, so a 0 %
    // subtotal has no Percent.
    void number(const QString& name, const Decimal& value) {
        if (!value.isZero())
            xml.addTag(name, value.toString(2));
    }
    // Keeps an element present without a value, where leaving it out would change the structure.
    void empty(const QString& name) { xml.openTag(name).closeTag(); }

    /// A party's name, country and tax number; an aggregate whose value is empty is left out, since the schema does
    /// not take it empty.
    void party(const QString& element, const QString& name, const QString& country, const QString& taxNumber) {
        xml.group(element, [&] {
            if (!isEmpty(name))
                xml.group("cac:PartyName", [&] { xml.addTag("cbc:Name", name); });
            if (!isEmpty(country))
                xml.group("cac:PostalAddress", [&] {
                    xml.group("cac:Country", [&] { xml.addTag("cbc:IdentificationCode", country, countryCode()); });
                });
            // The test is on the number after withoutCountry(), so one with nothing left after
            // that writes no legal entity.
            if (const QString number = withoutCountry(taxNumber); !number.isEmpty())
                xml.group("cac:PartyLegalEntity", [&] { xml.addTag("cbc:CompanyID", number); });
        });
    }

    // Serves both the invoice's totals for each tariff and rate and the single subtotal of a line.
    // The tax is written even at 0.00, while a zero taxable amount is left out.
    void taxSubtotal(const Decimal& taxable, const Decimal& tax, const Decimal& rate) {
        xml.group("cac:TaxSubtotal", [&] {
            amount("cbc:TaxableAmount", taxable);
            anyAmount("cbc:TaxAmount", tax);
            xml.group("cac:TaxCategory", [&] {
                empty("cbc:ID");
                empty("cbc:Name");
                number("cbc:Percent", rate);
                xml.group("cac:TaxScheme", [&] { xml.addTag("cbc:TaxTypeCode", "StandardRated", taxTypeCode()); });
            });
        });
    }

private:
    QString m_currency;
};

QString customerMail(const Record& head) {
    QString mail;
    attempt([&] {
        // Partners are matched by their code. Ordering by uq_id makes the choice repeatable if
        // several rows share it.
        if (const auto partner = select(imenik)
                                     .columns({imenik.einvemail})
                                     .where(equals(imenik.skr_naziv, head[invhead.customer.id]))
                                     .orderBy(imenik.uq_id)
                                     .first(db()))
            mail = (*partner)[imenik.einvemail];
    });
    // An address of blanks counts as none, and the caller then writes no contact.
    return mail.trimmed();
}

} // namespace

// Lines at 25 % of 100.00 and 50.00 with tax 25.00 and 12.50, and one at 13 % of 40.00 with tax
// 5.20, give two records when each rate has one tariff: 150.00 with 37.50, and 40.00 with 5.20.
// The tax is added up from the lines, not recomputed from the summed base, so rounding done on the
// lines is kept. No lines give an empty list.
QList<Record> taxSubtotals(const QList<Record>& lines) {
    const Number* const sums[] = {&amounts.iznbp,     &invitem.iznbp_dom, &amounts.iznos,
                                  &invitem.iznos_dom, &amounts.iznpor,    &invitem.iznpor_dom};
    // The map sorts by tariff and then by rate, so the subtotals come out in the same order
    // however the lines are arranged.
    std::map<std::pair<QString, Decimal>, Record> groups;
    for (const Record& line : lines) {
        const QString tariff = line[invitem.por_tar];
        const Decimal rate = line[amounts.por_stopa];
        // Creates an empty record only for a new pair; for a known one it returns the existing
        // group.
        auto [group, added] = groups.try_emplace({tariff, rate});
        if (added) {
            // A new group gets its key columns and zeros first, so that the addition below starts
            // from a number in every sum.
            group->second.set(invitem.por_tar, tariff).set(amounts.por_stopa, rate);
            for (const Number* sum : sums)
                group->second.set(*sum, Decimal());
        }
        for (const Number* sum : sums)
            group->second.set(*sum, group->second[*sum] + line[*sum]);
    }
    QList<Record> subtotals;
    for (const auto& [key, group] : groups)
        subtotals << group;
    return subtotals;
}

QByteArray eInvoiceDocument(const Record& head, const QList<Record>& lines, const QByteArray& pdf,
                            const EInvoiceOptions& options) {
    // Trimmed, so that a currency of blanks is treated as missing and falls back to HRK.
    const QString currency = QString(head[invhead.cid_val]).trimmed();
    UblWriter ubl(currency.isEmpty() ? QString("HRK") : currency);
    // An alias, not a copy: tags written through xml and amounts written through ubl have to land
    // in one stream.
    XmlWriter& xml = ubl.xml;
    const QString number = head[invhead.docrefnum];
    // Used for the invoice's party and again for the attached document's sender, which keeps the
    // two identical; customer below does the same for the receiver.
    const auto supplier = [&](const QString& element) {
        ubl.party(element, head[invhead.issuer.name], head[invhead.issuer.ctycode], head[invhead.issuer.tin]);
    };
    const auto customer = [&](const QString& element) {
        ubl.party(element, head[invhead.customer.name], head[invhead.customer.ctycode], head[invhead.customer.tin]);
    };
    // Has to come before the root tag, since XML allows a declaration only at the very start.
    if (!options.noXmlDeclaration)
        xml.declaration();
    const QString ns = serviceNamespace();
    // A root name given in the options brings its own attributes, which replace the default ones
    // entirely. The namespaces must then be among rootAttributes, or the elements below belong to
    // none.
    xml.openTag(options.rootName.value_or("OutgoingInvoicesData"),
                options.rootName ? options.rootAttributes
                                 : XmlWriter::Attributes{{"xsi:schemaLocation", ns + " OutgoingInvoicesData.xsd"},
                                                         {"xmlns", ns},
                                                         {"xmlns:xsi", xsiNamespace}});
    // Taken from the firm that is logged in, whereas the supplier party below comes from the
    // issuer stored on the invoice.
    xml.group("Header", [&] { xml.addNotEmptyTag("SupplierID", app().company.oib); });
    xml.group("OutgoingInvoice", [&] {
        xml.addNotEmptyTag("SupplierInvoiceID", number);
        xml.addNotEmptyTag("BuyerID", withoutCountry(head[invhead.customer.tin]));
        xml.group("InvoiceEnvelope", [&] {
            // UblWriter writes the prefixes "cac:" and "cbc:" literally, so this element has to
            // bind them, and so does the attached document further down. It is opened by hand and
            // needs the matching closeTag() after the last line.
            xml.openTag("Invoice", {{"xmlns", ublPrefix + "Invoice-2"},
                                    {"xmlns:cac", aggregates},
                                    {"xmlns:cbc", basics},
                                    {"xmlns:ext", ublPrefix + "CommonExtensionComponents-2"},
                                    {"xmlns:sac", ublPrefix + "SignatureAggregateComponents-2"},
                                    {"xmlns:sig", ublPrefix + "CommonSignatureComponents-2"},
                                    {"xmlns:xsi", xsiNamespace},
                                    {"xsi:schemaLocation", ublPrefix + "Invoice-2 HRInvoice.xsd"}});
            xml.addTag("cbc:UBLVersionID", "2.1");
            xml.addTag("cbc:CustomizationID", "urn:invoice.hr:ubl-2.1-customizations:FinaInvoice");
            xml.addTag("cbc:ProfileID", "MojEracunInvoice");
            xml.addNotEmptyTag("cbc:ID", number);
            xml.addNotEmptyTag("cbc:IssueDate", head[invhead.docdate]);
            xml.addNotEmptyTag("cbc:IssueTime", head[invhead.doctime]);
            xml.group("cac:AccountingSupplierParty", [&] { supplier("cac:Party"); });
            xml.group("cac:AccountingCustomerParty", [&] {
                customer("cac:Party");
                // Without an address the whole contact is left out, not just the mail tag.
                if (const QString mail = customerMail(head); !mail.isEmpty())
                    xml.group("cac:AccountingContact", [&] { xml.addTag("cbc:ElectronicMail", mail); });
            });
            xml.group("cac:PaymentMeans", [&] {
                xml.addTag("cbc:ID", "PM-001");
                xml.addTag("cbc:PaymentMeansCode", "42", nationalCode("paymentmeanscode"));
                // Left out when the invoice has no due date; the other tags of this group are
                // fixed.
                xml.addNotEmptyTag("cbc:PaymentDueDate", head[invhead.duedate]);
                xml.addTag("cbc:PaymentChannelCode", 3, nationalCode("paymentchannelcode"));
                xml.addTag("cbc:InstructionNote", "Plaćanje po računu");
                xml.addTag("cbc:PaymentID", "HR00");
            });
            xml.group("cac:TaxTotal", [&] {
                // The total is the one stored on the header, while the subtotals below are summed
                // from the lines, so both records passed in must belong to the same state of the
                // invoice.
                ubl.anyAmount("cbc:TaxAmount", head[invhead.totals.totaltaxamount]);
                for (const Record& subtotal : taxSubtotals(lines))
                    ubl.taxSubtotal(subtotal[amounts.iznbp], subtotal[amounts.iznpor], subtotal[amounts.por_stopa]);
            });
            xml.group("cac:LegalMonetaryTotal", [&] {
                // The net total fills both tags because no discounts or charges stand between the
                // sum of the lines and the amount before tax.
                ubl.amount("cbc:LineExtensionAmount", head[invhead.totals.totalnettoamount]);
                ubl.amount("cbc:TaxExclusiveAmount", head[invhead.totals.totalnettoamount]);
                ubl.amount("cbc:TaxInclusiveAmount", head[invhead.totals.totalamount]);
                // Written even at zero, and taken from its own column, since the sum to pay can
                // differ from the total with tax.
                ubl.anyAmount("cbc:PayableAmount", head[invhead.totalforpayamount]);
            });
            int ordinal = 0;
            for (const Record& line : lines) {
                xml.group("cac:InvoiceLine", [&] {
                    // The increment comes before the value is used, so the first line gets 1.
                    xml.addTag("cbc:ID", ++ordinal);
                    // As stored, with all its decimals.
                    if (const Decimal quantity = line[invitem.kolicina]; !quantity.isZero())
                        xml.addTag("cbc:InvoicedQuantity", quantity.toString(invitem.kolicina.decimals));
                    ubl.anyAmount("cbc:LineExtensionAmount", line[amounts.iznbp]);
                    // The lines carry no discount: none is charged, from the line's own net.
                    xml.group("cac:AllowanceCharge", [&] {
                        xml.addTag("cbc:ChargeIndicator", "false");
                        xml.addTag("cbc:MultiplierFactorNumeric", "0");
                        // Needs anyAmount(): amount() would drop the zero, and the allowance would
                        // have no amount.
                        ubl.anyAmount("cbc:Amount", 0);
                        ubl.anyAmount("cbc:BaseAmount", line[amounts.iznbp]);
                    });
                    xml.group("cac:TaxTotal", [&] {
                        ubl.anyAmount("cbc:TaxAmount", line[amounts.iznpor]);
                        // A line has one rate, so its single subtotal repeats the line's own net
                        // and tax.
                        ubl.taxSubtotal(line[amounts.iznbp], line[amounts.iznpor], line[amounts.por_stopa]);
                    });
                    xml.group("cac:Item", [&] {
                        // The service's text serves as both description and name; an empty text
                        // leaves both out.
                        xml.addNotEmptyTag("cbc:Description", line[amounts.tekst]);
                        xml.addNotEmptyTag("cbc:Name", line[amounts.tekst]);
                    });
                });
            }
            // Closes the Invoice element opened by openTag(); it must stay inside this group, or
            // the envelope would be closed in its place.
            xml.closeTag();
        });
    });
    xml.group("AttachedDocumentEnvelope", [&] {
        xml.group("AttachedDocument",
                  {{"xmlns", ublPrefix + "AttachedDocument-2"},
                   {"xmlns:xsi", xsiNamespace},
                   {"xmlns:cac", aggregates},
                   {"xmlns:cbc", basics},
                   {"xsi:schemaLocation", ublPrefix + "AttachedDocument-2 UBL-AttachedDocument-2.1.xsd"}},
                  [&] {
                      // The printed form of the invoice, from its supplier to its customer.
                      xml.addNotEmptyTag("cbc:ID", number);
                      xml.addNotEmptyTag("cbc:IssueDate", head[invhead.docdate]);
                      // The invoice's own number again, which ties the attachment to the invoice
                      // above.
                      xml.addNotEmptyTag("cbc:ParentDocumentID", number);
                      supplier("cac:SenderParty");
                      customer("cac:ReceiverParty");
                      xml.group("cac:Attachment", [&] {
                          // Without a PDF the Attachment element stays but holds nothing, and the
                          // rest of the document is the same. Base64 is pure ASCII, so the Latin-1
                          // conversion loses nothing.
                          if (!pdf.isEmpty())
                              xml.addTag("cbc:EmbeddedDocumentBinaryObject", QString::fromLatin1(pdf.toBase64()),
                                         {{"mimeCode", "application/pdf"}, {"filename", attachmentName(number)}});
                      });
                  });
    });
    // Closes the root, under whichever name it was opened, and completes the document before it is
    // turned into bytes.
    xml.closeTag();
    return xml.toUtf8();
}

QByteArray invoicePdf(const Record& head) {
    // An invoice without a document type has no form to print; this returns before any file is
    // touched and logs nothing.
    if (isEmpty(head[invhead.doctype]))
        return {};
    // A relative name, so the file lands in the process's working directory, and the next call
    // uses the same one.
    const QString file = "einv_test.pdf";
    // Only what this print writes is attached, never an earlier invoice's form.
    QFile::remove(file);
    const std::vector<PrintForm> forms = invoicePrintForms(head);
    // Prints one copy of the first form offered for the invoice; front() requires that
    // invoicePrintForms() returned at least one.
    const PrintOffer offer{.formId = "INVOICE",
                           .objId = {{invhead.uq_id.name, head[invhead.uq_id]}},
                           .factory = {"invoice", "printer"},
                           .idObl = forms.front().idObl,
                           .copies = 1};
    // Success reported by the print is not enough: the file must also be there, and since the old
    // one was removed above, its presence points to this print. A failure is logged and gives
    // empty bytes, so the invoice can still be sent without its attachment.
    if (!printToFile(offer, file) || !QFile::exists(file)) {
        logError(QString("Račun %1 nije ispisan u PDF, pa eRačun nema priloga.").arg(QString(head[invhead.docrefnum])));
        return {};
    }
    return readFile(file);
}

} // namespace vestar
