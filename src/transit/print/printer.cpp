#include "transit/print/printer.h"

#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error.h"
#include "tariff/calculator/print_data.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

/// Of all items, each row with its item's position.
QList<Record> calculationRows(const Cursor& items) {
    QList<Record> rows;
    for (int position = 0; position < items.count(); ++position) {
        for (Record& row : rowsFromXml(items.at(position)[gditem.guaamtcalc], gditemguaamtcalc))
            rows << row.set(gditemguaamtcalc.rbr_im, position + 1);
    }
    return rows;
}

} // namespace

void DeclarationPrinter::beforePrint(PrintJob& job) {
    if (job.objId.isEmpty() || !dataRead({}, job.objId) || !session()[gdhead].hasRow())
        throw Error("Deklaraciju nije moguće pročitati.");

    if (job.idObr == "IE015OBRDUG") {
        prepData2(calculationRows(session()[gditem]), session());
        job.startSelect = c_gdavobr.cursorAlias();
    } else if (job.idObr == "POPISSTAVAKA" || job.idObr == "PPSIPOPISSTAVAKA") {
        job.startSelect = gditem.cursorAlias();
    }
}

} // namespace vestar
