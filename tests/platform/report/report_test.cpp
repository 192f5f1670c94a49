/*
 * Lays out XML templates over cursors and checks the result through the PDF's text, fonts, page
 * sizes and barcodes. The fixture holds what a run needs: a session with an item cursor, a set of
 * names and a ReportRun that points to form.xml. A test fills the cursor, then layOut() writes the
 * template and returns its pages, and printed() also writes them to form.pdf and reads the text
 * back. Later checks in the same test can therefore use form.pdf as it was last printed.
 */
#include "platform/report/report.h"

#include "platform/cursor/data_session.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "platform/report/paper/pdf_pages.h"
#include "support/test_printers.h"
#include "support/test_support.h"

namespace vestar {
namespace {

using testing::AllOf;
using testing::Not;

struct Item : Layout {
    Item() : Layout("item", "item") {}
    Text country{this, "country", 2};
    Text kind{this, "kind", 10};
    Memo goods{this, "goods"};
    Number amount{this, "amount", 16, 2};
    Integer no{this, "no"};
} const item;

struct Tax : Layout {
    Tax() : Layout("tax", "tax") {}
    Integer itemno{this, "itemno"};
    Number due{this, "due", 10, 2};
} const tax;

struct Reports : testing::Test {
    DataSession session;
    Cursor& items = session.create(item);
    Variables names;
    ReportRun run{.templatePath = "form.xml", .cursor = "item"};

    void add(const QString& country, const QString& kind, const QString& goods, Decimal amount) {
        // The number is taken from the count before this append, so rows are numbered 1, 2, 3 in
        // the order they are added.
        items.append({{item.country, country},
                      {item.kind, kind},
                      {item.goods, goods},
                      {item.amount, amount},
                      {item.no, items.count() + 1}});
    }

    // Three rows of DE, with kinds A, A and B, and one of IT with kind B, so that kind B ends one
    // country and begins the next. The amounts add up to 1,423.75.
    void addFour() {
        add("DE", "A", "Čavli", 1000.5_d);
        add("DE", "A", "Žica", 20);
        add("DE", "B", "Đon", 3.25_d);
        add("IT", "B", "Šećer", 400);
    }

    std::shared_ptr<const Pages> layOut(const QString& content, const QString& attributes = {}) {
        writeFile("form.xml", QString("<report %1>\n%2\n</report>").arg(attributes, content).toUtf8());
        return layOutReport(run, session, names);
    }

    QString printed(const QString& content, const QString& attributes = {}) {
        writePdf(*layOut(content, attributes), "form.pdf");
        return pdfText("form.pdf");
    }

    QStringList printedPages(const QString& content, const QString& attributes = {}) {
        // Each page's text ends with a form feed, so without SkipEmptyParts the list would end in
        // an empty page.
        return printed(content, attributes).split('\f', Qt::SkipEmptyParts);
    }
};

TEST_F(Reports, GroupedTableHasTotalsAtEveryLevelInEmbeddedFonts) {
    addFour();
    // The report walks through all rows of this cursor; the position set here must be found again
    // afterwards.
    items.moveTo(2);

    // The title already needs the whole sum: 1,423.75 * 2 = 2,847.5, shown with one decimal. Row
    // numbers restart in each inner group, and kind B gets a total under DE (3,25) and another
    // under IT (400,00), since a change of the outer group also closes the inner one.
    EXPECT_EQ(printed(R"(<title><heading>Ukupno {rowcount} za {sum(amount) * 2:1}</heading></title>
        <table>
          <group by="country" label="{country}"/>
          <group by="kind" total="Vrsta {kind}"/>
          <column label="Rb." width="10">{rownum}</column>
          <column label="Roba">{goods}</column>
          <column label="Iznos" width="30" sum="true">{amount}</column>
        </table>)"),
              "Ukupno 4 za 2.847,5\nRb. Roba Iznos\n"
              "DE\n1 Čavli 1.000,50\n2 Žica 20,00\nVrsta A 1.020,50\n1 Đon 3,25\nVrsta B 3,25\nUkupno DE 1.023,75\n"
              "IT\n1 Šećer 400,00\nVrsta B 400,00\nUkupno IT 400,00\nUkupno 1.423,75\n\f");
    EXPECT_EQ(items.position(), 2);
    // A font that is neither embedded nor cut down to a subset would show as " no  no " in the
    // columns of pdffonts.
    EXPECT_THAT(runTool("pdffonts", {"form.pdf"}), AllOf(Holds("LiberationSans"), Not(Holds(" no  no "))));
}

TEST_F(Reports, LongListRepeatsItsHeadsAndNumbersItsPages) {
    // The dot after the number keeps "roba1." from also being found in "roba10.", which the count
    // at the end relies on.
    for (int row = 1; row <= 90; ++row)
        add(row <= 50 ? "DE" : "IT", "A", QString("roba%1.").arg(row), 1);

    const QStringList pages = printedPages(R"(
        <page-header><text if="page > 1">Nastavak od {no}</text></page-header>
        <page-footer><text>{page}/{pages} svega {sum(amount)}</text></page-footer>
        <table><group by="country" label="Zemlja {country}"/><column label="Roba">{goods}</column></table>)",
                                           R"(paper="A5")");

