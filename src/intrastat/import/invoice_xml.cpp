/*
 * Writes one invoice as XML and reads invoices, or bare lines, back as records. Reading works
 * while the input streams in: lines are collected first and joined to their header when the
 * enclosing invoice element ends. A faulty invoice is reported beside the good ones, whereas the
 * reader of bare lines catches no error itself.
 */
#include "intrastat/import/invoice_xml.h"

#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/line_files.h"
#include "intrastat/invoices/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"

namespace vestar {
namespace {

constexpr char lineEnd[] = "\r\n";

void writeColumns(QString& xml, const Table& table, const Record& row, const QString& indent) {
    for (const ColumnSpec& column : table.columnSpecs()) {
        const Value value = row.value(column.name);
        if (value.isNull())
            continue;
        QString text;
        // Trailing spaces are cut, so "AB  " is written as "AB"; a text of spaces alone still gets
        // its element, an empty one.
        if (value.isText())
            text = xmlSupst(value.text().remove(QRegularExpression(" +$")));
        else if (value.is(Value::Type::Logical))
            text = value.logical() ? "true" : "false";
        else if (text = convToXmlType(value); text.isEmpty())
            continue; // an empty date reads back blank without its element
        const QString name = column.name.toLower();
        xml += indent + '<' + name + '>' + text + "</" + name + '>' + lineEnd;
    }
}

} // namespace

QByteArray invoiceXml(const Record& head, const QList<Record>& lines) {
    QString xml = R"(<?xml version = "1.0" encoding="Windows-1250" standalone="yes"?>)";
    xml += lineEnd;
    xml += QString("<BSKData>") + lineEnd + "<invoice>" + lineEnd;
    writeColumns(xml, instinvhead, head, "\t");
    xml += QString("<items>") + lineEnd;
    for (const Record& line : lines) {
        xml += QString("\t<item>") + lineEnd;
        writeColumns(xml, instinvitem, line, "\t\t");
        xml += QString("\t</item>") + lineEnd;
    }
    xml += QString("</items>") + lineEnd + "</invoice>" + lineEnd + "</BSKData>";
    // The encoding must stay the one that the declaration at the top of the text names.
    return encodeXmlCp1250(xml);
}

ReadInvoices readInvoicesXml(QIODevice& input, const QString& source) {
    // The lines of an invoice are forgotten as they are read, and its header fields are kept until it ends.
    const std::vector<ColumnSpec> headColumns = curinvhead.columnSpecs();
    const std::vector<ColumnSpec> lineColumns = curinvitem.columnSpecs();
    enum Depth { Invoice = 1, Field = 2, Line = 3 };
    ReadInvoices read;
    QList<Record> lines;
    bool hasLines = false; ///< its first `items` has been read
    std::optional<QString> refusal;
    XmlDocument::readAsItGoes(input, source, Line, [&](const XmlElement& element) {
        const XmlElement parent = element.parent();
        // Counts ancestors: in BSKData/invoice/items/item, `invoice` gives Invoice, `items` gives
        // Field and `item` gives Line.
        const int depth = !parent.parent() ? Invoice : !parent.parent().parent() ? Field : Line;
        if (depth == Line) {
            // Lines of a second `items`, or after a refusal, are dropped unread; children of other
            // fields are kept with the header.
            if (!parent.is("items") || hasLines || refusal)
                return parent.is("items");
            try {
                refuseMoreLines(lines, {source, element.line(), {}});
                lines.append(rowFromXml(element, lineColumns));
            } catch (const Error& error) {
                // Held until the invoice ends, since throwing on would lose the other invoices;
                // the lines already collected are no longer needed.
                refusal = error.message();
                lines.clear();
            }
            return true;
        }
        if (depth == Field) {
            if (!element.is("items"))
                return false;
            // Set when `items` itself ends, after its lines have come through, so an empty `items`
            // counts too.
            hasLines = true;
            return true;
        }
        try {
            // The first faulty line decides, and the header is then not read. An invoice without
            // `items` goes to neither list.
            if (refusal)
                read.refused.append(*refusal);
            else if (hasLines)
                read.invoices.append(importedInvoice(rowFromXml(element, headColumns), lines));
        } catch (const Error& error) {
            read.refused.append(error.message());
        }
        // The three are shared by all calls, so the next invoice must find them blank.
        lines.clear();
        hasLines = false;
        refusal.reset();
        return true;
    });
    return read;
}

Record readLinesXml(QIODevice& input, const QString& source) {
    QList<Record> lines;
    readRowsAsTheyGo(input, source, curinvitem.columnSpecs(), [&](const Record& line, const XmlElement& element) {
        // Checked before the line is added, so the list never grows past a refusal.
        refuseMoreLines(lines, {source, element.line(), {}});
        lines.append(importedLine(line)); // in its final form at once, so that no line is held twice
    });
    return linesOnlyInvoice(lines);
}

} // namespace vestar
