/*
 * Splits the duty text of a tariff number into rate items. The text is cut at MIN and MAX into a
 * normal, a least and a greatest part, each part at its plus signs into components, and each
 * component into rate, quantity and unit. The item codes are put together from the part, the
 * component and the letter R, K or M, and the calculation looks the rates up by them.
 */
#include "tariff/calculator/duty_text.h"

#include <QRegularExpression>

namespace vestar {
namespace {

QString upToNextMarker(const QString& text) {
    static const QRegularExpression marker("MIN|MAX");
    return text.section(marker, 0, 0);
}

// Cutting at the next marker as well lets MIN and MAX stand in either order. A missing marker
// gives an empty part.
QString partAfter(const QString& dutyText, const QString& marker) {
    return upToNextMarker(dutyText.section(marker, 1));
}

void addPercentage(ItemString& rates, const QString& code, const QString& component) {
    const QStringList words = component.split(' ');
    rates.set(code + 'R', words.value(0));
    rates.set(code + 'K', words.value(1));
    rates.set(code + 'M', words.value(2));
}

/// "176,8 EUR 100 kg/net", "176,8 EUR/100 kg" or "2,5 EUR kg".
void addLevy(ItemString& rates, const QString& code, QString component) {
    // Brings the joined spelling into the spaced one, so "176,8 EUR/100 kg" splits into rate, EUR,
    // 100 and "kg". In "2,5 EUR kg" the third word is no quantity, so it starts the unit and the
    // quantity becomes 1.
    static const QRegularExpression joinedQuantity(R"(EUR/(1000?)\b)");
    const QStringList words = component.replace(joinedQuantity, R"(EUR \1)").split(' ');
    const bool hasQuantity = words.value(2) == "100" || words.value(2) == "1000";
    rates.set(code + 'R', words.value(0));
    rates.set(code + 'K', hasQuantity ? words.value(2) : "1");
    rates.set(code + 'M', words.mid(hasQuantity ? 3 : 2).join(' '));
}

void addPart(ItemString& rates, const QString& prefix, const QString& part) {
    QStringList components;
    // Reducing the spaces to single ones matters, since the components are later split at each
    // space and read by word position.
    for (const QString& component : part.split('+'))
        components << component.simplified();
    components.removeAll(QString());

    // Looks at the list anew on each call, so every component taken brings the next to the front.
    // For "10 % + 5 EUR 100 kg" the first goes to C1 and the second to P1; P2 stays unset. An
    // empty part sets nothing.
    const auto nextHolds = [&](const char* word) { return components.value(0).contains(word); };
    if (nextHolds("%") && !nextHolds("EUR"))
        addPercentage(rates, prefix + "C1", components.takeFirst());
    for (const char* levy : {"P1", "P2"}) {
        if (nextHolds("EUR"))
            addLevy(rates, prefix + levy, components.takeFirst());
    }
}

} // namespace

ItemString getStopeObj2(const QString& dutyText) {
    ItemString rates;
    addPart(rates, "NO", upToNextMarker(dutyText));
    addPart(rates, "MN", partAfter(dutyText, "MIN"));
    addPart(rates, "MX", partAfter(dutyText, "MAX"));
    return rates;
}

} // namespace vestar
