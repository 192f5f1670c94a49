#pragma once

// Columns that invoices, receipts and cash-desk vouchers share.

#include "master/code_lists/tables.h"
#include "master/partners/trader.h"

namespace vestar {

/// The firm that issues a document: a party with the operator who made it out and the unit's telephone and fax.
struct Issuer : Trader {
    Issuer(Layout* owner, const QString& role, const char* caption);
    Text rep;
    Text tel;
    Text fax;
};

/// What a new document takes from the office that is logged in: the firm as `issuer`, with the operator as its
/// representative and the business unit's telephone and fax (the firm's where the unit has none), the unit's place
/// (else the firm's seat) as `place` and its accounting code as `unit`.
Record issuerDefaults(const Issuer& issuer, const Text& place, const Text& unit);

/// The amounts of one service line. `iznos` = `iznbp` + `iznpor`, in the document's currency.
struct ServiceAmounts {
    explicit ServiceAmounts(Layout* owner);
    Text sifra;
    Text tekst;
    Number iznbp;
    Number por_stopa; ///< percent
    Number iznpor;
    Number iznos;
    Text blgcode; ///< the service's cash desk
    Text sifpri;  ///< the service's attachment
    Logical mustbepayed;
    TaxStatusColumn knjfaktpoz;
};

/// The sums of a document's lines.
struct DocumentTotals {
    explicit DocumentTotals(Layout* owner);
    Number totalnettoamount;
    Number totaltaxamount;
    Number totalamount;
};

/// The declaration that a document charges for, as it was handed over.
struct SourceDeclaration {
    explicit SourceDeclaration(Layout* owner);
    Text gdtype;      ///< "AISGD" import, "INSTGD" Intrastat, ...; blank for a transit declaration
    Text gdlocrefnum; ///< LRN; an Intrastat declaration's number
    Text gdrefnum;    ///< MRN; an Intrastat declaration's registration number
    Date gddate;
    Text idtrmcrossbrd;
    Text brdtransmeancode;
    Text brdtransmeanname;
    Text id_parit;
    Text opiparit;
    Text goodscurrcode;
    Number brutto;
    Number totalgrossmass;
    Number totalnettomass;
    Number brkoleta;
    Number totalgoodsvalue;   ///< in the goods invoice's currency; Intrastat: the invoice value
    Number totalgoodsvaluedv; ///< in the national currency; Intrastat: the statistical value
};

/// Who saved a document first, where and when.
struct CreatorStamps {
    explicit CreatorStamps(Layout* owner);
    Text crusr;
    Text crou;
    Text crdevice;
    DateTime crtstamp;
};

} // namespace vestar
