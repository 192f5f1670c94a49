#include "invoicing/declaration_mark.h"

#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"

namespace vestar {

std::optional<QString> markDeclaration(const std::function<void()>& mark) {
    try {
        inTransaction(db(), mark);
        return std::nullopt;
    } catch (const Error& error) {
        logError(error);
        const auto* refused = dynamic_cast<const DatabaseError*>(&error);
        if (refused && refused->endedForAnother())
            return "drugi korisnici u isto vrijeme rade s tom deklaracijom.";
        return error.message();
    }
}

} // namespace vestar
