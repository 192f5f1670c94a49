#include "framework/context/app.h"
#include "inspection/sanitary/tables.h"
#include "support/test_printers.h"
#include "transit/declaration/declarations.h"

using testing::ElementsAre;

namespace vestar {
namespace {

struct SanitaryScreens : Declarations {
    /// Those made here; the sample office has a request of each kind, with one item each.
    static QList<Record> stored() {
        return select(gdsanhead).orderBy(gdsanhead.uq_id).rows(db()).mid(std::size(sanitaryKinds));
    }
    static QStringList storedGoods() {
        QStringList goods;
        for (const Record& item : select(gdsanitem).orderBy(gdsanitem.uq_id).rows(db()).mid(std::size(sanitaryKinds)))
            goods << item[gdsanitem.goodsdesc];
        return goods;
    }
    Screen fromDeclaration(const QString& reference) {
        return office.open("NCTS").select("LRN", sample(reference)[gdhead.locrefnum]).press("SAN");
    }
};

TEST_F(SanitaryScreens, SanOnADeclarationGivesARequestOfTheChosenKindNumberedOnce) {
    const Record declaration = sample("UZ-5");
    const Screen editor = fromDeclaration("UZ-5");
    EXPECT_EQ(editor.text("principalname"), app().company.naziv.trimmed());
    EXPECT_EQ(editor.text("expimpname"), declaration[gdhead.consignee.name]);
    EXPECT_EQ(editor.text("consigneename"), declaration[gdhead.consignee.name]);
    EXPECT_TRUE(editor.enabled("cmdsave"));

    editor.choose("doctype", "Hrana").press("cmdsave");
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0][gdsanhead.docrefnum], "0000005");
    EXPECT_EQ(stored()[0][gdsanhead.doctype], "SANHR");
    EXPECT_THAT(storedGoods(), ElementsAre(itemsOf(declaration).first()[gditem.goodsdesc]));

    editor.fill("docplace", "Osijek").press("cmdsave");
    EXPECT_EQ(stored()[0][gdsanhead.docrefnum], "0000005");
}

TEST_F(SanitaryScreens, AnAddedItemMustBeSavedBeforeTheRequest) {
    const Screen editor = fromDeclaration("UZ-5").choose("doctype", "Hrana").page("Imenovanja");
    editor.press("pgview/cmditemnew");
    EXPECT_NE(editor.colour("Imenovanja"), QColor(0, 0, 255)) << "nothing is typed yet";
    EXPECT_TRUE(editor.enabled("cmditemsave"));
    EXPECT_FALSE(editor.enabled("Pregled"));
    EXPECT_FALSE(editor.enabled("cmditemnew"));

    editor.fill("goodsdesc", "Jabuke");
    EXPECT_EQ(editor.colour("Imenovanja"), QColor(0, 0, 255));
    script().expectMessage("Snimite stavku !");
    editor.press("cmdsave");
    EXPECT_TRUE(stored().isEmpty());

    editor.press("cmditemsave").press("cmdsave");
    EXPECT_EQ(storedGoods().size(), 2);
    EXPECT_TRUE(storedGoods().contains("Jabuke"));
}

TEST_F(SanitaryScreens, DeletingAnItemMarksTheRequestChanged) {
    const Screen editor = fromDeclaration("UZ-5").choose("doctype", "Hrana");
    editor.press("cmdsave");
    ASSERT_FALSE(editor.enabled("cmdsave"));
    script().answer("obrisati stavku", "Da");
    editor.page("Imenovanja").press("pgview/cmditemdelete");
    EXPECT_TRUE(editor.enabled("cmdsave"));
    editor.press("cmdsave");
    EXPECT_TRUE(storedGoods().isEmpty());
}

TEST_F(SanitaryScreens, ARequestPrintsOnTheFormOfItsKindWithItsItems) {
    TestPrinters printers;
    fromDeclaration("UZ-5").choose("doctype", "Otrovi").press("cmdsave").close();
    const Screen list = office.open("Sanitarni zahtjevi");
    ASSERT_EQ(list.cell("Broj"), "0000005");
    list.key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_THAT(printers.jobs[0].text(),
                testing::AllOf(Holds("pošiljke otrova"), Holds("0000005"),
                               Holds(itemsOf(sample("UZ-5")).first()[gditem.goodsdesc].section('\n', 0, 0))));
}

TEST_F(SanitaryScreens, TheListWritesTheStoredRequestForTheInspectorate) {
    const Screen list = office.open("Sanitarni zahtjevi").select("Broj", "0000001");
    script().chooseFile("zahtjev.xml");
    // The sample lacks what the inspectorate needs of its carrier: it is listed, and the file is written all the same.
    script().expectMessage("- vrsta prijevoznog sredstva");
    script().expectMessage("- vrsta prijevoznog sredstva");
    list.press("cmdexpxml");
    QFile written("zahtjev.xml");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("\xff\xfe"));
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string(//carIspostava)", "zahtjev.xml"}).trimmed(), "HR030007");
}

} // namespace
} // namespace vestar
