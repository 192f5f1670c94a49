#pragma once

#include "intrastat/invoices/tables.h"

namespace vestar {

/// The header values that every reader of invoice files gives: the record of one imported invoice.
struct CurInvHead : Layout {
    CurInvHead() : Layout("curinvhead") {}

    Text docrefnum{this, "docrefnum", 20};
    DateTime docdate{this, "docdate"};
    Text docplace{this, "docplace", 35};
    Text customerid{this, "customerid", 40};
    Text customername{this, "customername", 35};
    Text customertin{this, "customertin", 17}; ///< the country's two letters, then the number
    Text issuertin{this, "issuertin", 17};
    Text issuerid{this, "issuerid", 40};
    Text issuername{this, "issuername", 35};
    Text ctydestcode{this, "ctydestcode", 2};
    Text ctydestname{this, "ctydestname", 40};
    Text ctydispexpcode{this, "ctydispexpcode", 2};
    Text ctydispexpname{this, "ctydispexpname", 40};
    Text dlvtermcode{this, "dlvtermcode", 3};
    Text dlvtermdesc{this, "dlvtermdesc", 40};
    Text dlvplacecode{this, "dlvplacecode", 1};
    Text dlvplacename{this, "dlvplacename", 40};
    Text transactcode{this, "transactcode", 2};
    Text transactdesc{this, "transactdesc", 80};
    Number totalnumitems{this, "totalnumitems", 8, 0};
    Number totalnettomass{this, "totalnettomass", 16, 3};
    Number totalnettoamount{this, "totalnettoamount", 16, 2};
    Number totaldiscountamount{this, "totaldiscountamount", 16, 2};
    Number totalchargeamount{this, "totalchargeamount", 16, 2};
    Number totalexpfrnamt{this, "totalexpfrnamt", 16, 2};
    Text totalexpfrncurr{this, "totalexpfrncurr", 3};
    Number totalexpdomamt{this, "totalexpdomamt", 16, 2};
    Text totalexpdomcurr{this, "totalexpdomcurr", 3};
    Number totalamount{this, "totalamount", 16, 2};
    Text nid_val{this, "nid_val", 3};
    Text cid_val{this, "cid_val", 3};
    Text transmeancode{this, "transmeancode", 2};
    Text transmeanname{this, "transmeanname", 35};
    Text transmeanid{this, "transmeanid", 35};
    DateTime purchdate{this, "purchdate"};
    DateTime procdate{this, "procdate"};
};

/// One line of an imported invoice.
struct CurInvItem : Layout {
    CurInvItem() : Layout("curinvitem") {}

    Text goodscode{this, "goodscode", 40};
    Text commodcode{this, "commodcode", 10}; ///< the CN8 code in its first eight characters
    Text goodsdesc{this, "goodsdesc", 80};
    Text goodsdesc_dom{this, "goodsdesc_dom", 80};
    Text taxcode{this, "taxcode", 10};
    Text goodsmeacode{this, "goodsmeacode", 2};
    Text goodsmeadesc{this, "goodsmeadesc", 20};
    Text cn8meacode{this, "cn8meacode", 2};
    Text cn8meadesc{this, "cn8meadesc", 20};
    Text ctyorigcode{this, "ctyorigcode", 2};
    Text ctyorigname{this, "ctyorigname", 40};
    Number price{this, "price", 16, 4};
    Number goodsquantity{this, "goodsquantity", 16, 3};
    Number goodscn8quantity{this, "goodscn8quantity", 16, 3};
    Number nettomass{this, "nettomass", 16, 3};
    Number expfrnamt{this, "expfrnamt", 16, 2};
    Text expfrncurr{this, "expfrncurr", 3};
    Number expdomamt{this, "expdomamt", 16, 2};
    Text expdomcurr{this, "expdomcurr", 3};
    Number discountamount{this, "discountamount", 16, 2};
    Number chargeamount{this, "chargeamount", 16, 2};
    Number nettoamount{this, "nettoamount", 16, 2};
    Number taxamount{this, "taxamount", 16, 2};
    Number amount{this, "amount", 16, 2};
    Number nettoamount_dom{this, "nettoamount_dom", 16, 2};
    Number taxamount_dom{this, "taxamount_dom", 16, 2};
    Number amount_dom{this, "amount_dom", 16, 2};
    Number taxrate{this, "taxrate", 8, 2};
};

/// The lines of the office's own comma, semicolon and table files, in the order of their fields.
struct CurImpBuff : Layout {
    CurImpBuff() : Layout("curimpbuff") {}

    Text tarbroj{this, "tarbroj", 10};        ///< to `commodcode`
    Number kolicina{this, "kolicina", 15, 3}; ///< to `goodsquantity`
    Text mjera{this, "mjera", 2};             ///< to `goodsmeacode`
    Number tezina{this, "tezina", 15, 3};     ///< to `nettomass`
    Number cijena{this, "cijena", 16, 2};     ///< unit price; gives an amount that is missing
    Number iznos{this, "iznos", 15, 2};       ///< to `amount` and `nettoamount`
    Text naziv{this, "naziv", 80};            ///< to `goodsdesc`
    Text sifra{this, "sifra", 20};            ///< to `goodscode`
    Text zempod{this, "zempod", 3};           ///< its first two letters to `ctyorigcode`
    Number trfrnizn{this, "trfrnizn", 15, 2};
    Text trfrnval{this, "trfrnval", 3};
    Number trdomizn{this, "trdomizn", 15, 2};
    Text trdomval{this, "trdomval", 3};
};

extern const CurInvHead curinvhead;
extern const CurInvItem curinvitem;
extern const CurImpBuff curimpbuff;

/// A line with every field of `curinvitem`, blank but for the members of `values` that name one. Lines made so share
/// the record of their names, which keeps many of them small.
Record importedLine(const Record& values);
/// An imported invoice: the header values, blank where `header` lacks them, and under `linesMember` the lines, each
/// with every field. An imported invoice without that member adds no line.
Record importedInvoice(const Record& header, const QList<Record>& lines);
/// The same with the blank header and `totalnettomass` the sum of the lines', as the readers of lines alone give.
Record linesOnlyInvoice(const QList<Record>& lines);

/// Tells the operator, in a notice, how many invoices and lines were read from a file.
void noticeWhatWasRead(qsizetype invoices, qsizetype lines);

} // namespace vestar
