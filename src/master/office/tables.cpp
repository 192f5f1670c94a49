/*
 * Defines the shared table objects; the header's extern declarations give them external linkage.
 */
#include "master/office/tables.h"

namespace vestar {

const Company company;
const Poslovnice poslovnice;
const Operateri operateri;
const Devices devices;
const Profiles profiles;
const ConfigTable configTable;

} // namespace vestar
