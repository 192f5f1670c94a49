#pragma once

#include "guarantees/controls/catalogue.h"
#include "guarantees/layouts.h"

namespace vestar {

/// The options of a grid whose table starts empty, as on unloading remarks: entering it leads to its last row, or to
/// the first of the blank rows that end it, or adds the first, and moving down from there adds another.
///
///     PackagesGrid found{gdunlitempackages, growing(ctl::packagesGrid, "ctlunlitempackagesgrid")};
GridOptions growing(GridOptions options, const QString& name);
/// For the constructor of a grid that may be given such options.
void enterOnLastRow(Grid& grid);

/// What a package kind that its list lacks leaves in `complinf`.
enum class UnlistedKind { KeepsDescription, EmptiesDescription };

/// A kind that is found in its list writes its description into `complinf`.
struct PackagesGrid : Grid {
    /// `marksCharacters`: the width of the column of the marks.
    explicit PackagesGrid(const PackagesLayout& rows = gditempackages, GridOptions options = ctl::packagesGrid,
                          UnlistedKind unlisted = UnlistedKind::KeepsDescription, int marksCharacters = 35);
};

/// A type that is found in its list writes its description into `complinf`.
struct ProducedDocumentsGrid : Grid {
    explicit ProducedDocumentsGrid(const ProducedDocumentsLayout& rows = gditemproddoccert,
                                   GridOptions options = ctl::prodDocCert);
};

struct PreviousDocumentsGrid : Grid {
    explicit PreviousDocumentsGrid(const PreviousDocumentsLayout& rows = gditemprevadmref,
                                   GridOptions options = ctl::prevAdmRef);
};

struct SpecialMentionsGrid : Grid {
    explicit SpecialMentionsGrid(const SpecialMentionsLayout& rows = gditemspecment,
                                 GridOptions options = ctl::specMent);
};

/// Countries with their names; by default a declaration's itinerary.
struct CountriesGrid : Grid {
    explicit CountriesGrid(const CountriesLayout& rows = gdheaditinerary, GridOptions options = ctl::itinerary);
};

struct TransitOfficesGrid : Grid {
    explicit TransitOfficesGrid(const TransitOfficesLayout& rows = gdheadtrcustoff,
                                GridOptions options = ctl::transitCustOff);
};

} // namespace vestar
