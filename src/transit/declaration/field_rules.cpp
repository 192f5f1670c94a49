/*
 * Works out which header columns must follow when the type, the principal's TIN or the guarantee
 * changes. The functions leave the given header alone and return the changes as a record, which
 * the editor assigns; an empty record means that nothing follows.
 */
#include "transit/declaration/field_rules.h"

#include "framework/context/app.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

/// The party of `row` as the principal, with all that follows from its TIN.
Record asPrincipal(const Trader& party, const Record& row, Record head) {
    Record changes = gdhead.principal.copyOf(party, row);
    // The new party is merged in first, so that the TIN rule sees the new TIN and not the old one.
    return changes.merge(afterPrincipalTinChange(head.merge(changes)));
}

} // namespace

Record afterTypeChange(const Record& head) {
    if (!isUnderCarnet(head))
        return {{gdhead.principalidhldtir, ""}};
    // Copying from a blank row empties the principal, and with it the carnet holder's id.
    return asPrincipal(gdhead.principal, gdhead.blankRow(), head)
        .merge({{gdhead.gua1.type, tirCarnet},
                {gdhead.gua1.refnum, ""},
                {gdhead.gua1.acccode, ""},
                {gdhead.gua2.type, ""},
                {gdhead.gua2.refnum, ""},
                {gdhead.gua2.acccode, ""}});
}

Record afterPrincipalTinChange(const Record& head) {
    return Record{{gdhead.principalidhldtir, isUnderCarnet(head) ? head[gdhead.principal.tin].trimmed() : QString()}}
        .merge(representativeOf(head));
}

Record representativeOf(const Record& head) {
    const CompanyContext& office = app().company;
    const QString tin = head[gdhead.principal.tin].trimmed();
    const QString officeTin = "HR" + office.oib;
    if (isUnderCarnet(head))
        return {{gdhead.representativecompany, office.naziv}};
    if (tin.isEmpty() || tin == officeTin)
        return {{gdhead.representativecompany, ""}};
    // A TIN that merely begins with the office's own reaches the empty record below, which keeps
    // the representative as it is. If the office's is HR123, then HR123 clears the representative,
    // HR999 sets the office's name and HR1234 changes nothing.
    if (!tin.startsWith(officeTin))
        return {{gdhead.representativecompany, office.naziv}};
    return {};
}

Record afterGuaranteeChoice(const Record& head, const Record& guarantee) {
    const QString ownerTin = guarantee.value(gua.owner.tin.name).text().trimmed();
    // Without an owner, or with one who is already the principal, nothing changes and the editor
    // shows no message.
    if (ownerTin.isEmpty() || ownerTin == head[gdhead.principal.tin].trimmed())
        return {};
    return asPrincipal(gua.owner, guarantee, head);
}

} // namespace vestar
