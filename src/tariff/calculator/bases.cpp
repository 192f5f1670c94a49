/*
 * Finds out which quantities the rates of a tariff number need, has the operator enter them and
 * stores them in the base string. The rate items become a list of questions, filled with the bases
 * already known, passed to the dialogs and written back under the codes of the rates they serve.
 * The calculation later looks the bases up by these same codes.
 */
#include "data/database/db.h"
#include "master/code_lists/tables.h"
#include "tariff/calculator/amounts.h"
#include "tariff/calculator/questions.h"

namespace vestar {
namespace {

/// The name of the unit that the rate item `code` holds.
QString txtMje(const ItemString& rates, const QString& code) {
    // The excise type is looked at before the unit list, because for tobacco the same unit code is
    // worded differently. Type "CI" gives "komad" whatever its unit; only what is left is read
    // from the database.
    static const QStringList packedTobacco{"C1", "C2", "C3", "CG"};
    const QString type = rates.text("TRT");
    const QString unit = rates.text(code);
    if (packedTobacco.contains(type) && unit == "12")
        return "1000 komada cigareta";
    if (packedTobacco.contains(type) && (unit == "67" || unit == "11"))
        return "paketić (=20 komada)";
    if (type == "CI")
        return "komad";
    if (unit.isEmpty())
        return {};
    const auto row = select(jedmje).where(equals(jedmje.car_sif, unit)).orderBy(jedmje.uq_id).first(db());
    return row ? (*row)[jedmje.tekst1].trimmed() : QString();
}

/// Levies of one unit share one base; each other unit is asked for.
QList<BaseQuestion> levyQuestions(const ItemString& rates) {
    QList<BaseQuestion> questions;
    for (const QString prefix : {"NOP1", "NOP2", "MXP1", "MXP2", "MNP1", "MNP2"}) {
        const QString code = prefix + 'R';
        if (!rates.has(code))
            continue;
        const QString unit = rates.text(prefix + 'M');
        // The first levy of a unit supplies the heading and the field, later ones only add their
        // code. If "NOP1R" and "MXP1R" are both per kg, one answer serves both, and the normal and
        // maximum parts are compared on the same quantity.
        if (const auto same = std::ranges::find(questions, unit, &BaseQuestion::unit); same != questions.end()) {
            same->codes << code;
            continue;
        }
        const QString quantity = rates.text(prefix + 'K');
        questions.append(
            {.name = QString("fldprl%1osn").arg(questions.size() + 1),
             .heading = "Prelevman " + rates.text(code) + " EUR " + (quantity == "1" ? "" : quantity) + unit,
             .label = "Osnovica za prelevman (" + unit + "): ",
             .unit = unit,
             .codes = {code}});
    }
    return questions;
}

QList<BaseQuestion> sensitiveGoodsQuestions(const ItemString& rates) {
    if (!rates.has("OKI"))
        return {};
    return {{.name = "fldokikol",
             .heading = "Minimalni iznosi garancije " + rates.text("OGI") + "Kn/" + txtMje(rates, "OGM"),
             .label = "Količina koja se prevozi (" + txtMje(rates, "OKM") + "): ",
             .unit = rates.text("OKM"),
             .codes = {"OKI"}},
            {.name = "fldokiosn",
             .label = "Osnovica za obračun (" + txtMje(rates, "OGM") + "): ",
             .unit = rates.text("OGM"),
             .codes = {"OGI"}}};
}

// One answer is the base of the excise and of both road fees. The volume is put to the operator
// only for used vehicles; otherwise its question just carries the stored value through.
QList<BaseQuestion> exciseQuestions(const ItemString& rates) {
    if (!rates.has("TRI"))
        return {};
    return {{.name = "fldtriosn",
             .heading = "Trošarina " + rates.text("TRI") + "Kn/" + txtMje(rates, "TRM"),
             .label = "Osnovica za trošarinu : ",
             .unit = rates.text("TRM"),
             .codes = {"TRI", "NAI", "NCI"}},
            {.name = "fldtrtosn",
             .label = "Zapremina",
             .unit = rates.text("TRM"),
             .codes = {"TRT"},
             .asked = isUsedVehicle(rates.text("TRT"))}};
}

// Skips codes that the rates lack, so an answer shared by several codes leaves no base for a
// charge that does not exist. Bases under codes that no question names are left alone.
void savDavOsn2(const QList<BaseQuestion>& answers, const ItemString& rates, ItemString& bases) {
    for (const BaseQuestion& answer : answers) {
        for (const QString& code : answer.codes) {
            if (rates.has(code))
                bases.setBase(code, answer.value);
        }
    }
}

} // namespace

ItemString inpDavOsn2(const ItemString& rates, ItemString bases, CalculatorDialogs& dialogs) {
    QList<BaseQuestion> questions = levyQuestions(rates) + exciseQuestions(rates) + sensitiveGoodsQuestions(rates);
    if (questions.isEmpty())
        return bases;
    // The first code stands for all codes of a question. If the operator gives up, these prefilled
    // values are what is stored again.
    for (BaseQuestion& question : questions)
        question.value = bases.number(question.codes.first());
    dialogs.askBases(questions);
    savDavOsn2(questions, rates, bases);
    return bases;
}

} // namespace vestar
