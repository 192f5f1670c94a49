#pragma once

namespace vestar {

class Registry;

/// The tables of the older forms' users, groups and folders.
void addLegacyTables(Registry& registry);

} // namespace vestar
