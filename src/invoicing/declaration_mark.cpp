#include "invoicing/declaration_mark.h"

#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"

namespace vestar {

std::optional<QString> markDeclaration(const std::function<void()>& mark) {
    bool ended = false;
    try {
        inTransaction(db(), [&] {
            const int endedBefore = db().endedForAnother();
            ended = false;
            mark();
            ended = db().endedForAnother() > endedBefore;
            if (ended)
                throw Error("Poslužitelj baze podataka prekinuo je upis statusa deklaracije.");
        });
        return std::nullopt;
    } catch (const Error& error) {
        logError(error);
        const auto* refused = dynamic_cast<const DatabaseError*>(&error);
        if (ended || (refused && refused->endedForAnother()))
            return "drugi korisnici u isto vrijeme rade s tom deklaracijom.";
        return error.message();
    }
}

} // namespace vestar
