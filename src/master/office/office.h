#pragma once

#include <QString>

namespace vestar {

class Database;
class Registry;

void installOffice(Registry& registry);

/// Fills `user`, `ou`, `company`, `device` and the profile id of app() from the open work area, and registers this
/// workstation when it is new. What cannot be read is logged and stays empty.
void loadSessionContext(const QString& operatorId);

/// Prepares, where the engine keeps its statements ready, those of the login and of loadSessionContext(), as the
/// thread that opens the proposed work area does. Throws DatabaseError as a query would.
void prepareSessionAhead(Database& database);

/// Gives a work area that has none a company row and a business unit, for the administrator to fill in.
void addFirstOfficeRows();

} // namespace vestar
