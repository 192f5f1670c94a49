#pragma once

// The groups of elements that several transit messages share. None checks anything: customs judges the message.

#include "master/partners/trader.h"
#include "platform/xml/xml_writer.h"

namespace vestar {

/// The language of every text in a message.
inline constexpr char messageLanguage[] = "HR";

// Traders

/// What becomes of the empty parts of an address.
enum class Blanks { LeftOut, Written };

/// A party counts as given when it has a name or a TIN.
bool isGiven(const Trader& party, const Record& row);
/// The columns that hold a security party: the ordinary party's when its type is "Isti", else its own.
const Trader& securityParty(const Trader& own, const Trader& ordinary, const Record& row);

/// An element that says in which language the address inside it is.
void writeAddressed(XmlWriter& xml, const QString& element, const std::function<void()>& content);
/// From "ct:Name" to "ct:CountryCode", into the open element.
void writeAddress(XmlWriter& xml, const Trader& party, const Record& row, Blanks blanks = Blanks::LeftOut);

/// The address, and the TIN when there is one. Nothing for a party that is not given.
void writeTrader(XmlWriter& xml, const QString& element, const Trader& party, const Record& row,
                 Blanks blanks = Blanks::LeftOut);
/// The TIN alone, or the address of a party without one. Nothing for a party that is not given.
void writeTinOrAddress(XmlWriter& xml, const QString& element, const Trader& party, const Record& row,
                       Blanks blanks = Blanks::LeftOut);

/// The seal identities or container numbers of a text as the operator typed them: separated by ";" or line breaks,
/// each trimmed, blank ones left out.
QStringList listedIdentities(const QString& list);

// Offices and seals. Here and below, `prefix` is that of the outer elements; the innermost always have "ct:".

/// Always written, also for an empty reference.
void writeOffice(XmlWriter& xml, const QString& element, const QString& reference);
/// "SealsInfo", unless there are no seals. The identities are separated by ";" or line breaks.
void writeSeals(XmlWriter& xml, Decimal number, const QString& identities, const QString& prefix = "ct:");

// Parts of a goods item. A `memo` is the stored text of an embedded table; an unreadable one throws ParseError.

/// From a row of a ProducedDocumentsLayout.
void writeProducedDocument(XmlWriter& xml, const Record& document, const QString& prefix = "ct:");
void writeProducedDocuments(XmlWriter& xml, const QString& memo);
/// The numbers are separated by ";" or line breaks.
void writeContainers(XmlWriter& xml, const QString& numbers);
void writePackages(XmlWriter& xml, const QString& memo, const QString& prefix = "ct:");

} // namespace vestar
