/*
 * Turns files of invoice lines into an invoice that carries lines alone, for three formats of the
 * office and two of suppliers. The office's rows are first brought to one Record shaped as
 * curimpbuff, by bufferOf() for text and inside readDbfLines() for tables, and bufferLine() maps
 * that to an invoice line. The suppliers' rows skip the buffer and go straight to importedLine().
 * The readers gather lines in a local list, call refuseMoreLines() before an append and end in
 * linesOnlyInvoice(), so an exception part way gives the caller nothing.
 */
#include "intrastat/import/line_files.h"

#include "data/database/db.h"
#include "intrastat/import/imported_invoice.h"
#include "master/code_lists/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/files/dbf.h"
#include "platform/files/delimited.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/sql/select.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace vestar {
namespace {

/// A line of the office's buffer as a line of the invoice. A missing amount is the price times the quantity.
Record bufferLine(const Record& buffer) {
    const CurImpBuff& b = curimpbuff;
    const CurInvItem& i = curinvitem;
    const auto number = [&](const Number& column) { return buffer.value(column.name).number(); };
    const auto text = [&](const Text& column) { return buffer.value(column.name).text().trimmed(); };
    Decimal amount = number(b.iznos);
    // An amount of zero counts as missing too. A price of 1.234 for a quantity of 3 makes 3.702,
    // so 3.70.
    if (amount == Decimal())
        amount = (number(b.cijena) * number(b.kolicina)).rounded(2);
    return importedLine({{i.commodcode.name, text(b.tarbroj)},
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
                         {i.expdomcurr.name, text(b.trdomval)}});
}

/// The fields of a text line in the order of the buffer's columns, each read for its column.
Record bufferOf(const QStringList& fields, const FilePlace& place) {
    Record buffer;
    const std::vector<ColumnSpec> columns = curimpbuff.columnSpecs();
    // The columns lead, not the fields: a short line gives empty text for the columns it lacks,
    // and fields past the last column are passed over.
    for (std::size_t at = 0; at < columns.size(); ++at) {
        const QString field = at < std::size_t(fields.size()) ? fields[int(at)].trimmed() : QString();
        const ColumnSpec& column = columns[at];
        if (column.type == ColumnType::Text) {
            if (field.size() > column.width)
                throw ParseError(QString("%1 ima više od %2 znakova").arg(column.name).arg(column.width), place.source,
                                 place.line);
            buffer.set(column.name, field);
        } else {
            // The marks are chosen field by field, so one line may hold both "12,5" and
            // "1,234.50".
            buffer.set(column.name,
                       fileNumber(field, officeMarks(field), column, {place.source, place.line, column.name}));
        }
    }
    return buffer;
}

enum class Heading { FirstLine, WhenTextual };

Record readDelimitedLines(const QString& path, QChar delimiter, Heading heading) {
    QList<Record> lines;
    bool first = true;
    readOfficeRecords(path, delimiter, heading == Heading::FirstLine,
                      [&](const QStringList& fields, const FilePlace& place) {
                          const QString code = fields.value(0).trimmed();
                          const bool headingLine = first && place.line == 1 && !code.isEmpty() && !isOfficeNumber(code);
                          first = false;
                          if (headingLine)
                              return;
                          refuseMoreLines(lines, place);
                          lines.append(bufferLine(bufferOf(fields, place)));
                      });
    return linesOnlyInvoice(lines);
}

constexpr char columnLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

// "1,234.56" has a point and gives 1234.56, while "12,5" gives 12.5. "1,234" has no point, so it
// is 1.234 and not a thousand: when the comma is decimal, no mark groups thousands.
NumberMarks officeMarks(QStringView text) {
    return text.contains(u'.') ? decimalPoint : NumberMarks{u',', QChar()};
}

bool isOfficeNumber(QStringView text) {
    return !text.trimmed().isEmpty() && readFileNumber(text, officeMarks(text));
}

void readOfficeRecords(const QString& path, QChar delimiter, bool headed,
                       const std::function<void(const QStringList& fields, const FilePlace& place)>& take) {
    TextFileLines text(path, TextEncoding::Cp1250);
    DelimitedFile records(text, delimiter);
    while (const std::optional<DelimitedLine> record = records.next()) {
        // The heading is known by its line number, not by being the first record, so a first
        // record that stands further down is still passed on.
        if (!(headed && record->line == 1))
            take(record->fields, {path, record->line, {}});
    }
}

// Cuts the row at fixed positions with both ends included, so field(157, 164) is eight characters.
// On a row that ends early, mid() gives a shorter or an empty text.
std::optional<Record> korvaLine(const QString& row, const FilePlace& place) {
    if (row.trimmed().isEmpty())
        return std::nullopt;
    // Columns count from 1.
    const auto field = [&](int first, int last) { return row.mid(first - 1, last - first + 1); };
    static const QRegularExpression commodityCode("^\\d{8}$");
    if (place.line == 1 && !commodityCode.match(field(157, 164)).hasMatch())
        return std::nullopt;
    const CurInvItem& i = curinvitem;
    const auto number = [&](int first, int last, const ColumnSpec& column) {
        return fileNumber(field(first, last), decimalPoint, column, {place.source, place.line, column.name});
    };
    const Decimal quantity = number(112, 122, i.goodsquantity);
    const Decimal price = number(123, 137, i.price);
    // Grams: three more whole digits than the kilograms that they give.
    const ColumnSpec grams{i.nettomass.name, ColumnType::Number, i.nettomass.width + 3, i.nettomass.decimals};
    // The amount is worked out from the rounded product: a quantity of 12 at 1.234 makes 14.808,
    // so 14.81.
    const Decimal amount = (price * quantity).rounded(2);
    // A mass field of 1234567 grams is stored as 1234.567. The unit is the same fixed pair for
    // every row.
    return importedLine({{i.goodscode.name, field(65, 70).trimmed()},
                         {i.goodsdesc.name, field(71, 105).trimmed()},
                         {i.goodsquantity.name, quantity},
                         {i.price.name, price},
                         {i.nettomass.name, (number(139, 152, grams) / Decimal(1000)).rounded(3)},
                         {i.ctyorigcode.name, field(154, 155).trimmed()},
                         {i.commodcode.name, field(157, 164).trimmed()},
                         {i.goodsmeacode.name, "11"},
                         {i.goodsmeadesc.name, "komada"},
                         {i.amount.name, amount},
                         {i.nettoamount.name, amount}});
}

void refuseMoreLines(const QList<Record>& lines, const FilePlace& place) {
    // Meant to be asked before an append: with 99,998 lines held the next is taken, with 99,999 it
    // is refused.
    if (lines.size() >= mostFileLines)
        throw ParseError(
            QString("Datoteka ima više od %1 stavaka, koliko ih račun može imati").arg(displayNumber(mostFileLines)),
            place.source, place.line);
}

QString cellText(const Value& cell) {
    if (cell.isNumeric())
        return cell.number().toString();
    return cell.isText() ? cell.text().trimmed() : QString();
}

// A numeric cell is never a heading, and neither is a text such as "84713000"; "tarifa" is one.
bool isHeadingCell(const Value& cell) {
    return cell.isText() && !cellText(cell).isEmpty() && !isOfficeNumber(cellText(cell));
}

Decimal cellNumber(const Value& cell, const ColumnSpec& column, const FilePlace& place) {
    if (cell.isNumeric())
        return fileNumber(cell.number(), column, place);
    if (cell.isText())
        return fileNumber(cell.text(), decimalPoint, column, place);
    if (cell.isNull())
        return Decimal();
    throw ParseError(QString("polje %1 sadrži %2, a to nije broj").arg(place.field, display(cell)), place.source,
                     place.line);
}

FilePlace cellPlace(const QString& source, int row, int column, const QString& name) {
    const QString letter = column < 26 ? QString(QChar(columnLetters[column])) : QString::number(column + 1);
    return {source, row + 1, QString("%1 (stupac %2)").arg(name, letter)};
}

// The UTF-8 bytes C4 8D of "č" arrive as the two letters "ÄŤ"; encoding these in code page 1250
// restores the bytes, which then decode to "č". A text that was right from the start, such as
// "čaj", gives bytes that are no UTF-8 and comes back unchanged.
QString decodedUtf8(const QString& text) {
    const QByteArray bytes = toCp1250(text);
    // Letters outside code page 1250 do not survive the way to bytes and back, so such a text is
    // left alone instead of losing them.
    if (fromCp1250(bytes) != text)
        return text;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The conversion to QString is what runs the decoder, so hasError() must be asked after it.
    const QString decoded = decoder(bytes);
    return decoder.hasError() ? text : decoded;
}

Record readCommaLines(const QString& path) {
    return readDelimitedLines(path, u',', Heading::FirstLine);
}

Record readSemicolonLines(const QString& path) {
    return readDelimitedLines(path, u';', Heading::WhenTextual);
}

Record readDbfLines(const QString& path) {
    QList<Record> lines;
    readDbfRows(path, [&](const Record& row, int record) {
        refuseMoreLines(lines, {path, record, {}});
        Record buffer;
        // Walks the buffer's columns, not the table's, so that bufferLine() gets the same shape as
        // from bufferOf(). The values are already numbers, so no marks are chosen.
        for (const ColumnSpec& column : curimpbuff.columnSpecs()) {
            const Value value = row.value(column.name);
            if (column.type == ColumnType::Text)
                buffer.set(column.name, value.text()); // a field of another kind throws
            else
                buffer.set(column.name, fileNumber(value.number(), column, {path, record, column.name}));
        }
        lines.append(bufferLine(buffer));
    });
    return linesOnlyInvoice(lines);
}

Record readKorvaLines(const QString& path) {
    TextFileLines text(path, TextEncoding::Utf8);
    QList<Record> lines;
    QString row;
    while (text.next(row)) {
        const FilePlace place{path, text.lineNumber(), {}};
        if (std::optional<Record> line = korvaLine(row, place)) {
            // Asked after korvaLine(), so that empty rows behind the last allowed line do not
            // refuse the file.
            refuseMoreLines(lines, place);
            lines.append(std::move(*line));
        }
    }
    return linesOnlyInvoice(lines);
}

Record readPelmaLines(const QString& path) {
    // All sheets are held in memory at once, unlike the text files, which are read line by line.
    const QList<Sheet> sheets = readWorkbook(path);
    QHash<QString, QString> byNumber;
    for (const Record& country : select(drzave).columns({drzave.isoa2, drzave.ison3}).rows(db()))
        byNumber.insert(country[drzave.ison3].trimmed(), country[drzave.isoa2]);

    const CurInvItem& i = curinvitem;
    QList<Record> lines;
    // For a workbook without sheets, value(0) gives an empty Sheet, and the result is an invoice
    // without lines.
    const Sheet& sheet = sheets.value(0);
    for (qsizetype at = 0; at < sheet.rows.size(); ++at) {
        const int row = int(at);
        const auto cell = [&](int column) { return sheet.cell(row, column); };
        // tarifa, kol, mjera, tezina, euro, naziv, sifra_hr, zemlja; the tax rate and the rest are not taken.
        const QString code = cellText(cell(0));
        if (at == 0 && isHeadingCell(cell(0)))
            continue;
        const auto number = [&](int column, const char* name, const ColumnSpec& to) {
            return cellNumber(cell(column), to, cellPlace(path, row, column, name));
        };
        refuseMoreLines(lines, {path, row + 1, {}});
        const QString country = cellText(cell(7));
        const Decimal amount = number(4, "euro", i.amount);
        // Texts past these lengths are cut, where bufferOf() would refuse the file. The
        // description is decoded before the cut, since cutting first could split the bytes of one
        // letter and spoil the decoding. A country that is not among the numeric codes stands for
        // itself, so "DE" stays "DE".
        lines.append(importedLine({{i.commodcode.name, code.left(10)},
                                   {i.goodsquantity.name, number(1, "kol", i.goodsquantity)},
                                   {i.goodsmeacode.name, cellText(cell(2)).left(2)},
                                   {i.nettomass.name, number(3, "tezina", i.nettomass)},
                                   {i.amount.name, amount},
                                   {i.nettoamount.name, amount},
                                   {i.goodsdesc.name, decodedUtf8(cellText(cell(5))).left(80)},
                                   {i.goodscode.name, cellText(cell(6)).left(20)},
                                   {i.ctyorigcode.name, byNumber.value(country, country).left(2)}}));
    }
    return linesOnlyInvoice(lines);
}

} // namespace vestar
