#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// What the exchange with customs needs of an export or entry-summary document.
struct OutsideDocument : Table {
    using Table::Table;
    Text locrefnum{this, "locrefnum", 22, {.caption = "LRN", .indexed = true}};
    Text movrefnum{this,
                   "movrefnum",
                   21,
                   {.caption = "MRN", .indexed = true, .writtenApart = {WrittenApart::customs, "MOVREFNUM"}}};
    Text custstatcode{
        this, "custstatcode", 3, {.caption = "Status", .writtenApart = {WrittenApart::customs, "CUSTSTAT"}}};
};

/// Export declarations, with what the list of requests on unconfirmed exits shows of them.
struct AesGdHead : OutsideDocument {
    AesGdHead() : OutsideDocument("aesgdhead") {}
    Date decldate{this, "decldate", {.caption = "Datum prijave"}};
    Text idtrmcrossbrd{this, "idtrmcrossbrd", 31, {.caption = "Vozilo na granici"}};
    Text exportername{this, "exportername", 35, {.caption = "Izvoznik"}};
    Text consigneename{this, "consigneename", 35, {.caption = "Primatelj"}};
    Text expcustoffrefnum{this, "expcustoffrefnum", 8, {.caption = "Izvozna CI"}};
    Text extcustoffrefnum{this, "extcustoffrefnum", 8, {.caption = "Izlazna CI"}};
};
extern const AesGdHead aesgdhead;

/// Answers to those requests (CC583A). `pcguid` is the declaration's `cguid`.
struct AesGdMrp : OutsideDocument {
    AesGdMrp() : OutsideDocument("aesgdmrp") {}
    Date docdate{this, "docdate", {.caption = "Datum odgovora"}};
};
extern const AesGdMrp aesgdmrp;

extern const OutsideDocument ecsgdhead; ///< exit summary declarations (CC615A)
extern const OutsideDocument ecsgdarr;  ///< arrivals at exit (CC507A)
extern const OutsideDocument icsgdhead; ///< entry summary declarations (CC315A)
extern const OutsideDocument icsgdarr;  ///< arrival notifications (CC347A, CC344A)

} // namespace vestar
