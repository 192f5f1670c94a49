/*
 * Fills the driver part of a document from a row of the drivers' register. Both public
 * constructors delegate to the private one and pass the conversion that suits their party type;
 * nameAccepted() later runs it and spreads the values over the fields.
 */
#include "master/drivers/driver_block.h"

namespace vestar {

// The conversion captures the party by reference, so the party must outlive this block.
DriverBlock::DriverBlock(const Driver& party)
    : DriverBlock(party, "Tel.:", [&party](const Record& row) { return driverAsParty(row, party); }) {
    arrangeLines({fldTel});
}

DriverBlock::DriverBlock(const TransitDriver& party)
    : DriverBlock(party, "tel./gsm", [&party](const Record& row) { return driverAsParty(row, party); }) {
    fldIcRefNum.emplace(party.icrefnum, FieldOptions{.width = 17});
    fldTel.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    arrangeLines({Row{fldTel, *fldIcRefNum}});
}

DriverBlock::DriverBlock(const Driver& party, const QString& telCaption, std::function<Record(const Record&)> valuesOf)
    : PartyBlock(
          party, "Vozač",
          {{"Domaći", TraderType::domestic}, {"Strani", TraderType::foreign}, {"Sl. unos", TraderType::freeEntry}},
          {.caption = "OIB"}),
      fldTel(party.tel, {.caption = telCaption, .width = 16}), m_valuesOf(std::move(valuesOf)) {
    fldCtyCode.setEntryMask("XX", "!");
}

// An emptied name works with an empty Record, which yields "" for the telephone and the document
// number. A name whose row lacks the mjesto column returns early and leaves the other fields as
// they are.
void DriverBlock::nameAccepted(const Record& row) {
    const bool emptied = isEmpty(fldName.value());
    if (!emptied && !row.has(vozac.mjesto.name))
        return;
    const Record values = emptied ? Record() : m_valuesOf(row);
    fill(values);
    fldTel.setValue(values.value(fldTel.source().shape.name, ""));
    if (fldIcRefNum)
        fldIcRefNum->setValue(values.value(fldIcRefNum->source().shape.name, ""));
}

} // namespace vestar
