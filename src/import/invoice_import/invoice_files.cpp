/*
 * Turns an invoice file into line records by way of a table of formats, each pairing what the list
 * shows with a reader. readInvoiceLines() finds the format by its id and calls the reader.
 * Delimited and DBF files pass through a row of `curimpbuff`, which cuts texts and fills in a
 * missing amount, before they become invoice lines. The workbook has a layout of its own, so that
 * its rows can be previewed, and the remaining formats are left to the intrastat readers. Nothing
 * is kept from one call to the next but constant lists.
 */
#include "import/invoice_import/invoice_files.h"

#include "data/database/db.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/invoice_xml.h"
#include "intrastat/import/ir001.h"
#include "intrastat/import/line_files.h"
#include "master/code_lists/tables.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

using Reader = std::function<QList<Record>(const QString& path, const InvoiceFilePreview& preview)>;

QList<Record> linesOf(const Record& invoice) {
    return invoice.value(linesMember).records();
}

/// A row of the office's buffer, texts cut to their columns as the buffer would store them.
Record bufferRow(const std::function<Value(const ColumnSpec& column, int at)>& valueOf) {
    // Built once, on the first call. `valueOf` is then asked for one value per column and given
    // both the column and its position, so a caller can pick its value by either.
    static const std::vector<ColumnSpec> columns = curimpbuff.columnSpecs();
    Record row = curimpbuff.blankRow();
    for (std::size_t at = 0; at < columns.size(); ++at) {
        const ColumnSpec& column = columns[at];
        row.setAt(int(at), column.fit(valueOf(column, int(at))));
    }
    // A missing amount is the price times the quantity.
    if (row[curimpbuff.iznos] == Decimal())
        row.set(curimpbuff.iznos, (row[curimpbuff.cijena] * row[curimpbuff.kolicina]).rounded(2));
    // With a price of 2.50 and a quantity of 3, an amount of zero has become 7.50 by now; any
    // other amount stays as the file gave it.
    return row;
}

/// The buffer's row as an invoice line; the country of origin only where the file has one.
Record lineOf(const Record& buffer, bool withOrigin) {
    const CurImpBuff& b = curimpbuff;
    const CurInvItem& i = curinvitem;
    Record line{{i.commodcode, buffer[b.tarbroj].trimmed()},
                {i.goodsquantity, buffer[b.kolicina]},
                {i.goodsmeacode, buffer[b.mjera].trimmed()},
                {i.nettomass, buffer[b.tezina]},
                {i.amount, buffer[b.iznos]},
                {i.nettoamount, buffer[b.iznos]},
                {i.goodsdesc, buffer[b.naziv].trimmed()},
                {i.goodscode, buffer[b.sifra].trimmed()},
                {i.expfrnamt, buffer[b.trfrnizn]},
                {i.expfrncurr, buffer[b.trfrnval].trimmed()},
                {i.expdomamt, buffer[b.trdomizn]},
                {i.expdomcurr, buffer[b.trdomval].trimmed()}};
    if (withOrigin)
        line.set(i.ctyorigcode, buffer[b.zempod].trimmed().left(2));
    return importedLine(line);
}

/// A heading, or a line of nothing: its commodity code is no number and it has no quantity, price or amount.
bool holdsNoGoods(const QStringList& fields) {
    // Finds the column's position by its address among the declared columns, then takes the field
    // at that position; a row that is too short gives an empty field. Text that is no number
    // counts as none, and so does zero, so "Količina" and "0" are treated alike.
    const auto none = [&](const Number& column) {
        const auto& columns = curimpbuff.declaredColumns();
        const QString field = fields.value(int(std::ranges::find(columns, &column) - columns.begin()));
        const std::optional<Decimal> number = readFileNumber(field, officeMarks(field));
        return !number || number->isZero();
    };
    return !isOfficeNumber(fields.value(0)) && none(curimpbuff.kolicina) && none(curimpbuff.cijena) &&
           none(curimpbuff.iznos);
}

enum class Heading { FirstLine, None };

