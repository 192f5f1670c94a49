#include "transit/declaration/field_rules.h"

#include "framework/context/app.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

/// The party of `row` as the principal, with all that follows from its TIN.
Record asPrincipal(const Trader& party, const Record& row, Record head) {
    Record changes = gdhead.principal.copyOf(party, row);
    return changes.merge(afterPrincipalTinChange(head.merge(changes)));
}

} // namespace

Record afterTypeChange(const Record& head) {
    if (!isUnderCarnet(head))
        return {{gdhead.principalidhldtir, ""}};
    return asPrincipal(gdhead.principal, gdhead.blankRow(), head)
        .merge({{gdhead.gua1.type, tirCarnet},
                {gdhead.gua1.refnum, ""},
                {gdhead.gua1.acccode, ""},
                {gdhead.gua2.type, ""},
                {gdhead.gua2.refnum, ""},
                {gdhead.gua2.acccode, ""}});
}

Record afterPrincipalTinChange(const Record& head) {
    const CompanyContext& office = app().company;
    const QString tin = head[gdhead.principal.tin].trimmed();
    const QString officeTin = "HR" + office.oib;
    if (isUnderCarnet(head))
        return {{gdhead.principalidhldtir, tin}, {gdhead.representativecompany, office.naziv}};

    Record changes{{gdhead.principalidhldtir, ""}};
    if (tin.isEmpty() || tin == officeTin)
        changes.set(gdhead.representativecompany, "");
    else if (!tin.startsWith(officeTin))
        changes.set(gdhead.representativecompany, office.naziv);
    return changes;
}

Record afterGuaranteeChoice(const Record& head, const Record& guarantee) {
    const QString ownerTin = guarantee.value(gua.owner.tin.name).text().trimmed();
    if (ownerTin.isEmpty() || ownerTin == head[gdhead.principal.tin].trimmed())
        return {};
    return asPrincipal(gua.owner, guarantee, head);
}

} // namespace vestar
