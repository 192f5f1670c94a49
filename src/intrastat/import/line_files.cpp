#include "intrastat/import/line_files.h"

#include "data/database/db.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/ir001.h"
#include "master/code_lists/tables.h"
#include "platform/files/dbf.h"
#include "platform/files/delimited.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/sql/select.h"
#include "platform/values/text.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace vestar {
namespace {

bool isNumber(const QString& text) {
    return Decimal::parse(QString(text.trimmed()).replace(',', '.')).has_value();
}

/// A line of the office's buffer as a line of the invoice. A missing amount is the price times the quantity.
Record bufferLine(const Record& buffer) {
    const CurImpBuff& b = curimpbuff;
    const CurInvItem& i = curinvitem;
    const auto number = [&](const Number& column) { return buffer.value(column.name).number(); };
    const auto text = [&](const Text& column) { return buffer.value(column.name).text().trimmed(); };
    Decimal amount = number(b.iznos);
    if (amount == Decimal())
        amount = (number(b.cijena) * number(b.kolicina)).rounded(2);
    return Record{{i.commodcode.name, text(b.tarbroj)},
                  {i.goodsquantity.name, number(b.kolicina)},
                  {i.goodsmeacode.name, text(b.mjera)},
                  {i.nettomass.name, number(b.tezina)},
                  {i.amount.name, amount},
                  {i.nettoamount.name, amount},
                  {i.goodsdesc.name, text(b.naziv)},
                  {i.goodscode.name, text(b.sifra)},
                  {i.ctyorigcode.name, text(b.zempod).left(2)},
                  {i.expfrnamt.name, number(b.trfrnizn)},
                  {i.expfrncurr.name, text(b.trfrnval)},
                  {i.expdomamt.name, number(b.trdomizn)},
                  {i.expdomcurr.name, text(b.trdomval)}};
}

/// The fields of a text line in the order of the buffer's columns, each fitted to its column.
Record bufferOf(const DelimitedLine& line, const QString& source) {
    Record buffer;
    const std::vector<ColumnSpec> columns = curimpbuff.columnSpecs();
    for (std::size_t at = 0; at < columns.size(); ++at) {
        const QString field = at < std::size_t(line.fields.size()) ? line.fields[int(at)].trimmed() : QString();
        const ColumnSpec& column = columns[at];
        if (column.type == ColumnType::Text) {
            if (field.size() > column.width)
                throw ParseError(QString("%1 ima više od %2 znakova").arg(column.name).arg(column.width), source,
                                 line.line);
            buffer.set(column.name, field);
        } else {
            buffer.set(column.name, officeNumber(field));
        }
    }
    return buffer;
}

enum class Heading { FirstLine, WhenTextual };

Record readDelimitedLines(const QByteArray& bytes, QChar delimiter, Heading heading, const QString& source) {
    const QList<DelimitedLine> records = parseDelimited(fromCp1250(bytes), delimiter, source);
    QList<Record> lines;
    for (qsizetype at = 0; at < records.size(); ++at) {
        const DelimitedLine& record = records[at];
        if (at == 0 && record.line == 1) {
            const QString code = record.fields.value(0).trimmed();
            if (heading == Heading::FirstLine || (!code.isEmpty() && !isNumber(code)))
                continue;
        }
        lines.append(bufferLine(bufferOf(record, source)));
    }
    return linesOnlyInvoice(lines);
}

} // namespace

Decimal officeNumber(const QString& text) {
    return outsideNumber(text.contains('.') ? text : QString(text).replace(',', '.'));
}

QString cellText(const Value& cell) {
    if (cell.isNumeric())
        return cell.number().toString();
    return cell.isText() ? cell.text().trimmed() : QString();
}

Decimal cellNumber(const Value& cell) {
    if (cell.isNumeric())
        return cell.number();
    return cell.isText() ? outsideNumber(cell.text()) : Decimal();
}

QString decodedUtf8(const QString& text) {
    const QByteArray bytes = toCp1250(text);
    if (fromCp1250(bytes) != text)
        return text;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
    return decoder.hasError() ? text : decoded;
}

