#pragma once

// What a document charging for a declaration takes from it when the declaration's list hands it over.

#include "platform/values/record.h"

namespace vestar {

class Layout;

/// The values that a header of `target` takes from a declaration handed over as `type` ("GD" transit, "AISGD"
/// import, "AESGD" export, "INSTGD" Intrastat, "ECS" exit and "ICS" entry summary) with its document object `data`:
/// the customer and the other parties, the declaration's numbers, dates, transport, masses and values, each under
/// the target's column name. Nothing for a type that it does not know.
Record declarationHeader(const Layout& target, const QString& type, const Record& data);

/// The client's tax number as the office's accounting keeps it, found in the partners by the tax identification
/// (a Croatian OIB, else an EORI) or the partner's code; a Croatian one that no partner has stays as it is.
QString taxNumberOf(const QString& tin, const QString& partnerId);

} // namespace vestar
