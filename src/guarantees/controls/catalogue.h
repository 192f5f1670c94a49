#pragma once

#include "controls/fields/combo_field.h"
#include "controls/grid/grid.h"

namespace vestar {

/// A code field, and the field of its code list that holds the code's name.
struct NamedCodeOptions {
    FieldOptions code; ///< on its own, the options of a TextField that shows the code without the name
    QString nameInList;
};

/// How each box of a declaration looks: its caption, input rule and tooltip. A row serves every document that has the
/// box, and a declared value beside the found one. Rules and look-up come from the column that it is placed on.
///
///     TextField lrn{gdhead.locrefnum, ctl::locRefNum};
///     TextField mass{gdunlitem.declgrossmass, ctl::readOnly(ctl::grossMass)};
///     ComboField type{gdhead.typeofdecl, ctl::declarationTypes, ctl::typeOfDecl};
namespace ctl {

FieldOptions readOnly(FieldOptions options);
FieldOptions withoutTabStop(FieldOptions options);
/// Under another caption, in which "&" marks an access key.
template <class Options>
Options titled(Options options, const QString& caption) {
    options.caption = caption;
    return options;
}
/// In characters.
FieldOptions wide(FieldOptions options, int width);
/// In lines.
FieldOptions high(FieldOptions options, int lines);
/// In rows; 0 takes the spare height.
GridOptions high(GridOptions options, int rows);

// For a TextField: the header, the item, the arrival notification, the non-arrived movement.
extern const FieldOptions locRefNum, movRefNum, declDate, declPlace, containerisedInd, typeTrmCrossBrd, placeLoadCode,
    placeUnloadCode, authLocGoodsCode, authConsigneeTin, totalGrossMass, totalNumPackages, totalNumItems, commRefNum,
    conveyanceRefNum;
extern const FieldOptions itemNum, commCode, grossMass, nettoMass, sensGoodsCode, sensGoodsQuantity, unDangGoodsCode;
extern const FieldOptions custSubPlace, arrNotPlace, arrNotDate, agrLocCode, arrAgrLocCode, agrLocGoods, arrAgrLocGoods,
    arrAuthLocGoodsCode;
extern const FieldOptions docDate, docPlace, docRefNum, tc11DeliverDate, cadCustOffRefNum;

// For an EditField.
extern const FieldOptions goodsDesc, containers, infoTxt;

// For a CheckField.
extern const FieldOptions containerised, security, simProcFlg, alrInNcts, infoOnPaper, tc11Delivered;

// For a ComboField.
extern const FieldOptions typeOfDecl, itemTypeOfDecl, trChgMethPay, specCircInd, shpStatCode;
extern const QList<Choice> declarationTypes, paymentMethods, specificCircumstances, unloadingStatuses,
    unloadingItemStatuses;

// For a NamedCode.
extern const NamedCodeOptions depCustOff, destCustOff, presCustOff, cadCustOff;
extern const NamedCodeOptions ctyDispExp, ctyDest, itemCtyDispExp, itemCtyDest, ctyItinerary;
extern const NamedCodeOptions inlTransMode, brdTransMode;

// For a VehicleFields.
extern const QString trmDep, trmCrossBrd;

// For the grids of grids.h. The last two are for a plain Grid, whose columns the screen sets.
extern const GridOptions packagesGrid, prodDocCert, prevAdmRef, specMent, itinerary, transitCustOff, enRouteEvents,
    resOfCtl;

} // namespace ctl
} // namespace vestar
