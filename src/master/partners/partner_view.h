#pragma once

#include "app/editor/editor_view.h"
#include "master/partners/address_fields.h"
#include "master/partners/tables.h"

namespace vestar {

/// The partner's form. The seat fills what is empty of the business address, and the country its number and name.
class PartnerView : public EditorView {
public:
    PartnerView();

private:
    Item identity();

    AddressFields m_seat{imenik.sjedadr, imenik.sjedpb, imenik.sjedmje, imenik.sjedpokr, {.width = 40, .lines = 2}};
    AddressFields m_business{imenik.dostadr, imenik.dostpb, imenik.dostmje, imenik.dostpokr, {.width = 40, .lines = 2}};
    TextField m_country{imenik.sif_drza2, {.format = "!"}};
    TextField m_countryNumber{imenik.sif_drzave, {.readOnly = true}};
    TextField m_countryName{imenik.drzava, {.readOnly = true}};
};

} // namespace vestar
