#pragma once

#include <QString>

namespace vestar {

class Registry;

void installOffice(Registry& registry);

/// Fills `user`, `ou`, `company`, `device` and the profile id of app() from the open work area, and registers this
/// workstation when it is new. What cannot be read is logged and stays empty.
void loadSessionContext(const QString& operatorId);

/// Gives a work area that has none a company row and a business unit, for the administrator to fill in.
void addFirstOfficeRows();

} // namespace vestar
