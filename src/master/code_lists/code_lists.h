#pragma once

#include <QString>

namespace vestar {

class Cursor;
class Registry;
struct Text;

/// The name (`naziv`) that the countries' code list gives the country with these two letters; "" when it has none.
QString countryName(const QString& code);
/// Writes into the current row the name of the country whose code it holds, when the code list knows that code.
void nameCountry(Cursor& row, const Text& code, const Text& name);

/// The code lists, the countries and the UN locations: a module each.
void installCodeLists(Registry& registry);

} // namespace vestar
