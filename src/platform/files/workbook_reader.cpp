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

/// What a stream shows once it is read: the cells that its sheets declare, counted from the first row and column,
/// and the characters of its cells' texts, a shared text counted at every cell that shows it.
struct Expansion {
    qint64 cells = 0;
    qint64 characters = 0;
};

/// Reads the lengths of the texts of an Excel 97 table of shared texts, whose content may go on in further records.
/// Empty when the table claims more texts, or longer ones, than its records hold.
class SharedTexts {
public:
    explicit SharedTexts(QByteArrayList parts) : m_parts(std::move(parts)) {}

    std::optional<QList<quint16>> lengths() {
        number<quint32>(4); // how many cells show them
        const std::optional<quint32> declared = number<quint32>(4);
        // FreeXL takes room for as many texts as the table counts, though each takes three bytes at least.
        qint64 bytes = 0;
        for (const QByteArray& part : m_parts)
            bytes += part.size();
        if (!declared || *declared > bytes / 3)
            return std::nullopt;
        QList<quint16> lengths;
        while (lengths.size() < *declared) {
            // A text's header never spans two records, but its characters and its formatting may.
            if (m_at == m_parts[m_part].size() && !nextPart())
                break; // fewer than it counts: a cell that shows one of the others is refused
            const std::optional<quint16> characters = number<quint16>(2);
            const std::optional<quint8> flags = characters ? number<quint8>(1) : std::nullopt;
            if (!flags)
                return std::nullopt;
            const std::optional<quint16> runs = *flags & 0x08 ? number<quint16>(2) : quint16(0);
            const std::optional<quint32> phonetic = *flags & 0x04 ? number<quint32>(4) : quint32(0);
            if (!runs || !phonetic || !skipCharacters(*characters, *flags & 0x01) || !skip(4LL * *runs + *phonetic))
                return std::nullopt;
            lengths << *characters;
        }
        return lengths;
    }

private:
    bool nextPart() {
        m_at = 0;
        return ++m_part < m_parts.size();
    }

    template <class Number>
    std::optional<Number> number(qsizetype width) {
        if (m_at + width > m_parts[m_part].size())
            return std::nullopt;
        const Number value = qFromLittleEndian<Number>(m_parts[m_part].constData() + m_at);
        m_at += width;
        return value;
    }

    /// Where the characters go on in the next record, it begins with whether they take one byte or two.
    bool skipCharacters(qint64 characters, bool wide) {
        for (;;) {
            const qint64 here = std::min(characters, (m_parts[m_part].size() - m_at) / (wide ? 2 : 1));
            m_at += here * (wide ? 2 : 1);
            characters -= here;
            if (characters == 0)
                return true;
            const std::optional<quint8> flags = nextPart() ? number<quint8>(1) : std::nullopt;
            if (!flags)
                return false;
            wide = *flags & 0x01;
        }
    }

    bool skip(qint64 bytes) {
        for (;;) {
            const qint64 here = std::min(bytes, m_parts[m_part].size() - m_at);
            m_at += here;
            bytes -= here;
            if (bytes == 0)
                return true;
            if (!nextPart())
                return false;
        }
    }

    QByteArrayList m_parts;
    qsizetype m_part = 0;
    qsizetype m_at = 0;
};

/// Empty when the stream is damaged: a record claims more than it holds, or a cell shows a shared text that is not
/// there. An honest workbook has one table of shared texts.
std::optional<Expansion> expansionOf(const QByteArray& stream) {
    const bool isExcel97 = stream.mid(4, 2) == littleEndian(quint16(0x0600));
    Expansion expansion;
    std::optional<QList<quint16>> shared;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const Biff type = kindAt(stream, at);
        const QByteArray content = contentAt(stream, at);
        at += 4 + content.size();
        if (claimsTooMuch(type, content, isExcel97))
            return std::nullopt;
        const QByteArray fields = content.leftJustified(12, '\0', true);
        const auto word = [&](int from) { return qint64(qFromLittleEndian<quint16>(fields.constData() + from)); };
        switch (type) {
        case Biff::Dimensions:
            expansion.cells += isExcel97 ? (word(4) + 65'536 * word(6)) * word(10) : word(2) * word(6);
            break;
        case Biff::Label: expansion.characters += word(6); break;
        case Biff::SharedTexts: {
            QByteArrayList parts{content};
            for (; at + 4 <= stream.size() && kindAt(stream, at) == Biff::Continue; at += 4 + parts.last().size())
                parts << contentAt(stream, at);
            if (shared || !(shared = SharedTexts(parts).lengths()))
                return std::nullopt;
            break;
        }
        case Biff::SharedTextCell: {
            const qint64 index = qFromLittleEndian<quint32>(fields.constData() + 6);
            if (content.size() < 10 || !shared || index >= shared->size())
                return std::nullopt;
            expansion.characters += shared->at(index);
            break;
        }
        default: break;
        }
    }
    if (stream.isEmpty())
        return std::nullopt;
    return expansion;
}

/// Packed anew, so that FreeXL reads just what was checked. Workbooks before Excel 5.0 are no compound files.
QByteArray readableBook(const QString& path) {
    const WorkbookLimits& most = workbookLimits;
    if (const qint64 size = QFileInfo(path).size(); size > most.bytes)
        throw ParseError(QString("Datoteka ima %1 bajtova, a tablica koja se ovdje čita najviše %2")
                             .arg(displayNumber(size), displayNumber(most.bytes)),
                         path, 0);
    const QByteArray file = readFile(path);
    const auto refuseLarge = [&](const Expansion& expansion) {
        if (expansion.cells > most.cells)
            throw ParseError(QString("Tablica ima %1 ćelija, a tablica koja se ovdje čita najviše %2")
                                 .arg(displayNumber(expansion.cells), displayNumber(most.cells)),
                             path, 0);
        if (expansion.characters > most.bytes)
            throw ParseError(QString("Ćelije tablice imaju %1 znakova teksta, a tablica koja se ovdje čita najviše %2")
                                 .arg(displayNumber(expansion.characters), displayNumber(most.bytes)),
                             path, 0);
    };
    const auto isReadable = [&](const QByteArray& stream) {
        const std::optional<Expansion> expansion = expansionOf(stream);
        if (expansion)
            refuseLarge(*expansion);
        return expansion.has_value();
    };
    if (!isCompoundFile(file) && isReadable(file))
        return file;
    for (const char* name : {"Workbook", "Book"}) {
        if (const QByteArray stream = withFormulaResults(compoundStream(file, name)); isReadable(stream))
            return toCompoundFile(name, stream);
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
