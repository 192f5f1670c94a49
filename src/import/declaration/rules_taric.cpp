/*
 * Checks one declared item against the TARIC service and adds what it finds to the caller's
 * Findings. Without a running service it throws before any finding is added. After that no rule
 * stops another, so one item can collect several findings. The tariff number, the measure for the
 * claimed preference and the proof of origin give warnings bound to the caller's place; the
 * control measures give errors without one.
 */
#include "import/declaration/rules_frame.h"
#include "platform/diagnostics/error.h"
#include "tariff/taric/service/taric_service.h"

namespace vestar {
namespace {

// Binding a reference does not read the table object, so it does not matter which source file is
// initialized first. Columns are read through it only once a check runs.
const auto& i = aisgditem;

/// The documents that prove the origin that a preference claims.
const struct {
    // Compared for exact equality with the item's value. A preference without a row here asks for
    // no proof.
    const char* preference;
    // Handed to hasDocument as one string; the text beside it repeats the same codes for the user,
    // so both change together.
    const char* documents;
    const char* text;
} proofsOfOrigin[] = {
    {"300", "N864, N954, U045, U048",
     "Nedostaje dokaz o podrijetlu u polju 44. Zahtijevane oznake su N864, N954, U045, U048."},
    {"200", "N862, N865", "Nedostaje dokaz o podrijetlu u polju 44. Zahtijevane oznake su N862, N865."},
    {"400", "C612, C620, N018, N822, N825",
     "Nedostaje dokaz o podrijetlu u polju 44. Zahtijevane oznake su C612, C620, N018, N822, N825."},
};

/// "A;B;" as "A B ".
QString spaced(QString codes) {
    // The parameter is a copy, so the caller's string keeps its semicolons.
    return codes.replace(';', ' ');
}

} // namespace

void checkTaricRules(Findings& findings, const CheckedItem& item, const FindingPlace& place) {
    TaricService* taric = taricService();
    if (!taric)
        throw Error("Usluga TARIC nije pokrenuta, pa stavku nije moguće provjeriti.");
    const QString code = item[i.commodcode];
    // Only the proof of origin passes an error code; the other warnings leave it empty.
    const auto warn = [&](const QString& text, const char* errorCode = "") {
        findings.add({Severity::Warning, errorCode, text, place});
    };
    if (code.trimmed().size() != 10)
        warn("Tarifni broj mora imati 10 znamenki!");
    // Asked even when the length was wrong, so an empty number draws the length warning and still
    // reaches the service.
    if (!taric->isValidCommodCode(code))
        warn("Tarifni broj ne postoji!");
    if (!taric->isDeclarableCommodCode(code))
        warn("Nije dozvoljeno deklariranje u ovaj tarifni broj !");
    if (!taric->hasApplyAbleImportTariffMeasure(code, item[i.ctyorigcode], item[i.preferential]))
        warn("ne postoji tarifna mjera za zahtjevani preferencijal!");
    for (const auto& proof : proofsOfOrigin) {
        if (item[i.preferential] == proof.preference && !item.hasDocument(proof.documents))
            warn(proof.text, "221-CR21");
    }

    QStringList documents;
    for (const Record& document : item.proddoccert)
        documents << document[aisgditemproddoccert.doctype].trimmed();
    const ControlledItem controlled{
        .gdNomeCode = code,
        .ctyOrigCode = item[i.ctyorigcode],
        .pref = item[i.preferential],
        .flow = GoodsFlow::Import,
        .cert = documents,
        .addCodes = {item[i.euaddcode], item[i.euaddcode2], item[i.nataddcode], item[i.nataddcode2]}};
    // These name no place: they concern the goods, whichever item carries them.
    for (const ControlGroup& group : taric->getControlMeasureCheckResult(controlled)) {
        // A satisfied group is skipped whole, whatever its single measures report.
        if (group.isSatisfied())
            continue;
        for (const MeasureOutcome& measure : group.results) {
            if (!measure.missingCode.isEmpty())
                findings.add({Severity::Error, "235-CR35",
                              " Potrebno je upisati jednu od dodatnih oznaka " + spaced(measure.missingCode) + "."});
            // Independent of the missing code above: a measure with a missing code and two failed
            // conditions gives three errors.
            for (const ConditionOutcome& condition : measure.cond) {
                if (condition.passed)
                    continue;
                QString text = condition.actionDesc;
                if (!condition.missingCert.isEmpty())
                    text += " Nedostaju dokumenti/oznake " + spaced(condition.missingCert) + ".";
                findings.add({Severity::Error, condition.actionCode, text});
            }
        }
    }
}

} // namespace vestar
