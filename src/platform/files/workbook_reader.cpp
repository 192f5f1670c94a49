#include "platform/files/workbook.h"

#include "platform/diagnostics/error.h"

#include <QFile>

#include <freexl.h>

#include <cmath>

namespace vestar {
namespace {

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
            freexl_close(m_book);
    }
    Q_DISABLE_COPY_MOVE(Reader)

    QList<Sheet> run() {
        check(freexl_open(QFile::encodeName(m_path).constData(), &m_book));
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
        if (result == FREEXL_FILE_NOT_FOUND)
            throw ParseError("Datoteku nije moguće otvoriti", m_path, 0);
        if (result != FREEXL_OK)
            throw ParseError(QString("Datoteka nije ispravna Excel tablica (.xls), greška %1").arg(result), m_path, row,
                             column);
    }

    unsigned info(quint16 what) const {
        unsigned answer = 0;
        check(freexl_get_info(m_book, what, &answer));
        return answer;
    }

    Sheet sheet(quint16 index) const {
        const char* name = nullptr;
        unsigned rows = 0;
        quint16 columns = 0;
        check(freexl_get_worksheet_name(m_book, index, &name));
        check(freexl_select_active_worksheet(m_book, index));
        check(freexl_worksheet_dimensions(m_book, &rows, &columns));

        Sheet result{QString::fromUtf8(name)};
        for (unsigned row = 0; row < rows; ++row) {
            QList<Value>& cells = result.rows.emplace_back();
            for (quint16 column = 0; column < columns; ++column) {
                FreeXL_CellValue cell{};
                check(freexl_get_cell_value(m_book, row, column, &cell), int(row) + 1, column + 1);
                cells << valueOf(cell);
            }
        }
        return result;
    }

    QString m_path;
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
