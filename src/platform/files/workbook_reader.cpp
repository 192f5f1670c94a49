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

#include <array>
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
std::array<char, 12> fieldsOf(QByteArrayView content) {
    std::array<char, 12> fields{};
    std::copy_n(content.data(), std::min<qsizetype>(content.size(), fields.size()), fields.data());
    return fields;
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
    const std::array<char, 12> fields = fieldsOf(content);
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(fields.data() + at); };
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

/// A sheet as the workbook lists it: where its record of the listing stands, where the sheet begins, whether it is a
/// worksheet (not a chart, a sheet of macros or of code) and whether the listing gives it a name.
struct Listing {
    qsizetype record;
    quint32 at;
    bool isWorksheet;
    bool isNamed;
};

/// What a stream shows once it is read: the sheets that it lists and the characters of its cells' texts, a shared
/// text counted at every cell that shows it. Where it is damaged, `damage` says how.
struct Expansion {
    qint64 sheets = 0;
    qint64 characters = 0;
    QString damage;
    bool isExcel97 = false;
    /// The texts that its cells share, and where their table begins and ends in the stream.
    SharedTextTable shared;
    qsizetype sharedFrom = -1, sharedTo = -1;
    QByteArray stream;
    /// In the order of the listing; empty when it lists more than the readers take.
    std::vector<Listing> listings;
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

bool isBeginning(Biff type) {
    // Each version begins with its own kind of record of where a workbook or a sheet begins.
    return quint16(type) == 0x0009 || quint16(type) == 0x0209 || quint16(type) == 0x0409 || type == Biff::BeginOfFile;
}

/// Calls `visit` with where each record of the workbook or sheet that begins at `from` stands, with its kind, from its
/// beginning to its end, or, where it has none, to where a sheet that the workbook lists begins (in `sheets`, in their
/// order in the stream) or the stream ends; so that no record is visited for two sheets. The records of a sheet that
/// stands inside it, such as a chart in a worksheet, are passed over.
void forEachOwnRecord(const QByteArray& stream, qsizetype from, const std::vector<qsizetype>& sheets,
                      const std::function<void(qsizetype, Biff)>& visit) {
    int depth = 0;
    for (qsizetype at = from; at + 4 <= stream.size(); at += 4 + contentAt(stream, at).size()) {
        const Biff type = kindAt(stream, at);
        if (isBeginning(type) && at != from && std::ranges::binary_search(sheets, at))
            return;
        depth += isBeginning(type);
        if (depth == 1)
            visit(at, type);
        if (type == Biff::EndOfFile && --depth == 0)
            return;
    }
}

/// FreeXL reads nothing of a workbook in any other.
const QSet<quint16> freeXLCodePages{
    FREEXL_BIFF_ASCII,  FREEXL_BIFF_CP437,  FREEXL_BIFF_CP720,  FREEXL_BIFF_CP737,   FREEXL_BIFF_CP775,
    FREEXL_BIFF_CP850,  FREEXL_BIFF_CP852,  FREEXL_BIFF_CP855,  FREEXL_BIFF_CP857,   FREEXL_BIFF_CP858,
    FREEXL_BIFF_CP860,  FREEXL_BIFF_CP861,  FREEXL_BIFF_CP862,  FREEXL_BIFF_CP863,   FREEXL_BIFF_CP864,
    FREEXL_BIFF_CP865,  FREEXL_BIFF_CP866,  FREEXL_BIFF_CP869,  FREEXL_BIFF_CP874,   FREEXL_BIFF_CP932,
    FREEXL_BIFF_CP936,  FREEXL_BIFF_CP949,  FREEXL_BIFF_CP950,  FREEXL_BIFF_UTF16LE, FREEXL_BIFF_CP1250,
    FREEXL_BIFF_CP1251, FREEXL_BIFF_CP1252, FREEXL_BIFF_CP1253, FREEXL_BIFF_CP1254,  FREEXL_BIFF_CP1255,
    FREEXL_BIFF_CP1256, FREEXL_BIFF_CP1257, FREEXL_BIFF_CP1258, FREEXL_BIFF_CP1361,  FREEXL_BIFF_MACROMAN};

/// An honest workbook has one table of shared texts, and lists each of its sheets once, where the sheet begins.
Expansion expansionOf(QByteArray stream) {
    Expansion expansion;
    expansion.isExcel97 = stream.mid(4, 2) == littleEndian(quint16(0x0600));
    const auto damaged = [&](const char* how) {
        expansion.damage = how;
        return std::move(expansion);
    };
    if (stream.size() < 4 || !isBeginning(kindAt(stream, 0)))
        return damaged("ne počinje kao radna knjiga");
    QSet<quint32> listed;
    std::vector<qsizetype> sheetBeginnings; // where a record of a sheet's beginning stands, after the workbook's own
    int depth = 0;
    bool inWorkbook = true; // among the workbook's own records, before the sheets
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const qsizetype recordAt = at;
        const Biff type = kindAt(stream, at);
        if (isBeginning(type)) {
            ++depth;
            if (recordAt > 0)
                sheetBeginnings.push_back(recordAt);
        }
        const bool ownToTheWorkbook = inWorkbook && depth == 1;
        if (type == Biff::EndOfFile) {
            inWorkbook = inWorkbook && depth != 1;
            depth = std::max(depth - 1, 0);
        }
        const QByteArrayView content = contentAt(stream, at);
        at += 4 + content.size();
        if (claimsTooMuch(type, content, expansion.isExcel97))
            return damaged("zapis u njoj navodi više nego što sadrži");
        const std::array<char, 12> fields = fieldsOf(content);
        const auto word = [&](int from) { return qint64(qFromLittleEndian<quint16>(fields.data() + from)); };
        switch (type) {
        case Biff::Label: expansion.characters += word(6); break;
        case Biff::CodePage:
            if (!freeXLCodePages.contains(quint16(word(0))))
                return damaged("njezina kodna stranica nije podržana");
            break;
        case Biff::BoundSheet:
            // FreeXL's time grows with the square of the sheets that it is given.
            if (const quint32 sheetAt = qFromLittleEndian<quint32>(fields.data());
                ownToTheWorkbook && content.size() >= 4 && ++expansion.sheets <= workbookLimits.sheets) {
                if (listed.contains(sheetAt))
                    return damaged("navodi jedan list više puta");
                listed.insert(sheetAt);
                expansion.listings.push_back({recordAt, sheetAt, fields[5] == 0, fields[6] != 0});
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
            const qint64 index = qFromLittleEndian<quint32>(fields.data() + 6);
            if (content.size() < 10 || index >= expansion.shared.size())
                return damaged("ćelija pokazuje zajednički tekst kojega nema");
            expansion.characters += expansion.shared.length(index);
            break;
        }
        default: break;
        }
    }
    if (expansion.sheets > workbookLimits.sheets) {
        expansion.listings.clear();
        return expansion;
    }
    // Each sheet that it lists then takes a record of its own beginning in the file.
    for (const Listing& listing : expansion.listings)
        if (!std::ranges::binary_search(sheetBeginnings, listing.at))
            return damaged("navodi list ondje gdje nijedan ne počinje");
    if (std::ranges::none_of(expansion.listings, &Listing::isWorksheet))
        return damaged("nema nijednog radnog lista");
    expansion.stream = std::move(stream);
    return expansion;
}

