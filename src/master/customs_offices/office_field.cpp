/*
 * Configures the shared code-and-name field for customs offices: at most eight characters, a
 * filtered pick list, and an updateRuledObjects hook that does nothing.
 */
#include "master/customs_offices/office_field.h"

#include "master/customs_offices/tables.h"

namespace vestar {

CustomsOfficeField::CustomsOfficeField(FieldSource code, FieldSource name, QString caption, const QString& toolTip)
    : CodeAndName(std::move(caption), std::move(code), std::move(name), carine.tekst.name,
                  {.toolTip = toolTip, .format = "!", .maxLength = 8, .pickMode = PickMode::Filtered}) {
    fldValue.updateRuledObjects = [](const Record&) {};
}

} // namespace vestar
