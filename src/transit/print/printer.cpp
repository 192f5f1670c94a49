/*
 * Gets a declaration ready for its print templates. It reads the declaration into the session,
 * sets the named variables that the templates use and picks the cursor from which a form starts.
 * Reading comes first, because the variables and the calculation rows are worked out from the
 * header and items that it leaves in the session.
 */
#include "transit/print/printer.h"

#include "framework/procedures/data_access.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error.h"
#include "tariff/calculator/print_data.h"
#include "transit/declaration/tables.h"
#include "transit/messages/declaration_messages.h"
#include "transit/print/item_list.h"

namespace vestar {
namespace {

/// Of all items, each row with its item's position.
QList<Record> calculationRows(const Cursor& items) {
    // Cursor positions count from 0 and the numbers given to the rows from 1, so the rows of the
    // item at position 2 are marked 3. An item without calculation rows adds nothing, and its
    // number is skipped.
    QList<Record> rows;
    for (int position = 0; position < items.count(); ++position) {
        for (Record& row : rowsFromXml(items.at(position)[gditem.guaamtcalc], gditemguaamtcalc))
            rows << row.set(gditemguaamtcalc.rbr_im, position + 1);
    }
    return rows;
}

QString transitOffices(const Record& head) {
    QStringList lines;
    for (const Record& office : rowsFromXml(head[gdhead.transitcustoff], gdheadtrcustoff))
        lines << office[gdheadtrcustoff.custoffrefnum] + ' ' + office[gdheadtrcustoff.custoffname];
    return lines.join('\r');
}

/// Where the register says that the guarantee is not valid.
QString validityLimits(const QString& grn) {
    if (grn.isEmpty())
        return {};
    const Record registered = dbGetDataByFieldValue("gua", gua.refnum, grn);
    QStringList places;
    // The flag comes before the listed countries: with the flag set and CH and NO listed, the text
    // is "EU, CH, NO".
    if (registered[gua.notvalec])
        places << "EU";
    for (const Record& country : rowsFromXml(registered[gua.notvaloth], guanotvaloth))
        places << country[guanotvaloth.ctycode];
    return places.join(", ");
}

} // namespace

void DeclarationPrinter::beforePrint(PrintJob& job) {
    if (job.objId.isEmpty() || !dataRead({}, job.objId) || !session()[gdhead].hasRow())
        throw Error("Deklaraciju nije moguće pročitati.");

    const Record& head = session()[gdhead].row();
    names().set("hasitemlist", hasItemList(head, session()[gditem].rows()));
    names().set("isrepresented", isRepresented(head));
    names().set("transitoffices", transitOffices(head));
    names().set("notvalidfor", validityLimits(head[gdhead.gua1.refnum]));
    names().set("notvalidfor2", validityLimits(head[gdhead.gua2.refnum]));

    // A form with another id keeps the start cursor that the job came with.
    if (job.idObr == "IE015OBRDUG") {
        prepData2(calculationRows(session()[gditem]), session());
        job.startSelect = c_gdavobr.cursorAlias();
    } else if (job.idObr == "POPISSTAVAKA" || job.idObr == "PPSIPOPISSTAVAKA") {
        job.startSelect = gditem.cursorAlias();
    }
}

} // namespace vestar
