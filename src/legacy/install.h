#pragma once

namespace vestar {

class Registry;

/// The tables of the older forms: users, groups, folders and scripts.
void addLegacyTables(Registry& registry);

} // namespace vestar
