/*
 * Defines the shared table and layout objects that the header declares.
 */
#include "g2b/viewer/tables.h"

namespace vestar {

const G2bDataGroups g2bdatagroups;
const G2bDataItems g2bdataitems;
const ReportedErrorLayout errordesc;

} // namespace vestar
