#pragma once

// The small tables that declarations keep as XML text in a memo of their header or item.

#include "platform/schema/table.h"

namespace vestar {

struct PackagesLayout : Layout {
    using Layout::Layout;
    Text packageskind{this, "packageskind", 2, {.caption = "Šifra", .lookup = {"PACKAGESKIND", "sifra", "DEFAULT"}}};
    Number packagesnum{this, "packagesnum", 5, 0, {.caption = "Kol."}}; ///< pieces, for the unpacked kinds
    Text packagesmarandnum{this, "packagesmarandnum", 42, {.caption = "Oznake paketa"}};
    Text complinf{this, "complinf", 26}; ///< the kind's description
};

/// Produced documents and certificates.
struct ProducedDocumentsLayout : Layout {
    /// `documents` is the list that `doctype` takes its codes from.
    explicit ProducedDocumentsLayout(const QString& name, LookupRef documents = {"DOCTYPE", "sifra", "DEFAULT"})
        : Layout(name), documents(documents) {}
    const LookupRef documents;
    Logical docisprod{this, "docisprod"};  ///< taken over from a message of customs
    Number itemnum{this, "itemnum", 2, 0}; ///< its number in that message
    Text doctype{this, "doctype", 4, {.caption = "Vrsta", .lookup = documents, .mustBeInLookup = true}};
    Text docref{this, "docref", 35, {.caption = "Broj isprave/potvrde i odobrenja"}};
    Text complinf{this, "complinf", 26}; ///< the type's description
};

struct PreviousDocumentsLayout : Layout {
    using Layout::Layout;
    Text doctype{this,
                 "doctype",
                 5,
                 {.caption = "Vrsta", .lookup = {"PREVDOCTYPE", "doccode", "DEFAULT"}, .mustBeInLookup = true}};
    Text docref{this, "docref", 35, {.caption = "Broj prethodnog dokumenta"}};
    Text complinf{this, "complinf", 26, {.caption = "Dodatne informacije"}};
};

struct SpecialMentionsLayout : Layout {
    using Layout::Layout;
    Text addinfocode{this,
                     "addinfocode",
                     5,
                     {.caption = "Šifra", .lookup = {"SPECMENT", "spemencode", "DEFAULT"}, .mustBeInLookup = true}};
    Text addinfotext{this, "addinfotext", 70, {.caption = "Opis"}};
    Logical expfromec{this, "expfromec", {.caption = "Izvoz iz EU"}};
    Text expfromctycode{
        this,
        "expfromctycode",
        2,
        {.caption = "Izvoz iz države", .lookup = {"DRZAVE_ID", "isoa2", "DRZAVE"}, .mustBeInLookup = true}};
    Text expfromctyname{this, "expfromctyname", 35};
};

struct SensitiveGoodsLayout : Layout {
    using Layout::Layout;
    Text sensgoodscode{this, "sensgoodscode", 2};
    Number sensgoodsquantity{this, "sensgoodsquantity", 11, 3};
};

struct CountriesLayout : Layout {
    using Layout::Layout;
    Text ctycode{
        this, "ctycode", 2, {.caption = "Šifra", .lookup = {"DRZAVE_ID", "isoa2", "DRZAVE"}, .mustBeInLookup = true}};
    Text ctyname{this, "ctyname", 35, {.caption = "Naziv"}};
};

struct TransitOfficesLayout : Layout {
    using Layout::Layout;
    Text custoffrefnum{
        this, "custoffrefnum", 8, {.caption = "Šifra", .lookup = {"CI", "offcode", "DEFAULT"}, .mustBeInLookup = true}};
    Text custoffname{this, "custoffname", 35, {.caption = "Naziv"}};
    DateTime arrtime{this, "arrtime", {.caption = "Vrijeme dolaska"}};
};

// Those of a transit declaration. Another document makes its own: `PackagesLayout found{"gdunlitempackages"}`.
extern const PackagesLayout gditempackages;
extern const ProducedDocumentsLayout gditemproddoccert;
extern const PreviousDocumentsLayout gditemprevadmref;
extern const SpecialMentionsLayout gditemspecment;
extern const SensitiveGoodsLayout gditemsgicodes;
extern const CountriesLayout gdheaditinerary;
extern const TransitOfficesLayout gdheadtrcustoff;

} // namespace vestar