/// The kinds of record that put a value into a cell, each beginning with the cell's row and column. FreeXL passes
/// over formulas, whose results stand in cells of their own by then, and over blank cells.
bool holdsAValue(Biff type) {
    switch (type) {
    case Biff::Number:
    case Biff::Label:
    case Biff::Boolean:
    case Biff::FormattedLabel:
    case Biff::CompressedNumber:
    case Biff::CompressedNumbers:
    case Biff::SharedTextCell: return true;
    default: return false;
    }
}

/// FreeXL reads no text that goes on in more than one further record, and no table of more than 1,048,576 texts. The
/// table that it is given holds a text for each worksheet, its number, which every cell that shows a shared text in
/// that sheet shows in place of its own; the reader then takes the text read here by where the cell stands.
QByteArray sharedTextsByNumber(quint32 count) {
    constexpr qsizetype most = 8224;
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
    return table;
}

/// A file for FreeXL, packed anew so that it reads just what was checked, and what the reader needs besides.
struct ReadableBook {
    QByteArray file;
    SharedTextTable sharedTexts;
    /// The cells that show a shared text, for each worksheet in the order of where they stand.
    std::vector<std::vector<SharedTextPlace>> sharedTextPlaces;
    /// For each worksheet, whether it has no name; FreeXL takes none such, and is given one of a letter.
    std::vector<bool> unnamed;
    /// What its worksheets take, each as many rows and columns as it declares or as its cells reach.
    qint64 cells = 0;
    QString damage;
};

