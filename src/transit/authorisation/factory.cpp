/*
 * Registers the table of authorisation codes and the factory that builds its list and editor. The
 * constructor plans both screens, and `create` decides whether a requested component is handed
 * out.
 */
#include "transit/authorisation/factory.h"

#include "app/screens.h"
#include "framework/context/app.h"
#include "framework/messages/messages.h"
#include "transit/authorisation/tables.h"

namespace vestar {
namespace {

// Worked out from `docguid` for display and not stored. A code marked "Da" can still be redeemed
// again, because `redeemCode` does not look at the mark.
Value usedMark(const Record& code) {
    return isEmpty(code[authcode.docguid]) ? "" : "Da";
}

struct AuthCodeFactory : StandardFactory {
    AuthCodeFactory() : StandardFactory(authcode, "Autorizacijski kodovi", {authcode.authcode}) {
        viewer().columns({authcode.authcode, authcode.authamount, authcode.startdate, authcode.enddate,
                          GridColumn::computed("used", "Korišten", usedMark)});
        // `docguid` is left out of the form because `redeemCode` fills it in.
        editor().showing([] {
            return Form{field(authcode.authcode),
                        field(authcode.authamount, {.toolTip = "Kod bez iznosa vrijedi za svaki iznos"}),
                        field(authcode.startdate), field(authcode.enddate)};
        });
    }

    Component create(const QString& componentId) override {
        // Whoever can read the codes needs nobody's authorisation.
        if (app().user.isAdmin || componentId.compare("data", Qt::CaseInsensitive) == 0)
            return StandardFactory::create(componentId);
        // The refusal ends in a null component, so the caller gets nothing to open.
        messageBox2("Autorizacijske kodove vodi samo administrator.", mb::stop);
        return nullptr;
    }
};

} // namespace

void installAuthorisationCodes(Registry& registry) {
    registry.addTables({&authcode});
    registry.addFactory<AuthCodeFactory>("authcode");
}

} // namespace vestar
