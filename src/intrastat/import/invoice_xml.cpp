#include "intrastat/import/invoice_xml.h"

#include "intrastat/import/imported_invoice.h"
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
    return encodeXmlCp1250(xml);
}

ReadInvoices readInvoicesXml(const QByteArray& bytes, const QString& source) {
    const XmlDocument document = XmlDocument::fromBytes(bytes, source);
    const std::vector<ColumnSpec> headColumns = curinvhead.columnSpecs();
    const std::vector<ColumnSpec> lineColumns = curinvitem.columnSpecs();
    ReadInvoices read;
    for (const XmlElement& invoice : document.root().children()) {
        const XmlElement items = invoice.child("items");
        if (!items)
            continue;
        try {
            QList<Record> lines;
            for (const XmlElement& line : items.children())
                lines.append(rowFromXml(line, lineColumns));
            read.invoices.append(importedInvoice(rowFromXml(invoice, headColumns), lines));
        } catch (const Error& error) {
            read.refused.append(error.message());
        }
    }
    return read;
}

Record readLinesXml(const QByteArray& bytes, const QString& source) {
    const XmlDocument document = XmlDocument::fromBytes(bytes, source);
    return linesOnlyInvoice(rowsFromXml(document.root(), curinvitem.columnSpecs()));
}

} // namespace vestar
