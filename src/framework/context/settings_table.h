#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// What UserProfile stores: one row for each profile and screen object.
struct SettingsTable : Table {
    SettingsTable() : Table("settings") { addIndex({{&profile_id, &obj_id}}); }
    Text profile_id{this, "profile_id", 10, {.caption = "Profil"}};
    Text obj_id{this, "obj_id", 250, {.caption = "Objekt"}};
    Memo settings{this, "settings", {.caption = "Postavke"}}; ///< INI text
};
extern const SettingsTable settingsTable;

} // namespace vestar