    ASSERT_GE(pages.size(), 3);
    EXPECT_THAT(pages[0], Not(Holds("Nastavak")));
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_THAT(pages[page], Holds(QString("\n%1/%2 svega 90,00").arg(page + 1).arg(pages.size())));
        // The top of a page must be the page header, if any, the column head, the group head and
        // then the first row. On pages after the first, the number in the page header must be that
        // of the page's first row.
        const auto top =
            QRegularExpression(R"((?:Nastavak od (\d+)\n)?Roba\nZemlja (..)\nroba(\d+))").match(pages[page]);
        ASSERT_TRUE(top.hasMatch()) << pages[page].toStdString();
        EXPECT_EQ(top.captured(2), top.captured(3).toInt() <= 50 ? "DE" : "IT");
        EXPECT_EQ(top.captured(1), page == 0 ? "" : top.captured(3));
    }
    for (int row = 1; row <= 90; ++row)
        EXPECT_EQ(pages.join("").count(QString("roba%1.").arg(row)), 1) << row;
}

TEST_F(Reports, PageHeaderDoesNotSeeTheCursorThatFillsThePage) {
    add("DE", "A", "glavna", 1);
    // The new pages begin while the other cursor is being walked. The page header must still show
    // the item's goods and its row count 1, not "prva" or "druga" and 2.
    session.create("other", {{"goods", ColumnType::Text}}).load({{"prva"}, {"druga"}});
    EXPECT_EQ(printed(R"(<page-header><text>{goods} {rowcount}</text></page-header>
                         <detail over="other" new-page="true"><text>{goods}</text></detail>)")
                  .simplified(),
              "glavna 1 prva glavna 1 druga");
}

TEST_F(Reports, GroupHeadNeverEndsAPage) {
    add("DE", "A", "prva", 1);
    add("IT", "A", "druga", 1);
    // After the first group there is room for the second head but not for the 150 high text under
    // it, so the head has to move to the next page with its row.
    const QStringList pages = printedPages(R"(
        <group by="country"><text>Zemlja {country}</text><detail><text height="150">{goods}</text></detail></group>)");
    EXPECT_THAT(pages, testing::ElementsAre(Not(Holds("IT")), Holds("Zemlja IT\ndruga")));
}

