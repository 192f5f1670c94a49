/*
 * Answers which properties a field or other object has, from three sources: the options declared
 * in layouts, a dictionary file in the working folder, and values set at run time.
 * getObjPropColl() merges them in that order, and the other getters lead to it. Field answers are
 * cached per control source. The cache depends on all three sources, so add(), setObjProp() and a
 * changed file each empty it. Even const look-ups may reload the file and write to the caches.
 */
#include "data/dictionary/dictionary.h"

#include "data/dictionary/control_source.h"
#include "data/texts/typed_text.h"
#include "platform/diagnostics/error_log.h"
#include "platform/files/dbf.h"

#include <QFileInfo>

namespace vestar {
namespace {

// In capitals because it is compared with an upper-cased type.
const char fieldType[] = "FIELD";

/// Unicode's tables are asked only for a text that is not all ASCII: the start makes a path for every layout.
QString upperCased(QString text) {
    for (QChar& c : text) {
        // Letters already raised in the loop are unaffected by toUpper(), so switching over in the
        // middle gives the same result.
        if (c.unicode() >= 0x80)
            return std::move(text).toUpper();
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return text;
}

QString tablePath(const QString& table, const QString& dbc = {}) {
    // A blank dbc stands for DATA, so " operateri " gives "DATA!OPERATERI", the same path as
    // "data!operateri".
    return upperCased((dbc.trimmed().isEmpty() ? "DATA" : dbc.trimmed()) + u'!' + table.trimmed());
}

QString objectKey(const QString& path, const QString& name, const QString& type) {
    // The line breaks keep the parts apart; joined directly, "ab" with "c" and "a" with "bc" would
    // share a key.
    return (path.trimmed() + u'\n' + name.trimmed() + u'\n' + type.trimmed()).toUpper();
}

bool isExtra(const QString& property) {
    static const QStringList extras = {"comment",       "statusbartext", "lookup_id",   "lookup_template",
                                       "lookup_retfld", "ninsertpoint",  "lcanbeempty", "lmustbeinlookup",
                                       "mustbeunique",  "lautocomplete"};
    return extras.contains(property, Qt::CaseInsensitive);
}

Record declaredProperties(const ColumnOptions& options) {
    const Record::Member given[] = {{"CAPTION", options.caption},
                                    {"statusbartext", options.statusText},
                                    {"lookup_id", options.lookup.id},
                                    {"lookup_template", options.lookup.templateName},
                                    {"lookup_retfld", options.lookup.returnField},
                                    {"lmustbeinlookup", options.mustBeInLookup},
                                    {"mustbeunique", options.mustBeUnique},
                                    {"lautocomplete", options.autoComplete}};
    Record properties;
    for (const auto& [name, value] : given) {
        // Empty options are left out, so that a property the layout does not declare does not
        // appear as an empty one.
        if (!isEmpty(value))
            properties.set(name, value);
    }
    // The option is the reverse of the property. It is set outside the loop because the value to
    // be stored is false, which the test for empty values might drop.
    if (options.required)
        properties.set("lcanbeempty", false);
    return properties;
}

/// The working folder's file, under either case of its name.
QFileInfo dictionaryFile() {
    // Both spellings are tried because file names may be case-sensitive.
    for (const char* name : {"freedatadictionary.dbf", "FREEDATADICTIONARY.DBF"}) {
        if (QFileInfo file(name); file.isFile())
            return file;
    }
    return {};
}

QHash<QString, Record> readDictionaryFile(const QString& path) {
    QHash<QString, Record> properties;
    QStringList unread;
    readDbfRows(path, [&](const Record& row, int record) {
        const auto field = [&](const char* name) { return row.value(name).text().trimmed(); };
        Record& object = properties[objectKey(field("objpath"), field("objname"), field("objtype"))];
        const QString property = field("attrname");
        // The first record of a property wins; later duplicates and records without a property
        // name are passed over.
        if (property.isEmpty() || object.has(property))
            return;
        try {
            object.set(property, str2Exp(row.value("attrtxt").text(), field("attrtype")));
        } catch (const Error& error) {
            // A value that cannot be converted costs only its own record. The record numbers are
            // gathered and logged once after the file is read.
            unread << QString("%1 %2 (%3)").arg(record).arg(property, error.message());
        }
    });
    if (!unread.isEmpty())
        logError(QString("Rječnik podataka %1: nisu pročitani zapisi %2.").arg(path, unread.join(", ")));
    return properties;
}

} // namespace

const QHash<QString, Record>& Dictionary::fromFile() const {
    const QFileInfo file = dictionaryFile();
    const QString path = file.exists() ? file.absoluteFilePath() : QString();
    const QDateTime modified = file.exists() ? file.lastModified() : QDateTime();
    const qint64 size = file.exists() ? file.size() : -1;
    // Path, time and size together identify the version that was read. No file has an empty path
    // and size -1, so a file that appears or vanishes is noticed as well.
    if (path != m_file.path || modified != m_file.modified || size != m_file.size) {
        // The new stamp is stored before reading, with no properties. If the read fails they stay
        // empty, and it is not tried again until the file changes.
        m_file = {path, modified, size, {}};
        forgetFound();
        if (!path.isEmpty())
            attempt([&] { m_file.properties = readDictionaryFile(path); });
    }
    return m_file.properties;
}

void Dictionary::forgetFound() const {
    for (QHash<QString, Record>& found : m_fieldProperties)
        found.clear();
}

void Dictionary::add(const Layout& layout) {
    forgetFound();
    // The pointer is kept, so the layout must outlive its use here. It is found under both its own
    // name and its cursor alias, and a later layout with the same name replaces it.
    m_layouts.insert(tablePath(layout.layoutName()), &layout);
    m_layouts.insert(tablePath(layout.cursorAlias()), &layout);
}

void Dictionary::setObjProp(const QString& path, const QString& name, const QString& type, const QString& property,
                            Value value) {
    forgetFound();
    m_properties[objectKey(path, name, type)].set(property, std::move(value));
}

const DeclaredColumn* Dictionary::findColumn(const QString& controlSource) const {
    const ControlSource parts = dbStr2Dtf(controlSource);
    const Layout* layout = m_layouts.value(tablePath(parts.table, parts.dbc));
    // An unknown table and an unknown field both give a null pointer.
    return layout ? layout->findColumn(parts.field.trimmed()) : nullptr;
}

Value Dictionary::getFldProp(const QString& controlSource, const QString& property) const {
    return getFldPropColl(controlSource).value(property);
}

Record Dictionary::getFldPropColl(const QString& controlSource, Properties which) const {
    fromFile(); // a file that changed forgets what was found
    // The comparison picks the cache: false for the full set, true for the extras.
    QHash<QString, Record>& found = m_fieldProperties[which == Properties::Extra];
    if (const auto known = found.constFind(controlSource); known != found.cend())
        return *known;
    const ControlSource parts = dbStr2Dtf(controlSource);
    const DeclaredColumn* column = findColumn(controlSource);
    // An alias is replaced by the layout's name, so properties recorded under that name are also
    // found through the alias.
    const QString path = tablePath(column ? column->layout().layoutName() : parts.table, parts.dbc);
    return found.insert(controlSource, getObjPropColl(path, parts.field.trimmed(), fieldType, which)).value();
}

Value Dictionary::getObjProp(const QString& path, const QString& name, const QString& type,
                             const QString& property) const {
    return getObjPropColl(path, name, type).value(property);
}

Record Dictionary::getObjPropColl(const QString& path, const QString& name, const QString& type,
                                  Properties which) const {
    // Path and name are joined to a control source again, so "DATA!OPERATERI" and "ime" lead to
    // the declared column. Other object types have no declaration to start from.
    const DeclaredColumn* column = type.toUpper() == fieldType ? findColumn(path + u'.' + name) : nullptr;
    Record properties = column ? declaredProperties(column->options()) : Record();
    const QString key = objectKey(path, name, type);
    // The order of the two merges is part of the result: the file comes after the declaration, and
    // run-time values come last.
    properties.merge(fromFile().value(key));
    properties.merge(m_properties.value(key));
    if (which == Properties::Extra) {
        // Loops over a copy of the names, because the body removes properties from the record.
        for (const QString& property : QStringList(properties.names())) {
            if (!isExtra(property))
                properties.remove(property);
        }
    }
    return properties;
}

Dictionary& dictionary() {
    // Created on the first call and then shared by the whole program.
    static Dictionary instance;
    return instance;
}

} // namespace vestar