/// Only the first of the rows that follow a heading may be one that holds no goods, and only that one is passed over.
QList<Record> delimitedLines(const QString& path, QChar delimiter, Heading heading) {
    QList<Record> lines;
    bool first = true;
    readOfficeRecords(
        path, delimiter, heading == Heading::FirstLine, [&](const QStringList& fields, const FilePlace& place) {
            // The exchange clears `first` whatever the row holds, so the test runs for the first
            // row only. A later row without goods is taken as a line.
            if (std::exchange(first, false) && holdsNoGoods(fields))
                return;
            refuseMoreLines(lines, place);
            // Values are taken by position, so the file's fields must follow the order of the
            // buffer's columns.
            const Record buffer = bufferRow([&](const ColumnSpec& column, int index) -> Value {
                const QString field = fields.value(index).trimmed();
                if (column.type == ColumnType::Text)
                    return field;
                return fileNumber(field, officeMarks(field), column, {place.source, place.line, column.name});
            });
            lines.append(lineOf(buffer, true));
        });
    return linesOf(linesOnlyInvoice(lines));
}

QList<Record> dbfLines(const QString& path) {
    QList<Record> lines;
    readDbfRows(path, [&](const Record& row, int record) {
        refuseMoreLines(lines, {path, record, {}});
        // Values are found by column name, so the order of the fields in the file does not matter.
        // A null becomes an empty text or zero, and a zero amount is then worked out from price
        // and quantity.
        const Record buffer = bufferRow([&](const ColumnSpec& column, int) -> Value {
            const Value value = row.value(column.name);
            if (column.type == ColumnType::Text)
                return value.isNull() ? QString() : value.text();
            return value.isNull() ? Decimal() : fileNumber(value.number(), column, {path, record, column.name});
        });
        // No origin is passed on from here, which leaves it to the catalogue's article when the
        // declaration takes the lines.
        lines.append(lineOf(buffer, false));
    });
    return linesOf(linesOnlyInvoice(lines));
}

/// Columns A to K of a supplier's workbook.
struct WorkbookColumns : Layout {
    // The widths of the text columns match the cuts that pelmaLines() makes as it reads the cells,
    // so the two must change together.
    WorkbookColumns() : Layout("pelmaxls") {}
    Text tarifa{this, "tarifa", 10, {.caption = "Tarifna oznaka"}};
    Number kol{this, "kol", 15, 3, {.caption = "Količina"}};
    Text mjera{this, "mjera", 2, {.caption = "Jed. mjere"}};
    Number tezina{this, "tezina", 15, 3, {.caption = "Neto masa"}};
    Number euro{this, "euro", 16, 2, {.caption = "Iznos"}};
    Text naziv{this, "naziv", 80, {.caption = "Naziv"}};
    Text sifra_hr{this, "sifra_hr", 20, {.caption = "Šifra"}};
    Text zemlja{this, "zemlja", 3, {.caption = "Zemlja"}};
    // This column and the two after it are shown to the operator but are not carried into the
    // invoice lines.
    Number pdv{this, "pdv", 6, 2, {.caption = "PDV %"}};
    Text pref{this, "pref", 3, {.caption = "Povlastica"}};
    Text izj_pod{this, "izj_pod", 1, {.caption = "Izjava o podrijetlu"}};
};
const WorkbookColumns workbookColumns;