TEST_F(Reports, BoxTallerThanAPageWrapsAndLosesNoWord) {
    QStringList words;
    for (int word = 0; word < 1500; ++word)
        words.append(QString("w%1").arg(word));
    // A lone CR and a CR LF both break the line, and the CR at the end adds no empty line before
    // "Kraj".
    add("DE", "A", words.join(' ') + "\rzadnji\r\nredak\r", 123456789012.34_d);

    const QString text = printed(R"(<row><box no="31" label="Roba" width="40">{goods}</box>
        <box width="24">{amount}</box></row><text>Kraj</text>)");

    EXPECT_GE(text.count('\f'), 3);
    EXPECT_THAT(text, AllOf(Holds("123.456.789.012,34"), Holds("\nzadnji\nredak\nKraj")));
    // Only the numbered words are kept, in the order printed, so a word lost, doubled or split
    // where a page ends makes the lists differ.
    EXPECT_EQ(text.simplified().split(' ').filter(QRegularExpression(R"(^w\d+$)")), words);
}

TEST_F(Reports, PiecesConditionsLinkedCursorsAndFunctions) {
    addFour();
    Cursor& taxes = session.create(tax);
    taxes.load({{2, 5_d}, {1, 7_d}, {2, 6_d}});
    names.set("firm", Record{{"name", "Špedicija"}});
    names.define("f_kind", {0, 0, [&](const Arguments&) { return Value("vrsta " + items[item.kind]); }});
    writeFile("piece.xml", R"x(<piece what="" unit="kn"><text>{$(what)} $(unit)</text></piece>)x");

    // Row 1 gives 980.5, rounded to 981, and has one tax, so the included piece, which needs more
    // than one, stays out. Row 2 gives 0, which the z format leaves blank, and has taxes 5 and 6,
    // so the piece prints 11,00 kn. Row 3 gives -16.75, printed as -17, and has no tax. The
    // piece's $(what) is filled in before its braces are read as an expression, and unit keeps the
    // default that the piece declares.
    EXPECT_THAT(printed(R"x(<text>{firm.name} {{x}</text>
        <detail where="country = 'DE'">
          <text>
            {goods}, {f_kind()}
            {iif(no = 2, 'druga', '')}
            {amount - 20:0z}
          </text>
          <section over="tax" link="itemno = no">
            <detail><text>porez {due} na {goods}</text></detail>
            <include file="piece.xml" what="sum(due)" if="rowcount > 1"/>
          </section>
        </detail>)x"),
                Holds("Špedicija {x}\nČavli, vrsta A\n981\nporez 7,00 na Čavli\n"
                      "Žica, vrsta A\ndruga\nporez 5,00 na Žica\nporez 6,00 na Žica\n11,00 kn\nĐon, vrsta B\n-17\n"));
}

TEST_F(Reports, RunChoosesRowsPagesAndPaper) {
    addFour();
    // Positions count from 0, so each case starts at the second row. FOR, and a condition without
    // a keyword, look at all rows, while WHILE, rest and NEXT begin at the current one. ALL goes
    // back to the first row even with a WHILE, and the quoted 'for ' is not taken for a keyword.
    const struct {
        QString forWhile, scope, numbers;
    } cases[] = {
        {"", "", "1 2 3 4"},         {"FOR kind = 'B'", "", "3 4"},
        {"amount > 100", "", "1 4"}, {"WHILE country = 'DE'", "", "2 3"},
        {"", "rest", "2 3 4"},       {"for goods <> 'for ' while no < 3", "ALL", "1 2"},
        {"", "NEXT 2", "2 3"},       {"", "RECORD 4", "4"},
    };
    for (const auto& each : cases) {
        items.moveTo(1);
        run.forWhile = each.forWhile;
        run.scope = each.scope;
        EXPECT_EQ(printed("<detail><text>{no}</text></detail>").simplified(), each.numbers);
    }

    // Pages 2 and 3 are printed out of 4 and keep the numbers they have in the whole report. The
    // setup line without an equals sign must not disturb the ones before it.
    run = {.templatePath = "form.xml", .cursor = "item", .startPage = 2, .endPage = 3};
    run.setupLines = "DEVICE=x\r\nORIENTATION=1\r\nPAPERSIZE=11\r\nno value";
    EXPECT_EQ(printed(R"(<detail new-page="true"><text>{page}/{pages}</text></detail>)").simplified(), "2/4 3/4");
    EXPECT_THAT(runTool("pdfinfo", {"form.pdf"}), Holds("595 x 420"));
}

