/*
 * Holds one party's fields and keeps what may be typed in step with the party's type. Each type
 * maps to a set of freedoms, which followRow applies to the fields when the row or the type
 * changes or the block is refreshed. An accepted name goes to the derived class, which may answer
 * with fill, and a newly chosen type first renews the locks and then empties or rechecks the name.
 * A derived constructor must call arrangeLines, as nothing is laid out until then.
 */
#include "master/partners/party_block.h"

namespace vestar {
namespace {

const char* const addressTip = "Ako se koriste polja adresa, sva polja osim naziva zemlje moraju biti popunjena";

/// What the operator may type for a type of party.
struct Freedom {
    bool name = true;
    bool address = true;
    bool tin = true;
    bool unknownName = true;
};

// Free entry, and any type not named here, even an empty one, leaves everything open. Various and
// same keep unknownName true, so the name that typeChosen empties is not required to be in the
// register.
Freedom freedomOf(const QString& type) {
    if (type == TraderType::domestic)
        return {.address = false, .unknownName = false};
    if (type == TraderType::foreign)
        return {.address = false, .tin = false, .unknownName = false};
    if (type == TraderType::various || type == TraderType::same)
        return {.name = false, .address = false, .tin = false};
    return {};
}

FieldOptions addressPart(int width) {
    return {.toolTip = addressTip, .format = "T", .width = width};
}

} // namespace

// `party` is kept by reference and must outlive the block.
PartyBlock::PartyBlock(const Trader& party, const QString& title, QList<Choice> types, FieldOptions tinOptions)
    : Group(title, party.role),
      fldName(party.name, {.toolTip = addressTip, .format = "T", .width = 24, .pickMode = PickMode::Filtered}),
      fldStrAndAdr(party.strandnum, addressPart(16)), fldPostCode(party.postcode, addressPart(6)),
      fldCity(party.city, addressPart(11)), fldCtyCode(party.ctycode, {.toolTip = addressTip, .mask = "UU"}),
      fldCtyName(party.ctyname, addressPart(9)), fldType(party.type, std::move(types)),
      fldTin(party.tin, std::move(tinOptions)), fldId(party.id), m_party(party),
      m_watch(*this, [this](const CursorEvent&) { followRow(); }) {
    m_watch.follow(party.name.layout().cursorAlias());
    setToolTip(addressTip);

    fldName.onEnter = [this] { followRow(); };
    fldName.updateRuledObjects = [this](const Record& row) {
        nameAccepted(row);
        fldName.setUpdatedStatus(false, &fldName); // or merely passing through it would undo corrections made since
    };
    fldType.onEdited = [this] { fldType.commit(); };
    fldType.updateRuledObjects = [this](const Record&) { typeChosen(); };
    fldStrAndAdr.dataConvert = [](const Value& street) { return withoutLineBreaks(street.text()); };
    fldCtyCode.updateRuledObjects = [this](const Record& country) {
        // A record without the country's name leaves the typed one as it is.
        if (country.has(drzave.naziv.name))
            fldCtyName.setValue(country[drzave.naziv]);
    };
}

void PartyBlock::arrangeLines(std::vector<Item> more) {
    std::vector<Item> lines{Labelled{"Naziv", fldName, fldType, fldId},
                            Labelled{"Adresa", fldStrAndAdr, fldPostCode, fldCity},
                            Row{Labelled{"Država", fldCtyCode, fldCtyName}, fldTin}};
    lines.insert(lines.end(), more.begin(), more.end());
    for (TextField* wide : {&fldName, &fldStrAndAdr, &fldCity, &fldCtyName})
        wide->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (TextField* uncaptioned : {&fldStrAndAdr, &fldPostCode, &fldCity})
        uncaptioned->setPlaceholderText(uncaptioned->caption());
    setContent(Form(std::move(lines)));
    // Hidden, yet still a field of the block, so fill can write the partner's code through it.
    fldId.hide();
}

std::vector<TextField*> PartyBlock::addressFields() {
    return {&fldStrAndAdr, &fldPostCode, &fldCity, &fldCtyCode, &fldCtyName};
}

// Values are found by the party's own column names, so the record must be keyed as partnerAsTrader
// keys it.
void PartyBlock::fill(const Record& values) {
    // The country's code comes after its name, which the list of countries then corrects.
    for (TextField* field : {&fldCity, &fldId, &fldCtyName, &fldPostCode, &fldStrAndAdr, &fldCtyCode, &fldTin})
        field->setValue(values.value(field->source().shape.name, ""));
}

void PartyBlock::typeChosen() {
    // The new type's rules must stand before the name is committed again, or the old ones would
    // judge it. Going from "DO" to "SL", mustBeInLookup turns false first, and then the refused
    // name is tried once more.
    followRow();
    if (!freedomOf(fldType.value().text()).name) {
        fldName.assign("");
        for (TextField* field : addressFields())
            field->assign("");
        fldTin.assign("");
    } else if (!fldName.valueIsValid()) {
        fldName.commit(); // the new type may allow the name that the old one refused
    }
}

void PartyBlock::followRow() {
    const Freedom free = freedomOf(fldType.value().text());
    fldName.setEditable(free.name);
    for (TextField* field : addressFields())
        field->setEditable(free.address);
    fldTin.setEditable(free.tin);
    fldName.rules().mustBeInLookup = !free.unknownName;
}

void PartyBlock::bindControls() {
    Group::bindControls();
    m_watch.cursor();
}

void PartyBlock::refreshNode() {
    Group::refreshNode();
    followRow();
}

void PartyBlock::showEvent(QShowEvent* event) {
    m_watch.cursor();
    Group::showEvent(event);
}

} // namespace vestar
