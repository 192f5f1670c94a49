/*
 * Holds the catalogue of the message kinds that can be shown, each with its title, fields, error
 * table or embedded PDF, and finds a kind by the name of the message's element. Small builders
 * make the fields and the families of kinds that applications share, and one function for each
 * application lists its kinds. messageKinds() joins these lists once, and findMessageKind() and
 * embeddedPdf() search the result. The order of the fields matters, because a field with an empty
 * caption is shown beside the one before it.
 */
#include "g2b/viewer/message_kinds.h"

#include <algorithm>

namespace vestar {
namespace {

using enum MessageField::Reading;
using Reading = MessageField::Reading;
using Fields = std::vector<MessageField>;

constexpr int codeWidth = 6;
constexpr int officeWidth = 9;
constexpr int referenceWidth = 24;
constexpr int nameWidth = 40;

/// An item of the business header.
MessageField item(const char* caption, const char* name, const QString& element, Reading reading) {
    return {caption, name, "BusinessHeader/" + element, reading};
}

// The value is shown just as the message writes it; `width` counts characters.
MessageField text(const char* caption, const char* name, const QString& element, int width) {
    return {caption, name, "BusinessHeader/" + element, Reading::Text, width};
}

// The office is an element directly under the message, not under BusinessHeader. Its number is
// required: an office without a ReferenceNumber is logged, while a message without that office is
// not, as the parent is then missing too.
MessageField office(const char* caption, const char* name, const QString& element) {
    return {caption, name, element + "/ReferenceNumber", Reading::Text, officeWidth, true};
}

// `compose` gets the element at `path`, not its text, and so can join several of its children into
// one long text.
MessageField composed(const char* caption, const char* name, const char* path, QString (*compose)(const XmlElement&)) {
    return {.caption = caption, .name = name, .path = path, .reading = LongText, .compose = compose};
}

MessageField mrn() {
    return text("Dokument", "flddocrefnum", "DocumentReferenceNumber", referenceWidth);
}

// The caption varies because the LRN has different places: "Dokument" where it stands for the
// document's number, and "" where it follows the MRN on the same line.
MessageField lrn(const char* caption) {
    return text(caption, "fldrefnum", "ReferenceNumber", referenceWidth);
}

MessageField typeOfDeclaration() {
    return text("Vrsta deklaracije", "fldtypeofdecl", "TypeOfDeclaration", codeWidth);
}

MessageField rejectionReason(const char* name, const char* element) {
    return item("Razlog odbijanja", name, element, LongText);
}

/// Right under the document's number.
Fields withDeparture(Fields fields) {
    // Looks for the first field after the document's number that has a caption of its own, so that
    // the office does not come between the number and what shares its line. For CC028A, with the
    // MRN, the LRN captioned "" and a date, the office goes in before the date; without the LRN it
    // would be second. If no such field follows, it goes to the end. `fields` must not be empty,
    // since the search starts at the second.
    const auto rest = std::find_if(fields.begin() + 1, fields.end(), [](auto& field) { return field.caption != ""; });
    fields.insert(rest, office("Otpremna CI", "flddepcustoffrefnum", "DepartureCustomsOffice"));
    return fields;
}

// Goes through the header's children in their own order, so that each code stays with the text
// that follows it. A code leaves the line open and a text ends it: the acceptance code 3 followed
// by the text "Dvostruko" gives "Prihvaćeno :(3)  Dvostruko" and a carriage return. Other children
// of the header are passed over, and a header with none of these gives an empty text.
QString justifications(const XmlElement& header) {
    QString lines;
    for (const XmlElement& part : header.children()) {
        if (part.is("CancellationJustificationCode"))
            lines += "Prihvaćeno :(" + part.text() + ")  ";
        else if (part.is("CancellationRejectionJustificationCode"))
            lines += "Odbijeno : (" + part.text() + ")  ";
        else if (part.is("CancellationJustificationText") || part.is("CancellationRejectionJustificationText"))
            lines += part.text() + '\r';
    }
    return lines;
}

// Needs the message element itself, as TotalTaxesCalculationData stands beside the business header
// and may be repeated. Each occurrence gives one line, such as "A00   125.00".
QString taxLines(const XmlElement& message) {
    QString lines;
    for (const XmlElement& tax : message.children("TotalTaxesCalculationData"))
        lines += tax.text("TaxType") + "   " + tax.text("GrandTotalTaxAmount") + '\r';
    return lines;
}

// The families that several applications share. `date` is the form in which the application writes its dates.

MessageKind amendmentAccepted(const char* element, Reading date) {
    // `date` must match what the application writes: "2013-05-27" read as CompactDate has 10
    // characters and shows an empty date, without a log entry.
    return {element,
            "Prihvaćanje izmjene deklaracije",
            {mrn(), item("Datum izmjene", "fldadmdate", "DateOfAmendment", date),
             item("Datum prihvaćanja izmjene", "fldadmaccdate", "AmendmentAcceptanceDate", date)}};
}

// The code and the text of the reason share one line, through the empty caption of the text.
MessageKind amendmentRejected(const char* element, Reading date) {
    return {element,
            "Odbijanje izmjene deklaracije",
            {mrn(), item("Datum izmjene", "fldadmdate", "DateOfAmendment", date),
             item("Datum odbijanja izmjene", "fldrejdate", "AmendmentRejectionDate", date),
             text("Razlog odbijanja", "fldrejcode", "AmendmentRejectionMotivationCode", codeWidth),
             item("", "fldrejtxt", "AmendmentRejectionMotivationText", LongText)}};
}

MessageKind mrnAllocated(const char* element, Reading date) {
    return {
        element, "Dodijeljen MRN", {mrn(), lrn(""), item("Datum prihvaćanja", "fldaccdate", "AcceptanceDate", date)}};
}

// Identifies the document by its LRN and shows no MRN. The errors come with their reasons as a
// column of the table, besides the reason given for the whole declaration.
MessageKind declarationRejected(const char* element, Reading date) {
    return {element,
            "Deklaracija odbijena",
            {lrn("Dokument"), typeOfDeclaration(),
             item("Datum odbijanja", "fldrejdate", "DeclarationRejectionDate", date),
             rejectionReason("fldrejreason", "DeclarationRejectionReason")},
            ErrorTable::Rejection};
}

// The caller supplies the justification, because the applications write it differently: transit in
// one element of its own, the others in several codes and texts.
MessageKind cancellationDecided(const char* element, Reading date, const MessageField& justification) {
    return {element,
            "Odluka o (ne)poništenju",
            {mrn(), item("Poništenje prihvaćeno", "fldcancdecs", "CancellationDecision", Tick),
             item("Datum zahtjeva za poništenjem", "fldcancreqdate", "DateOfCancellationRequest", date),
             item("Poništenje pokrenuto od strane Carine", "fldcancinitbycust", "CancellationInitiatedByCustoms", Tick),
             item("Datum odbijanja poništenja", "fldcancdecsdate", "DateOfCancellationDecision", date), justification}};
}

// For the applications whose header spreads the justification over several children:
// justifications() gets the whole BusinessHeader and picks them out.
MessageKind cancellationDecided(const char* element) {
    return cancellationDecided(element, CompactDate,
                               composed("Razlog poništenja", "fldcancjust", "BusinessHeader", justifications));
}

// The date is read as DashedDate for both users of this family, CC008A and CC508A, although the
// other families that export shares with transit are read there as CompactDate.
MessageKind notificationRejected(const char* element, const char* title) {
    return {element,
            title,
            {mrn(), item("Datum odbijanja", "fldarrrejdate", "ArrivalRejectionDate", DashedDate),
             rejectionReason("fldarrrejrsn", "ArrivalRejectionReason")}};
}

// Without fields the view has no form, just the error table.
MessageKind functionalError(const char* element, ErrorTable errors = ErrorTable::Functional) {
    return {element, "Funkcionalna greška", {}, errors};
}

// `pdfElement` names the child that carries the document in Base64. It also marks the kind as a
// printed document, which changes its heading (see heading()).
MessageKind pdf(const char* element, const char* title, const char* pdfElement) {
    return {.element = element, .title = title, .pdfElement = pdfElement};
}

// Gives the fields alone, so that each caller can set its own title and transit can add the
// departure office.
Fields discrepancies(const char* dateElement, Reading date, const char* textElement) {
    return {mrn(), item("Datum obavijesti o nepravilnostima", "flddisnotdate", dateElement, date),
            item("Opis nepravilnosti", "flddisnottext", textElement, LongText)};
}

Fields enquiry(const char* dateElement, const MessageField& firstOffice, const MessageField& competentOffice) {
    return {mrn(), item("Datum zahtjeva ", "fldreqdate", dateElement, DashedDate),
            item("Krajnji rok za odgovor", "fldrspdate", "DateLimitForResponse", DashedDate), firstOffice,
            competentOffice};
}

// The families build a whole kind; this adds the departure office to a finished one, so that they
// need no parameter for it.
MessageKind withDeparture(MessageKind kind) {
    kind.fields = withDeparture(kind.fields);
    return kind;
}

// Each date here is read as DashedDate. The departure office is added wherever a kind is wrapped
// in withDeparture(); CC025A shows the office of presentation instead, and CC140A places its
// offices itself, after the dates. For CC055A, the number and the invalidity reason are both taken
// from the last GuaranteeReference, so they belong to the same guarantee.
std::vector<MessageKind> transitKinds() {
    return {
        withDeparture(amendmentAccepted("CC004A", DashedDate)),
        withDeparture(amendmentRejected("CC005A", DashedDate)),
        notificationRejected("CC008A", "Odbijanje gospodarstvenikove obavijesti o dolasku"),
        withDeparture(cancellationDecided(
            "CC009A", DashedDate, item("Razlog poništenja", "fldcancjust", "CancellationJustification", LongText))),
        declarationRejected("CC016A", DashedDate),
        {"CC019A", "Nepravilnosti",
         withDeparture(discrepancies("DiscrepanciesNotificationDate", DashedDate, "DiscrepanciesNotificationText"))},
        {"CC025A",
         "Puštanje robe gospodarstveniku",
         {mrn(), item("Datum puštanja", "fldgdsreldate", "GoodsReleaseDate", DashedDate),
          office("CI podnošenja", "fldprescustoffrefnum", "PresentationOfficeCustomsOffice")}},
        withDeparture(mrnAllocated("CC028A", DashedDate)),
        {"CC035A", "Obavijest o naplati",
         withDeparture({mrn(),
                        office("CI nadležna za naplatu", "fldcompauthreccustoffrefnum",
                               "CompetentAuthorityForRecoveryCustomsOffice"),
                        item("Datum prihvaćanja", "fldaccdate", "AcceptanceDate", DashedDate),
                        item("Datum obavijesti o naplati", "fldrecnotdate", "RecoveryNotificationDate", DashedDate),
                        item("Razlog naplate", "fldrecnottext", "RecoveryNotificationText", LongText),
                        item("Iznos za naplatiti", "fldamtclm", "AmountClaimed", Amount),
                        text("", "fldcurrency", "Currency", codeWidth)})},
        {"CC045A", "Obavijest o razduženju",
         withDeparture({mrn(), item("Datum razduženja", "fldwrtoffdate", "WriteOffDate", DashedDate)})},
        {"CC051B", "Odbijanje puštanja u provoz",
         withDeparture(
             {mrn(), lrn("LRN:"), typeOfDeclaration(), rejectionReason("fldrejreason", "NoReleaseMotivation")})},
        {"CC055A", "Jamstvo nije valjano",
         withDeparture(
             {mrn(),
              {"GRN", "fldguarefnum", "GuaranteeReference/GuaranteeReferenceNumber", Reading::Text, referenceWidth,
               true},
              {"Razlog odbijanja", "fldinvguarsncode",
               "GuaranteeReference/InvalidGuaranteeReason/InvalidGuaranteeReasonCode", Reading::Text, codeWidth},
              {"", "fldguainvrsn", "GuaranteeReference/InvalidGuaranteeReason/InvalidGuaranteeReason", LongText}})},
        {"CC060A", "Najava kontrole",
         withDeparture({mrn(), item("Datum obavijesti", "fldctlnotdate", "DateOfControlNotification", DashedDate)})},
        {"CC140A", "Zahtjev za informacijama o nepristigloj pošiljci",
         enquiry("DateOfRequestOnNonArrivedMovement",
                 office("Otpremna CI", "flddepcustoffrefnum", "DepartureCustomsOffice"),
                 office("Nadležna CI na otpremi", "fldcompauthdepcustoffrefnum",
                        "CompetentAuthorityOfDepartureCustomsOffice"))},
        functionalError("CC906A"),
        functionalError("CC906B"),
        functionalError("CD906A"),
        {"CC917A", "Greška u XML strukturi ", {}, ErrorTable::Xml},
        pdf("DM101A", "Prateća provozna isprava", "AccompanyingDocument"),
    };
}

// Each date here is read as CompactDate. CC420A gives the taxes an empty path, which hands
// taxLines() the whole message, and shows the total as a text, unparsed.
std::vector<MessageKind> importKinds() {
    return {
        amendmentAccepted("CC404A", CompactDate),
        amendmentRejected("CC405A", CompactDate),
        functionalError("CC406A"),
        cancellationDecided("CC409A"),
        declarationRejected("CC416A", CompactDate),
        {"CC420A",
         "Obavijest o carinskom dugu",
         {mrn(), text("Poziv na broj", "fldauthnum", "AuthorizationNumber", referenceWidth),
          text("Ukupno davanja", "fldtottaxamt", "GrandTotalTaxesAmount", referenceWidth),
          composed("Davanja", "fldtaxcalc", "", taxLines)}},
        mrnAllocated("CC428A", CompactDate),
        {"CC430A",
         "Roba je puštena prije završetka provjere",
         {mrn(), item("Datum prihvata", "fldaccdate", "AcceptanceDate", CompactDate),
          text("CI uvoza", "fldimpcustoffrefnum", "ImportCustomsOfficeReferenceNumber", officeWidth),
          text("", "fldimpcustoffname", "ImportCustomsOfficeName", nameWidth),
          text("Razlog puštanja robe prije završetka kontrole", "fldunfctlcode",
               "UnfinishedControl/UnfinishedControlCode", officeWidth),
          text("", "fldunfctltext", "UnfinishedControl/UnfinishedControlText", nameWidth),
          item("Napomena", "fldremark", "Remark", LongText)}},
        {"CC449A", "Nepravilnosti", discrepancies("DateOfMinorDiscrepancies", CompactDate, "Text")},
        {"CC450A", "Veće nepravilnosti", discrepancies("DateOfMajorDiscrepancies", CompactDate, "Text")},
        {"CC451A",
         "Roba nije puštena",
         {mrn(), item("Datum odbijanja", "fldrejreasondate", "DateOfReleaseRejectionNotification", CompactDate),
          text("Razlog odbijanja", "fldrejreasoncode", "ReleaseRejectionReasonCode", codeWidth),
          item("", "fldrejreason", "ReleaseRejectionReason", LongText)}},
        {"CC460A",
         "Najava kontrole",
         {mrn(), item("Datum obavijesti", "fldctlnotdate", "DateOfControlNotification", CompactDate),
          text("Mjesto kontrole", "fldplaceofctl", "PlaceOfControl", nameWidth)}},
        {"CC461A",
         "Zahtjev za pojašnjenjem",
         {mrn(), item("Krajnji rok za odgovor", "fldansdate", "AnswerDeadline", CompactDate),
          rejectionReason("fldtext", "Text")}},
        pdf("DM401A", "Uvozna carinska deklaracija", "AccompanyingDocument"),
    };
}

// The forms of the dates are mixed: CC508A, CC582A and CC599A are read as DashedDate and the other
// dates as CompactDate. The CC6 kinds reuse the families of the CC5 ones.
std::vector<MessageKind> exportKinds() {
    return {
        amendmentAccepted("CC504A", CompactDate),
        amendmentRejected("CC505A", CompactDate),
        notificationRejected("CC508A", "Odbijanje gospodarstvenikove obavijesti o izlazu"),
        cancellationDecided("CC509A"),
        declarationRejected("CC516A", CompactDate),
        {"CC521A",
         "Odbijanje preusmjeravanja",
         {mrn(), text("Razlog odbijanja", "fldrejreasoncode", "DiversionRejectionCode", codeWidth),
          item("", "fldrejreason", "DiversionRejectionText", LongText)}},
        mrnAllocated("CC528A", CompactDate),
        {"CC582A", "Zahtjev za informacijama o nepotvrđenom izlazu",
         enquiry("DateOfRequestOnNonExitedExport", office("Otpremna CI", "fldextcustoffrefnum", "ExportCustomsOffice"),
                 office("Nadležna CI na otpremi", "fldcompauthextcustoffrefnum",
                        "CompetentAuthorityOfExportCustomsOffice"))},
        {"CC599A",
         "Obavijest o izvozu",
         {mrn(), item("Datum prihvata", "fldaccdate", "AcceptanceDate", DashedDate),
          item("Datum ispostavljanja", "fldissdate", "IssuingDate", DashedDate),
          item("Datum izlaza", "fldextdate", "ExitDate", DashedDate),
          office("Izlazna CI", "fldextcustoffrefnum", "ExitCustomsOffice")}},
        amendmentAccepted("CC604A", CompactDate),
        amendmentRejected("CC605A", CompactDate),
        declarationRejected("CC616A", CompactDate),
        mrnAllocated("CC628A", CompactDate),
        pdf("CCEADA", "Izvozna carinska deklaracija", "B64Content"),
    };
}

// One kind serves both outcomes: it has a date of acceptance and a date of rejection, and the one
// that the message lacks stays empty.
std::vector<MessageKind> entrySummaryKinds() {
    return {{"CC348A",
             "Prihvat obavijesti o dolasku ",
             {text("LRN", "fldarrivallrn", "ArrivalLrn", referenceWidth),
              text("MRN", "fldarrrefnum", "ArrivalReferenceNumber", referenceWidth),
              item("Datum prihvata", "fldarrregdt", "ArrivalRegistrationDateAndTime", CompactDateTime),
              item("Datum odbijanja", "fldarrrejdt", "ArrivalRejectionDateAndTime", CompactDateTime),
              rejectionReason("fldarrrejrsn", "ArrivalRejectionReason")},
             ErrorTable::Rejection}};
}

// The paths have no BusinessHeader, as these elements stand directly under the message. IR906A
// lists its errors in another form than the other functional errors, hence its own ErrorTable.
std::vector<MessageKind> intrastatKinds() {
    return {{"IR905A",
             "Obrazac zaprimljen",
             {{"Registracijski broj", "fldregrefnum", "RegistrationNumber", Reading::Text, referenceWidth},
              {"Status", "fldstatuscode", "StatusCode", Reading::Text, 12},
              {"", "fldstatusmessage", "StatusMessage", LongText}}},
            functionalError("IR906A", ErrorTable::Listed)};
}

} // namespace

// "CC004A" becomes "IE004", and so do other prefixes: "CD906A" gives "IE906". A printed document
// keeps its own name, without the version letter when a digit comes third: "DM101A" gives "DM101",
// but "CCEADA" stays whole. The element's name must have at least three characters.
QString MessageKind::heading() const {
    const bool isNumbered = element.at(2).isDigit();
    const QString label = pdfElement.isEmpty() ? "IE" + element.mid(2, 3) : isNumbered ? element.left(5) : element;
    return label + ' ' + title;
}

// The list is built at the first call and not changed afterwards, so the pointers that
// findMessageKind() hands out stay valid. Adding to it later could move the kinds and break them.
const std::vector<MessageKind>& messageKinds() {
    static const std::vector<MessageKind> all = [] {
        std::vector<MessageKind> kinds;
        for (const auto application : {transitKinds, importKinds, exportKinds, entrySummaryKinds, intrastatKinds})
            std::ranges::move(application(), std::back_inserter(kinds));
        return kinds;
    }();
    return all;
}

// Compares the whole name, version letter included: CC906A and CC906B need an entry each, and a
// version that is not listed gives nullptr. Expects the name without a namespace prefix. If a name
// were listed twice, the first would count.
const MessageKind* findMessageKind(const QString& element) {
    const auto found = std::ranges::find(messageKinds(), element, &MessageKind::element);
    return found == messageKinds().end() ? nullptr : &*found;
}

// Gives empty bytes for an empty message, an unknown kind and a kind without a PDF, so a caller
// can pass any message.
QByteArray embeddedPdf(const XmlElement& message) {
    const MessageKind* kind = message ? findMessageKind(message.localName()) : nullptr;
    if (!kind || kind->pdfElement.isEmpty())
        return {};
    // The document is the message's own element; customs also writes it without a prefix.
    const QString prefix = message.name().section(':', 0, 0, QString::SectionSkipEmpty);
    // The check for a colon is needed because section() returns the whole name when there is none,
    // which would make "DM101A" a prefix. For "ns:DM101A" the child sought is
    // "ns:AccompanyingDocument".
    XmlElement document = message.name().contains(':') ? message.child(prefix + ':' + kind->pdfElement) : XmlElement();
    // Used only when the prefixed child was not found. The comparison with the full name admits
    // just an element written without a prefix, and the first such element is kept.
    for (const XmlElement& bare : message.children(kind->pdfElement)) {
        if (!document && bare.name() == kind->pdfElement)
            document = bare;
    }
    // Base64 decoding skips characters outside its alphabet, so line breaks within the text do no
    // harm.
    return QByteArray::fromBase64(document.text().toLatin1());
}

} // namespace vestar
