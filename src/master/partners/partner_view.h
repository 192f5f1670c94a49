#pragma once

#include "app/editor/editor_view.h"
#include "master/partners/tables.h"

namespace vestar {

/// The partner's form. The seat fills what is empty of the business address, and the country its number and name.
class PartnerView : public EditorView {
public:
    PartnerView();

private:
    struct Address {
        Address(const Memo& streetColumn, const Text& postcodeColumn, const Text& cityColumn, const Text& regionColumn);
        operator Item();

        EditField street;
        TextField postcode;
        TextField city;
        TextField region;
    };

    Item identity();

    Address m_seat{imenik.sjedadr, imenik.sjedpb, imenik.sjedmje, imenik.sjedpokr};
    Address m_business{imenik.dostadr, imenik.dostpb, imenik.dostmje, imenik.dostpokr};
    TextField m_country{imenik.sif_drza2, {.format = "!"}};
    TextField m_countryNumber{imenik.sif_drzave, {.readOnly = true}};
    TextField m_countryName{imenik.drzava, {.readOnly = true}};
};

} // namespace vestar
