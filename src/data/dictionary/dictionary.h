#pragma once

#include "platform/schema/table.h"

#include <QDateTime>
#include <QHash>

#include <array>

namespace vestar {

/// Captions, look-ups and input rules of fields, for callers that know a field by name only. Whoever holds the
/// DeclaredColumn reads its options() instead.
///
/// A field has those of these properties that its declaration gives: "CAPTION", and the *extra* ones that field
/// controls take, "statusbartext", "lookup_id", "lookup_template", "lookup_retfld", "lcanbeempty", "lmustbeinlookup",
/// "mustbeunique" and "lautocomplete". The extra ones "comment" and "ninsertpoint" come from setObjProp().
///
/// The office's own dictionary, the table file `freedatadictionary.dbf` in the working folder, holds over the
/// declarations while it is there, and setObjProp() over both. The program reads it and never writes it: a row is one
/// property of one object, its fields `objpath` ("DATA!GDHEAD"), `objname` ("LOCREFNUM"), `objtype` ("FIELD"),
/// `attrname`, `attrtxt` and `attrtype`, the letter by which str2Exp() reads the text. The file is read again when it
/// changes. Of a property that it holds twice for one object the first row holds; a file that cannot be read, and a
/// row whose value cannot be, is logged once and passed over.
///
/// Names ignore case.
class Dictionary {
public:
    enum class Properties { All, Extra };

    /// Makes its columns known under its name and under its alias. The layout must outlive the dictionary's use.
    void add(const Layout& layout);
    /// Gives any object a property, which holds over a declared one. A field has the path "DATA!table".
    void setObjProp(const QString& path, const QString& name, const QString& type, const QString& property,
                    Value value);

    /// For "table.field" or "ca__table.field"; null when it is unknown.
    const DeclaredColumn* findColumn(const QString& controlSource) const;

    /// Null when the field or the property is unknown.
    Value getFldProp(const QString& controlSource, const QString& property) const;
    Record getFldPropColl(const QString& controlSource, Properties which = Properties::All) const;
    Value getObjProp(const QString& path, const QString& name, const QString& type, const QString& property) const;
    Record getObjPropColl(const QString& path, const QString& name, const QString& type,
                          Properties which = Properties::All) const;

private:
    /// The properties that the file holds, by path, name and type.
    const QHash<QString, Record>& fromFile() const;
    void forgetFound() const;

    QHash<QString, const Layout*> m_layouts; ///< by path
    QHash<QString, Record> m_properties;     ///< by path, name and type

    struct FileRead {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        QHash<QString, Record> properties;
    };
    mutable FileRead m_file;
    /// What getFldPropColl() found, of all properties and of the extra ones, by the name asked for: each form that
    /// opens asks again for each of its fields.
    mutable std::array<QHash<QString, Record>, 2> m_fieldProperties;
};

/// The program's dictionary, to which every module adds its tables.
Dictionary& dictionary();

} // namespace vestar
