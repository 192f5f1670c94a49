/*
 * Defines the shared layouts of a transit declaration's small tables, each named like its
 * variable; their columns come from the layout types.
 */
#include "guarantees/layouts.h"

namespace vestar {

const PackagesLayout gditempackages{"gditempackages"};
const ProducedDocumentsLayout gditemproddoccert{"gditemproddoccert"};
const PreviousDocumentsLayout gditemprevadmref{"gditemprevadmref"};
const SpecialMentionsLayout gditemspecment{"gditemspecment"};
const SensitiveGoodsLayout gditemsgicodes{"gditemsgicodes"};
const CountriesLayout gdheaditinerary{"gdheaditinerary"};
const TransitOfficesLayout gdheadtrcustoff{"gdheadtrcustoff"};

} // namespace vestar
