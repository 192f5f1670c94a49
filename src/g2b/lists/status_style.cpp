#include "g2b/lists/status_style.h"

namespace vestar {
namespace {

constexpr QColor lightRed{255, 128, 128}, lightYellow{255, 255, 128};
constexpr QColor brown{128, 64, 0}, teal{0, 128, 128}, navy{0, 0, 128};

// Plain rows say so too, or a dark desktop would draw its own colours under navy and teal.
CellStyle plainWhereUnset(CellStyle style) {
    if (!style.background.isValid())
        style.background = Qt::white;
    if (!style.foreground.isValid())
        style.foreground = Qt::black;
    return style;
}

} // namespace

CellStyle transitStatusStyle(const QString& status) {
    static const QHash<QString, CellStyle> styles{
        {"004", {.bold = true}},                            // amendment accepted
        {"005", {.background = lightYellow, .bold = true}}, // amendment rejected
        {"009", {.struckOut = true}},                       // cancelled
        {"013", {.bold = true}},                            // amendment sent
        {"014", {.bold = true}},                            // cancellation requested
        {"015", {.bold = true}},                            // declaration sent
        {"016", {.struckOut = true}},                       // declaration rejected
        {"019", {.background = lightYellow}},               // discrepancies
        {"028", {.bold = true}},                            // MRN allocated
        {"029", {.foreground = teal, .bold = true}},        // released for transit
        {"035", {.background = lightRed, .bold = true}},    // recovery
        {"045", {.foreground = navy}},                      // written off
        {"051", {.struckOut = true}},                       // not released
        {"055", {.background = lightYellow, .bold = true}}, // guarantee not valid
        {"060", {.background = lightYellow}},               // control announced
        {"140", {.background = lightRed, .bold = true}},    // enquiry: the goods have not arrived
        {"141", {brown, lightYellow, true}},                // enquiry answered
        {"906", {.background = lightRed}},                  // functional error
        {"917", {.background = lightRed}},                  // XML error
    };
    return plainWhereUnset(styles.value(status));
}

CellStyle exportStatusStyle(const QString& status) {
    // Each looks like the same step of a transit movement.
    static const QHash<QString, QString> asInTransit{
        {"504", "004"}, {"505", "005"}, {"509", "009"}, {"513", "013"}, {"514", "014"}, {"515", "015"}, {"516", "016"},
        {"528", "028"}, {"529", "029"}, {"551", "051"}, {"582", "140"}, {"583", "141"}, {"599", "045"}, {"019", "019"},
        {"035", "035"}, {"055", "055"}, {"060", "060"}, {"906", "906"}, {"917", "917"}};
    return transitStatusStyle(asInTransit.value(status));
}

CellStyle importStatusStyle(const QString& status) {
    static const QHash<QString, CellStyle> styles{
        {"404", {.bold = true}},                            // amendment accepted
        {"405", {.background = lightYellow, .bold = true}}, // amendment rejected
        {"406", {.background = lightRed}},                  // functional error
        {"407", {.bold = true}},                            // goods presented
        {"409", {.struckOut = true}},                       // cancelled
        {"413", {.bold = true}},                            // amendment sent
        {"414", {.bold = true}},                            // cancellation requested
        {"415", {.bold = true}},                            // declaration sent
        {"416", {.struckOut = true}},                       // declaration rejected
        {"420", {.bold = true}},                            // notice of customs debt
        {"423", {.foreground = brown}},                     // fulfilment of conditions sent
        {"428", {.foreground = navy, .bold = true}},        // MRN allocated
        {"429", {.foreground = navy}},                      // calculation of taxes
        {"430", {.foreground = teal}},                      // released before the check ended
        {"431", {.foreground = navy}},
        {"449", {.background = lightYellow}},               // irregularities
        {"450", {.background = lightRed}},                  // major irregularities
        {"451", {.background = lightYellow, .bold = true}}, // not released
        {"460", {.background = lightYellow}},               // control announced
        {"461", {.background = lightYellow, .bold = true}}, // request for clarification
        {"917", {.background = lightRed}},                  // XML error
        {"141", {.background = lightYellow}},
    };
    return plainWhereUnset(styles.value(status));
}

QString financialStatusMark(const QString& finstatcode) {
    const QString initial = finstatcode.trimmed().left(1);
    return initial.toLower() == "i" ? "R" : initial.toLower() == "r" ? "P" : initial;
}

} // namespace vestar
