#include "g2b/lists/status_style.h"

namespace vestar {
namespace {

constexpr QColor lightRed{255, 128, 128}, lightYellow{255, 255, 128};
constexpr QColor brown{128, 64, 0}, teal{0, 128, 128}, navy{0, 0, 128};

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
    // Plain rows say so too, or a dark desktop would draw its own colours under navy and teal.
    CellStyle style = styles.value(status);
    if (!style.background.isValid())
        style.background = Qt::white;
    if (!style.foreground.isValid())
        style.foreground = Qt::black;
    return style;
}

CellStyle exportStatusStyle(const QString& status) {
    // Each looks like the same step of a transit movement.
    static const QHash<QString, QString> asInTransit{
        {"504", "004"}, {"505", "005"}, {"509", "009"}, {"513", "013"}, {"514", "014"}, {"515", "015"}, {"516", "016"},
        {"528", "028"}, {"529", "029"}, {"551", "051"}, {"582", "140"}, {"583", "141"}, {"599", "045"}, {"019", "019"},
        {"035", "035"}, {"055", "055"}, {"060", "060"}, {"906", "906"}, {"917", "917"}};
    return transitStatusStyle(asInTransit.value(status));
}

} // namespace vestar
