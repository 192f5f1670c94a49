/*
 * Copies the findings into a cursor in the dialog's own session and shows them as a grid in a
 * modal window. The rows keep the order in which the findings were made. The severity travels in a
 * column that the grid does not list; severityStyle() turns it into the colours of the
 * description.
 */
#include "app/validation/result_view.h"

#include "controls/containers/dialog_form.h"
#include "controls/grid/grid.h"

#include <QLabel>

namespace vestar {
namespace {

struct ResultLayout : Layout {
    ResultLayout() : Layout("checkresult") {}
    Integer severity{this, "severity"};
    Text errorcode{this, "errorcode", 24, {.caption = "Kod"}};
    Memo errordesc{this, "errordesc", {.caption = "Opis greške/upozorenja/obavijesti"}};
    Text errorpointercode{this, "errorpointercode", 24, {.caption = "Kod mjesta greške"}};
    Text errorpointerdesc{this, "errorpointerdesc", 0, {.caption = "Mjesto greške"}};
};
const ResultLayout result;

CellStyle severityStyle(const Record& row) {
    switch (static_cast<Severity>(row[result.severity])) {
    case Severity::Information: return {QColor(0, 0, 128), Qt::white};
    case Severity::Warning: return {Qt::black, QColor(255, 255, 128), true};
    case Severity::Error: break;
    }
    // Errors get here through the break, and so does a number outside the enum, which is thus
    // shown as an error.
    return {QColor(255, 0, 0), Qt::white, true};
}

} // namespace

void showResult(const Findings& findings) {
    DialogForm dialog("Rezultat provjere");
    Cursor& rows = dialog.session().create(result);
    for (const Finding& finding : findings.entries()) {
        // severityStyle() casts the number back, so it is the enum's own: Information 0, Warning
        // 1, Error 2.
        rows.append({{result.severity, static_cast<qint64>(finding.severity)},
                     {result.errorcode, finding.errorCode},
                     {result.errordesc, finding.errorDesc.trimmed()},
                     {result.errorpointercode, finding.place.code},
                     {result.errorpointerdesc, finding.place.description}});
    }
    rows.first();

    // Declared after the dialog, the grid is destroyed before it; in the other order a parent
    // would try to delete a child that lives on the stack.
    Grid grid{result, {.name = "grid1", .highlightRow = false, .wrap = true}};
    grid.setColumns({GridColumn::recordNumber().pixelsWide(10), GridColumn(result.errorcode).pixelsWide(80),
                     GridColumn(result.errordesc).pixelsWide(418).styled(severityStyle),
                     // As wide as its values and its heading, which would not be read in the 50 pixels of old.
                     GridColumn(result.errorpointercode), GridColumn(result.errorpointerdesc).pixelsWide(200)});
    if (findings.isEmpty()) {
        // An empty grid alone would not say whether the check ran.
        auto* nothing = new QLabel("Provjera nije našla nijednu grešku, upozorenje ni obavijest.");
        nothing->setObjectName("nothingfound");
        dialog.setContent(Column{nothing, grid});
    } else {
        dialog.setContent(grid);
    }
    // There is nothing to accept, so closing is the only choice and the result of run() is not
    // needed.
    dialog.addCancelButton("Zatvori");
    dialog.resize(960, 480);
    dialog.run();
}

} // namespace vestar