/// FreeXL takes the workbook's listing of its sheets as it stands: it refuses a sheet that has no name, or whose cells
/// go past the rows and columns that it declares or stand in another sheet inside it, it begins the sheet afresh at
/// each declaration, and it reads every sheet that is listed. So the stream that it is given holds the workbook's own
/// records, then each worksheet that it lists, in that order, with one declaration of the rows and columns that it
/// takes, and without the sheets inside it. Charts, sheets of macros and what no listing reaches are left out.
ReadableBook readableStream(const Expansion& expansion) {
    const QByteArray& stream = expansion.stream;
    const bool isExcel97 = expansion.isExcel97;
    ReadableBook book;
    std::vector<Listing> worksheets;
    std::ranges::copy_if(expansion.listings, std::back_inserter(worksheets), &Listing::isWorksheet);
    book.sharedTextPlaces.resize(worksheets.size());
    const QByteArray sharedTexts =
        expansion.sharedFrom < 0 ? QByteArray() : sharedTextsByNumber(quint32(worksheets.size()));
    const auto recordAt = [&](qsizetype at) {
        return QByteArrayView(stream).sliced(at, 4 + contentAt(stream, at).size());
    };
    // Takes a record that is neither a listing of a sheet nor one of a sheet's cells, and gives whether it did. Each
    // part of the stream ends where it should, also where the file's does not.
    const auto takeCommon = [&](QByteArray& into, qsizetype at, Biff type) {
        if (at == expansion.sharedFrom)
            into += sharedTexts;
        else if (at > expansion.sharedFrom && at < expansion.sharedTo)
            ; // a further part of the shared texts
        else if (type != Biff::BoundSheet && type != Biff::Dimensions && type != Biff::EndOfFile && !holdsAValue(type))
            into += recordAt(at);
        else
            return false;
        return true;
    };

    std::vector<qsizetype> sheets;
    for (const Listing& listing : expansion.listings)
        sheets.push_back(listing.at);
    std::ranges::sort(sheets);

    QByteArray& out = book.file;
    out.reserve(stream.size());
    std::vector<qsizetype> positions; // where in `out` the listing of each worksheet gives where it begins
    // The worksheets are listed where the first listing stood.
    const auto listWorksheets = [&] {
        for (const Listing& sheet : worksheets) {
            positions.push_back(out.size() + 4);
            book.unnamed.push_back(!sheet.isNamed);
            QByteArray listing = recordAt(sheet.record).toByteArray();
            if (!sheet.isNamed) {
                listing = QByteArray(fieldsOf(contentAt(stream, sheet.record)).data(), 6) + char(1);
                if (isExcel97)
                    listing += char(0); // in one byte a letter
                listing = biffRecord(Biff::BoundSheet, listing + '-');
            }
            out += listing;
        }
    };
    forEachOwnRecord(stream, 0, sheets, [&](qsizetype at, Biff type) {
        if (!takeCommon(out, at, type) && type == Biff::BoundSheet && positions.empty())
            listWorksheets();
    });
    if (positions.empty())
        listWorksheets();
    out += biffRecord(Biff::EndOfFile);
    for (std::size_t sheet = 0; sheet < worksheets.size(); ++sheet) {
        const qsizetype from = worksheets[sheet].at;
        std::vector<SharedTextPlace>& places = book.sharedTextPlaces[sheet];
        qint64 rows = 0, columns = 0;
        QByteArray cells;
        forEachOwnRecord(stream, from, sheets, [&](qsizetype at, Biff type) {
            if (at == from || takeCommon(cells, at, type))
                return;
            const QByteArrayView content = contentAt(stream, at);
            const std::array<char, 12> fields = fieldsOf(content);
            const auto word = [&](int field) { return qint64(qFromLittleEndian<quint16>(fields.data() + field)); };
            const auto reach = [&](qint64 toRow, qint64 toColumn) {
                rows = std::max(rows, toRow);
                columns = std::max(columns, toColumn);
            };
            if (type == Biff::Dimensions) {
                reach(isExcel97 ? word(4) + 65'536 * word(6) : word(2), word(isExcel97 ? 10 : 6));
                return;
            }
            if (!holdsAValue(type))
                return;
            const bool isRun = type == Biff::CompressedNumbers && content.size() >= 6;
            reach(word(0) + 1, (isRun ? qFromLittleEndian<quint16>(content.data() + content.size() - 2) : word(2)) + 1);
            const qsizetype cellAt = cells.size();
            cells += recordAt(at);
            if (type == Biff::SharedTextCell) {
                places.push_back({quint16(word(0)), quint16(word(2)), qFromLittleEndian<quint32>(fields.data() + 6)});
                qToLittleEndian(quint32(sheet), cells.data() + cellAt + 10);
            }
        });
        if (columns > 256 || rows > (isExcel97 ? 65'536 : 65'535)) {
            book.damage = "ćelija je izvan lista";
            return book;
        }
        book.cells += rows * columns;
        std::ranges::stable_sort(places, {}, &SharedTextPlace::order);
        qToLittleEndian(quint32(out.size()), out.data() + positions[sheet]);
        out += recordAt(from);
        out += isExcel97 ? biffRecord(Biff::Dimensions,
                                      littleEndian(quint32(0), quint32(rows), quint16(0), quint16(columns), quint16(0)))
                         : biffRecord(Biff::Dimensions, littleEndian(quint16(0), quint16(rows), quint16(0),
                                                                     quint16(columns), quint16(0)));
        out += cells + biffRecord(Biff::EndOfFile);
    }
    return book;
}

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
    // Gives the book, or empty where it is damaged, and says how.
    QString damage = "nema radne knjige, ili je skraćena";
    const auto readable = [&](QByteArray stream) -> std::optional<ReadableBook> {
        Expansion expansion = expansionOf(std::move(stream));
        if (expansion.sheets > most.sheets)
            throw ParseError(QString("Broj listova tablice je %1, a tablica koja se ovdje čita ima ih najviše %2")
                                 .arg(displayNumber(expansion.sheets), displayNumber(most.sheets)),
                             path, 0);
        ReadableBook book = expansion.damage.isEmpty() ? readableStream(expansion) : ReadableBook{};
        if (const QString& how = expansion.damage.isEmpty() ? book.damage : expansion.damage; !how.isEmpty()) {
            damage = how;
            return std::nullopt;
        }
        if (book.cells > most.cells)
            throw ParseError(QString("Tablica ima %1 ćelija, a tablica koja se ovdje čita najviše %2")
                                 .arg(displayNumber(book.cells), displayNumber(most.cells)),
                             path, 0);
        if (expansion.characters > most.bytes)
            throw ParseError(QString("Ćelije tablice imaju %1 znakova teksta, a tablica koja se ovdje čita najviše %2")
                                 .arg(displayNumber(expansion.characters), displayNumber(most.bytes)),
                             path, 0);
        book.sharedTexts = std::move(expansion.shared);
        return book;
    };
    if (!isCompoundFile(file))
        if (std::optional<ReadableBook> book = readable(file))
            return std::move(*book);
    for (const char* name : {"Workbook", "Book"}) {
        QByteArray stream = withFormulaResults(compoundStream(file, name));
        if (stream.isEmpty())
            continue;
        if (std::optional<ReadableBook> book = readable(std::move(stream))) {
            book->file = toCompoundFile(name, std::move(book->file));
            return std::move(*book);
        }
    }
    throw ParseError(refusal(damage), path, 0);
}

constexpr char unreadableRecord[] = "neki njezin zapis nije moguće pročitati";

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
    case FREEXL_NULL_ARGUMENT:
    case FREEXL_CRAFTED_FILE: return unreadableRecord;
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
        m_unnamed = std::move(book.unnamed);
        check(spreadsheets().freexl_open(QFile::encodeName(copy).constData(), &m_book));
        // FreeXL says no more of a record that it could not read than that it read no book, or no sheet of it.
        const QString unreadable = refusal(unreadableRecord);
        if (!m_book)
            throw ParseError(unreadable, m_path, 0);
        if (info(FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
            throw ParseError("Tablica je zaštićena lozinkom", m_path, 0);
        QList<Sheet> sheets;
        for (unsigned index = 0, count = info(FREEXL_BIFF_SHEET_COUNT); index < count; ++index)
            sheets << sheet(quint16(index));
        if (sheets.isEmpty()) // every workbook that it is given lists a worksheet
            throw ParseError(unreadable, m_path, 0);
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

        Sheet result{index < m_unnamed.size() && m_unnamed[index] ? QString() : QString::fromUtf8(name)};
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
    std::vector<bool> m_unnamed;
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
