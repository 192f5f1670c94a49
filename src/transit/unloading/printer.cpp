/*
 * Prepares the data of the printed remarks from the cursors of the open document. It takes its
 * rows from the same reportedGoods() as the message, so paper and message list the same sides of
 * the same items in the same order. Each entry is flattened into one row of a report cursor, with
 * its embedded lists turned into text.
 */
#include "transit/unloading/printer.h"

#include "guarantees/print_texts.h"
#include "platform/cursor/cursor_xml.h"
#include "transit/unloading/message.h"
#include "transit/unloading/status_texts.h"

namespace vestar {
namespace {

struct GdUnlReport : Layout {
    GdUnlReport() : Layout("gdunlreport") {}

    Text itemnum{this, "itemnum", 5};
    Text itemstatus{this, "itemstatus", 35};
    Logical isdeclared{this, "isdeclared"};
    // Built as the found side, so the column names carry no prefix. Declared goods go into these
    // same columns, and isdeclared tells the rows apart.
    UnloadedGoods goods{this, Side::Found};
};

const GdUnlReport gdunlreport;

QString documentLines(const QString& memo, Side side) {
    const ProducedDocumentsLayout& columns = gdunlitemproddoccert;
    QStringList lines;
    for (const Record& document : rowsFromXml(memo, columns)) {
        // Only a found document can be marked as missing; the declared list is printed without
        // regard to the box.
        const bool isMissing = side == Side::Found && !document[columns.docisprod];
        lines += document[columns.doctype] + ' ' + document[columns.docref] + (isMissing ? " (nije predočena)" : "");
    }
    return lines.join('\n');
}

Record rowOf(const ReportedGoods& reported) {
    const Record& item = reported.item;
    // The source columns change with the side while the target stays the same. An item that
    // differs gives two rows with equal number and status but different goods.
    const UnloadedGoods& from = reported.columns();
    const UnloadedGoods& to = gdunlreport.goods;
    return {{gdunlreport.itemnum, item[gdunlitem.itemnum]},
            {gdunlreport.itemstatus, statusOfItem(item)},
            {gdunlreport.isdeclared, reported.side == Side::Declared},
            {to.commodcode, item[from.commodcode]},
            {to.goodsdesc, item[from.goodsdesc]},
            {to.grossmass, item[from.grossmass]},
            {to.nettomass, item[from.nettomass]},
            {to.sensgoodscode, item[from.sensgoodscode]},
            {to.sensgoodsquantity, item[from.sensgoodsquantity]},
            {to.containers, containersText(item[from.containers])},
            {to.packages, packagesText(item[from.packages], PackagesForm::SecurityList)},
            {to.proddoccert, documentLines(item[from.proddoccert], reported.side)}};
}

} // namespace

void UnloadingPrinter::beforePrint(PrintJob& job) {
    PrintController::beforePrint(job);
    const Record head = cursor(gdunlhead).row();
    names().set("statustext", statusOfConsignment(head));

    Cursor& report = session().create(gdunlreport);
    for (const ReportedGoods& reported : reportedGoods(head, cursor(gdunlitem).rows()))
        report.append(rowOf(reported));
}

} // namespace vestar
