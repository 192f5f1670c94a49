/*
 * Ties four address columns to fields and can link two such groups one way, so that one group's
 * accepted values fill the gaps of the other.
 */
#include "master/partners/address_fields.h"

namespace vestar {

AddressFields::AddressFields(const Memo& streetColumn, const Text& postcodeColumn, const Text& cityColumn,
                             const Text& regionColumn, FieldOptions streetOptions, FieldOptions regionOptions)
    : street(streetColumn, std::move(streetOptions)), postcode(postcodeColumn), city(cityColumn),
      region(regionColumn, std::move(regionOptions)) {}

void AddressFields::fillEmptyOf(AddressFields& twin) {
    const std::array<std::pair<Field*, Field*>, 4> pairs{
        {{&street, &twin.street}, {&postcode, &twin.postcode}, {&city, &twin.city}, {&region, &twin.region}}};
    for (const auto& [from, to] : pairs) {
        // The handler holds bare pointers to both fields, so `twin` must stay in place as long as
        // this group can accept values.
        from->updateRuledObjects = [from, to](const Record&) {
            if (isEmpty(to->value()))
                to->setValue(from->value());
        };
    }
}

} // namespace vestar