TEST_F(Reports, TextThatItsValuesLeaveBlankTakesNoRoom) {
    for (int row = 0; row < 100; ++row)
        add("DE", "", "", 0);
    EXPECT_EQ(layOut("<detail><text>{kind}</text><text>{iif(empty(kind), '', 'x')}</text></detail>")->pageCount(), 1);
}

TEST_F(Reports, EmptyCursorStillGivesAPage) {
    // The column head is printed and a sentence stands in for the rows. Without any cursor and
    // with an empty template there is still one page.
    EXPECT_THAT(printed(R"(<table><column label="Iznos" sum="true">{amount}</column></table>)"),
                Holds("Iznos\nNema podataka."));
    run.cursor.clear();
    EXPECT_EQ(layOut("")->pageCount(), 1);
}

TEST_F(Reports, FaultyTemplateIsRefusedWithFileAndLineEvenWithoutRows) {
    writeFile("piece.xml", "<piece>\n\n\n<text>{tezina}</text></piece>");
    writeFile("loop.xml", "<piece>\n<include file='loop.xml'/></piece>");
    // The item cursor is empty here, so a fault in a detail must be found before any row is laid
    // out, even under a condition that is false. A fault in an included piece is told with the
    // piece's own name and line, not with those of the template that includes it.
    const struct {
        QString content, file;
        int line;
        QString word;
    } cases[] = {
        {"<detail>\n<text if='.F.'>{nema}</text></detail>", "form.xml", 3, "nema"},
        {"<table>\n\n<column sum='true'>{item.nema}</column></table>", "form.xml", 4, "nema"},
        {"<text>{f_nema(1)}</text>", "form.xml", 2, "f_nema"},
        {"<text>{1 +}</text>", "form.xml", 2, ""},
        {"<text>{goods</text>", "form.xml", 2, "}"},
        {"<text>{goods + 1}</text>", "form.xml", 2, ""},
        {"<detail over='nema'/>", "form.xml", 2, "nema"},
        {"<txet/>", "form.xml", 2, "txet"},
        {"<box wdth='3'/>", "form.xml", 2, "wdth"},
        {"<text width='3cm'/>", "form.xml", 2, "3cm"},
        {"<text style='nema'/>", "form.xml", 2, "nema"},
        {"<box>izgubljeno<text/></box>", "form.xml", 2, "<text>"},
        {"<image>nema.png</image>", "form.xml", 2, "nema.png"},
        {"<barcode>ž</barcode>", "form.xml", 2, "ž"},
        {"<include file='nema.xml'/>", "form.xml", 2, "nema.xml"},
        {"<include file='../piece.xml'/>", "form.xml", 2, "u mapi obrazaca"},
        {"<image optional='true'>{'/etc/hosts'}</image>", "form.xml", 2, "u mapi obrazaca"},
        {"<include file='piece.xml'/>", "piece.xml", 4, "tezina"},
        {"<include file='loop.xml'/>", "loop.xml", 2, "sam sebe"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.content.toStdString());
        try {
            layOut(each.content);
            ADD_FAILURE();
        } catch (const ParseError& error) {
            EXPECT_THAT(error.message(), AllOf(Holds(each.file), Holds(each.word)));
            EXPECT_EQ(error.line(), each.line);
        }
    }
}

TEST_F(Reports, BarcodesScanFromThePdfAndFromItsReprint) {
    const QStringList codes{"12345678901260000001aZ", "26HR03000000000017"};
    printed(QString("<row><barcode>%1</barcode><barcode align='right'>%2</barcode></row><barcode>{kind}</barcode>")
                .arg(codes[0], codes[1]));
    // The third barcode has an empty value, as there are no rows, and must leave no symbol:
    // exactly the two codes are found.
    EXPECT_THAT(pdfBarcodes("form.pdf"), testing::UnorderedElementsAreArray(codes));

    TestPrinters workstation;
    print(PdfPages(readFile("form.pdf")), "");
    EXPECT_THAT(pdfBarcodes(workstation.jobs.at(0).file), testing::UnorderedElementsAreArray(codes));
}

