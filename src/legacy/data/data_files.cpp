#include "legacy/data/data_files.h"

#include "data/database/db.h"
#include "framework/messages/messages.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/prompts.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/values/text.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"

#include <QDir>
#include <QFileInfo>

namespace vestar {
namespace {

const std::pair<const char*, DataFileType> typeNames[] = {{"DBF", DataFileType::Dbf},
                                                          {"DBASE_DBF", DataFileType::DbaseDbf},
                                                          {"XLS", DataFileType::Xls},
                                                          {"XML", DataFileType::Xml},
                                                          {"TXT", DataFileType::Txt}};

QString dataFolder(const QString& name) {
    const QString folder = userDataFolder() + '/' + name;
    makeFolder(folder);
    return folder;
}

// The width that a column takes on a line of fixed-width text.
int textWidth(const ColumnSpec& column) {
    switch (column.type) {
    case ColumnType::Text: return column.width;
    case ColumnType::Number: return column.width + (column.decimals > 0 ? 1 : 0);
    case ColumnType::Integer: return 11;
    case ColumnType::Logical: return 1;
    case ColumnType::Date: return 8;
    case ColumnType::DateTime: return 14;
    case ColumnType::Memo:
    case ColumnType::Blob: return 0;
    }
    return 0;
}

QString fixedField(const ColumnSpec& column, const Value& value) {
    const int width = textWidth(column);
    switch (column.type) {
    case ColumnType::Text: return value.text().leftJustified(width, ' ', true);
    case ColumnType::Number:
        return (value.isNull() ? QString() : value.number().toString(std::max(column.decimals, 0)))
            .rightJustified(width, ' ', true);
    case ColumnType::Integer:
        return (value.isNull() ? QString() : QString::number(value.integer())).rightJustified(width, ' ', true);
    case ColumnType::Logical: return value.logical() ? "T" : "F";
    case ColumnType::Date: return value.date().isValid() ? value.date().toString("yyyyMMdd") : QString(width, ' ');
    case ColumnType::DateTime:
        return value.dateTime().isValid() ? value.dateTime().toString("yyyyMMddhhmmss") : QString(width, ' ');
    case ColumnType::Memo:
    case ColumnType::Blob: break;
    }
    return {};
}

QByteArray fixedWidthText(const std::vector<ColumnSpec>& columns, const QList<Record>& rows) {
    QString text;
    for (const Record& row : rows) {
        for (const ColumnSpec& column : columns)
            text += fixedField(column, row.value(column.name));
        text += "\r\n";
    }
    return toCp1250(text);
}

void refuse(const QString& text, const QString& title, const QString& button) {
    prompts().ask({.text = text, .title = title, .buttons = {button}, .icon = Question::Icon::Warning});
}

QStringList keyFields(const Cursor& input) {
    QStringList fields;
    for (const QString& field : input.value("idkey").text().split('+'))
        fields.append(field.trimmed().toLower());
    return fields;
}

// The local row whose key fields hold what the input row's do, as the local columns store them.
int findByKey(const Cursor& local, const QStringList& fields, const Record& row) {
    Record key;
    for (const QString& field : fields)
        key.set(field, local.column(field).fit(row.value(field)));
    for (int position = 0; position < local.count(); ++position) {
        const Record& candidate = local.at(position);
        if (std::all_of(fields.begin(), fields.end(),
                        [&](const QString& field) { return candidate.value(field) == key.value(field); }))
            return position;
    }
    return -1;
}

} // namespace

bool hasDeveloperMarker(const QString& name) {
    return QFileInfo::exists(userDataFolder() + '/' + name);
}

std::optional<DataFileType> dataFileType(const QString& name) {
    for (const auto& [text, type] : typeNames)
        if (equalsIgnoringCase(name, QString::fromLatin1(text)))
            return type;
    return std::nullopt;
}

QString exportFolder() {
    return dataFolder("Izvoz_podataka");
}
QString importFolder() {
    return dataFolder("Uvoz_podataka");
}

QString writeDataFile(Cursor& cursor, const QString& path, DataFileType type) {
    cursor.first();
    const QList<Record> rows = cursor.rows();
    QString written = path;
    switch (type) {
    case DataFileType::Dbf: writeDbf(path, cursor.columns(), rows); break;
    case DataFileType::DbaseDbf: {
        const QFileInfo file(path);
        written = file.dir().filePath(file.completeBaseName() + ".DBF");
        writeDbf(written, cursor.columns(), rows, DbfFormat::FoxPro2);
        break;
    }
    case DataFileType::Xls: writeFile(path, toWorkbook(sheetFromRows(cursor.alias(), cursor.columns(), rows))); break;
    case DataFileType::Xml:
        writeFile(path, encodeXmlCp1250(rowsToXml(cursor.columns(), rows, XmlForm::ElementsWithSchema,
                                                  cursor.alias().isEmpty() ? "row" : cursor.alias())));
        break;
    case DataFileType::Txt: writeFile(path, fixedWidthText(cursor.columns(), rows)); break;
    }
    return written;
}

std::optional<Cursor> openImportFile(const QString& path) {
    const std::optional<DataFileType> type = dataFileType(QFileInfo(path).suffix());
    if (type != DataFileType::Dbf && type != DataFileType::Xml) {
        refuse("Pogrešan tip datoteke !", "Pazite", "  Ok  ");
        return std::nullopt;
    }
    try {
        if (type == DataFileType::Xml)
            return cursorFromXml(XmlDocument::fromBytes(readFile(path), path).root(), "inputdata");
        DbfTable table = readDbf(path);
        Cursor input("inputdata", table.columns);
        for (const Record& row : table.rows)
            input.append(row);
        input.first();
        return input;
    } catch (const Error& error) {
        refuse(error.message(), "Pazite", "  Ok  ");
        return std::nullopt;
    }
}

bool importRows(Cursor& input, Cursor& local, const WriteTarget& store, bool replace) {
    input.first();
    if (!input.hasRow() || !input.has("idkey") || input.value("idkey").text().trimmed().isEmpty()) {
        refuse("U tabeli za uvoz podataka polje IDkey je prazno uvoz nije dozvoljen ", "Greška", "Uredu");
        return false;
    }
    // The key names fields only; it is never run as an expression.
    const QStringList fields = keyFields(input);
    for (const QString& field : fields) {
        if (!input.has(field) || !local.has(field)) {
            refuse(QString("Polje ključa %1 ne postoji u %2 uvoz nije dozvoljen ")
                       .arg(field.toUpper(), input.has(field) ? "lokalnoj tabeli" : "tabeli za uvoz podataka"),
                   "Greška", "Uredu");
            return false;
        }
    }
    const QString idTable = input.has("idtable") ? input.value("idtable").text().trimmed() : QString();
    QStringList skipped = {"rowguid"};
    if (!idTable.isEmpty())
        skipped << idTable.toLower() + "id";

    for (int position = 0; position < input.count(); ++position) {
        uObradi(position + 1, input.count());
        const Record row = input.at(position);
        Record values;
        for (const ColumnSpec& column : input.columns())
            if (local.has(column.name) && !skipped.contains(column.name.toLower()))
                values.set(column.name, local.column(column.name).fit(row.value(column.name)));

        const int found = findByKey(local, fields, row);
        if (found >= 0 && !replace)
            continue;
        if (found >= 0) {
            local.moveTo(found);
            for (int index = 0; index < values.size(); ++index)
                local.set(values.names()[index], values.values()[index]);
        } else {
            local.append(values);
        }
        try {
            if (const std::optional<PendingChange> change = currentChange(local)) {
                WriteBatch batch(db());
                batch.write(local, store, *change);
                batch.commit();
            }
        } catch (const Error& error) {
            local.revertRow();
            prompts().clearNotice();
            refuse(error.message(), "Greška", "Uredu");
            return false;
        }
    }
    prompts().clearNotice();
    prompts().ask({.text = " Uvoz podataka završen !", .title = "Poruka", .buttons = {" Ok  "}});
    return true;
}

} // namespace vestar
