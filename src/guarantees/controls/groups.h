#pragma once

// Fields that belong together. Where a group is given a whole table, that is any table with the columns it names.

#include "controls/controls.h"

namespace vestar {

/// The registration and nationality of a means of transport, under one caption.
///
///     VehicleFields departure{gdhead.idtrmdep, gdhead.nattrmdep, ctl::trmDep};
struct VehicleFields {
    VehicleFields(const Text& identity, const Text& nationality, QString caption);
    operator Item() { return Labelled{m_caption, fldId, fldNat}; }
    /// Each value accepted here is set into `other` too, as if typed there; a change there stays there.
    void carryInto(VehicleFields& other);

    TextField fldId;
    TextField fldNat;

private:
    QString m_caption;
};

/// The number of seals, and their identities separated by ";". Neither is derived from the other.
struct SealsGroup : Group {
    SealsGroup(const DeclaredColumn& number, const DeclaredColumn& identities);

    TextField fldNum;
    EditField fldId;
};

struct ControlResultGroup : Group {
    ControlResultGroup(const Text& code, const DeclaredColumn& dateLimit);

    TextField fldCode;
    TextField fldDateLimit;
};

/// One kind of packages, for an item that keeps it in its own row; PackagesGrid is for several.
struct PackagesGroup : Group {
    PackagesGroup(const Text& kind, const DeclaredColumn& number, const Text& marks);

    TextField fldKind;
    TextField fldNum;
    TextField fldMarAndNum;
};

/// An incident on the way, and its endorsement.
struct IncidentGroup : Group {
    template <class T>
    explicit IncidentGroup(const T& table)
        : Group("Incident", "ctlincident"), fldIncFlg(table.incflg, {.caption = "postoji incident"}),
          fldIncInfo(table.incinfo, {.caption = "Obavijest o incidentu", .maxLength = 350, .lines = 3}),
          fldIncEndorDate(table.incendordate, {.caption = "Datum ovjere"}),
          fldIncEndorPlace(table.incendorplace, {.caption = "Mjesto potvrde"}),
          fldIncEndorCtyCode(table.incendorctycode, {.caption = "Zemlja potvrde", .format = "!", .maxLength = 2}),
          fldIncEndorAuth(table.incendorauth, {.caption = "Tijelo ovjere"}) {
        layOut();
    }

    CheckField fldIncFlg;
    EditField fldIncInfo;
    TextField fldIncEndorDate, fldIncEndorPlace, fldIncEndorCtyCode, fldIncEndorAuth;

private:
    void layOut();
};

/// A transhipment, its endorsement and the new means of transport.
struct TranshipmentGroup : Group {
    template <class T>
    explicit TranshipmentGroup(const T& table)
        : Group("Pretovar", "ctltrsh"), fldEndorDate(table.trshendordate, {.caption = "Datum ovjere"}),
          fldEndorPlace(table.trshendorplace, {.caption = "Mjesto potvrde"}),
          fldEndorCtyCode(table.trshendorctycode, {.caption = "Zemlja ovjere", .format = "!", .maxLength = 2}),
          fldEndorAuth(table.trshendorauth, {.caption = "Tijelo ovjere"}), fldIdTrmNew(table.trshidtrmnew),
          fldNatTrmNew(table.trshnattrmnew, {.format = "!", .maxLength = 2}) {
        layOut();
    }

    TextField fldEndorDate, fldEndorPlace, fldEndorCtyCode, fldEndorAuth, fldIdTrmNew, fldNatTrmNew;

private:
    void layOut();
};

struct UnloadingRemarksGroup : Group {
    template <class T>
    explicit UnloadingRemarksGroup(const T& table)
        : Group("Bilješke o istovaru", "ctlunlrem"), fldSealsOk(table.sealsok, {.caption = "Stanje plombi u redu"}),
          fldConform(table.conform, {.caption = "Usklađeno"}), fldUnlCpl(table.unlcpl, {.caption = "Istovar završen"}),
          fldUnlDate(table.unldate, {.caption = "Datum"}),
          fldDesc(table.unlrem, {.caption = "Bilješke", .maxLength = 140, .lines = 3}) {
        layOut();
    }

    CheckField fldSealsOk, fldConform, fldUnlCpl;
    TextField fldUnlDate;
    EditField fldDesc;

private:
    void layOut();
};

/// The status of unloading remarks. Choosing one rewrites the remark and "Usklađeno", which the operator may then
/// change. An item's status is a plain ComboField with `ctl::unloadingItemStatuses`.
struct UnloadingStatusField : ComboField {
    UnloadingStatusField(const Text& status, UnloadingRemarksGroup& remarks);
};

} // namespace vestar
