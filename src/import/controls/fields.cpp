/*
 * Sets up the boxes of the import declaration in two ways. Boxes with behaviour are classes: they
 * bind their fields to the columns passed in and attach callbacks that pad a search, fetch a
 * tariff text or exempt a picked reference from checking. Plain boxes are constant FieldOptions in
 * `ctl`, which hold captions, names and limits but no column, so the column is supplied where the
 * field is made. The constants are built from top to bottom as the program starts, so the strings
 * they use stand above them.
 */
#include "import/controls/fields.h"

#include "app/commands/command.h"
#include "guarantees/register/tables.h"
#include "master/articles/tables.h"
#include "tariff/taric/service/taric_service.h"
#include "tariff/taric/tables.h"

namespace vestar {
namespace {

// Cuts the text that the button fetches: of 400 characters the first 250 stay. It does not act on
// what is typed into the two boxes.
constexpr int descriptionLimit = 250;

// Carries over the id, the return field and the template name; whatever else a LookupEntry holds
// keeps its default.
LookupEntry entry(const LookupRef& list) {
    return {.id = list.id, .retFld = list.returnField, .templateName = list.templateName};
}

// The additional codes have empty captions, so these tooltips are what tells an EU code from a
// national one on screen.
const QString addCodeEu = "Dodatna šifra (EU)";
const QString addCodeNational = "Dodatna šifra (nacionalna)";
// Ends in a line break, so that the rule of a total starts on its own line of the tooltip. It must
// stay above the options that append to it, since the constants of one file are initialised in the
// order of their definition. Tooltips that begin "Obavezan podatak -" spell the words out and do
// not follow a change made here.
const QString mandatory = "Obavezan podatak:\n";
// The families of boxes that an item and an invoice line share, under the name of each.

FieldOptions preference(const QString& name) {
    return {.caption = "36. Preferencijal",
            .name = name,
            .toolTip = "Unosi se šifra preferencijala (unosi se 100 za osnovne stope)",
            .mask = "999"};
}

FieldOptions quota(const QString& name) {
    return {.caption = "39. Kvota", .name = name};
}

FieldOptions meursing(const QString& name) {
    return {.caption = "Meurs.:", .name = name, .toolTip = "Meursing kod"};
}

// The caption is a parameter because an item and an invoice line word some of their quantities
// differently; the mask, with three places after the point, is common to them.
FieldOptions quantity(const QString& caption, const QString& name) {
    return {.caption = caption, .name = name, .mask = "99999999999.999"};
}

} // namespace

// `name` goes to the code's own field alone; the four additional codes have fixed names wherever
// the group is used. The initialisers must follow the order in which FieldOptions declares its
// members, or the file does not compile.
CommodityCodeFields::CommodityCodeFields(const QString& name, const Text& code, const Text& eu, const Text& national,
                                         const Text& eu2, const Text& national2)
    : fldValue(code, {.caption = "",
                      .name = name,
                      .toolTip = "Taric šifra robe",
                      .mask = "NNNNNNNNNN",
                      .maxLength = 10,
                      .pickMode = PickMode::Beginning,
                      .rules = FieldRules{.lookup = entry(taricLookup)}}),
      fldEuAddCode(eu, {.caption = "", .name = "fldeuaddcode", .toolTip = addCodeEu, .mask = "XXXX"}),
      fldNatAddCode(national, {.caption = "", .name = "fldnataddcode", .toolTip = addCodeNational, .mask = "XXXX"}),
      fldEuAddCode2(eu2, {.caption = "", .name = "fldeuaddcode2", .toolTip = addCodeEu, .mask = "XXXX"}),
      fldNatAddCode2(national2, {.caption = "", .name = "fldnataddcode2", .toolTip = addCodeNational, .mask = "XXXX"}) {
    // The padding is a callback of the finished field and no part of its options, so it is set
    // here. The width equals the mask's and maxLength's ten.
    ctl::searchPadded(fldValue, 10);
}

// Keeps a reference to the code's column, which must outlive the box, and a callback that holds
// `this`, so the box must stay at the address where it was made.
GoodsDescriptionFields::GoodsDescriptionFields(const Text& description, const Text& tariffText,
                                               const Text& commodityCode)
    : Container("ctlitemgoodsdesc"),
      fldGoodsDesc(description, {.caption = "- trgovački naziv proizvoda", .name = "fldgoodsdesc", .lines = 3}),
      fldTarTxt(tariffText, {.caption = "- tekst tarife", .name = "fldtartxt", .lines = 3}),
      cmdAddTarTxt("cmdaddtartxt", "+Tar. tekst"), m_commodityCode(commodityCode) {
    cmdAddTarTxt.setToolTip("Dodaj opis iz tarife.");
    // The key is found by the button's object name, so a new name for the button needs a key of
    // its own among the commands.
    cmdAddTarTxt.setKey(*commandKey(cmdAddTarTxt.objectName()));
    // A click leaves the focus in the field where the user was working.
    cmdAddTarTxt.setFocusPolicy(Qt::NoFocus);
    cmdAddTarTxt.onClick = [this] {
        // The cursor is looked up at each click, so the code is that of the row current at that
        // moment. It is read from the data, not from the code's box on the form.
        const Cursor* items = findCursor(m_commodityCode.layout().cursorAlias());
        // A missing cursor and a code of blanks both end as an empty string, and the tariff text
        // then stays as it was.
        const QString code = items ? items->value(m_commodityCode.name).text().trimmed() : QString();
        if (code.isEmpty())
            return;
        // The TARIC service is started on the first click that needs it, and a running one is used
        // again.
        if (!taricService())
            startTaricService();
        fldTarTxt.setValue(taricService()->getTarTxt(code).left(descriptionLimit));
    };
    // The commercial name stands on top; below it the tariff text has the button at its right,
    // held to the upper edge by the Stretch.
    setContent(Column{"31/2. Opis robe", fldGoodsDesc, Row{fldTarTxt, Column{cmdAddTarTxt, Stretch{}}}});
}

// The fields are named "fldcode" and "fldrefnum" in every instance, so it is the container's
// `name` that tells two instruments apart. The reference shows 24 characters wide whatever length
// it accepts.
GuaranteeInstrumentFields::GuaranteeInstrumentFields(const Text& code, const Text& reference, const QString& name,
                                                     int referenceLength)
    : Container(name), fldCode(code, {.caption = "", .name = "fldcode", .mask = "XXXXX", .maxLength = 5}),
      fldRefNum(reference, {.caption = "",
                            .name = "fldrefnum",
                            .maxLength = referenceLength,
                            .width = 24,
                            .rules = FieldRules{.lookup = entry(guaranteeLookup)}}) {
    // What the pick list writes is the chosen guarantee's own reference.
    fldRefNum.isExempt = [this] { return fldRefNum.going2Lookup(); };
    setContent(Labelled{"44/1. Instrument osiguranja:", fldCode, fldRefNum});
}

namespace ctl {

// Changes only the value searched for, not the text in the field. With width 40, "A-17" is
// searched with 36 blanks after it; a text already longer than the width is kept whole, since
// leftJustified does not cut unless told to.
void searchPadded(Field& field, int width) {
    field.lookupSearchValue = [width](const Value& typed) { return Value(typed.text().leftJustified(width)); };
}

// Has no name, so that one set of options can serve several parties.
const FieldOptions aeoIndicator{.caption = "AEO", .tabStop = false};

// The constants from here on can be used in other files because the header declares them extern; a
// const object defined without such a declaration would be visible in this file alone.
const FieldOptions importLocRefNum{.caption = "LRN", .name = "ctllocrefnum", .maxLength = 22};
const FieldOptions containerisedImport{.caption = "Kontejner", .name = "ctlcontainerised", .tabStop = false};
// Open to typing, although its tooltip gives it as the sum of the items' gross masses; the counts
// of items and packages below are read-only.
const FieldOptions importTotalGrossMass{.caption = "Ukupna bruto masa",
                                        .name = "ctltotalgrossmass",
                                        .toolTip = mandatory + "Vrijednost je jednaka zbroju bruto masa po stavkama."};
const FieldOptions importTotalNumItems{.caption = "5. Stavke",
                                       .name = "ctltotalnumitems",
                                       .toolTip = mandatory + "Vrijednost je jednaka broju stavaka.",
                                       .readOnly = true};
// By the tooltip's rule, 4 pieces, 10 packages and 2 bulk loads show as 16. These options only
// display the figure and add nothing up.
const FieldOptions importTotalNumPackages{
    .caption = "6. Broj koleta",
    .name = "ctltotalnumpackages",
    .toolTip = mandatory + "Vrijednost je jednaka zbroju rubrika broj komada + broj paketa + 1 za svaki rasuti teret.",
    .readOnly = true};
const FieldOptions dlvPlaceName{.caption = "Naziv mjesta isporuke", .name = "ctldlvplacename"};
const FieldOptions placeOfGoods{
    .caption = "30.Mjesto robe:", .name = "ctlplaceofgoods", .toolTip = "Obavezan podatak - mjesto utovara"};
const FieldOptions comRefNum{.caption = "7. Referentni broj", .name = "ctlcomrefnum"};
const FieldOptions totalGoodsValue{.caption = "Ukupna vrijednost robe", .name = "ctltotalgoodsvalue", .readOnly = true};
const FieldOptions totalNettoMass{.caption = "Uk. netto masa:", .name = "ctltotalnettomass"};
const FieldOptions payDefAuthRef{.caption = "48. Odgođeno plaćanje", .name = "ctlpaydefauthref"};
const FieldOptions ourRefNum{
    .caption = "Pozicija:", .name = "ctlourrefnum", .toolTip = "Pozicija - oznaka posla, predmeta, prispjeća,..."};
const FieldOptions exchangeRate{.caption = "23. Tečaj", .name = "ctlexchangerate", .mask = "99.99999999"};
// The two places of the mask agree with maxLength, so a longer code needs both changed.
const FieldOptions transactCode{.caption = "", .name = "ctltransact", .mask = "XX", .format = "!", .maxLength = 2};
const FieldOptions transactDesc{.caption = "", .name = "transactdesc", .width = 22, .readOnly = true};
// Has the same caption, name, mask and length as `fldCode` of GuaranteeInstrumentFields, but is
// written out separately, so a change to one does not reach the other.
const FieldOptions guaCode{.caption = "", .name = "fldcode", .mask = "XXXXX", .maxLength = 5};

const FieldOptions importAuthLocGoodsCode{
    .caption = "Šifra odobrenog mjesta robe",
    .name = "ctlauthlocgoodscode",
    .toolTip = "Obavezan podatak za povlaštenog primatelja / pošiljatelja\n - odobreno mjesto robe \nUpisuje se oznaka "
               "rješenja",
    .maxLength = 35};
const FieldOptions importAgrLocCode{
    .caption = "Šifra dogovorenog mjesta robe", .name = "ctlagrloccode", .maxLength = 17};
const FieldOptions importAgrLocGoods{.caption = "Dogovoreno mjesto robe", .name = "ctlagrlocgoods", .maxLength = 35};
const FieldOptions importCustSubPlace{
    .caption = "Drugo carinsko mjesto", .name = "ctlcustsubplace", .mask = "XXXXXXXXXXXXXXXXX", .maxLength = 17};
const FieldOptions representative{.caption = "Deklarant", .name = "ctlrepresentative"};
const FieldOptions importDeclDate{
    .caption = "Datum", .name = "ctldecldate", .toolTip = "Obavezan podatak - datum podnošenja", .format = "Z"};
const FieldOptions importDeclPlace{
    .caption = "Mjesto", .name = "ctldeclplace", .toolTip = "Obavezan podatak - mjesto podnošenja deklaracije"};
const FieldOptions importMovRefNum{.caption = "MRN", .name = "ctlmovrefnum", .maxLength = 21};

// The row number makes the name unique: row 2 gives "fldwhctycode2".
FieldOptions warehouseCountry(int row) {
    return {.caption = "", .name = "fldwhctycode" + QString::number(row), .mask = "UU", .maxLength = 2};
}

FieldOptions valuationIndicator(const QString& column) {
    // Built at the first call and kept, so that later calls only search it.
    static const QHash<QString, QString> captions{{"dv07a", "Kupac i prodavatelj su povezani"},
                                                  {"dv07b", "Povezanost je utjecala na cijenu"},
                                                  {"dv08a", "Ograničenja u raspolaganju robom"},
                                                  {"dv08b", "Prodaja ili cijena su predmet uvjeta ili obaveza"},
                                                  {"dv09a", "Postoje licence i tantijeme"},
                                                  {"dv09b", "Postoji korist od  raspolaganja robom za prodavatelja"}};
    // "dv07a" gives the field "flddv07a" with its caption from the table. A column that the table
    // lacks still gets a name, but an empty caption.
    return {.caption = captions.value(column), .name = "fld" + column};
}

const FieldOptions totalDiscountAmount{.caption = "Popust:", .name = "ctltotaldiscountamount"};
// Has a mask with thousands separators, while the discount above sets none.
const FieldOptions totalChargeAmount{.caption = "Terećenje:", .name = "ctltotalchargeamount", .mask = "9,999,999.99"};

const FieldOptions importItemNum{.caption = "32. Br. stavke", .name = "ctlitemnum", .tabStop = false};
const FieldOptions itemGrossMass{.caption = "35. Bruto masa", .name = "ctlitemgrossmass"};
const FieldOptions itemNettoMass{.caption = "38. Neto masa",
                                 .name = "ctlitemnettomass",
                                 .toolTip = "Obavezan podatak za osjetljivu robu - neto masa "};
const FieldOptions itemPref = preference("ctlitempref");
const FieldOptions itemQuotaCode = quota("ctlitemquotacode");
const FieldOptions itemMrsCode = meursing("ctlitemmrscode");
const FieldOptions itemGoodsSu1Quantity = quantity("Količina po tarifnoj mjeri", "ctlitemgoodssu1quantity");
// An item has two calculation quantities, numbered in their captions, where an invoice line has
// one.
const FieldOptions itemCalcSu1Quantity = quantity("Obračunska količina (1)", "ctlitemcalcsu1quantity");
const FieldOptions itemCalcSu2Quantity = quantity("Obračunska količina (2)", "ctlitemcalcsu2quantity");
const FieldOptions itemGoodsValue{.caption = "42. Fakturna vrijednost", .name = "ctlitemgoodsvalue"};
const FieldOptions itemCustValue{.caption = "44/1. Carinska vrijednost", .name = "ctlitemcustvalue"};
const FieldOptions itemStatValue{.caption = "46. Statistička vrijednost", .name = "ctlitemstatvalue"};
// Two containers are typed as "A1:20;B2:40". The options only explain this form in the tooltip;
// they set no mask that would enforce it.
const FieldOptions itemContainers{
    .caption = "31/2.  Kontejneri",
    .name = "ctlitemcontainers",
    .toolTip = "Oznake kontejnera upisati u obliku oznaka_kontejnera:tip . Kod unosa više kontejnera razdvojiti s ;",
    .lines = 2};

const FieldOptions invItemNum{.caption = "Stavka", .name = "ctlinvitemnum", .readOnly = true};
// Accepts 40 characters but shows a width of 24. The padding for the search is not among these
// options: searchPadded sets it on the finished field, with the same 40.
const FieldOptions invItemGoodsCode{.caption = "Kataloška oznaka :",
                                    .name = "ctlinvitemgoodscode",
                                    .toolTip = "Kataloška oznaka artikla (nije obavezan podatak)",
                                    .maxLength = 40,
                                    .width = 24,
                                    .rules = FieldRules{.lookup = entry(articleLookup)}};
const FieldOptions invItemGoodsDesc{.caption = "Opis robe", .name = "ctlinvitemgoodsdesc", .lines = 3};
const FieldOptions invItemSeparateGdItem{
    .caption = "Vlastito imenovanje", .name = "ctlinvitemseparategditem", .tabStop = false};
const FieldOptions invItemPref = preference("ctlinvitempref");
const FieldOptions invItemQuotaCode = quota("ctlinvitemquotacode");
const FieldOptions invItemMrsCode = meursing("ctlinvitemmrscode");
const FieldOptions invItemGoodsQuantity = quantity("Količina po fakturi", "ctlinvitemgoodsquantity");
const FieldOptions invItemGoodsSu1Quantity = quantity("Količina po tarifnoj mjeri", "ctlinvitemgoodssu1quantity");
const FieldOptions invItemCalcSu1Quantity = quantity("Obračunska količina", "ctlinvitemcalcsu1quantity");
const FieldOptions invItemNettoMass{.caption = "Neto masa:", .name = "ctlinvitemnettomass"};
// Only shown beside the net mass: it can be neither typed nor reached with Tab.
const FieldOptions invItemNettoMassCoef{
    .caption = "kg/1", .name = "fldnettomasscoef", .readOnly = true, .tabStop = false};
const FieldOptions invItemAmount{.caption = "Iznos:", .name = "ctlinvitemamount"};
const FieldOptions invItemDiscountAmount{.caption = "Popust", .name = "ctlinvitemdiscountamount"};
const FieldOptions invItemNettoAmount{.caption = "Neto iznos:", .name = "ctlinvitemnettoamount", .readOnly = true};

// The boxes from here on have names with "mrp" even where the header has a box of the same
// caption, as "ctlmrpmovrefnum" beside "ctlmovrefnum". Reactions go by name, so a shared one would
// mix up the two.
const FieldOptions mrpMovRefNum{.caption = "MRN", .name = "ctlmrpmovrefnum", .maxLength = 21};
const FieldOptions mrpDocDate{
    .caption = "Datum", .name = "ctlmrpdocdate", .toolTip = "Obavezan podatak - datum podnošenja", .format = "Z"};
const FieldOptions mrpDocPlace{.caption = "Mjesto", .name = "ctlmrpdocplace"};
const FieldOptions mrpDocRefNum{.caption = "Oznaka dokumenta:", .name = "ctlmrpdocrefnum"};
const FieldOptions mrpPayDefAuthRef{.caption = "48. Odgođeno plaćanje", .name = "ctlmrppaydefauthref"};

} // namespace ctl
} // namespace vestar
