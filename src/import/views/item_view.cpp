#include "import/views/item_view.h"

namespace vestar {

ImportItems::ImportItems() : ItemFrame(aisgditem) {
    setPages({aisgditem.itemnum, aisgditem.commodcode, aisgditem.goodsdesc, aisgditem.grossmass, aisgditem.nettomass,
              aisgditem.goodsvalue},
             Tabs{goodsPage(), otherPage(), participantsPage()});
    listBar.add({"|", "cmditemreload"});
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

InvoiceLines::InvoiceLines()
    : ItemFrame(aisinvitem,
                {.name = "invitems", .editCaption = "Unos/ispravak", .saveItemFirst = "Snimite stavku fakture !"}) {
    netMassPerUnit.setVisible(false);
    setPages({aisinvitem.itemnum, aisinvitem.goodscode, aisinvitem.goodsdesc, aisinvitem.commodcode,
              aisinvitem.goodsquantity, aisinvitem.nettomass, aisinvitem.amount},
             Row{Column{Form{number, catalogueCode}, description, commodityCode, Row{origin, preference},
                        Row{meursing, quota}, ownItem},
                 Column{Form{Row{quantity, unit}, Row{su1Quantity, su1Unit}, Row{calcSu1Quantity, calcSu1Unit},
                             Row{netMass, netMassPerUnit}, amount, discount, netAmount},
                        Stretch{}}});
    listBar.add({"|", "cmditemreload"});
}

} // namespace vestar
