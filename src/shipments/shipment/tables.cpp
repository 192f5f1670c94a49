/*
 * Defines the shared table objects, the header first because the consignment table's constructor
 * refers to it.
 */
#include "shipments/shipment/tables.h"

namespace vestar {

ZbPosZ::ZbPosZ() : Table("zbpos_z") {
    addIndex({{&item_id, &oper_id, &datum_izrade}});
}

PojPosZ::PojPosZ() : Table("pojpos_z") {
    rowsOf(zbpos_z);
}

const ZbPosZ zbpos_z;
const PojPosZ pojpos_z;
const ValueInCurrency pojpos_zfakvripos;
const ConsignmentCharge pojpos_zobracun;

} // namespace vestar
