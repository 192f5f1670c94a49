/*
 * Defines the shared table and layout objects that tables.h declares.
 */
#include "app/printing/tables.h"

namespace vestar {

const PrintFormTable obrasci;
const PrintVariantTable obl_obr;
const PrinterChoiceTable prn_path;
const OfferedFormLayout printman_obr;

} // namespace vestar
