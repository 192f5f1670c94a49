/*
 * Writes a declaration's two guarantees grouped by type, each group holding the references of that
 * type. The type also decides which element carries the reference, and the currency whether the
 * limits of validity are looked up. Those limits come from the stored guarantee with the same
 * reference, not from the declaration.
 */
#include "transit/messages/guarantee_section.h"

#include "framework/procedures/data_access.h"
#include "platform/cursor/cursor_xml.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

constexpr char cashDeposit[] = "3";

bool hasGrn(const QString& type) {
    // Cash deposits and TIR carnets have no GRN; their reference goes out as
    // `ct:OtherGuaranteeReference`.
    return type != cashDeposit && type != tirCarnet;
}

void writeValidityLimits(XmlWriter& xml, const QString& reference) {
    const Record registered = dbGetDataByFieldValue("gua", gua.refnum, reference);
    if (registered[gua.notvalec])
        xml.group("ct:ValidityLimitationEc", [&] { xml.addTag("ct:NotValidForEc", true); });
    for (const Record& country : rowsFromXml(registered[gua.notvaloth], guanotvaloth)) {
        xml.group("ct:ValidityLimitationNonEc",
                  [&] { xml.addTag("ct:NotValidForOtherContractingParties", country[guanotvaloth.ctycode]); });
    }
}

void writeReference(XmlWriter& xml, const Record& head, const DeclaredGuarantee& guarantee) {
    const QString reference = head[guarantee.refnum];
    // A guarantee with a type but no reference still has its type written by `writeGuarantees`.
    if (isEmpty(reference))
        return;
    const QString type = head[guarantee.type];
    // The slot is recognised by its address, so callers must pass the field of `gdhead` itself; a
    // copy would not match. A carnet in `gua2` does not count as the carnet here.
    const bool isTheCarnet = &guarantee == &gdhead.gua1 && type == tirCarnet;
    xml.group("ct:GuaranteeReference", [&] {
        xml.addTag(hasGrn(type) ? "ct:GuaranteeReferenceNumber" : "ct:OtherGuaranteeReference", reference);
        xml.addNotEmptyTag("ct:AccessCode", head[guarantee.acccode]);
        xml.addNotEmptyTag("ct:AmountConcerned", head[guarantee.amtconc]);
        xml.addNotEmptyTag("ct:Currency", head[guarantee.curr]);
        if (!isTheCarnet && head[guarantee.curr] != defaultGuaranteeCurrency)
            writeValidityLimits(xml, reference);
    });
}

} // namespace

void writeGuarantees(XmlWriter& xml, const Record& head) {
    QStringList types{head[gdhead.gua1.type], head[gdhead.gua2.type]};
    // Empty types go first, then repeats: types "1" and "1" give one group with up to two
    // references, "1" and "3" give two groups, and two empty ones give none.
    types.removeAll(QString());
    types.removeDuplicates();
    for (const QString& type : types) {
        xml.group("Guarantee", [&] {
            xml.addTag("ct:GuaranteeType", type);
            for (const DeclaredGuarantee* guarantee : {&gdhead.gua1, &gdhead.gua2}) {
                if (head[guarantee->type] == type)
                    writeReference(xml, head, *guarantee);
            }
        });
    }
}

} // namespace vestar
