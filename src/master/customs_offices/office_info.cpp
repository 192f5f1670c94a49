/*
 * Turns the XML memo of a customs office into a tree of display texts. parseOfficeInfo() walks the
 * seasons, seasonNode() the lines of a season, and lineNode() groups the roles of a line under
 * their traffic type. The small helpers translate codes, day numbers and dates into the text that
 * is shown.
 */
#include "master/customs_offices/office_info.h"

#include "platform/values/format.h"
#include "platform/xml/xml_document.h"

#include <QHash>

namespace vestar {
namespace {

QString roleDescription(const QString& code) {
    static const QHash<QString, QString> roles{
        {"AUT", "Nadređena carinarnica"},
        {"CAE", "Nadležno tijelo zemlje izvoza"},
        {"CAU", "Nadležno tijelo zemlje otpreme"},
        {"CCA", "AEO nadležno carinsko tijelo"},
        {"CCD", "Središnji ured - zajedničko područje"},
        {"CND", "Središnji ured - nacionalno područje"},
        {"DEP", "Otpremna carinarnica"},
        {"DES", "Odredišna carinarnica"},
        {"EIN", "Izlazna carinarnica u unutrašnjosti"},
        {"ENL", "Carinarnica podnošenja - ulaz"},
        {"ENQ", "Nadležno tijelo za potrage"},
        {"ENT", "Carinarnica (prvog ili slijedećeg) ulaza"},
        {"EXC", "Carinarnica za trošarine"},
        {"EXL", "Carinarnica podnošenja - izlaz"},
        {"EXP", "Izvozna carinarnica"},
        {"EXT", "Izlazna carinarnica"},
        {"GUA", "Jamstvena carinarnica"},
        {"MCA", "AEO glavno nadležno tijelo"},
        {"REC", "Carinarnica naplate"},
        {"REG", "EORI ured za registraciju"},
        {"RSS", "Ustr. jedinica nadležna za izdav. odobrenja usluge pomorskog prijevoza"},
        {"TRA", "Provozna carinarnica"}};
    // A code that is not listed is shown as itself, so it stays visible in the tree.
    return roles.value(code, code);
}

QString trafficDescription(const QString& code) {
    static const QHash<QString, QString> types{
        {"R", "Cestovni promet"}, {"V", "Željeznički promet"}, {"AIR", "Avio promet"}, {"C", "Riječni promet"},
        {"P", "Pomorski promet"}, {"PP", "Cjevovod"},          {"N/A", "Sve vrste"}};
    return types.value(code, code);
}

QString dayName(const QString& number) {
    static const QStringList days{"pon", "uto", "sri", "čet", "pet", "sub", "ned"};
    // Days count from 1 and the list from 0: "1" gives "pon" and "7" gives "ned". A missing or
    // non-numeric day becomes index -1, for which value() returns an empty string.
    return days.value(number.toInt() - 1);
}

/// What is no date is shown as it is stored.
QString dateText(const QString& digits) {
    const QDate date = QDate::fromString(digits, "yyyyMMdd");
    return date.isValid() ? displayDate(date) : digits;
}

// Finds the child with this text or appends it, so equal texts share one node. The reference
// points into parent.children and holds until another child is added there.
OfficeInfoNode& childWith(OfficeInfoNode& parent, const QString& text) {
    const auto found = std::ranges::find(parent.children, text, &OfficeInfoNode::text);
    return found != parent.children.end() ? *found : parent.children.emplace_back(OfficeInfoNode{text});
}

OfficeInfoNode lineNode(const XmlElement& line) {
    OfficeInfoNode node{QString("%1 - %2   %3 - %4 ")
                            .arg(dayName(line.text("DayInTheWeeBEGDA63")), dayName(line.text("DayInTheWeeENDDA66")),
                                 line.text("OpeHouTimFirPerF64"), line.text("OpeHouTimFirPerT65"))};
    for (const XmlElement& entry : line.children("CUSOFFROLCOM112")) {
        const QString role = entry.text("Rol70");
        const QString traffic = entry.text("TraTyp71");
        // An entry without a role is dropped. Roles DEP and DES, both with traffic R, give one
        // "Cestovni promet" node with two children, and a repeated pair adds nothing. An empty
        // traffic type counts as N/A, "Sve vrste".
        if (!role.isEmpty())
            childWith(childWith(node, trafficDescription(traffic.isEmpty() ? "N/A" : traffic)), roleDescription(role));
    }
    return node;
}

OfficeInfoNode seasonNode(const XmlElement& season) {
    OfficeInfoNode node{QString("%1 %2 ( %3 - %4 )")
                            .arg(season.text("SeaCod57"), season.text("SeaNam58"), dateText(season.text("SeaStaDat60")),
                                 dateText(season.text("SeaEndDat61")))};
    for (const XmlElement& line : season.children("CUSOFFTIMLIN111"))
        node.children.push_back(lineNode(line));
    return node;
}

} // namespace

std::vector<OfficeInfoNode> parseOfficeInfo(const QString& memo) {
    // The memo can hold several top-level elements while XML allows one root, so a wrapper is put
    // around it. An empty memo leaves the wrapper empty and gives no seasons.
    const auto document = XmlDocument::fromText("<CUSOFFINFO>" + memo + "</CUSOFFINFO>", "Informacije o uredu");
    std::vector<OfficeInfoNode> seasons;
    for (const XmlElement& season : document.root().children("CUSOFFTIM110"))
        seasons.push_back(seasonNode(season));
    return seasons;
}

} // namespace vestar
