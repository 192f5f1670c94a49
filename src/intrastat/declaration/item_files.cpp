/*
 * Reads the items of a declaration out of several file formats into records named by the columns
 * of curinstitem. The two office formats share readOfficeItems, the two marked-line formats share
 * markedLines and Fields, and the remaining ones have a loop or a parser of their own. Numbers
 * pass through fileNumber, which is told the source, line and column for its messages. Formats
 * that bring no unit, or one to be confirmed, end in withCheckedUnits, which looks the units up by
 * the goods code.
 */
#include "intrastat/declaration/item_files.h"

#include "intrastat/declaration/item_records.h"
#include "intrastat/import/ir001.h"
#include "intrastat/import/line_files.h"
#include "platform/diagnostics/error.h"
#include "platform/files/delimited.h"
#include "platform/files/file_values.h"
#include "platform/files/files.h"
#include "platform/values/text.h"
#include "platform/xml/xml_document.h"

#include <QBuffer>

namespace vestar {
namespace {

const CurInstItem& c = curinstitem;

/// The order of the fields in the office's own files.
const QList<const DeclaredColumn*>& officeFields() {
    // The position in this list is the position in the line: the first field is the goods code,
    // the thirteenth the place of delivery. A change here changes what both office formats accept.
    static const QList<const DeclaredColumn*> fields{
        &c.cn8code,       &c.goodsdesc,      &c.nettomass,   &c.ctydispexpcode, &c.ctyorigcode,
        &c.goodsinvvalue, &c.goodsstatvalue, &c.cn8quantity, &c.cn8meacode,     &c.transmodecode,
        &c.transactcode,  &c.dlvtermcode,    &c.dlvplacecode};
    return fields;
}

QList<Record> readOfficeItems(const QByteArray& bytes, QChar delimiter, bool headed, const QString& source) {
    QList<Record> items;
    const QList<DelimitedLine> lines =
        parseDelimited(decodeTextFile(bytes, TextEncoding::Cp1250, source), delimiter, source);
    for (qsizetype at = headed && !lines.isEmpty() && lines[0].line == 1 ? 1 : 0; at < lines.size(); ++at) {
        // A line of nothing but delimiters and spaces, such as ",,,", counts as blank too.
        if (lines[at].fields.join("").trimmed().isEmpty())
            continue;
        Record item;
        for (qsizetype field = 0; field < officeFields().size(); ++field) {
            const DeclaredColumn& column = *officeFields()[field];
            // A short line is not refused: value() gives an empty text for a field that is not
            // there.
            const QString text = lines[at].fields.value(field).trimmed();
            // The marks are judged for each number by itself, so one file may hold numbers written
            // in different ways.
            if (column.type == ColumnType::Number)
                item.set(column.name,
                         fileNumber(text, officeMarks(text), column, {source, lines[at].line, column.name}));
            else
                item.set(column.name, text);
        }
        items << itemRecord(item);
    }
    return items;
}

/// A line's fields, trimmed, from 1.
struct Fields {
    QStringList fields;
    FilePlace place; ///< of the line
    // Positions count from 1 as in the description of the format, so field 16 is fields[15]. A
    // position past the end gives an empty text.
    QString operator()(int position) const { return fields.value(position - 1).trimmed(); }
    /// The field read whole as a number in these marks for the column.
    Decimal number(int position, NumberMarks marks, const ColumnSpec& column) const {
        return fileNumber((*this)(position), marks, column, {place.source, place.line, column.name});
    }
};

/// The lines of a text that begin with one of the markers, split at every `separator`. A line with fewer fields than
/// `least` refuses the file.
QList<std::pair<QString, Fields>> markedLines(const QString& text, const QStringList& markers, QChar separator,
                                              int least, const QString& source) {
    QList<std::pair<QString, Fields>> marked;
    const QStringList lines = textLines(text);
    for (qsizetype at = 0; at < lines.size(); ++at) {
        // The comparison takes exactly seven characters, so a marker must be seven long, spaces
        // included, or it never matches.
        const QString marker = lines[at].left(7);
        if (!markers.contains(marker))
            continue;
        // The split keeps empty fields, so that positions hold, and the marker's own text belongs
        // to the first field. Quotes have no meaning here: a separator within a text would shift
        // the fields after it.
        const QStringList fields = lines[at].split(separator);
        // Checked before any field is read, because Fields would pass a missing one off as empty.
        // The exception gives up the items of earlier lines as well.
        if (fields.size() < least)
            throw ParseError(QString("Redak ima %1 polja umjesto barem %2").arg(fields.size()).arg(least), source,
                             int(at + 1));
        marked.append({marker, {fields, {source, int(at + 1), {}}}});
    }
    return marked;
}

/// The rule of the readers whose files carry no unit, or one to be confirmed.
QList<Record> withCheckedUnits(QList<Record> items) {
    // Made once for the whole file and used for each of its items.
    const Cn8Units units;
    for (Record& item : items) {
        item = itemRecord(item);
        // A blank unit is filled in without loss of the quantity, since its absence belongs to
        // these formats. groupImportedItems is stricter and sets the quantity to 0 at a blank
        // unit.
        units.check(item, Cn8Units::BlankUnit::keepsQuantity);
    }
    return items;
}

} // namespace

QList<Record> readCommaItems(const QByteArray& bytes, const QString& source) {
    return readOfficeItems(bytes, u',', true, source);
}

QList<Record> readSemicolonItems(const QByteArray& bytes, const QString& source) {
    return readOfficeItems(bytes, u';', false, source);
}

QList<Record> readQtxItems(const QByteArray& bytes, const QString& source) {
    QList<Record> items;
    // The marker only selects the line here; both kinds are read alike and get the same place
    // code.
    for (const auto& [marker, field] :
         markedLines(decodeTextFile(bytes, TextEncoding::Utf8, source), {"   1  ;", "   2  ;"}, u';', 26, source)) {
        // The eleven fields from 16 to 26 are taken in their order. Unit and place are not in the
        // line and are constants, so the units are not looked up.
        items << itemRecord({{c.cn8code.name, field(16)},
                             {c.goodsdesc.name, field(17)},
                             {c.ctydispexpcode.name, field(18)},
                             {c.dlvtermcode.name, field(19)},
                             {c.transactcode.name, field(20)},
                             {c.transmodecode.name, field(21)},
                             {c.ctyorigcode.name, field(22)},
                             {c.nettomass.name, field.number(23, decimalPoint, c.nettomass)},
                             {c.cn8quantity.name, field.number(24, decimalPoint, c.cn8quantity)},
                             {c.goodsinvvalue.name, field.number(25, decimalPoint, c.goodsinvvalue)},
                             {c.goodsstatvalue.name, field.number(26, decimalPoint, c.goodsstatvalue)},
                             {c.cn8meacode.name, "11"},
                             {c.dlvplacecode.name, "1"}});
    }
    return items;
}

QList<Record> readRqItems(const QByteArray& bytes, const QString& source) {
    QList<Record> items;
    for (const auto& [marker, field] :
         markedLines(decodeTextFile(bytes, TextEncoding::Cp1250, source), {"AUSGANG", "EINGANG"}, u'\t', 13, source)) {
        // Fields 1, 2, 5, 10 and 12 are not used. What the line lacks is filled with constants,
        // except for the place, which follows from the marker: "2" for "AUSGANG", "1" for
        // "EINGANG".
        items << itemRecord({{c.ctydispexpcode.name, field(3)},
                             {c.ctyorigcode.name, field(4)},
                             {c.cn8code.name, field(6)},
                             {c.nettomass.name, field.number(7, decimalComma, c.nettomass)},
                             {c.cn8quantity.name, field.number(8, decimalComma, c.cn8quantity)},
                             {c.goodsinvvalue.name, field.number(9, decimalComma, c.goodsinvvalue)},
                             {c.goodsstatvalue.name, field.number(11, decimalComma, c.goodsstatvalue)},
                             {c.goodsdesc.name, field(13)},
                             {c.cn8meacode.name, "11"},
                             {c.transmodecode.name, "3"},
                             {c.transactcode.name, "11"},
                             {c.dlvtermcode.name, "CIF"},
                             {c.dlvplacecode.name, marker == "AUSGANG" ? "2" : "1"}});
    }
    return items;
}

QList<Record> readIr001DeclarationItems(const QByteArray& bytes, const QString& source) {
    // readIr001Items reads from a device, so the bytes are put behind a buffer, which has to be
    // open before it is handed over.
    QBuffer input;
    input.setData(bytes);
    input.open(QIODevice::ReadOnly);
    return withCheckedUnits(readIr001Items(input, source).items);
}

QList<Record> readVybItems(const QByteArray& bytes, const QString& source) {
    const XmlDocument document = XmlDocument::fromBytes(bytes, source);
    // The element is sought at the root first and then among its children, so a file with or
    // without an outer element is read the same way.
    XmlElement consignments = document.root();
    if (consignments.localName() != "SURS")
        consignments = consignments.child("SURS");
    if (!consignments)
        document.root().fail("Datoteka nema elementa SURS");
    // The unit has no element in this list; the items leave the loop without one, and
    // withCheckedUnits supplies it.
    static const QList<std::pair<const DeclaredColumn*, QString>> elements{
        {&c.cn8code, "TARIFA"},       {&c.goodsdesc, "OPIS"},       {&c.ctydispexpcode, "DEP"},
        {&c.dlvtermcode, "INCT"},     {&c.dlvplacecode, "LEGA"},    {&c.transactcode, "VP"},
        {&c.transmodecode, "VT"},     {&c.ctyorigcode, "ORG"},      {&c.nettomass, "NETO"},
        {&c.cn8quantity, "KOLICINA"}, {&c.goodsinvvalue, "ZNESEK"}, {&c.goodsstatvalue, "STVREDNOST"}};
    QList<Record> items;
    for (const XmlElement& consignment : consignments.children("POSILJKA")) {
        Record item;
        // A number that cannot be read is reported with the name of its element, which can be
        // found in the file, not with that of the column.
        for (const auto& [column, element] : elements) {
            const QString text = consignment.text(element);
            if (column->type == ColumnType::Number)
                item.set(column->name, fileNumber(text, decimalPoint, *column, {source, consignment.line(), element}));
            else
                item.set(column->name, text);
        }
        items << item;
    }
    return withCheckedUnits(items);
}

QList<Record> readMerlosantItems(const QByteArray& bytes) {
    QList<Record> items;
    const QStringList lines = textLines(decodeTextFile(bytes, TextEncoding::Utf8, "MERLOSANT"));
    // Starts at the third line, past the two headings; a file of two lines or fewer gives no
    // items. `at` still counts from the top, so at + 1 is the line number in messages.
    for (qsizetype at = 2; at < lines.size(); ++at) {
        const QString& line = lines[at];
        if (line.trimmed().isEmpty())
            continue;
        // Columns count from 1.
        const auto field = [&](int start, int length) { return line.mid(start - 1, length).trimmed(); };
        // A number takes up 20 columns: the mass 281 to 300, the statistical value 321 to 340, the
        // invoiced value 361 to 380.
        const auto number = [&](int start, const ColumnSpec& column) {
            return fileNumber(field(start, 20), decimalPoint, column, {"MERLOSANT", int(at + 1), column.name});
        };
        // The goods code, for example, is cut from columns 191 to 198. A line that ends earlier
        // gives empty texts, as mid() past the end does. Quantity and unit are not set here.
        items << Record{{c.goodsdesc.name, field(62, 121)},
                        {c.ctydispexpcode.name, field(183, 2)},
                        {c.cn8code.name, field(191, 8)},
                        {c.ctyorigcode.name, field(207, 2)},
                        {c.dlvtermcode.name, field(215, 3)},
                        {c.dlvplacecode.name, field(224, 1)},
                        {c.transactcode.name, field(255, 2)},
                        {c.transmodecode.name, field(268, 1)},
                        {c.nettomass.name, number(281, c.nettomass)},
                        {c.goodsstatvalue.name, number(321, c.goodsstatvalue)},
                        {c.goodsinvvalue.name, number(361, c.goodsinvvalue)}};
    }
    return withCheckedUnits(items);
}

} // namespace vestar
