/*
 * Decides which customs messages answer each kind of trader message, and writes the bodies of
 * several of them. conversation() holds the table and answersTo() picks from a row by condition;
 * CustomsService passes each pick to answerDocument(), which writes the technical header and then
 * calls the body. The bodies read the Submission and write to the XmlWriter, and keep nothing
 * between calls.
 */
#include "sandbox/customs/conversation.h"

#include "platform/environment/clock.h"
#include "sandbox/customs/destination.h"
#include "sandbox/customs/imports.h"
#include "sandbox/customs/intrastat.h"

namespace vestar::sandbox {
namespace {

/// The business header with these elements after the MRN, and the office of departure.
void headerAndOffice(XmlWriter& xml, const Submission& to, const XmlWriter::Attributes& elements) {
    xml.group("BusinessHeader", [&] {
        xml.addNotEmptyTag("ReferenceNumber", to.lrn).addTag("DocumentReferenceNumber", to.mrn);
        for (const auto& [name, value] : elements)
            xml.addTag(name, value);
    });
    // The office is read from the declaration that got the MRN, since the message being answered
    // may be a later one, such as an amendment.
    xml.group("DepartureCustomsOffice",
              [&] { xml.addTag("ct:ReferenceNumber", to.declaration.text("DepartureCustomsOffice/ReferenceNumber")); });
}

void acceptance(XmlWriter& xml, const Submission& to) {
    headerAndOffice(xml, to, {{"AcceptanceDate", today()}});
}

/// Repeats elements of the trader's message, but never a guarantee's access code.
void repeat(XmlWriter& xml, const QList<XmlElement>& elements) {
    for (const XmlElement& element : elements) {
        XmlWriter::Attributes attributes;
        for (const auto& [name, value] : element.attributes())
            attributes.push_back({name, value});
        // An element with children becomes a group and is walked in turn; the access code is
        // dropped where its value would be written, at a leaf.
        if (element.child("*"))
            xml.group(element.name(), attributes, [&] { repeat(xml, element.children()); });
        else if (!element.is("AccessCode"))
            xml.addTag(element.name(), element.text(), attributes);
    }
}

/// The whole declaration as it was accepted, with the day by which the goods must arrive.
void release(XmlWriter& xml, const Submission& to) {
    xml.group("BusinessHeader", [&] {
        xml.addTag("DocumentReferenceNumber", to.mrn);
        repeat(xml, to.declaration.children("BusinessHeader/*"));
        xml.addTag("AcceptanceDate", today()).addTag("IssuingDate", today());
    });
    for (const XmlElement& section : to.declaration.children()) {
        // writeMessage() has already written this answer's technical header, and the business
        // header is merged above. The braces make a list of one, so that repeat() writes the
        // section's own tag and not just its content.
        if (!section.is("TechnicalHeader") && !section.is("BusinessHeader"))
            repeat(xml, {section});
        // A declaration with a ControlResult of its own has it repeated by this loop, so one is
        // added only when it is absent. Released on 1 March, the goods get until 9 March.
        if (section.is("DestinationCustomsOffice") && !to.declaration.child("ControlResult")) {
            xml.group("ControlResult",
                      [&] { xml.addTag("ct:ControlResultCode", "A2").addTag("ct:DateLimit", today().addDays(8)); });
        }
    }
}

void amendmentAcceptance(XmlWriter& xml, const Submission& to) {
    headerAndOffice(xml, to, {{"DateOfAmendment", today()}, {"AmendmentAcceptanceDate", today()}});
}

/// Customs refuses these only when a test asks it to.
bool whenAsked(const Submission&) {
    // Keeps an answer out of answersTo() while its entry stays in conversation(), from where it
    // can be handed to CustomsService::answer().
    return false;
}

void amendmentRejection(XmlWriter& xml, const Submission& to) {
    headerAndOffice(xml, to,
                    {{"DateOfAmendment", today()},
                     {"AmendmentRejectionDate", today()},
                     {"AmendmentRejectionMotivation", "Izmjena nije dopuštena."}});
}

// The body gives neither the MRN nor the office of departure, so the LRN is what names the
// declaration in it.
void rejection(XmlWriter& xml, const Submission& to) {
    xml.group("BusinessHeader", [&] {
        xml.addNotEmptyTag("ReferenceNumber", to.lrn);
        xml.addTag("DeclarationRejectionDate", today()).addTag("DeclarationRejectionMotivation", "Neispravan jamac.");
    });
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
    // The order within a row is the order of delivery. In the CC415A row the conditions exclude
    // each other: without an import office the declaration gets CC406A, with one it gets CC428A
    // and then CC429A.
    static const std::map<QString, std::vector<Answer>> answers{
        {"CC015B", {{"CC028A", acceptance}, {"CC029B", release}, {"CC016A", rejection, whenAsked}}},
        {"CC013B", {{"CC004A", amendmentAcceptance}, {"CC005A", amendmentRejection, whenAsked}}},
        {"CC014A", {{"CC009A", cancellation}}},
        {"CC007A", {{"CC043A", unloadingPermission}}},
        {"CC044A", {{"CC025A", releaseAtDestination}}},
        {"CC415A",
         {{"CC406A", importRejection, std::not_fn(isAcceptable), true},
          {"CC428A", importAcceptance, isAcceptable},
          {"CC429A", importRelease, isAcceptable}}},
        {"CC413A", {{"CC404A", importAmendmentAcceptance}, {"CC405A", importAmendmentRejection, whenAsked}}},
        {"CC414A", {{"CC409A", importCancellation}}},
        {"IR001A",
         {{"CC917A", intrastatXmlError, std::not_fn(isWellFormedIntrastat)},
          {"IR906A", intrastatRejection, isRefusedIntrastat},
          {"IR905A", intrastatRegistration, isRegisteredIntrastat}}},
    };
    return answers;
}

std::vector<Answer> answersTo(const Submission& message) {
    std::vector<Answer> given;
    // Calling an empty std::function throws, so its presence is tested first. A CC015B gets CC028A
    // and CC029B, but not CC016A, whose condition is whenAsked().
    if (const auto row = conversation().find(message.kind); row != conversation().end())
        std::ranges::copy_if(row->second, std::back_inserter(given),
                             [&](const Answer& next) { return !next.when || next.when(message); });
    return given;
}

} // namespace vestar::sandbox
