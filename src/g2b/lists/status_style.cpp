#include "g2b/lists/status_style.h"

namespace vestar {

CellStyle StatusStyle::operator()(const Record& row) const {
    const QString status = row.at("custstatcode").as<QString>();
    CellStyle style{.bold = bold.contains(status), .struckOut = struckOut.contains(status)};
    if (onRed.contains(status))
        style.background = {255, 128, 128};
    else if (onYellow.contains(status))
        style.background = {255, 255, 128};

    if (brown.contains(status))
        style.foreground = {128, 64, 0};
    else if (teal.contains(status))
        style.foreground = {0, 128, 128};
    else if (navy.contains(status))
        style.foreground = {0, 0, 128};
    return style;
}

StatusStyle transitStatusStyle() {
    return {.struckOut = {"009", "016", "051"},
            .bold = {"015", "013", "014", "028", "029", "035", "055", "140", "141", "004", "005"},
            .onRed = {"906", "917", "035", "140"},
            .onYellow = {"005", "060", "055", "019", "141"},
            .brown = {"141"},
            .teal = {"029"},
            .navy = {"045"}};
}

StatusStyle exportStatusStyle() {
    return {.struckOut = {"509", "516", "551"},
            .bold = {"515", "513", "514", "528", "529", "035", "055", "582", "583", "504", "505"},
            .onRed = {"906", "917", "035", "582"},
            .onYellow = {"505", "060", "055", "019", "583"},
            .brown = {"583"},
            .teal = {"529"},
            .navy = {"599"}};
}

} // namespace vestar