/// A supplier's workbook, its first sheet in columns A to K from its first row, shown as it was read: countries by
/// their numeric code or their two letters.
QList<Record> pelmaLines(const QString& path, const InvoiceFilePreview& preview) {
    const QList<Sheet> sheets = readWorkbook(path);
    const WorkbookColumns& w = workbookColumns;
    QList<Record> rows;
    const Sheet& sheet = sheets.value(0);
    for (int row = 0; row < sheet.rows.size(); ++row) {
        const auto cell = [&](int column) { return sheet.cell(row, column); };
        // Only the first row can be passed over as a heading; one further down is read like any
        // other row.
        if (row == 0 && isHeadingCell(cell(0)))
            continue;
        refuseMoreLines(rows, {path, row + 1, {}});
        const auto number = [&](int column, const Number& to) {
            return cellNumber(cell(column), to, cellPlace(path, row, column, to.name));
        };
        rows.append({{w.tarifa, cellText(cell(0)).left(10)},
                     {w.kol, number(1, w.kol)},
                     {w.mjera, cellText(cell(2)).left(2)},
                     {w.tezina, number(3, w.tezina)},
                     {w.euro, number(4, w.euro)},
                     {w.naziv, decodedUtf8(cellText(cell(5))).left(80)},
                     {w.sifra_hr, cellText(cell(6)).left(20)},
                     {w.zemlja, cellText(cell(7)).left(3)},
                     {w.pdv, number(8, w.pdv)},
                     {w.pref, cellText(cell(9)).left(3)},
                     {w.izj_pod, cellText(cell(10)).left(1)}});
    }
    // Comes before the country codes are translated, so that the operator sees the file's own
    // values. All rows have been read by now, so a file that fails to read is not shown at all.
    if (preview)
        preview(w, rows);

    QHash<QString, QString> byNumber;
    for (const Record& country : select(drzave).columns({drzave.isoa2, drzave.ison3}).rows(db()))
        byNumber.insert(country[drzave.ison3].trimmed(), country[drzave.isoa2]);
    const CurInvItem& i = curinvitem;
    QList<Record> lines;
    for (const Record& row : rows) {
        // A country is looked up as a numeric code and stands for itself when it is not found:
        // with 191 listed for HR, "191" becomes "HR", while "DE" stays "DE".
        const QString country = row[w.zemlja];
        lines.append({{i.commodcode, row[w.tarifa]},
                      {i.goodsquantity, row[w.kol]},
                      {i.goodsmeacode, row[w.mjera]},
                      {i.nettomass, row[w.tezina]},
                      {i.amount, row[w.euro]},
                      {i.nettoamount, row[w.euro]},
                      {i.goodsdesc, row[w.naziv]},
                      {i.goodscode, row[w.sifra_hr]},
                      {i.ctyorigcode, byNumber.value(country, country).left(2)}});
    }
    return linesOf(linesOnlyInvoice(lines));
}

struct Format {
    InvoiceFileFormat shown;
    Reader read;
};

// The order here is the order in which the formats are offered. Each id must be unique, since
// readInvoiceLines() uses the first match.
const QList<Format>& formats() {
    static const QList<Format> all{
        {{"Zuv XML datoteka v1.0", "Zuv_XML_v_1_0", "xml"},
         [](const QString& path, const InvoiceFilePreview&) { return linesOf(readLinesXml(*openToRead(path), path)); }},
        {{"Zuv CSV datoteka v1.0", "Zuv_CSV_v_1_0", "csv"},
         [](const QString& path, const InvoiceFilePreview&) { return delimitedLines(path, u',', Heading::FirstLine); }},
        {{"Zuv CSV+; datoteka v1.0", "Zuv_CSV_SC_v_1_0", "csv"},
         [](const QString& path, const InvoiceFilePreview&) { return delimitedLines(path, u';', Heading::None); }},
        {{"Zuv DBF datoteka v1.0", "Zuv_DBF_v_1_0", "dbf"},
         [](const QString& path, const InvoiceFilePreview&) { return dbfLines(path); }},
        {{"KORVA", "KORVA_TXT_1", "txt"},
         [](const QString& path, const InvoiceFilePreview&) { return linesOf(readKorvaLines(path)); }},
        {{"PELMA", "PELMA_XLS_1", "xls"}, pelmaLines},
        {{"IR001", "IR001_XML_1", "xml"},
         [](const QString& path, const InvoiceFilePreview&) {
             return linesOf(readIr001(*openToRead(path), path, Ir001Header::Required));
         }},
    };
    return all;
}

} // namespace

const QList<InvoiceFileFormat>& invoiceFileFormats() {
    // Derived from formats() on first use, so that a format added there is offered without a
    // second list to maintain.
    static const QList<InvoiceFileFormat> shown = [] {
        QList<InvoiceFileFormat> list;
        for (const Format& format : formats())
            list << format.shown;
        return list;
    }();
    return shown;
}

// The given id is trimmed, and the comparison is exact and case-sensitive. An unknown id gives
// nullopt, whereas a file without lines gives an empty list, so callers can tell the two apart.
// Whatever a reader throws passes through to the caller.
std::optional<QList<Record>> readInvoiceLines(const QString& formatId, const QString& path,
                                              const InvoiceFilePreview& preview) {
    for (const Format& format : formats()) {
        if (format.shown.id == formatId.trimmed())
            return format.read(path, preview);
    }
    return std::nullopt;
}

} // namespace vestar
