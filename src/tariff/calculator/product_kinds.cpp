/*
 * Settles which kind of product a tariff number stands for. Aircraft numbers are answered at once;
 * other numbers are matched by prefix or range to a list of choices, fixed in the code or read
 * from the excise groups, and the operator picks from it. A number without such a list gives an
 * empty kind and no question.
 */
#include "data/database/db.h"
#include "platform/values/format.h"
#include "tariff/calculator/amounts.h"
#include "tariff/calculator/questions.h"
#include "tariff/national/tables.h"

namespace vestar {
namespace {

bool beginsWithAny(const QString& number, const QStringList& prefixes) {
    return std::ranges::any_of(prefixes, [&](const QString& prefix) { return number.startsWith(prefix); });
}

// The first eight characters are compared as text, which for digits of equal length is the same as
// comparing numbers. Shorter numbers never match.
bool liesBetween(const QString& number, const QString& low, const QString& high) {
    return number.size() >= 8 && low <= number.left(8) && number.left(8) <= high;
}

QList<ProductKind> exciseGroups(const QString& category) {
    QList<ProductKind> kinds;
    for (const Record& group :
         select(trosgrp).where(beginsWith(trosgrp.uvjet, category)).orderBy(trosgrp.uq_id).rows(db())) {
        const QString amount = displayNumber(group[trosgrp.iznos], 2, Grouping::None);
        // Both values are filled in by one call, so a percent sign in the group's text is not
        // taken for a placeholder.
        const QString wording = category == "cigarete" ? "%1 (%2)" : "%1 %2";
        kinds.append({group[trosgrp.sifra], wording.arg(group[trosgrp.tekst].trimmed(), amount)});
    }
    return kinds;
}

// No value means that nothing is asked. A category without rows still gives a list, an empty one,
// and the dialog is then called with it.
std::optional<QList<ProductKind>> kindsOf(const QString& number) {
    if (number.startsWith("240210"))
        return QList<ProductKind>{{"CI", "cigare"}, {"CG", "cigarilosi"}};
    if (number.startsWith("240220"))
        return exciseGroups("cigarete");
    if (beginsWithAny(number, {"2401", "2403"}))
        return exciseGroups("duhan");
    if (beginsWithAny(number, {"27101131", "27101231"}))
        return exciseGroups("benzin");
    if (liesBetween(number, "27101941", "27101949") || liesBetween(number, "27102041", "27102049"))
        return exciseGroups("plinulje");
    if (beginsWithAny(number, {"27101921", "27101925", "27102021", "27102025"}))
        return exciseGroups("kerozin");
    if (liesBetween(number, "27111211", "27111900"))
        return exciseGroups("unp");
    if (number.startsWith("210690"))
        return QList<ProductKind>{
            {"S1", "Voćni i šećerni"}, {"S2", "Za pripravu bezalkoholnih pića"}, {"S3", "Instant preparati"}};
    // The first choice has an empty code, so picking it gives the caller the same result as a
    // number without kinds.
    if (number.startsWith("220290"))
        return QList<ProductKind>{{"", "Voćni sokovi"}, {"PV", "Bezalkoholno pivo"}};
    return std::nullopt;
}

} // namespace

QString vrb2(const QString& tariffNumber, CalculatorDialogs& dialogs) {
    const QString number = tariffNumber.trimmed();
    if (beginsWithAny(number, aircraftNumbers()))
        return "AN";
    const std::optional<QList<ProductKind>> kinds = kindsOf(number);
    return kinds ? dialogs.chooseProductKind(*kinds) : QString();
}

} // namespace vestar
