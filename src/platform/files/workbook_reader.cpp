#include "platform/files/workbook.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/system_library.h"
#include "platform/files/biff.h"
#include "platform/files/compound_file.h"
#include "platform/files/files.h"
#include "platform/values/format.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <freexl.h>

#include <cmath>

namespace vestar {
namespace {

#define VESTAR_SPREADSHEET_FUNCTIONS(F)                                                                                \
    F(freexl_close)                                                                                                    \
    F(freexl_get_cell_value)                                                                                           \
    F(freexl_get_info)                                                                                                 \
    F(freexl_get_worksheet_name)                                                                                       \
    F(freexl_open)                                                                                                     \
    F(freexl_select_active_worksheet)                                                                                  \
    F(freexl_worksheet_dimensions)
struct SpreadsheetFunctions {
    VESTAR_SPREADSHEET_FUNCTIONS(VESTAR_FUNCTION_POINTER)
};
const SpreadsheetFunctions& spreadsheets() {
    static const SpreadsheetFunctions functions = loadFunctions<SpreadsheetFunctions>(
        VESTAR_SPREADSHEET_LIBRARY,
        [](const SystemLibrary& library, SpreadsheetFunctions& table) { VESTAR_SPREADSHEET_FUNCTIONS(VESTAR_RESOLVE) });
    return functions;
}

Biff kindAt(const QByteArray& stream, qsizetype at) {
    return Biff(qFromLittleEndian<quint16>(stream.constData() + at));
}

/// As much of the record's content as the stream holds.
QByteArray contentAt(const QByteArray& stream, qsizetype at) {
    return stream.mid(at + 4, qFromLittleEndian<quint16>(stream.constData() + at + 2));
}

/// FreeXL passes over formulas, so a calculated amount would read as an empty cell. This turns the result that each
/// formula was saved with into a plain cell. Shortened formula records fill the gaps, so that no offset moves.
QByteArray withFormulaResults(const QByteArray& stream) {
    constexpr qsizetype placeSize = 6; // row, column and format
    QByteArray rewritten;
    QByteArray awaitingText;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const Biff type = kindAt(stream, at);
        const QByteArray content = contentAt(stream, at);
        const QByteArray place = content.left(placeSize);
        const QByteArray result = content.mid(placeSize, 8);
        const bool isFormula = type == Biff::Formula && content.size() >= 20;
        const auto replaceBy = [&](const QByteArray& cell) {
            rewritten += cell + biffRecord(Biff::Formula, content.mid(cell.size()));
        };
        if (isFormula && !result.endsWith("\xFF\xFF")) {
            replaceBy(biffRecord(Biff::Number, place + result));
        } else if (isFormula && result[0] == 1) {
            replaceBy(biffRecord(Biff::Boolean, place + result[2] + '\0'));
        } else if (isFormula && result[0] == 0) {
            awaitingText = place;
            rewritten += biffRecord(Biff::Formula, content.mid(placeSize));
        } else if (type == Biff::FormulaText && !awaitingText.isEmpty()) {
            rewritten += biffRecord(Biff::Label, std::exchange(awaitingText, {}) + content);
        } else {
            rewritten += stream.mid(at, 4) + content;
        }
        at += 4 + content.size();
    }
    return rewritten;
}

/// FreeXL believes what a record claims: it copies a text of any length, and takes memory for any number of cells.
bool claimsTooMuch(Biff type, const QByteArray& content, bool isExcel97) {
    const QByteArray fields = content.leftJustified(12, '\0', true);
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(fields.constData() + at); };
    const auto textOverruns = [&](int at) {
        const int bytesEach = isExcel97 && (fields[at + 2] & 1) ? 2 : 1;
        return at + 2 + isExcel97 + word(at) * bytesEach > content.size();
    };
    switch (type) {
    case Biff::Label: return textOverruns(6);
    case Biff::NumberFormat: return isExcel97 && textOverruns(2);
    case Biff::Dimensions: return isExcel97 ? word(4) + 65'536LL * word(6) > 65'536 || word(10) > 256 : word(6) > 256;
    default: return false;
    }
}

/// What the sheets' dimensions say they hold, counted from the first row and column.
qint64 declaredCells(const QByteArray& stream) {
    const bool isExcel97 = stream.mid(4, 2) == littleEndian(quint16(0x0600));
    qint64 cells = 0;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const QByteArray content = contentAt(stream, at);
        if (kindAt(stream, at) == Biff::Dimensions) {
            const QByteArray fields = content.leftJustified(12, '\0', true);
            const auto word = [&](int from) { return qint64(qFromLittleEndian<quint16>(fields.constData() + from)); };
            cells += isExcel97 ? (word(4) + 65'536 * word(6)) * word(10) : word(2) * word(6);
        }
        at += 4 + content.size();
    }
    return cells;
}

