/*
 * Turns one request and its items into the inspectorate's XML and, in the same pass, gathers a
 * line for each required value that is missing. sanitaryRequestXml() drives the pass: its helpers
 * append to one shared RequestText, so the order of the calls is the order of the elements, and
 * moving a call moves an element. A missing value does not stop the writing; the caller gets text
 * and errors together and decides what to do with them. The kind of the request chooses the
 * branches. gsiValidate() stands apart and checks finished XML, from text or from a file, against
 * the schema.
 */
#include "inspection/sanitary/request_xml.h"

#include "framework/lookup/lookup_cache.h"
#include "inspection/sanitary/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"
#include "platform/environment/resources.h"
#include "platform/settings/settings.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_schema.h"
#include "platform/xml/xml_writer.h"

#include <QFile>
#include <QStringEncoder>

namespace vestar {
namespace {

// Poisons and Radiation count as dangerous goods and carry a group, an ADR class and an import
// permit; Food and GeneralUse share one layout and differ in the trimming of two values.
enum class Kind { Food, GeneralUse, Poisons, Radiation };

// Whatever is not one of the three codes is written as Food, so a further kind needs its own
// branch here. A request of no kind has to be turned away earlier, as the export and the
// submission do by asking sanitaryKind().
Kind kindOf(const SanitaryKind& kind) {
    const QString code = kind.code;
    if (code == "SANOU")
        return Kind::GeneralUse;
    if (code == "SANOT")
        return Kind::Poisons;
    if (code == "SANIZ")
        return Kind::Radiation;
    return Kind::Food;
}

// An invalid date gives empty text, so its element is still written, without content; 2 March 2026
// gives "02.03.2026".
QString date(const QDate& day) {
    return day.isValid() ? day.toString("dd.MM.yyyy") : QString();
}

// Rounds to two places and writes a decimal comma: a value printed as 12.35 goes out as "12,35".
QString amount(const Decimal& value) {
    return value.rounded(2).toString(2).replace('.', ',');
}

/// The ISO numeric code of a country by its two letters; nothing when the code list lacks it.
std::optional<QString> countryNumber(const QString& code) {
    // A blank code is answered without asking the code list.
    if (code.trimmed().isEmpty())
        return std::nullopt;
    const auto country = dbGetLookupRec("DRZAVE_ID", "isoa2", code.trimmed());
    if (!country)
        return std::nullopt;
    return country->value("ison3").text().trimmed();
}

/// The request as the inspectorate lays it out: no indentation, each element on its own line.
class RequestText {
public:
    RequestText(const Record& head) : m_head(head) {}

    XmlWriter xml{XmlWriter::Style::Lines};

    void open(const QString& name, const XmlWriter::Attributes& attributes = {}) { xml.openTag(name, attributes); }
    void close() { xml.closeTag(); }
    void empty(const QString& name) { xml.addSelfClosingTag(name); }
    // Writes the element for an empty value too; whoever wants it left out must test first, as
    // tin() does.
    void element(const QString& name, const QString& value) { xml.openTag(name).addText(value).closeTag(); }
    void text(const QString& name, const QString& value) { element(name, value.trimmed()); }
    /// As stored, with the blanks that it has.
    void untrimmed(const QString& name, const Value& value) { element(name, value.text()); }

    template <class Column>
    void text(const QString& name, const Column& column) {
        text(name, m_head[column]);
    }
    // The qualified name is needed: inside the class, date alone means this member and hides the
    // free function that formats the day.
    void date(const QString& name, const Date& column) { element(name, vestar::date(m_head[column])); }

    // Touches only the error list, not the XML. The lines stand in the order of the calls, and the
    // list stays "" when nothing is missing, which is what submitSanitaryRequest() tests before it
    // sends.
    void missing(bool isMissing, const QString& what) {
        if (isMissing)
            m_errors += what + "\r\n";
    }

    /// False when the code list lacks the country; then no element is written, unless `alwaysWritten`.
    bool country(const QString& code, bool alwaysWritten = false) {
        const std::optional<QString> number = countryNumber(code);
        if (number)
            element("drzava", *number);
        else if (alwaysWritten)
            element("drzava", {});
        // The answer does not depend on alwaysWritten: an unknown country gives false even where
        // an empty element was written for it.
        return number.has_value();
    }
    /// The tax number without the country prefix; nothing for an empty one.
    void tin(const QString& value) {
        // "HR12345678901" gives "12345678901". Only this prefix in capitals is cut, so a number
        // with another country's prefix goes out whole. For an empty number the element itself is
        // left out.
        QString number = value.trimmed();
        if (number.isEmpty())
            return;
        if (number.startsWith("HR"))
            number = number.mid(2);
        element("oib", number);
    }
    // Street and city with one blank between them. The row is a parameter because a manufacturer's
    // columns are in the item and the other parties' are in the head.
    void address(const Trader& party, const Record& row) {
        element("adresa", row[party.strandnum].trimmed() + ' ' + row[party.city].trimmed());
    }

