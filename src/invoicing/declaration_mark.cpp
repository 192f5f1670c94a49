#include "invoicing/declaration_mark.h"

#include "data/database/db.h"
#include "framework/procedures/data_access.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"

namespace vestar {

void markDeclaration(const std::function<std::optional<ChargedDeclaration>()>& find, const QString& mark,
                     const QString& stored, const QString& notMarked, const QString& caption) {
    QString why;
    bool unknown = false;
    try {
        inTransaction(db(), [&] {
            const std::optional<ChargedDeclaration> declaration = find();
            if (!declaration)
                return;
            const int ended = db().endedForAnother();
            const StatusWrite written = dbSetStatusByObjId(declaration->module, declaration->key, "FINSTAT", mark);
            if (written.written)
                return;
            // What the server ended so that another could go on is done again as such; what the module refused, and
            // logged where it is a fault, undoes the step.
            if (db().endedForAnother() > ended && db().lastEndedForAnother())
                throw *db().lastEndedForAnother();
            throw Error(written.failure, Error::refused);
        });
        return;
    } catch (const Error& error) {
        if (error.isFault())
            logError(error);
        const auto* refused = dynamic_cast<const DatabaseError*>(&error);
        why = refused && refused->endedForAnother() ? "drugi korisnici u isto vrijeme rade s tom deklaracijom."
                                                    : error.message();
        unknown = leavesOutcomeUnknown(error);
    }
    // A mark whose connection went as it was stored may stand: the words put nothing before why that says it does not.
    tell(unknown ? stored + ", a zatim se označavala deklaracija.\n" + why : stored + ", ali " + notMarked + ": " + why,
         Question::Icon::Warning, caption);
}

} // namespace vestar
