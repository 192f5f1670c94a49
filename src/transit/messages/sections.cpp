/*
 * Turns rows and typed text into the element groups that transit messages have in common. A party
 * goes from writeTinOrAddress through writeTrader and writeAddressed to writeAddress, with each
 * step deciding how much of it is written. Lists typed by the operator are cut up by
 * listedIdentities, and embedded tables are read row by row with rowsFromXml. The functions keep
 * no state and append to whatever element is open, so the caller's order of calls is the order of
 * the elements.
 */
#include "transit/messages/sections.h"

#include "platform/cursor/cursor_xml.h"
#include "transit/declaration/tables.h"

#include <QRegularExpression>

namespace vestar {
namespace {

/// `<group><leaf>piece</leaf></group>` for each piece of a list.
void writeEachOf(XmlWriter& xml, const QString& list, const QString& group, const QString& leaf) {
    // A group is opened per piece, so a blank list leaves no empty group behind.
    for (const QString& piece : listedIdentities(list))
        xml.group(group, [&] { xml.addTag(leaf, piece); });
}

// Picks the element that carries the count in writePackages: pieces for bulk and the three listed
// kinds, packages for the rest.
bool isCountedInPieces(const QString& packagesKind) {
    static const QStringList unpacked{"NE", "NF", "NG"};
    return isBulk(packagesKind) || unpacked.contains(packagesKind);
}

} // namespace

QStringList listedIdentities(const QString& list) {
    // A "\r\n" counts as two separators and leaves an empty piece between them, which the loop
    // drops. "A1; B2\r\nC3" becomes A1, B2 and C3; repeated identities stay.
    static const QRegularExpression separator("[;\r\n]");
    QStringList pieces;
    for (const QString& piece : list.split(separator)) {
        if (!isEmpty(piece))
            pieces << piece.trimmed();
    }
    return pieces;
}

bool isGiven(const Trader& party, const Record& row) {
    return !isEmpty(row[party.name]) || !isEmpty(row[party.tin]);
}

// Only the type decides, so a security party of another type is returned even when its columns are
// empty. The result refers to one of the two arguments and must not outlive them.
const Trader& securityParty(const Trader& own, const Trader& ordinary, const Record& row) {
    return row[own.type] == TraderType::same ? ordinary : own;
}

void writeAddressed(XmlWriter& xml, const QString& element, const std::function<void()>& content) {
    xml.group(element, {{"nadLng", messageLanguage}}, content);
}

void writeAddress(XmlWriter& xml, const Trader& party, const Record& row, Blanks blanks) {
    const auto write = [&](const char* element, const Text& column) {
        if (blanks == Blanks::Written || !isEmpty(row[column]))
            xml.addTag(element, row[column]);
    };
    write("ct:Name", party.name);
    write("ct:StreetAndNumber", party.strandnum);
    write("ct:PostalCode", party.postcode);
    write("ct:City", party.city);
    write("ct:CountryCode", party.ctycode);
}

void writeTrader(XmlWriter& xml, const QString& element, const Trader& party, const Record& row, Blanks blanks) {
    // A street or city alone does not make a party: without a name and a TIN the whole element is
    // left out.
    if (!isGiven(party, row))
        return;
    writeAddressed(xml, element, [&] {
        writeAddress(xml, party, row, blanks);
        xml.addNotEmptyTag("ct:Tin", row[party.tin]);
    });
}

void writeTinOrAddress(XmlWriter& xml, const QString& element, const Trader& party, const Record& row, Blanks blanks) {
    // Once the TIN is known to be empty, the name alone decides in writeTrader whether anything is
    // written. The short form holds no text in a language, so it goes without "nadLng".
    if (isEmpty(row[party.tin]))
        writeTrader(xml, element, party, row, blanks);
    else
        xml.group(element, [&] { xml.addTag("ct:Tin", row[party.tin]); });
}

void writeOffice(XmlWriter& xml, const QString& element, const QString& reference) {
    xml.group(element, [&] { xml.addTag("ct:ReferenceNumber", reference); });
}

void writeSeals(XmlWriter& xml, Decimal number, const QString& identities, const QString& prefix) {
    // The number decides, not the list: identities typed beside a number of 0 are not written, and
    // a number of 3 with two identities is written as it stands.
    if (number <= 0)
        return;
    xml.group("SealsInfo", [&] {
        xml.addTag(prefix + "SealsNumber", number);
        writeEachOf(xml, identities, prefix + "SealsId", "ct:SealsIdentity");
    });
}

void writeProducedDocument(XmlWriter& xml, const Record& document, const QString& prefix) {
    xml.group(prefix + "ProducedDocumentsCertificates", [&] {
        xml.addNotEmptyTag("ct:DocumentType", document[gditemproddoccert.doctype]);
        xml.addNotEmptyTag("ct:DocumentReference", document[gditemproddoccert.docref]);
    });
}

void writeProducedDocuments(XmlWriter& xml, const QString& memo) {
    for (const Record& document : rowsFromXml(memo, gditemproddoccert))
        writeProducedDocument(xml, document);
}

void writeContainers(XmlWriter& xml, const QString& numbers) {
    writeEachOf(xml, numbers, "ct:Containers", "ct:ContainerNumber");
}

void writePackages(XmlWriter& xml, const QString& memo, const QString& prefix) {
    for (const Record& package : rowsFromXml(memo, gditempackages)) {
        const QString marks = package[gditempackages.packagesmarandnum];
        const QString kind = package[gditempackages.packageskind];
        xml.group(prefix + "Packages", [&] {
            // The language belongs to the marks, so the two elements appear or stay away together.
            if (!isEmpty(marks)) {
                xml.addTag("ct:MarksAndNumbersOfPackages", marks);
                xml.addTag("ct:MarksAndNumbersOfPackagesLng", messageLanguage);
            }
            xml.addNotEmptyTag("ct:KindOfPackages", kind);
            // The same column feeds either element: 5 of kind "NE" becomes a "ct:NumberOfPieces"
            // of 5.
            xml.addNotEmptyTag(isCountedInPieces(kind) ? "ct:NumberOfPieces" : "ct:NumberOfPackages",
                               package[gditempackages.packagesnum]);
        });
    }
}

} // namespace vestar
