/*
 * Builds the item editor of a declaration from the controls that its header declares. The
 * constructor gives the frame the columns of the item list and three pages, and each page function
 * only arranges those controls into rows and columns.
 */
#include "transit/declaration/item_view.h"

namespace vestar {

DeclarationItems::DeclarationItems() : ItemFrame(gditem) {
    // The pages are made in the body and not in the call of the base constructor, since they take
    // the member controls, which are constructed after the base.
    setPages({gditem.itemnum, gditem.commodcode, gditem.consignor.name, gditem.consignee.name, gditem.goodsdesc,
              gditem.grossmass},
             Tabs{goodsPage(), partiesPage(), securityPage()});
    listBar.add({"|", "cmditemreload"});
    editBar.add({Command("cmdvalidateitem").inTestModeOnly()});
}

Page DeclarationItems::goodsPage() {
    return Page{"pgitemstd", "Osnovni podaci",
                Row{Column{description, packages, containers},
                    Column{Row{number, type}, Row{commodityCode, sensitiveCode}, Row{grossMass, netMass},
                           Row{dispatchCountry, destinationCountry}}},
                Row{previousDocuments, producedDocuments}, calculation};
}

Page DeclarationItems::partiesPage() {
    return Page{"pgitemost", "Pošiljatelj / primatelj", Row{consignor, consignee}, Stretch{}};
}

Page DeclarationItems::securityPage() {
    return Page{"pgitemsec", "Sigurnost", Row{securityConsignor, securityConsignee},
                Row{paymentMethod, commercialReference, dangerousGoodsCode}, specialMentions};
}

} // namespace vestar
