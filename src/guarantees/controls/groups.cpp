/*
 * Lays out fields that belong together and wires the values that pass between them. The plain
 * constructors bind their fields to columns and call setContent themselves; the template groups
 * bind theirs in the header and leave the arrangement to a layOut here, which does not depend on
 * the table's type. Values move in two places: carryInto copies a vehicle's fields into another's,
 * and UnloadingStatusField turns a status into a remark and a flag. Both hold on to their target,
 * which must live as long as the source can be edited.
 */
#include "guarantees/controls/groups.h"

#include "guarantees/controls/catalogue.h"

namespace vestar {
namespace {

/// What customs is told of a consignment that does not conform; empty for one that does.
QString discrepancy(const QString& status) {
    // Every other status, an empty one too, counts as conforming. The caller derives the flag from
    // whether this text is empty, so a new status that reports a difference needs its own text
    // here.
    if (status == "DI")
        return "Postoje razlike između prijavljenog i stvarnog stanja.";
    if (status == "NP")
        return "Prijavljena pošiljka nije dopremljena.";
    return {};
}

} // namespace

VehicleFields::VehicleFields(const Text& identity, const Text& nationality, QString caption)
    : fldId(identity, {.toolTip = "Obavezan podatak - registracija", .width = 22}),
      fldNat(nationality, {.toolTip = "Obavezan podatak - nacionalnost", .format = "!", .maxLength = 2}),
      m_caption(std::move(caption)) {}

void VehicleFields::carryInto(VehicleFields& other) {
    // The lambda copies the two pointers, as the loop's variables are gone when it runs. It points
    // into both objects, so neither may be moved afterwards.
    for (auto [source, target] : {std::pair{&fldId, &other.fldId}, {&fldNat, &other.fldNat}})
        source->updateRuledObjects = [source, target](const Record&) {
            target->setValue(source->value());
            // Example: HR is accepted here and copied, then the other field is changed to DE.
            // Without this reset, passing through this field would put HR back.
            source->setUpdatedStatus(false, source); // or merely passing through it would repeat it again
        };
}

SealsGroup::SealsGroup(const DeclaredColumn& number, const DeclaredColumn& identities)
    : Group("Carinske oznake", "ctlseals"), fldNum(number, {.caption = "broj", .mask = "9999"}),
      fldId(identities, {.caption = "oznake",
                         .toolTip = "Oznake plombi - kod unosa više oznaka unesite ih razdvojene sa ;",
                         .lines = 2}) {
    setContent(Form{Row{fldNum, fldId}});
}

ControlResultGroup::ControlResultGroup(const Text& code, const DeclaredColumn& dateLimit)
    : Group("Rezultat kontrole", "ctlctrlres"), fldCode(code, {.caption = "Oznaka", .maxLength = 2}),
      fldDateLimit(dateLimit, {.caption = "Rok isporuke"}) {
    setContent(Form{Row{fldCode, fldDateLimit}});
}

PackagesGroup::PackagesGroup(const Text& kind, const DeclaredColumn& number, const Text& marks)
    : Group("Pakiranja", "ctlitempackages"), fldKind(kind, {.caption = "vrsta", .maxLength = 2}),
      fldNum(number, {.caption = "broj", .mask = "99999"}), fldMarAndNum(marks, {.caption = "oznake i brojevi "}) {
    setContent(Row{fldKind, fldNum, fldMarAndNum});
}

// Called from the body of the template constructor, when all the fields it refers to have been
// built.
void IncidentGroup::layOut() {
    setContent(Column{fldIncFlg, fldIncInfo, "Ovjera incidenta",
                      Form{fldIncEndorDate, fldIncEndorPlace, fldIncEndorCtyCode, fldIncEndorAuth}});
}

void TranshipmentGroup::layOut() {
    // The two fields of the new vehicle get no caption of their own in the header; the one label
    // covers both.
    setContent(Column{Form{fldEndorDate, fldEndorPlace, fldEndorCtyCode, fldEndorAuth},
                      Labelled{"Registracija i nacionalnost novog prijevoznog sredstva", fldIdTrmNew, fldNatTrmNew}});
}

void UnloadingRemarksGroup::layOut() {
    setContent(Column{Row{fldSealsOk, fldConform, fldUnlCpl}, Form{fldUnlDate, fldDesc}});
}

UnloadingStatusField::UnloadingStatusField(const Text& status, UnloadingRemarksGroup& remarks)
    : ComboField(status, ctl::unloadingStatuses, ctl::shpStatCode) {
    // Commits with the edit itself, without waiting for the field to be left.
    onEdited = [this] { commit(); };
    updateRuledObjects = [this, &remarks](const Record&) {
        // "DI" clears the flag and writes its text. A conforming status sets the flag and assigns
        // an empty remark, so text that the operator had typed is replaced on either path.
        const QString remark = discrepancy(value().text());
        remarks.fldConform.assign(remark.isEmpty());
        remarks.fldDesc.assign(remark);
    };
}

} // namespace vestar
