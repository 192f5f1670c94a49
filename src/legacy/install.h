#pragma once

namespace vestar {

class Registry;

/// The tables of the older forms: users, groups, folders, scripts and document templates.
void addLegacyTables(Registry& registry);

} // namespace vestar
