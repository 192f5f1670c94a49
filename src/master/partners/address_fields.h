#pragma once

#include "controls/fields/edit_field.h"
#include "controls/fields/text_field.h"

namespace vestar {

/// The street, postcode, city and region of one address of a firm. The view lays them out.
struct AddressFields {
    AddressFields(const Memo& streetColumn, const Text& postcodeColumn, const Text& cityColumn,
                  const Text& regionColumn, FieldOptions streetOptions = {}, FieldOptions regionOptions = {});

    /// Whenever one of these is accepted, the same field of `twin` takes its value if it is still empty.
    void fillEmptyOf(AddressFields& twin);

    EditField street;
    TextField postcode;
    TextField city;
    TextField region;
};

} // namespace vestar
