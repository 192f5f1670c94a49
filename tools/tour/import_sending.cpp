#include "tour.h"

#include "framework/context/app.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "import/messages/sending.h"
#include "platform/files/files.h"
#include "support/customs.h"

#include <QDir>

namespace vestar {
namespace {

/// Two items of machine parts from China, as an operator would have entered them.
Record storeDeclaration() {
    const auto& h = aisgdhead;
    const auto& i = aisgditem;
    DataSession session;
    ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Editor));
    declaration.dataAdd();
    declaration.cursor().assign({{h.exporter.name, "Shenzhen Gear Co."},
                                 {h.exporter.tin, "CN9144030012"},
                                 {h.consignee.name, "Strojopromet d.o.o."},
                                 {h.consignee.tin, "HR12345678903"},
                                 {h.declarant.tin, "HR" + app().company.oib},
                                 {h.declarantrepcode, "2"},
                                 {h.ctydispexpcode, "CN"},
                                 {h.ctydestcode, "HR"},
                                 {h.dlvtermcode, "CIF"},
                                 {h.dlvplacename, "Rijeka"},
                                 {h.impcustoffrefnum, "HR030007"},
                                 {h.placeofgoods, "HR030007 Skladište Jankomir"},
                                 {h.reqproc, "40"},
                                 {h.prevproc, "00"},
                                 {h.datatrancurr, "EUR"},
                                 {h.exchgrate, 1},
                                 {h.totalnumitems, 2},
                                 {h.totalnumpackages, 12},
                                 {h.totalgrossmass, 860}});
    const Record items[] = {
        {{i.goodsdesc, "Zupčanici od čelika"}, {i.commodcode, "8483409000"}, {i.nettomass, 500}, {i.goodsvalue, 7300}},
        {{i.goodsdesc, "Ležajevi s kuglicama"}, {i.commodcode, "8482100000"}, {i.nettomass, 300}, {i.goodsvalue, 2700}},
    };
    for (const Record& item : items) {
        if (&item != items)
            declaration.dataAdd(aisgditem);
        declaration.cursor(aisgditem).assign(
            Record(item).merge({{i.ctyorigcode, "CN"}, {i.reqproc, "40"}, {i.prevproc, "00"}}));
    }
    declaration.adjSumValues();
    EXPECT_TRUE(declaration.dataSave());
    return declaration.getObjId();
}

TEST_F(Tour, SendingAnImportDeclaration) {
    Customs customs{office};
    ASSERT_TRUE(sendImportDeclaration(storeDeclaration(), {{"scheme", "CC415A"}}));
    writeFile(QDir(outputFolder("messages")).filePath("CC415A.xml"), customs.lastMessage().document);
}

} // namespace
} // namespace vestar
