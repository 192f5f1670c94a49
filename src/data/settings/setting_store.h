#pragma once

#include "platform/schema/table.h"
#include "platform/sql/sql.h"

namespace vestar {

/// What the older forms remember between runs. A work area need not have this table; without it nothing is kept.
struct Q7Sett : Table {
    Q7Sett() : Table("q7sett") {}
    Text sprogram{this, "sprogram", 15};
    Text sproc{this, "sproc", 30};
    Text sobjpath{this, "sobjpath", 200};
    Text sprop{this, "sprop", 30, {.indexed = true}};
    Text svalue{this, "svalue", 254};
    Text skey{this, "skey", 100};
    Text suser{this, "suser", 50};
    Text sgrupuser{this, "sgrupuser", 50};
};
extern const Q7Sett q7sett;

/// Whom a setting belongs to, beyond everyone who uses the work area.
struct SettingOwner {
    bool user = false;
    bool program = false;
};

/// A property of a control: the form or class library, the path of names down to the control, the property's name.
struct ControlProperty {
    QString definition;
    QString path;
    QString property = "Value";
};

enum class SettingRows { OneForTheKey, OneForEachValue };

/// Stores a plain value, as text, under a key; no key means "Varijabla".
void saveSetting(const Value& value, const QString& key, SettingOwner owner = {},
                 SettingRows rows = SettingRows::OneForTheKey);
void saveSetting(const Value& value, const ControlProperty& property, SettingOwner owner = {},
                 SettingRows rows = SettingRows::OneForTheKey);

/// The value of the oldest row that meets the condition and belongs to the owner; "" when there is none. `sproc`,
/// `sobjpath` and `sprop` are kept in lower case: `restoreSetting(equals(q7sett.sprop, "tema"))`.
QString restoreSetting(const Sql& condition, SettingOwner owner = {});

/// The `name = text` lines of a file, but for those that begin with "*". A missing file has none.
Record readIni(const QString& path);

} // namespace vestar