    QString result() const { return xml.text() + "\r\n"; }
    const QString& errors() const { return m_errors; }

private:
    // A reference, not a copy: the record given to the constructor must outlive this object. The
    // columns passed to date() are read from it, so they must be columns of the head.
    const Record& m_head;
    QString m_errors;
};

/// The address of a party whose telephone and fax the inspectorate is not given.
void writeUnreachable(RequestText& xml, const Record& head, const Trader& party) {
    xml.address(party, head);
    xml.empty("tel");
    xml.empty("fax");
}

// Writes one consignment, wrapped in an element named after the kind. Group and ADR class go out
// for dangerous goods and the number of pieces for the others, while name, quantity, tariff number
// and manufacturer are common to all four kinds. An empty goods description is reported for
// dangerous goods alone, in words that fit the kind.
void writeItem(RequestText& xml, const SanitaryKind& kind, const Record& item) {
    const Kind k = kindOf(kind);
    const bool dangerous = k == Kind::Poisons || k == Kind::Radiation;
    xml.open("posiljka");
    xml.open(kind.xmlName);
    xml.text("naziv", item[gdsanitem.goodsdesc]);
    if (k == Kind::Poisons)
        xml.missing(isEmpty(item[gdsanitem.goodsdesc]), "- naziv otrova");
    if (k == Kind::Radiation)
        xml.missing(isEmpty(item[gdsanitem.goodsdesc]), "- naziv izvora zračenja");
    if (dangerous) {
        xml.text("skupina", item[gdsanitem.skupina]);
        xml.missing(isEmpty(item[gdsanitem.skupina]), "- skupina");
    }
    xml.element("kolicina", amount(item[gdsanitem.nettomass]));
    xml.missing(item[gdsanitem.nettomass].isZero(), "- količina");
    xml.text("tarifniBroj", item[gdsanitem.commodcode]);
    xml.missing(isEmpty(item[gdsanitem.commodcode]), "- tarifni broj");
    if (dangerous) {
        xml.text("ADRklasa", item[gdsanitem.adr_klasa]);
        xml.missing(isEmpty(item[gdsanitem.adr_klasa]), "- ADR klasa");
    }
    xml.open("proizvodjac");
    xml.text("naziv", item[gdsanitem.manufact.name]);
    xml.empty("mbr");
    // The call inside the condition also writes the country element, so this line must stay
    // between the elements around it. The same holds for writeParty() inside missing() further
    // down.
    xml.missing(!xml.country(item[gdsanitem.manufact.ctycode]), "- država proizvođača");
    writeUnreachable(xml, item, gdsanitem.manufact);
    xml.close();
    // Rounded to a whole number, without decimals.
    if (!dangerous)
        xml.element("komada", item[gdsanitem.packagesnum].rounded(0).toString(0));
    xml.close();
    xml.close();
}

/// The parts that every party has, up to its country.
bool writeParty(RequestText& xml, const Record& head, const Trader& party, bool withTin) {
    xml.text("naziv", head[party.name]);
    xml.empty("mbr");
    if (withTin)
        xml.tin(head[party.tin]);
    // Handed back instead of reported here, so that the caller can name the party in its own error
    // line.
    return xml.country(head[party.ctycode]);
}

// The importer is written out by hand because it differs from the rest: its country element
// appears even when the code is unknown, an unknown country is not reported, and a contact person
// follows the telephone and fax.
void writeParties(RequestText& xml, const Record& head) {
    const GdSanHead& h = gdsanhead;
    xml.open("uvoznik");
    xml.text("naziv", head[h.expimp.name]);
    xml.empty("mbr");
    xml.tin(head[h.expimp.tin]);
    xml.country(head[h.expimp.ctycode], true);
    xml.address(h.expimp, head);
    xml.text("tel", head[h.expimptel]);
    xml.text("fax", head[h.expimpfax]);
    xml.text("kontaktOsoba", head[h.expimprep]);
    xml.close();

    xml.open("korisnik");
    xml.missing(!writeParty(xml, head, h.consignee, true), "- država korisnika/primatelja");
    writeUnreachable(xml, head, h.consignee);
    xml.close();

    xml.open("isporucitelj");
    // The consignor is the one party here written without a tax number.
    xml.missing(!writeParty(xml, head, h.consignor, false), "- država pošiljatelja");
    writeUnreachable(xml, head, h.consignor);
    xml.text("brRacuna", head[h.commrefnum]);
    xml.close();

    xml.open("prijevoznik");
    xml.missing(!writeParty(xml, head, h.carrier, true), "- država prijevoznika");
    writeUnreachable(xml, head, h.carrier);
    xml.text("brPutneIsprave", head[h.carriertrlicrefnum]);
    // The vehicle is nested in the carrier, hence the two closings after it.
    xml.open("vozilo");
    xml.text("vrsta", head[h.brdtransmeancode]);
    xml.missing(isEmpty(head[h.brdtransmeancode]), "- vrsta prijevoznog sredstva");
    xml.text("regOznaka", head[h.currgoodsloc]);
    xml.missing(isEmpty(head[h.currgoodsloc]), "- registracija/oznaka prijevoznog sredstva");
    xml.close();
    xml.close();

    xml.open("spediter");
    xml.missing(!writeParty(xml, head, h.principal, true), "- država zastupnika");
    xml.address(h.principal, head);
    xml.text("tel", head[h.principaltel]);
    xml.text("fax", head[h.principalfax]);
    xml.close();
}

// Used for poisons and radiation sources. Class and number of the permit are both required, and
// the traffic type must be "1" or "2" once blanks are trimmed; an empty type or "3" is written as
// it stands and reported.
void writePermit(RequestText& xml, const Record& head) {
    xml.open("dozvola");
    xml.text("klasOznaka", head[gdsanhead.implicclass]);
    xml.missing(isEmpty(head[gdsanhead.implicclass]), "- dozvola za uvoz - klasa");
    xml.text("urBroj", head[gdsanhead.implicrefnum]);
    xml.missing(isEmpty(head[gdsanhead.implicrefnum]), "- dozvola za uvoz - ur. broj");
    xml.close();
    xml.text("tipPrometa", head[gdsanhead.trtype]);
    const QString traffic = head[gdsanhead.trtype].trimmed();
    xml.missing(traffic != "1" && traffic != "2", "- tip prometa");
}

// Kept apart from its neighbours because its place varies: first for food and general use, after
// the permit for poisons, after the crossings for radiation sources.
void writeArrival(RequestText& xml, const Record& head) {
    xml.date("datPrispjeca", gdsanhead.arrivaldate);
    xml.missing(!head[gdsanhead.arrivaldate].isValid(), "- datum prispjeća pošiljke");
}

// The entry crossing is required; an empty exit crossing is written without an error line.
void writeCrossings(RequestText& xml, const Record& head) {
    xml.open("granicniPrijelaz");
    xml.text("ulazni", head[gdsanhead.entrycustoffrefnum]);
    xml.missing(isEmpty(head[gdsanhead.entrycustoffrefnum]), "- granični prijelaz ulazni");
    xml.text("izlazni", head[gdsanhead.exitcustoffrefnum]);
    xml.close();
}

void writeRoute(RequestText& xml, const Record& head) {
    xml.text("putniPravac", head[gdsanhead.transdir]);
    xml.missing(isEmpty(head[gdsanhead.transdir]), "- putni pravac");
}

// The kinds share blocks but not their order, so the cases must not be merged by moving calls.
// What is required differs too: an empty customs declaration number is reported for food, general
// use and radiation sources, but not for poisons.
void writeSpecific(RequestText& xml, const SanitaryKind& kind, const Record& head) {
    const GdSanHead& h = gdsanhead;
    const Kind k = kindOf(kind);
    xml.open("specificniPodaci");
    xml.open(kind.xmlName);
    switch (k) {
    case Kind::Food:
    case Kind::GeneralUse: {
        // For general use the declaration number and the contract number keep their stored blanks;
        // for food they are trimmed.
        const bool asStored = k == Kind::GeneralUse;
        writeArrival(xml, head);
        xml.text("carIspostava", head[h.declcustoffrefnum]);
        xml.missing(isEmpty(head[h.declcustoffrefnum]), "- CI prijave");
        asStored ? xml.untrimmed("brCarPrijave", head.at(h.gdrefnum.name)) : xml.text("brCarPrijave", head[h.gdrefnum]);
        xml.missing(isEmpty(head[h.gdrefnum]), "- broj carinske prijave");
        xml.open("predavateljZahtjeva");
        xml.untrimmed("ime", head.at(h.principalrep.name));
        xml.untrimmed("tel", head.at(h.principaltel.name));
        xml.close();
        xml.open("uvozniZakljucak");
        asStored ? xml.untrimmed("broj", head.at(h.expimpcontrrefnum.name))
                 : xml.text("broj", head[h.expimpcontrrefnum]);
        xml.date("datum", h.expimpcontrdate);
        xml.close();
        xml.text("mjestoCarIspostave", head[h.docplace]);
        xml.date("datCarPrijave", h.gddate);
        xml.text("smjestajNakonCarinjenja", head[h.futuregoodsloc]);
        break;
    }
    case Kind::Poisons:
        writePermit(xml, head);
        writeArrival(xml, head);
        writeCrossings(xml, head);
        writeRoute(xml, head);
        xml.text("brCarPrijave", head[h.gdrefnum]);
        xml.date("datCarPrijave", h.gddate);
        xml.date("datUvoznogZakljucka", h.expimpcontrdate);
        // For poisons the submitter's name and telephone go out empty, whatever the head holds.
        xml.open("predavateljZahtjeva");
        xml.element("ime", {});
        xml.element("tel", {});
        xml.close();
        xml.text("datumSatPocetkaPrijevoza", head[h.transtime]);
        break;
    case Kind::Radiation:
        // Crossings come before the arrival here, the reverse of the order for poisons.
        writePermit(xml, head);
        writeCrossings(xml, head);
        writeArrival(xml, head);
        writeRoute(xml, head);
        xml.text("transportniIndexZracenja", head[h.trindrad]);
        xml.missing(isEmpty(head[h.trindrad]), "- transportni index zračenja");
        xml.open("brOznaka");
        xml.untrimmed("tovarniList", head.at(h.cmrrefnum.name));
        xml.missing(isEmpty(head[h.cmrrefnum]), "- broj tovarnog lista");
        xml.untrimmed("carinskaPrijava", head.at(h.gdrefnum.name));
        xml.missing(isEmpty(head[h.gdrefnum]), "- broj carinske prijave");
        xml.close();
        break;
    }
    xml.close();
    xml.close();
}

} // namespace

// The flag utf8 decides twice, for the encoding named in the declaration and for the bytes made at
// the end, and the two must agree. Without items the consignments element stays empty and no error
// line is added for that.
SanitaryXml sanitaryRequestXml(const SanitaryKind& kind, const Record& head, const QList<Record>& items, bool utf8) {
    RequestText xml(head);
    xml.xml.addRaw(QString(R"(<?xml version="1.0" encoding="%1" ?>)").arg(utf8 ? "utf-8" : "UTF-16"));
    xml.open("predmeti", {{"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                          {"xsi:noNamespaceSchemaLocation", "format_diskete.xsd"}});
    xml.open("predmet", {{"vrsta_predmeta", kind.xmlName}});
    xml.open("posiljke");
    for (const Record& item : items)
        writeItem(xml, kind, item);
    xml.close();
    writeParties(xml, head);
    xml.untrimmed("vasZnak", head.at(gdsanhead.gdrefnum.name));
    xml.date("vasDatum", gdsanhead.docdate);
    xml.element("pristojbe", amount(head[gdsanhead.taxpaid]));
    xml.element("naknade", amount(head[gdsanhead.dutypaid]));
    writeSpecific(xml, kind, head);
    xml.close();
    xml.close();

    if (utf8)
        return {xml.result().toUtf8(), xml.errors()};
    // The whole text, every letter of the code page, and not only the Croatian ones.
    QStringEncoder toUtf16(QStringConverter::Utf16LE);
    // The encoder is made without the flag that writes a byte order mark, so the mark is put in
    // front by hand.
    return {QByteArray("\xFF\xFE", 2) + QByteArray(toUtf16(xml.result())), xml.errors()};
}

// Blank lines open no window, so a caller may pass the errors of a complete request without
// testing them.
void showErrorList(const QString& lines) {
    if (!lines.trimmed().isEmpty())
        tell(lines, Question::Icon::Stop, "Pogreške");
}

// The setting is read again at each call, and a configured path is used as it is, without a look
// at whether the file exists.
QString gsiSchemaFile() {
    const QString configured = setting("gsi.schema");
    return configured.isEmpty() ? resourcePath("inspection/format_diskete.xsd") : configured;
}

// Code 1 means that the XML could not be read or is not well-formed, 2 that it breaks the schema;
// the reason goes with either.
GsiValidation gsiValidate(const QString& xmlOrFileName, bool isFile) {
    // Declared outside the try block so that the schema check can run after it: a ParseError
    // thrown by that check is not taken for a fault of the XML but goes on to the caller.
    std::optional<XmlDocument> document;
    try {
        if (isFile) {
            QFile file(xmlOrFileName);
            if (!file.open(QIODevice::ReadOnly))
                return {1, QString("Datoteka %1 se ne može čitati: %2").arg(xmlOrFileName, file.errorString())};
            document = XmlDocument::fromBytes(file.readAll(), xmlOrFileName);
        } else {
            document = XmlDocument::fromText(xmlOrFileName);
        }
    } catch (const ParseError& error) {
        return {1, error.message()};
    }
    if (const std::optional<QString> violation = schemaViolation(*document, gsiSchemaFile()))
        return {2, *violation};
    return {};
}

} // namespace vestar
