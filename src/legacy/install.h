#pragma once

namespace vestar {

class Registry;

/// The tables of the older forms: users, groups, folders, scripts, document templates and the marks of orders.
void addLegacyTables(Registry& registry);

} // namespace vestar
