#pragma once

#include "master/partners/trader.h"
#include "transit/follow_up/table.h"

namespace vestar {

/// The principal's answer to customs' enquiry about a movement that has not arrived. Its office of presentation is
/// the movement's office of departure.
struct GdMrp : FollowUpTable {
    GdMrp() : FollowUpTable("gdmrp", nonArrivalInformation) {}

    Text docrefnum{this, "docrefnum", 7, {.caption = "Oznaka", .indexed = true}}; ///< given by the first save
    Date docdate{this, "docdate", {.caption = "Datum"}};
    Text docplace{this, "docplace", 35, {.caption = "Mjesto"}};

    // The competent authority of departure
    Text cadcustoffrefnum{
        this, "cadcustoffrefnum", 8, {.caption = "Nadležna CI", .lookup = customsOfficeLookup, .mustBeInLookup = true}};
    Text cadcustoffname{this, "cadcustoffname", 40, {.caption = "Nadležna carinarnica"}};

    Trader principal{this, "principal", "Glavni obveznik"};
    Text principalidhldrtir{this, "principalidhldrtir", 17, {.caption = "TIN vlasnika TIR karneta"}};
    Text representativename{this, "representativename", 80, {.caption = "Deklarant"}};
    Text representativecompany{this, "representativecompany", 40, {.caption = "Zastupan po:"}};
    Trader actconsignee{this, "actconsignee", "Stvarni primatelj"};

    // The TC11 confirms that the border was crossed.
    Logical tc11delivered{this, "tc11delivered", {.caption = "TC11 je potvrđena"}};
    Date tc11deliverdate{this, "tc11deliverdate", {.caption = "Datum izdavanja potvrde TC11"}};
    Memo infotxt{this, "infotxt", {.caption = "Informacije"}};
    Logical infoonpaper{this, "infoonpaper", {.caption = "Informacije na papiru"}};
};

extern const GdMrp gdmrp;

} // namespace vestar
