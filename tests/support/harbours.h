#pragma once

// A small module on which the older formsets are tried: harbours, each with its berths, and crossings that choose a
// harbour from the look-up formset.

#include "controls/controls.h"
#include "controls/older/data_formset.h"
#include "controls/older/lookup_box.h"
#include "controls/older/memory_formset.h"

namespace vestar {

class Registry;

/// Indexed by country and name.
struct Harbours : Table {
    Harbours() : Table("harbours") { addIndex({{&country, &name}}); }
    Text name{this, "name", 20, {.caption = "Luka"}};
    Text country{this, "country", 2, {.caption = "Država"}};
};
extern const Harbours harbours;

struct Berths : Table {
    Berths() : Table("berths") {}
    Text code{this, "code", 10, {.caption = "Vez", .uniqueIndex = true}};
    Number depth{this, "depth", 6, 2, {.caption = "Dubina"}};
};
extern const Berths berths;

struct Crossings : Table {
    Crossings() : Table("crossings") {}
    Text harbour{this, "harbour", 20, {.caption = "Luka"}};
};
extern const Crossings crossings;

struct HarbourFields : Container {
    TextField name{harbours.name};
    TextField country{harbours.country};
    Grid berthGrid{berths, {.caption = "Vezovi", .name = "berthgrid", .rows = 3}};
    HarbourFields();
};

/// The least formset: harbours, each with its berths, which are added, stored and deleted with it. F2 offers the
/// templates "LUKE" and "NEMA", of which only the first is stored by addHarbours().
struct HarbourFormset : DataFormset {
    HarbourFormset();
    QStringList prepared; ///< the templates that the print form asked for
    bool openPrintData(const QString& idObr) override;
};

/// The same harbours as the pick list of the look-up "HARBOURS".
struct HarbourLookup : DataLookupFormset {
    HarbourLookup();
};

/// The same harbours in the shared data session.
struct HarbourPrintFormset : DataPrintFormset {
    HarbourPrintFormset();
};

/// The harbours that a HarbourPrintFormset has open in the shared session, listed and edited; it remembers what its
/// hooks heard, and its save's first hook throws while `failBeforeSave` is set.
struct HarbourMemory : MemoryFormset {
    HarbourMemory();
    QStringList heard;
    bool failBeforeSave = false;

protected:
    bool beforeSave(const SourceRef& list) override;
    void afterSave(const SourceRef& list, bool succeeded) override;
};

/// A crossing, whose harbour is looked up in the look-up formset.
struct CrossingView : Container {
    LookupBox harbour{crossings.harbour, {.comment = "LOOKUP_ID='HARBOURS'\nLOOKUP_RETFLD='name'"}};
    CrossingView();
};

/// The forms "harbours", "harbourlookup", "harbourprint", "harbourmemory" and "crossing", and the look-up "HARBOURS".
void installHarbours(Registry& registry);
/// Rijeka, Koper and Split with the berths R1, K1 and S1, one crossing, the look-up's row and the template "LUKE",
/// printed from `reportFile`.
void addHarbours(const QString& reportFile);

} // namespace vestar