bool isSound(const QByteArray& stream) {
    const bool isExcel97 = stream.mid(4, 2) == littleEndian(quint16(0x0600));
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const QByteArray content = contentAt(stream, at);
        if (claimsTooMuch(kindAt(stream, at), content, isExcel97))
            return false;
        at += 4 + content.size();
    }
    return !stream.isEmpty();
}

/// Packed anew, so that FreeXL reads just what was checked. Workbooks before Excel 5.0 are no compound files.
QByteArray readableBook(const QString& path) {
    const WorkbookLimits& most = workbookLimits;
    if (const qint64 size = QFileInfo(path).size(); size > most.bytes)
        throw ParseError(QString("Datoteka ima %1 bajtova, a tablica koja se ovdje čita najviše %2")
                             .arg(displayNumber(size), displayNumber(most.bytes)),
                         path, 0);
    const QByteArray file = readFile(path);
    const auto refuseLarge = [&](const QByteArray& stream) {
        if (const qint64 cells = declaredCells(stream); cells > most.cells)
            throw ParseError(QString("Tablica ima %1 ćelija, a tablica koja se ovdje čita najviše %2")
                                 .arg(displayNumber(cells), displayNumber(most.cells)),
                             path, 0);
    };
    if (!isCompoundFile(file))
        return refuseLarge(file), file;
    for (const char* name : {"Workbook", "Book"}) {
        if (const QByteArray stream = withFormulaResults(compoundStream(file, name)); isSound(stream))
            return refuseLarge(stream), toCompoundFile(name, stream);
    }
    throw ParseError("Datoteka nije ispravna Excel tablica (.xls)", path, 0);
}

Value valueOf(const FreeXL_CellValue& cell) {
    const auto text = [&] { return QString::fromUtf8(cell.value.text_value); };
    switch (cell.type) {
    case FREEXL_CELL_INT: return Decimal(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return std::isfinite(cell.value.double_value) ? Decimal::fromDouble(cell.value.double_value) : Value();
    case FREEXL_CELL_DATE: return QDate::fromString(text(), Qt::ISODate);
    case FREEXL_CELL_DATETIME: return QDateTime::fromString(text().replace(u' ', u'T'), Qt::ISODate);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME: return text();
    default: return {};
    }
}

class Reader {
public:
    explicit Reader(QString path) : m_path(std::move(path)) {}
    ~Reader() {
        if (m_book)
            spreadsheets().freexl_close(m_book);
    }
    Q_DISABLE_COPY_MOVE(Reader)

    QList<Sheet> run() {
        if (!m_scratch.isValid())
            throw Error("Nije moguće napraviti privremenu mapu: " + m_scratch.errorString());
        const QString copy = m_scratch.filePath("book.xls");
        writeFile(copy, readableBook(m_path));
        check(spreadsheets().freexl_open(QFile::encodeName(copy).constData(), &m_book));
        if (info(FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
            throw ParseError("Tablica je zaštićena lozinkom", m_path, 0);
        QList<Sheet> sheets;
        for (unsigned index = 0, count = info(FREEXL_BIFF_SHEET_COUNT); index < count; ++index)
            sheets << sheet(quint16(index));
        if (sheets.isEmpty())
            check(FREEXL_BIFF_ILLEGAL_SHEET_INDEX);
        return sheets;
    }

private:
    void check(int result, int row = 0, int column = 0) const {
        if (result != FREEXL_OK)
            throw ParseError(QString("Datoteka nije ispravna Excel tablica (.xls), greška %1").arg(result), m_path, row,
                             column);
    }

    unsigned info(quint16 what) const {
        unsigned answer = 0;
        check(spreadsheets().freexl_get_info(m_book, what, &answer));
        return answer;
    }

    Sheet sheet(quint16 index) const {
        const char* name = nullptr;
        unsigned rows = 0;
        quint16 columns = 0;
        check(spreadsheets().freexl_get_worksheet_name(m_book, index, &name));
        check(spreadsheets().freexl_select_active_worksheet(m_book, index));
        check(spreadsheets().freexl_worksheet_dimensions(m_book, &rows, &columns));

        Sheet result{QString::fromUtf8(name)};
        for (unsigned row = 0; row < rows; ++row) {
            QList<Value>& cells = result.rows.emplace_back();
            for (quint16 column = 0; column < columns; ++column) {
                FreeXL_CellValue cell{};
                check(spreadsheets().freexl_get_cell_value(m_book, row, column, &cell), int(row) + 1, column + 1);
                cells << valueOf(cell);
            }
        }
        return result;
    }

    QString m_path;
    QTemporaryDir m_scratch;
    const void* m_book = nullptr;
};

} // namespace

Value Sheet::cell(int row, int column) const {
    return rows.value(row).value(column);
}

QList<Sheet> readWorkbook(const QString& path) {
    return Reader(path).run();
}

} // namespace vestar