TEST_F(Reports, PrintsOnTheNamedPrinterOrElseTheDefaultOne) {
    TestPrinters workstation;
    const auto pages = layOut("<text>Prva</text><page-break/><text>Druga</text>", "orientation='landscape'");

    // The name fits without regard to its case or the blanks around it, and two copies become two
    // jobs. An unknown name falls back to the default printer, where 0 copies still gives one job.
    print(*pages, " SKLADIŠTE ", 2);
    print(*pages, "Nema ga", 0);

    QStringList used;
    for (const auto& job : workstation.jobs) {
        used.append(job.printer);
        EXPECT_EQ(job.text().simplified(), "Prva Druga");
        EXPECT_THAT(runTool("pdfinfo", {job.file}), Holds("842 x 595"));
    }
    EXPECT_EQ(used, QStringList({"Skladište", "Skladište", "Ured"}));
    workstation.installed.clear();
    EXPECT_THAT(errorOf([&] { print(*pages, ""); }), Holds("nijedan pisač"));
}

TEST_F(Reports, ExamplesAndSharedPiecesPrint) {
    for (int row = 0; row < 60; ++row)
        add(row < 14 ? "DE" : "IT", "CT",
            QString("Dijelovi za poljoprivredne strojeve, ").repeated(1 + row % 5 / 4 * 2),
            Decimal(row * row) * 13.37_d);
    const Record head{{"mrn", "26HR03000000000017"},  {"consignorname", "Đuro Đaković d.d."},
                      {"consignortin", "HR123"},      {"consignorstrandnum", "Šenoina 1"},
                      {"consignorpostcode", "35000"}, {"consignorcity", "Slavonski Brod"},
                      {"consignorctycode", "HR"},     {"consignorctyname", "Hrvatska"}};
    const Record company{{"naziv", "Špedicija Čačić d.o.o."},
                         {"sjedadr", "Žitnjak 5"},
                         {"sjedpb", "10000"},
                         {"sjedmje", "Zagreb"},
                         {"oib", "12345678901"},
                         {"tel_1", "01 234 567"},
                         {"fax_1", ""}};
    names.set("head", head);
    names.set("oapp", Record{{"company", company}, {"user", Record{{"ime", "Ana"}, {"prezime", "Horvat"}}}});

    for (const QString example : {"list", "form"}) {
        run.templatePath = resourcePath("reports/examples/" + example + ".xml");
        writePdf(*layOutReport(run, session, names), example + ".pdf");
    }

    EXPECT_THAT(pdfText("list.pdf"),
                AllOf(Holds("Špedicija Čačić d.o.o."), Not(Holds("Faks")), Holds("Stranica 2 od 2")));
    EXPECT_THAT(pdfText("form.pdf"), AllOf(Holds("Đuro Đaković d.d. Br. HR123"), Holds("Stranica 1 od 1")));
    EXPECT_EQ(pdfBarcodes("form.pdf"), QStringList{"26HR03000000000017"});
}

TEST_F(Reports, WorkGrowsLinearlyWithTheRows) {
    int calls = 0;
    names.define("counted", {1, 1, [&](const Arguments& arguments) { return ++calls, arguments[0]; }});
    const auto workFor = [&](int rows) {
        // Rows are only ever added, so the small run has to come before the large one.
        while (items.count() < rows)
            add("DE", "A", "roba", 1);
        calls = 0;
        layOut(R"(<page-footer><text>{pages} {sum(counted(amount))}</text></page-footer>
                  <detail><text>{counted(amount) / sum(counted(amount))}</text></detail>)");
        return calls;
    };
    // Ten times the rows may cost a little more than ten times the calls. Were the sum worked out
    // anew for each row, the calls would grow about a hundredfold.
    const int small = workFor(300);
    EXPECT_LT(workFor(3000), small * 11);
}

} // namespace
} // namespace vestar