Record readCommaLines(const QByteArray& bytes, const QString& source) {
    return readDelimitedLines(bytes, u',', Heading::FirstLine, source);
}

Record readSemicolonLines(const QByteArray& bytes, const QString& source) {
    return readDelimitedLines(bytes, u';', Heading::WhenTextual, source);
}

Record readDbfLines(const QString& path) {
    const DbfTable table = readDbf(path);
    QList<Record> lines;
    for (const Record& row : table.rows) {
        Record buffer;
        for (const ColumnSpec& column : curimpbuff.columnSpecs()) {
            const Value value = row.value(column.name);
            if (column.type == ColumnType::Text)
                buffer.set(column.name, value.text()); // a field of another kind throws
            else
                buffer.set(column.name, value.number());
        }
        lines.append(bufferLine(buffer));
    }
    return linesOnlyInvoice(lines);
}

Record readKorvaLines(const QByteArray& bytes) {
    const CurInvItem& i = curinvitem;
    QList<Record> lines;
    const QStringList rows = textLines(QString::fromUtf8(bytes));
    for (qsizetype at = 0; at < rows.size(); ++at) {
        const QString& row = rows[at];
        if (row.trimmed().isEmpty())
            continue;
        // Columns count from 1.
        const auto field = [&](int first, int last) { return row.mid(first - 1, last - first + 1); };
        static const QRegularExpression commodityCode("^\\d{8}$");
        if (at == 0 && !commodityCode.match(field(157, 164)).hasMatch())
            continue;
        const Decimal quantity = outsideNumber(field(112, 122));
        const Decimal price = outsideNumber(field(123, 137));
        const Decimal amount = (price * quantity).rounded(2);
        lines.append(Record{{i.goodscode.name, field(65, 70).trimmed()},
                            {i.goodsdesc.name, field(71, 105).trimmed()},
                            {i.goodsquantity.name, quantity},
                            {i.price.name, price},
                            {i.nettomass.name, (outsideNumber(field(139, 152)) / Decimal(1000)).rounded(3)},
                            {i.ctyorigcode.name, field(154, 155).trimmed()},
                            {i.commodcode.name, field(157, 164).trimmed()},
                            {i.goodsmeacode.name, "11"},
                            {i.goodsmeadesc.name, "komada"},
                            {i.amount.name, amount},
                            {i.nettoamount.name, amount}});
    }
    return linesOnlyInvoice(lines);
}

Record readPelmaLines(const QString& path) {
    const QList<Sheet> sheets = readWorkbook(path);
    QHash<QString, QString> byNumber;
    for (const Record& country : select(drzave).columns({drzave.isoa2, drzave.ison3}).rows(db()))
        byNumber.insert(country[drzave.ison3].trimmed(), country[drzave.isoa2]);

    const CurInvItem& i = curinvitem;
    QList<Record> lines;
    const Sheet& sheet = sheets.value(0);
    for (qsizetype at = 0; at < sheet.rows.size(); ++at) {
        const auto cell = [&](int column) { return sheet.cell(int(at), column); };
        // tarifa, kol, mjera, tezina, euro, naziv, sifra_hr, zemlja; the tax rate and the rest are not taken.
        const QString code = cellText(cell(0));
        if (at == 0 && cell(0).isText() && !code.isEmpty() && !isNumber(code))
            continue;
        const QString country = cellText(cell(7));
        const Decimal amount = cellNumber(cell(4));
        lines.append(Record{{i.commodcode.name, code.left(10)},
                            {i.goodsquantity.name, cellNumber(cell(1))},
                            {i.goodsmeacode.name, cellText(cell(2)).left(2)},
                            {i.nettomass.name, cellNumber(cell(3))},
                            {i.amount.name, amount},
                            {i.nettoamount.name, amount},
                            {i.goodsdesc.name, decodedUtf8(cellText(cell(5))).left(80)},
                            {i.goodscode.name, cellText(cell(6)).left(20)},
                            {i.ctyorigcode.name, byNumber.value(country, country).left(2)}});
    }
    return linesOnlyInvoice(lines);
}

} // namespace vestar
