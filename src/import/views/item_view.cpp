/*
 * Sets up two item frames: one for the declaration's items over aisgditem, one for its invoice
 * lines over aisinvitem. Each constructor passes its table and options to ItemFrame, then gives
 * setPages() the columns of the list and the layout of the form. An item's form is split over
 * three tabs, an invoice line's is a single row of columns.
 */
#include "import/views/item_view.h"

namespace vestar {

// Both frames ask for listOpenWhileChanged. This one names no command lists, so it keeps the
// frame's own and just adds to the edit bar.
ImportItems::ImportItems() : ItemFrame(aisgditem, {.listOpenWhileChanged = true}) {
    editBar.add({"|", "cmdvalidateitem"});
    const auto& i = aisgditem;
    // The first argument is the list, in the order of its columns; the second is the form. The
    // description alone is given a width, 24.
    setPages({i.itemnum, GridColumn(i.goodsdesc).wide(24), i.commodcode, i.ctyorigcode, i.preferential, i.goodsvalue,
              i.custvalue, i.statvalue, i.nettomass, i.su1quantity, i.su1code, i.euaddcode, i.euaddcode2, i.nataddcode,
              i.nataddcode2, i.quotacode, i.exporter.name},
             Tabs{goodsPage(), otherPage(), participantsPage()});
}

Page ImportItems::goodsPage() {
    return Page{
        "pgitemstd", "Osnovni podaci",
        Row{Column{description, containers}, Column{Row{number, grossMass, netMass}, commodityCode,
                                                    Row{preference, meursing, quota}, origin, procedure}},
        Row{Form{goodsValue, customsValue, statisticalValue},
            Form{Row{su1Quantity, su1Unit}, Row{calcSu1Quantity, calcSu1Unit}, Row{calcSu2Quantity, calcSu2Unit}}},
        Row{producedDocuments, packages, previousDocuments}};
}

Page ImportItems::otherPage() {
    return Page{"pgitemost", "Ostali podaci", Row{Column{exporter, exporterAeo}, otherMentions}, costs.layOut()};
}

Page ImportItems::participantsPage() {
    return Page{"pgitemost2", "Posebne napomene - učesnici", participants, taxes};
}

// Here both command bars are spelled out with commands of the invoice line, "|" standing between
// groups. "cmditemrebuild" is on both bars, "cmdimport" on the list's alone and in test mode only.
InvoiceLines::InvoiceLines()
    : ItemFrame(aisinvitem,
                {.name = "invitems",
                 .editCaption = "Unos/ispravak",
                 .saveItemFirst = "Snimite stavku fakture !",
                 .listOpenWhileChanged = true,
                 .listCommands = {"cmdinvitemnew", "cmdinvitemedit", "|", "cmdinvitemdelete", "|", "cmditemrebuild",
                                  Command("cmdimport").inTestModeOnly()},
                 .editCommands = {"cmdinvitemnew", "|", "cmdinvitemsave", "cmdinvitemrevert", "|", "cmdinvitemfirst",
                                  "cmdinvitemprev", "cmdinvitemnext", "cmdinvitemlast", "|", "cmditemrebuild"}}) {
    // Starts hidden, though it has its place beside the net mass in the layout below.
    netMassPerUnit.setVisible(false);
    const auto& l = aisinvitem;
    setPages({l.itemnum, l.gditemnum, GridColumn(l.goodsdesc).wide(24), l.commodcode, l.ctyorigcode, l.preferential,
              l.nettomass, l.goodsquantity, l.goodsmeacode, l.su1quantity, l.su1code, l.euaddcode, l.nataddcode,
              l.separategditem},
             Row{Column{Form{number, catalogueCode}, description, commodityCode, Row{origin, preference},
                        Row{meursing, quota}, ownItem},
                 Column{Form{Row{quantity, unit}, Row{su1Quantity, su1Unit}, Row{calcSu1Quantity, calcSu1Unit},
                             Row{netMass, netMassPerUnit}, amount, discount, netAmount},
                        Stretch{}}});
}

} // namespace vestar
