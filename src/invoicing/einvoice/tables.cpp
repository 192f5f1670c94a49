/*
 * Defines the single `einvstatus` object through which queries name the columns.
 */
#include "invoicing/einvoice/tables.h"

namespace vestar {

EInvStatus::EInvStatus() : Table("einvstatus") {}

const EInvStatus einvstatus;

} // namespace vestar
