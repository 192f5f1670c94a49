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

#include <charconv>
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
QByteArrayView contentAt(const QByteArray& stream, qsizetype at) {
    const qsizetype size = qFromLittleEndian<quint16>(stream.constData() + at + 2);
    return QByteArrayView(stream).sliced(at + 4).first(std::min(size, stream.size() - at - 4));
}

/// The first twelve bytes of a record's content, as many zeros in place of those that it lacks.
QByteArray fieldsOf(QByteArrayView content) {
    return content.first(std::min<qsizetype>(content.size(), 12)).toByteArray().leftJustified(12, '\0');
}

/// FreeXL passes over formulas, so a calculated amount would read as an empty cell. This turns the result that each
/// formula was saved with into a plain cell. Shortened formula records fill the gaps, so that no offset moves.
QByteArray withFormulaResults(const QByteArray& stream) {
    constexpr qsizetype placeSize = 6; // row, column and format
    QByteArray rewritten;
    QByteArray awaitingText;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const Biff type = kindAt(stream, at);
        const QByteArray content = contentAt(stream, at).toByteArray();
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
bool claimsTooMuch(Biff type, QByteArrayView content, bool isExcel97) {
    const QByteArray fields = fieldsOf(content);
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

/// The texts that the cells of a workbook share, one after another in one string, so that a text costs its characters
/// and where it ends.
class SharedTextTable {
public:
    static_assert(workbookLimits.bytes < std::numeric_limits<quint32>::max(), "where a text ends is a 32-bit number");

    qsizetype size() const { return qsizetype(m_ends.size()); }
    QStringView at(qsizetype text) const { return QStringView(m_characters).sliced(begin(text), length(text)); }
    qsizetype length(qsizetype text) const { return m_ends[text] - begin(text); }

    void reserve(qsizetype texts) { m_ends.reserve(texts); }
    /// Where the characters of the next text go.
    QString& characters() { return m_characters; }
    void endText() { m_ends.push_back(quint32(m_characters.size())); }

private:
    qsizetype begin(qsizetype text) const { return text == 0 ? 0 : m_ends[text - 1]; }

    QString m_characters;
    std::vector<quint32> m_ends;
};

/// A cell of a sheet that shows a shared text.
struct SharedTextPlace {
    quint16 row;
    quint16 column;
    quint32 text;

    /// Row by row, column by column.
    quint32 order() const { return quint32(row) << 16 | column; }
};

/// What a stream shows once it is read: the cells that its sheets declare, counted from the first row and column,
/// and the characters of its cells' texts, a shared text counted at every cell that shows it. Where it is damaged,
/// `damage` says how.
struct Expansion {
    qint64 cells = 0;
    qint64 characters = 0;
    QString damage;
    /// The texts that its cells share, and where their table begins and ends in the stream.
    SharedTextTable shared;
    qsizetype sharedFrom = -1, sharedTo = -1;
    /// The stream, each cell that shows a shared text marked with the number of its sheet in place of the text's.
    QByteArray stream;
    /// The cells that show a shared text, for each sheet by its number in the order of where they stand; one outside
    /// every sheet that the workbook lists is marked as the first sheet's, and stands in none.
    std::vector<std::vector<SharedTextPlace>> sharedTextPlaces;
};

/// Reads the texts of an Excel 97 table of shared texts, whose content may go on in further records.
class SharedTexts {
public:
    explicit SharedTexts(QList<QByteArrayView> parts) : m_parts(std::move(parts)) {}

    /// Empty when the table claims more texts, or longer ones, than its records hold.
    std::optional<SharedTextTable> texts() {
        number<quint32>(4); // how many cells show them
        const std::optional<quint32> declared = number<quint32>(4);
        // Each text takes three bytes at least, so that a table cannot claim more than its bytes hold.
        qint64 bytes = 0;
        for (const QByteArrayView part : m_parts)
            bytes += part.size();
        if (!declared || *declared > bytes / 3)
            return std::nullopt;
        SharedTextTable texts;
        texts.reserve(*declared);
        while (texts.size() < *declared) {
            // A text's header never spans two records, but its characters and its formatting may.
            if (m_at == m_parts[m_part].size() && !nextPart())
                break; // fewer than it counts: a cell that shows one of the others is refused
            const std::optional<quint16> characters = number<quint16>(2);
            const std::optional<quint8> flags = characters ? number<quint8>(1) : std::nullopt;
            if (!flags)
                return std::nullopt;
            const std::optional<quint16> runs = *flags & 0x08 ? number<quint16>(2) : quint16(0);
            const std::optional<quint32> phonetic = *flags & 0x04 ? number<quint32>(4) : quint32(0);
            if (!runs || !phonetic || !readCharacters(*characters, *flags & 0x01, texts.characters()) ||
                !skip(4LL * *runs + *phonetic))
                return std::nullopt;
            texts.endText();
        }
        return texts;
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
        const Number value = qFromLittleEndian<Number>(m_parts[m_part].data() + m_at);
        m_at += width;
        return value;
    }

    /// Where the characters go on in the next record, it begins with whether they take one byte or two.
    bool readCharacters(qint64 characters, bool wide, QString& text) {
        for (;;) {
            const QByteArrayView part = m_parts[m_part];
            const qint64 here = std::min(characters, (part.size() - m_at) / (wide ? 2 : 1));
            if (wide) {
                const qsizetype from = text.size();
                text.resize(from + here); // copied byte by byte, as the units need not be aligned in the record
                qFromLittleEndian<char16_t>(part.data() + m_at, here, text.data() + from);
            } else
                text += QLatin1StringView(part.data() + m_at, here);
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

    QList<QByteArrayView> m_parts;
    qsizetype m_part = 0;
    qsizetype m_at = 0;
};

/// An honest workbook has one table of shared texts, and lists each of its sheets once, where the sheet begins.
Expansion expansionOf(QByteArray stream) {
    const bool isExcel97 = stream.mid(4, 2) == littleEndian(quint16(0x0600));
    Expansion expansion;
    const auto damaged = [&](const char* how) {
        expansion.damage = how;
        return std::move(expansion);
    };
    // Each version begins with its own kind of record of where the workbook begins.
    const QList<quint16> beginnings{0x0009, 0x0209, 0x0409, quint16(Biff::BeginOfFile)};
    if (stream.size() < 4 || !beginnings.contains(quint16(kindAt(stream, 0))))
        return damaged("ne počinje kao radna knjiga");
    QHash<qsizetype, quint32> sheetAt;      // by where the workbook lists it as beginning
    std::vector<qsizetype> sheetBeginnings; // where a record of a sheet's beginning stands, after the workbook's own
    std::optional<quint32> sheet;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const qsizetype recordAt = at;
        if (const auto found = sheetAt.constFind(recordAt); found != sheetAt.cend())
            sheet = *found;
        const Biff type = kindAt(stream, at);
        if (recordAt > 0 && beginnings.contains(quint16(type)))
            sheetBeginnings.push_back(recordAt);
        const QByteArrayView content = contentAt(stream, at);
        at += 4 + content.size();
        if (claimsTooMuch(type, content, isExcel97))
            return damaged("zapis u njoj navodi više nego što sadrži");
        const QByteArray fields = fieldsOf(content);
        const auto word = [&](int from) { return qint64(qFromLittleEndian<quint16>(fields.constData() + from)); };
        switch (type) {
        case Biff::Dimensions:
            expansion.cells += isExcel97 ? (word(4) + 65'536 * word(6)) * word(10) : word(2) * word(6);
            break;
        case Biff::Label: expansion.characters += word(6); break;
        case Biff::BoundSheet:
            // FreeXL takes memory for the cells of a sheet at each place where the workbook lists it.
            if (const quint32 sheetFrom = qFromLittleEndian<quint32>(fields.constData()); content.size() >= 4) {
                if (sheetAt.contains(sheetFrom))
                    return damaged("navodi jedan list više puta");
                sheetAt.insert(sheetFrom, quint32(sheetAt.size()));
            }
            break;
        case Biff::SharedTexts: {
            QList<QByteArrayView> parts{content};
            for (; at + 4 <= stream.size() && kindAt(stream, at) == Biff::Continue; at += 4 + parts.last().size())
                parts << contentAt(stream, at);
            if (expansion.sharedFrom >= 0)
                return damaged("ima dvije tablice zajedničkih tekstova");
            std::optional<SharedTextTable> texts = SharedTexts(parts).texts();
            if (!texts)
                return damaged("tablica zajedničkih tekstova navodi više nego što sadrži");
            expansion.shared = std::move(*texts);
            expansion.sharedFrom = recordAt;
            expansion.sharedTo = at;
            break;
        }
        case Biff::SharedTextCell: {
            const qint64 index = qFromLittleEndian<quint32>(fields.constData() + 6);
            if (content.size() < 10 || index >= expansion.shared.size())
                return damaged("ćelija pokazuje zajednički tekst kojega nema");
            expansion.characters += expansion.shared.length(index);
            if (sheet) {
                expansion.sharedTextPlaces.resize(sheetAt.size());
                expansion.sharedTextPlaces[*sheet].push_back({quint16(word(0)), quint16(word(2)), quint32(index)});
            }
            qToLittleEndian(sheet.value_or(0), stream.data() + recordAt + 10);
            break;
        }
        default: break;
        }
    }
    // Each sheet that it lists then takes a record of its own beginning in the file.
    for (const qsizetype listed : sheetAt.keys())
        if (!std::ranges::binary_search(sheetBeginnings, listed))
            return damaged("navodi list ondje gdje nijedan ne počinje");
    expansion.sharedTextPlaces.resize(sheetAt.size());
    for (std::vector<SharedTextPlace>& places : expansion.sharedTextPlaces)
        std::ranges::stable_sort(places, {}, &SharedTextPlace::order);
    expansion.stream = std::move(stream);
    return expansion;
}

/// FreeXL reads no text that goes on in more than one further record, and no table of more than 1,048,576 texts. The
/// table that it is given holds a text for each sheet, its number, which every cell that shows a shared text in that
/// sheet shows in place of its own; the reader then takes the text read here by where the cell stands. The sheets'
/// positions move with the table.
QByteArray withSharedTextsByNumber(const Expansion& expansion) {
    const QByteArray& stream = expansion.stream;
    if (expansion.sharedFrom < 0)
        return stream;
    constexpr qsizetype most = 8224;
    const auto count = quint32(std::max<qsizetype>(qsizetype(expansion.sharedTextPlaces.size()), 1));
    QByteArrayList parts{littleEndian(count, count)};
    for (quint32 number = 0; number < count; ++number) {
        const QByteArray digits = QByteArray::number(number);
        const QByteArray text = littleEndian(quint16(digits.size()), quint8(0)) + digits;
        if (parts.last().size() + text.size() > most)
            parts << QByteArray();
        parts.last() += text;
    }
    QByteArray table = biffRecord(Biff::SharedTexts, parts.takeFirst());
    for (const QByteArray& part : parts)
        table += biffRecord(Biff::Continue, part);

    QByteArray rewritten = stream.left(expansion.sharedFrom) + table + stream.mid(expansion.sharedTo);
    const qsizetype moved = table.size() - (expansion.sharedTo - expansion.sharedFrom);
    for (qsizetype at = 0; at + 4 <= rewritten.size(); at += 4 + contentAt(rewritten, at).size()) {
        if (kindAt(rewritten, at) != Biff::BoundSheet || contentAt(rewritten, at).size() < 4)
            continue;
        char* position = rewritten.data() + at + 4;
        if (const quint32 sheetAt = qFromLittleEndian<quint32>(position); sheetAt >= expansion.sharedTo)
            qToLittleEndian(quint32(sheetAt + moved), position);
    }
    return rewritten;
}

/// A file for FreeXL, packed anew so that it reads just what was checked, and the texts that its cells share with
/// where those cells stand.
struct ReadableBook {
    QByteArray file;
    SharedTextTable sharedTexts;
    std::vector<std::vector<SharedTextPlace>> sharedTextPlaces;
};

QString refusal(const QString& cause) {
    return "Datoteka nije ispravna Excel tablica (.xls): " + cause;
}

/// Workbooks before Excel 5.0 are no compound files.
ReadableBook readableBook(const QString& path) {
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
    QString damage = "nema radne knjige, ili je skraćena";
    if (!isCompoundFile(file)) {
        Expansion expansion = expansionOf(file);
        if (expansion.damage.isEmpty()) {
            refuseLarge(expansion);
            return {withSharedTextsByNumber(expansion), std::move(expansion.shared),
                    std::move(expansion.sharedTextPlaces)};
        }
        damage = expansion.damage;
    }
    for (const char* name : {"Workbook", "Book"}) {
        QByteArray stream = withFormulaResults(compoundStream(file, name));
        if (stream.isEmpty())
            continue;
        Expansion expansion = expansionOf(std::move(stream));
        if (expansion.damage.isEmpty()) {
            refuseLarge(expansion);
            return {toCompoundFile(name, withSharedTextsByNumber(expansion)), std::move(expansion.shared),
                    std::move(expansion.sharedTextPlaces)};
        }
        damage = expansion.damage;
    }
    throw ParseError(refusal(damage), path, 0);
}

/// What FreeXL's answer means, for the operator.
QString causeOf(int result) {
    switch (result) {
    case FREEXL_INSUFFICIENT_MEMORY: return "nema dovoljno memorije";
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR: return "skraćena je";
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY: return "njezina unutarnja podjela je oštećena";
    case FREEXL_BIFF_INVALID_BOF: return "list ne počinje ispravno";
    case FREEXL_BIFF_INVALID_SST: return "tablica zajedničkih tekstova je oštećena";
    case FREEXL_BIFF_ILLEGAL_SST_INDEX: return "ćelija pokazuje zajednički tekst kojega nema";
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return "nema radne knjige";
    case FREEXL_BIFF_ILLEGAL_SHEET_INDEX: return "nema nijednog lista";
    case FREEXL_INVALID_CHARACTER: return "tekst ćelije ima znak koji nije moguće pročitati";
    case FREEXL_UNSUPPORTED_CHARSET: return "njezina kodna stranica nije podržana";
    case FREEXL_ILLEGAL_CELL_ROW_COL: return "ćelija je izvan lista";
    case FREEXL_ILLEGAL_RK_VALUE: return "broj u ćeliji nije ispravan";
    default: return "oštećena je";
    }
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
        ReadableBook book = readableBook(m_path);
        writeFile(copy, book.file);
        m_sharedTexts = std::move(book.sharedTexts);
        m_sharedTextPlaces = std::move(book.sharedTextPlaces);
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
            throw ParseError(refusal(QString("%1 (greška %2)").arg(causeOf(result)).arg(result)), m_path, row, column);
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
                cells << (cell.type == FREEXL_CELL_SST_TEXT ? sharedText(cell.value.text_value, row, column)
                                                            : valueOf(cell));
            }
        }
        return result;
    }

    /// FreeXL gives the number of the cell's sheet in place of its shared text.
    QString sharedText(const char* sheetNumber, unsigned row, quint16 column) const {
        const std::string_view digits(sheetNumber ? sheetNumber : "");
        quint32 sheet = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), sheet).ec == std::errc() &&
            sheet < m_sharedTextPlaces.size() && row <= 0xFFFF) {
            const std::vector<SharedTextPlace>& places = m_sharedTextPlaces[sheet];
            const auto [first, last] = std::ranges::equal_range(
                places, SharedTextPlace{quint16(row), column, 0}.order(), {}, &SharedTextPlace::order);
            if (first != last) // the last that the sheet gives the cell
                return m_sharedTexts.at(std::prev(last)->text).toString();
        }
        check(FREEXL_BIFF_ILLEGAL_SST_INDEX, int(row) + 1, column + 1);
        return {};
    }

    QString m_path;
    SharedTextTable m_sharedTexts;
    std::vector<std::vector<SharedTextPlace>> m_sharedTextPlaces;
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
