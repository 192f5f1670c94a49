#pragma once

// The boxes of an import declaration that are one field or a small group of fields: the header's, the goods of an
// item and of an invoice line, and those of the fulfilment of conditions. Each is named as the editor's reactions know
// it.
//
//     TextField rate{aisgdhead.exchgrate, ctl::exchangeRate};
//     CommodityCodeFields code{aisgditem, ctl::itemCommodCode};
//     GoodsDescriptionFields description{aisgditem.goodsdesc, aisgditem.tartxt};

#include "controls/controls.h"

namespace vestar {

/// Box 33: the commodity code, picked in the TARIC browser, and the four additional codes beside it. The code is
/// looked up as typed, padded with blanks to ten characters, so "84713000" is not taken for "8471300000".
struct CommodityCodeFields {
    /// `name` is that of the code's own field.
    template <class Goods>
    CommodityCodeFields(const Goods& goods, const QString& name)
        : CommodityCodeFields(name, goods.commodcode, goods.euaddcode, goods.nataddcode, goods.euaddcode2,
                              goods.nataddcode2) {}
    operator Item() {
        return Labelled{"33. Šifra robe", fldValue, fldEuAddCode, fldNatAddCode, fldEuAddCode2, fldNatAddCode2};
    }

    TextField fldValue;
    TextField fldEuAddCode, fldNatAddCode, fldEuAddCode2, fldNatAddCode2;

private:
    CommodityCodeFields(const QString& name, const Text& code, const Text& eu, const Text& national, const Text& eu2,
                        const Text& national2);
};

/// Box 31 of an item: the commercial name and the tariff text, each of at most 250 characters as stored, where a line
/// break takes two. "+Tar. tekst" puts the first 250 characters of the code's text from the TARIC
/// nomenclature in place of the tariff text, and does nothing while the item has no code.
struct GoodsDescriptionFields : Container {
    GoodsDescriptionFields(const Text& description, const Text& tariffText, const Text& commodityCode);

    EditField fldGoodsDesc;
    EditField fldTarTxt;
    Button cmdAddTarTxt;

private:
    const Text& m_commodityCode;
};

/// Box 44/1's instrument of security: its code, and its reference from the guarantee register. A reference taken
/// from the open pick list is written unchecked, as chosen; a typed one is checked as any other value.
struct GuaranteeInstrumentFields : Container {
    /// `referenceLength` 0 takes any length.
    GuaranteeInstrumentFields(const Text& code, const Text& reference, const QString& name, int referenceLength);

    TextField fldCode;
    TextField fldRefNum;
};

namespace ctl {

/// A catalogue code of an invoice line is looked up padded with blanks to its forty characters.
void searchPadded(Field& field, int width);

/// The AEO box of a party, which the party's block does not show. It is named for its column: "exporteraeoind".
extern const FieldOptions aeoIndicator;

// The header: "Osnovni podaci"
extern const FieldOptions importLocRefNum, containerisedImport, importTotalGrossMass, importTotalNumItems,
    importTotalNumPackages, dlvPlaceName, placeOfGoods, comRefNum, totalGoodsValue, totalNettoMass, payDefAuthRef,
    ourRefNum, exchangeRate, transactCode, transactDesc, guaCode;
// The header: "Ostali podaci"
FieldOptions warehouseCountry(int row);
extern const FieldOptions importAuthLocGoodsCode, importAgrLocCode, importAgrLocGoods, importCustSubPlace,
    representative, importDeclDate, importDeclPlace, importMovRefNum;
// The header: "Posebne napomene"
/// For "dv07a" to "dv09b".
FieldOptions valuationIndicator(const QString& column);
extern const FieldOptions totalDiscountAmount, totalChargeAmount;

// An item
extern const FieldOptions importItemNum, itemGrossMass, itemNettoMass, itemPref, itemQuotaCode, itemMrsCode,
    itemGoodsSu1Quantity, itemCalcSu1Quantity, itemCalcSu2Quantity, itemGoodsValue, itemCustValue, itemStatValue,
    itemContainers;

// An invoice line
extern const FieldOptions invItemNum, invItemGoodsCode, invItemGoodsDesc, invItemSeparateGdItem, invItemPref,
    invItemQuotaCode, invItemMrsCode, invItemGoodsQuantity, invItemGoodsSu1Quantity, invItemCalcSu1Quantity,
    invItemNettoMass, invItemNettoMassCoef, invItemAmount, invItemDiscountAmount, invItemNettoAmount;

// The fulfilment of conditions
extern const FieldOptions mrpMovRefNum, mrpDocDate, mrpDocPlace, mrpDocRefNum, mrpPayDefAuthRef;

} // namespace ctl
} // namespace vestar
