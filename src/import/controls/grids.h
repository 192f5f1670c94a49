#pragma once

// The grids of the tables that an import declaration embeds, and the boxes of seals and containers beside them.

#include "guarantees/controls/grids.h"
#include "import/declaration/tables.h"

namespace vestar {

/// A package kind that its list lacks is kept, and leaves no description of another kind in `complinf`.
///
///     ImportPackagesGrid packages{aisgdheadpackages, ctl::headPackages};
///     ProducedDocumentsGrid documents{aisgdheadproddoccert, ctl::headProdDocCert};
struct ImportPackagesGrid : PackagesGrid {
    ImportPackagesGrid(const PackagesLayout& rows, GridOptions options);
};

/// The kind of reference, one letter, then the document's code from its list.
struct ImportPreviousDocumentsGrid : Grid {
    ImportPreviousDocumentsGrid(const ImportPreviousDocumentsLayout& rows, GridOptions options);
};

struct OtherMentionsGrid : Grid {
    OtherMentionsGrid(const OtherMentionsLayout& rows, GridOptions options);
};

/// The participant's country is typed as it stands on the papers, without a list.
struct ParticipantsGrid : Grid {
    ParticipantsGrid(const ParticipantsLayout& rows, GridOptions options);
};

/// The lines that the calculation of duties writes; they can be corrected, and no row is added by hand.
struct TaxCalculationGrid : Grid {
    explicit TaxCalculationGrid(GridOptions options);
};

namespace ctl {

extern const GridOptions headPackages, itemPackages, headProdDocCert, itemProdDocCert, headPrevAdmRef, itemPrevAdmRef,
    headSpecMentOth, itemSpecMentOth, headSpecMentPip, itemSpecMentPip, itemTaxCalcData;

} // namespace ctl
} // namespace vestar
