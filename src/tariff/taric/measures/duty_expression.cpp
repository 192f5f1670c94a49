/*
 * Turns the stored text of a duty into components, and components into a line for the operator.
 * Terms are split at semicolons and their fields at colons, with the first letter of a field
 * telling where it goes. The amount stays text throughout, so that the display works from the
 * stored digits and a number is made only when `dtyAmt` is asked for.
 */
#include "tariff/taric/measures/duty_expression.h"

#include "platform/sql/conditions.h"
#include "tariff/taric/measures/reader.h"
#include "tariff/taric/tables.h"

#include <QRegularExpression>

namespace vestar {
namespace {

// "A12.5" puts "12.5" into `amountText`. An unknown letter gives a null member pointer, which the
// `if` passes over; of two fields with the same letter the later one stays.
MeasureComponent readComponent(const QString& text) {
    static const QHash<QString, QString MeasureComponent::*> byTag{{"D", &MeasureComponent::dtyExpId},
                                                                   {"A", &MeasureComponent::amountText},
                                                                   {"V", &MeasureComponent::monUntCode},
                                                                   {"M", &MeasureComponent::meaUntCode},
                                                                   {"Q", &MeasureComponent::meaUntQlfCode}};
    MeasureComponent component;
    for (const QString& piece : text.split(u':')) {
        const QString field = piece.trimmed();
        if (const auto member = byTag.value(field.left(1)))
            component.*member = field.mid(1).trimmed();
    }
    return component;
}

QString shownAmount(QString amount) {
    static const QRegularExpression trailingZeros(R"(\.?0*$)");
    if (amount == "0E-10")
        return "0";
    // "12.500" becomes "12.5" and "3.000" becomes "3". Without the test for a point, "100" would
    // be cut to "1".
    return amount.contains(u'.') ? amount.remove(trailingZeros) : amount;
}

QString shownUnit(TaricReader& tables, const MeasureComponent& component) {
    if (component.meaUntCode.isEmpty())
        return {};
    return tables.unitAbbreviation(component.meaUntCode, component.meaUntQlfCode);
}

} // namespace

// The pattern is tied to the start only, so text after the number is ignored: "12,5" reads as 12.
Decimal MeasureComponent::dtyAmt() const {
    static const QRegularExpression number(R"(^[+-]?(\d+(\.\d+)?|\.\d+)([eE][+-]?\d+)?)");
    return Decimal::parse(number.match(amountText).captured()).value_or(Decimal());
}

MeasureComponents getMeaComp(const QString& dutyExpression) {
    MeasureComponents components;
    for (const QString& text : dutyExpression.split(u';')) {
        if (!text.trimmed().isEmpty())
            components << readComponent(text);
    }
    return components;
}

QString getMeaCompTxt(TaricReader& tables, const MeasureComponents& components) {
    QString line;
    for (const MeasureComponent& component : components) {
        const QString symbol =
            tables.describe(taric_dty_exp, taric_dty_exp.dty_code, component.dtyExpId, taric_dty_exp.abbrv);
        QStringList pieces{shownAmount(component.amountText), component.monUntCode, shownUnit(tables, component)};
        // A percent sign follows the amount, and is dropped when there is a currency; other
        // symbols stand in front, as in "+ 3.2 EUR".
        if (symbol != "%")
            pieces.prepend(symbol);
        else if (component.monUntCode.isEmpty())
            pieces.insert(1, symbol);
        line += pieces.join(u' ') + u' ';
    }
    return line;
}

} // namespace vestar
