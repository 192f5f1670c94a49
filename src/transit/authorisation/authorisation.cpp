/*
 * Decides whether a declaration may be sent although a guarantee has reached its limit.
 * `authorise` first checks whether limits apply and a code is needed, then asks the operator for
 * one and has `redeemCode` tie it to the declaration. The tie is the declaration's `cguid` in the
 * code's `docguid`, which `needsAuthorisation` looks for the next time.
 */
#include "transit/authorisation/authorisation.h"

#include "controls/containers/dialog_form.h"
#include "controls/controls.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/messages/messages.h"
#include "framework/procedures/data_access.h"
#include "transit/authorisation/tables.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

// Judges one guarantee by itself; one without a reference, or a TIR carnet, has no limit to reach.
bool reachesLimit(const Record& head, const DeclaredGuarantee& guarantee) {
    if (isEmpty(head[guarantee.refnum]) || head[guarantee.type] == tirCarnet)
        return false;
    const Decimal limit = dbGetDataByFieldValue("gua", gua.refnum, head[guarantee.refnum])[gua.authamt];
    // A limit of 0 means none. Equality counts as reaching it: with a limit of 1000, an amount of
    // 1000 needs a code and 999.99 does not.
    return !limit.isZero() && head[guarantee.amtconc] >= limit;
}

bool covers(const Record& code, const Record& head) {
    const Decimal ceiling = code[authcode.authamount];
    const QDate from = code[authcode.startdate], until = code[authcode.enddate], day = head[gdhead.decldate];
    // Here the two amounts count together, and the ceiling itself is excluded: 600 and 400 are not
    // covered by a ceiling of 1000. Both dates are included.
    return (ceiling.isZero() || ceiling > head[gdhead.gua1.amtconc] + head[gdhead.gua2.amtconc]) &&
           (from.isNull() || from <= day) && (until.isNull() || until >= day);
}

/// "" when the operator gives up.
QString askForCode() {
    DialogForm dialog("Autorizacija");
    TextField code{ColumnSpec(authcode.authcode),
                   {.caption = "Autorizacijski kod:", .name = "fldauthcode", .width = 16}};
    code.setPlaceholderText("Unesite kod");
    dialog.setContent(Column{"Iznso garantiranih davanja je iznad ograničenja. Potrebna je autorizacija.", Form{code}});
    dialog.addAcceptButton("RADI", "cmddo");
    dialog.addCancelButton("ODUSTANI");
    return dialog.run() ? code.value().text().trimmed() : QString();
}

} // namespace

bool needsAuthorisation(const Record& head) {
    return (reachesLimit(head, gdhead.gua1) || reachesLimit(head, gdhead.gua2)) &&
           !select(authcode).where(equals(authcode.docguid, head[gdhead.cguid])).exists(db());
}

bool redeemCode(const QString& code, const Record& head) {
    // A server may compare without regard to case.
    for (const Record& stored : select(authcode).where(equals(authcode.authcode, code)).rows(db())) {
        if (!code.isEmpty() && stored[authcode.authcode] == code && covers(stored, head)) {
            // Selects by the row's unique id, since the code's text might match other spellings
            // too. The code counts as redeemed only if exactly one row was updated.
            const Sql thatRow = equals(authcode.uq_id, stored[authcode.uq_id]);
            return updateRows(db(), authcode, {{authcode.docguid, head[gdhead.cguid]}}, thatRow) == 1;
        }
    }
    return false;
}

bool authorise(const Record& head) {
    const bool checksLimits = app().testMode || app().company.guaauthcheck;
    // The order matters: the dialog opens only when the first two tests have not settled the
    // question. Giving up yields "", which `redeemCode` refuses, so that also ends in the message
    // below.
    if (!checksLimits || !needsAuthorisation(head) || redeemCode(askForCode(), head))
        return true;
    messageBox2("Neuspješna autorizacija !", mb::stop);
    return false;
}

} // namespace vestar
