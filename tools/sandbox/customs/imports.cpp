/*
 * Judges import declarations and writes the bodies of the answers to them, to their amendments and
 * to their cancellations. isAcceptable() is the condition in conversation() that chooses between
 * importRejection() and the pair of importAcceptance() and importRelease(). The release also works
 * out the taxes from the goods items. Dates made here go through date8(), while dates that the
 * trader gave are repeated as they came.
 */
#include "sandbox/customs/imports.h"

#include "platform/environment/clock.h"

namespace vestar::sandbox {
namespace {

// Gives 5 March 2025 as "20250305".
QString date8(const QDate& day) {
    return day.toString("yyyyMMdd");
}

void references(XmlWriter& xml, const Submission& to) {
    xml.addNotEmptyTag("ReferenceNumber", to.lrn).addTag("DocumentReferenceNumber", to.mrn);
}

} // namespace

// A missing office and an empty one count alike.
bool isAcceptable(const Submission& declaration) {
    return !declaration.message.text("ImportCustomsOffice/ReferenceNumber").isEmpty();
}

void importAcceptance(XmlWriter& xml, const Submission& declaration) {
    xml.group("BusinessHeader", [&] {
        references(xml, declaration);
        xml.addTag("AcceptanceDate", date8(today()));
    });
}

void importRelease(XmlWriter& xml, const Submission& declaration) {
    QMap<QString, Decimal> taxes;
    Decimal total;
    for (const XmlElement& item : declaration.message.children("GoodsItem")) {
        for (const XmlElement& value : item.children("SpecialMentionsValues")) {
            if (value.text("ValueCode") == "CV001") {
                // A flat duty of a tenth and VAT of a quarter on the customs value, as an office might reckon them.
                const Decimal customs = Decimal::parse(value.text("ValueAmount")).value_or(0);
                // Each value is rounded before it is added. A customs value of 100.00 gives 10.00
                // of A00 and 27.50 of B00, 37.50 in total; two values of 10.04 give 2.00 of A00,
                // not 2.01. An amount that cannot be parsed counts as 0.
                taxes["A00"] += (customs * 0.1_d).rounded(2);
                taxes["B00"] += (customs * 1.1_d * 0.25_d).rounded(2);
            }
        }
    }
    // Summed from the rounded amounts, so that the grand total agrees with the groups written
    // below it.
    for (const Decimal& amount : taxes)
        total += amount;
    xml.group("BusinessHeader", [&] {
        references(xml, declaration);
        xml.addTag("AcceptanceDate", date8(today()));
        xml.addTag("GrandTotalTaxesAmount", total.toString(2));
    });
    // QMap iterates in key order, so A00 comes before B00. Without a CV001 value the map is empty
    // and no group is written.
    for (const auto& [type, amount] : taxes.asKeyValueRange()) {
        xml.group("TotalTaxesCalculationData",
                  [&] { xml.addTag("TaxType", type).addTag("GrandTotalTaxAmount", amount.toString(2)); });
    }
}

void importAmendmentAcceptance(XmlWriter& xml, const Submission& amendment) {
    xml.group("BusinessHeader", [&] {
        // read() found this MRN in the AmendmentData group when the business header had none.
        xml.addTag("DocumentReferenceNumber", amendment.mrn);
        xml.addTag("DateOfAmendment", amendment.message.text("AmendmentData/DateOfAmendment"));
        xml.addTag("AmendmentAcceptanceDate", date8(today()));
    });
}

void importAmendmentRejection(XmlWriter& xml, const Submission& amendment) {
    xml.group("BusinessHeader", [&] {
        xml.addTag("DocumentReferenceNumber", amendment.mrn);
        xml.addTag("DateOfAmendment", amendment.message.text("AmendmentData/DateOfAmendment"));
        xml.addTag("AmendmentRejectionDate", date8(today()));
        xml.addTag("AmendmentRejectionMotivation", "Izmjena nije dopuštena.");
    });
}

void importCancellation(XmlWriter& xml, const Submission& request) {
    xml.group("BusinessHeader", [&] {
        xml.addTag("DocumentReferenceNumber", request.mrn);
        xml.addTag("CancellationDecision", "1");
        xml.addTag("DateOfCancellationRequest", request.message.text("BusinessHeader/DateOfCancellationRequest"));
        xml.addTag("CancellationInitiatedByCustoms", "0");
        xml.addTag("DateOfCancellationDecision", date8(today()));
    });
}

// The error is fixed and fits the one ground for refusal, a missing import office. The body names
// no declaration; the technical header does that, as the entry in conversation() sets
// quotesOriginal.
void importRejection(XmlWriter& xml, const Submission&) {
    xml.group("FunctionalError", [&] {
        xml.addTag("ErrorType", "12");
        xml.addTag("ErrorPointer", "HEA.Import customs office");
        xml.addTag("ErrorReason", "R001");
    });
}

} // namespace vestar::sandbox
