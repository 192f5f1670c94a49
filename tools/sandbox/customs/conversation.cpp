#include "sandbox/customs/conversation.h"

#include "platform/environment/clock.h"

namespace vestar::sandbox {
namespace {

/// The business header with these elements after the MRN, and the office of departure.
void headerAndOffice(XmlWriter& xml, const Submission& to, const XmlWriter::Attributes& elements) {
    xml.group("BusinessHeader", [&] {
        xml.addNotEmptyTag("ReferenceNumber", to.lrn).addTag("DocumentReferenceNumber", to.mrn);
        for (const auto& [name, value] : elements)
            xml.addTag(name, value);
    });
    xml.group("DepartureCustomsOffice",
              [&] { xml.addTag("ct:ReferenceNumber", to.declaration.text("DepartureCustomsOffice/ReferenceNumber")); });
}

void acceptance(XmlWriter& xml, const Submission& to) {
    headerAndOffice(xml, to, {{"AcceptanceDate", today()}});
}

void release(XmlWriter& xml, const Submission& to) {
    headerAndOffice(xml, to, {{"AcceptanceDate", today()}, {"IssuingDate", today()}});
}

void amendmentAcceptance(XmlWriter& xml, const Submission& to) {
    headerAndOffice(xml, to, {{"DateOfAmendment", today()}, {"AmendmentAcceptanceDate", today()}});
}

void cancellation(XmlWriter& xml, const Submission& to) {
    headerAndOffice(xml, to,
                    {{"CancellationDecision", true},
                     {"DateOfCancellationRequest", today()},
                     {"CancellationInitiatedByCustoms", false},
                     {"DateOfCancellationDecision", today()}});
}

} // namespace

const std::map<QString, std::vector<Answer>>& conversation() {
    static const std::map<QString, std::vector<Answer>> answers{
        {"CC015B", {{"CC028A", acceptance}, {"CC029B", release}}},
        {"CC013B", {{"CC004A", amendmentAcceptance}}},
        {"CC014A", {{"CC009A", cancellation}}},
    };
    return answers;
}

} // namespace vestar::sandbox
