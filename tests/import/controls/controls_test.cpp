/*
 * Places the controls of the import declaration in two small editors built here and checks how
 * they react to typing: which codes they rewrite, accept or refuse, and which names and notes
 * follow. installHosts registers a factory for each editor, the fixture hands it to its Office,
 * and start() opens an editor under its registered name with a new record. Both views pass their
 * notes to recordNotes, which collects them in the shared list sentNotes. The last test needs none
 * of this: it opens the declaration editors of two editions and types codes into their lists.
 */
#include "app/editor/editor_view.h"
#include "app/factory/standard_factory.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "import/controls/grids.h"
#include "import/controls/lookup_fields.h"
#include "import/controls/trader_blocks.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "master/customs_offices/tables.h"
#include "master/partners/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "support/office.h"

#include <QApplication>
#include <QTest>

namespace vestar {
namespace {

using testing::ElementsAre;

/// The notes that the fields sent, as "kind name".
QStringList sentNotes;

// Replaces the view's onNote handler. The new one captures nothing and adds to the file-wide list,
// so it may outlive this call; notes of other kinds are dropped. The sender's object name is what
// the tests compare, such as "ctldatatrancurr".
void recordNotes(EditorView& view) {
    view.onNote = [](Note& note) {
        if (note.kind == Note::ValueChanged || note.kind == Note::UpdateRuledObjects)
            sentNotes << QString(note.kind == Note::ValueChanged ? "VALUECHANGED " : "UPDATERULEDOBJECTS ") +
                             note.sender->nodeWidget()->objectName();
    };
}

const auto& h = aisgdhead;
const auto& line = aisinvitem;

// The controls are members, so they are constructed before the constructor body lays them out and
// live as long as the view. Each is bound to columns of the header tables, and a new control needs
// both a member here and a place in setContent.
struct HeaderView : EditorView {
    NamedCode impCustOff{h.impcustoffrefnum, h.impcustoffname, ctl::impCustOff};
    NamedCode entCustOff{h.entcustoffrefnum, h.entcustoffname, ctl::entCustOff};
    NamedCode ctyDispExp{h.ctydispexpcode, h.ctydispexpname, ctl::importCtyDispExp};
    NamedCode brdTransMode{h.brdtransmode, h.brdtransmodedesc, ctl::importBrdTransMode};
    NamedCode dlvTerm{h.dlvtermcode, h.dlvtermdesc, ctl::dlvTerm};
    InvoiceCurrencyField currency{h.datatrancurr};
    CostCurrencyField transportCost{aisgdheadspecmentval.currency(0), "ctlcv002curr"};
    ImportPackagesGrid packages{aisgdheadpackages, ctl::headPackages};
    ProducedDocumentsGrid documents{aisgdheadproddoccert, ctl::headProdDocCert};
    ImportPreviousDocumentsGrid previous{aisgdheadprevadmref, ctl::headPrevAdmRef};
    OtherMentionsGrid mentions{aisgdheadspecmentoth, ctl::headSpecMentOth};
    ParticipantsGrid participants{aisgdheadspecmentpip, ctl::headSpecMentPip};
    TraderBlock exporter{h.exporter, roles::importExporter};
    TraderBlock principal{h.principal, roles::importPrincipal};

    HeaderView() {
        // The page names are used by the tests: grids are reached after page("pgother") and the
        // trader blocks after page("pgparties"), while the fields of pghead are filled without
        // changing page.
        setContent(
            Tabs{Page{"pghead", "Osnovni podaci",
                      Form{impCustOff, entCustOff, ctyDispExp, brdTransMode, dlvTerm, currency, transportCost}},
                 Page{"pgother", "Ostali podaci", Row{packages, documents, previous}, Row{mentions, participants}},
                 Page{"pgparties", "Stranke", Row{exporter, principal}}});
        recordNotes(*this);
    }
};

// The unit fields belong to aisinvitem and not to aisgdhead, so they need a host of their own.
struct LineView : EditorView {
    UnitField goods{line.goodsmeacode, line.goodsmeadesc, ctl::invItemGoodsMea};
    UnitField special{line.su1code, line.su1desc, ctl::invItemGoodsSu1Mea};

    LineView() {
        setContent(Form{goods, special});
        recordNotes(*this);
    }
};

// Records of this host are stored in aisgdhead, the table from which the fixture's save() reads
// them back.
struct HeaderFactory : StandardFactory {
    HeaderFactory() : StandardFactory(aisgdhead, "Uvozne deklaracije") {
        setDocument(importDeclarationSources(DeclarationReader::Editor));
        editor().shownIn<HeaderView>();
    }
};

struct LineFactory : StandardFactory {
    LineFactory() : StandardFactory(aisinvitem, "Stavke fakture") { editor().shownIn<LineView>(); }
};

// The names given here are the ones that start() is called with.
void installHosts(Registry& registry) {
    registry.addFactory<HeaderFactory>("aisheadhost");
    registry.addFactory<LineFactory>("aislinehost");
}

// Members are initialised before the constructor body, wherever they are declared, so the Office
// at the end already exists when the offices are inserted through db().
struct ImportControls : testing::Test {
    ImportControls() {
        // The list is file-wide and outlives a fixture; without this a test would see the notes of
        // the one before.
        sentNotes.clear();
        insertRow(db(), carine, {{carine.offcode, "HR040126"}, {carine.tekst, "Pula"}});
        insertRow(db(), carine, {{carine.offcode, "HR040134"}, {carine.tekst, "Rovinj"}});
        insertRow(db(), carine, {{carine.offcode, "HR060003"}, {carine.tekst, "Zagreb"}});
    }

    Screen start(const QString& host) { return office.openComponent("viewer", host).press("cmdnew"); }
    // Reads the table instead of the screen, so it shows what was really stored. An empty record
    // means that nothing has been stored yet, which is how a refused first save shows; after a
    // successful save the last row is returned, even if a later save is refused.
    Record save(const Screen& editor) {
        editor.key("Ctrl+S");
        const auto stored = select(aisgdhead).rows(db());
        return stored.isEmpty() ? Record() : stored.last();
    }

    Office office{{.module = installHosts}};
};

TEST_F(ImportControls, NamesFollowTheirCodes) {
    auto editor = start("aisheadhost");
    // The steps run in one editor, so an empty or unlisted code also has to clear the name that
    // the step before it brought: HR999999 removes "Zagreb".
    const struct {
        QString field, code, nameField, name;
    } steps[] = {
        {"ctlimpcustoff", "hr060003", "impcustoffname", "Zagreb"},
        {"ctlimpcustoff", "HR999999", "impcustoffname", ""}, // accepted, though not listed
        {"ctlimpcustoff", "", "impcustoffname", ""},
        {"ctlentcustoff", "HR040126", "entcustoffname", "Pula"},
        {"ctlctydispexp", "cn", "ctydispexpname", "Kina"},
        {"ctlctydispexp", "", "ctydispexpname", ""},
        {"ctlbrdtransmode", "3", "brdtransmodedesc", "Cestovni promet"},
        {"ctlbrdtransmode", "", "brdtransmodedesc", ""},
        {"ctldlvterm", "cif", "dlvtermdesc", "Troškovi, osiguranje i vozarina"},
        {"ctldlvterm", "", "dlvtermdesc", ""},
    };
    for (const auto& [field, code, nameField, name] : steps)
        EXPECT_EQ(editor.fill(field, code).text(nameField), name) << field.toStdString() << " " << code.toStdString();
    // Each change is told under the box's own name; a found row is no note of its own.
    EXPECT_THAT(sentNotes, testing::Contains("VALUECHANGED ctlimpcustoff"));
    EXPECT_THAT(sentNotes, testing::Contains("VALUECHANGED ctldlvterm"));
    // The boxes filled above all have names that begin with "ctl", so one pattern covers them.
    EXPECT_THAT(sentNotes, testing::Not(testing::Contains(Holds("UPDATERULEDOBJECTS ctl"))));
}

TEST_F(ImportControls, OfficeListOpensOnTheTypedBeginning) {
    auto editor = start("aisheadhost");
    // Of the three offices inserted by the fixture, "hr04" fits HR040126 and HR040134 and must
    // leave out HR060003, though it is typed in lower case.
    auto offices = editor.type("ctlimpcustoff", "hr04").key("F5");
    const QString numbers = offices.headers().first();
    EXPECT_THAT(offices.column(numbers), testing::Each(Holds("HR04")));
    offices.select(numbers, "HR040134").key("Return");
    EXPECT_EQ(editor.text("impcustoffname"), "Rovinj");
}

TEST_F(ImportControls, ANumericCurrencyBecomesItsLetterCodeAndAsksForTheRate) {
    auto editor = start("aisheadhost");
    // Both a number and lower-case letters end as the upper-case letter code, and the colour is
    // judged after that rewriting.
    const struct {
        QString typed, stored;
        QColor colour;
    } steps[] = {{"978", "EUR", Qt::blue}, {"hrk", "HRK", Qt::blue}};
    for (const auto& [typed, stored, colour] : steps) {
        sentNotes.clear();
        editor.fill("ctldatatrancurr", typed);
        EXPECT_EQ(editor.text("ctldatatrancurr"), stored);
        EXPECT_EQ(editor.colour("ctldatatrancurr"), colour) << typed.toStdString();
    }
    // An empty cost currency is accepted. It follows the refused "QQQ", so the red also has to go
    // away again.
    const struct {
        QString typed;
        QColor colour;
    } costs[] = {{"EUR", Qt::blue}, {"QQQ", Qt::red}, {"", Qt::blue}};
    for (const auto& [typed, colour] : costs)
        EXPECT_EQ(editor.fill("ctlcv002curr", typed).colour("ctlcv002curr"), colour) << typed.toStdString();

    // ElementsAre wants the complete list, so notes from the earlier steps must go. The field
    // still holds "HRK", which makes "978" a real change; it has to give exactly these two notes
    // in this order, although the text is rewritten to "EUR" on the way.
    sentNotes.clear();
    editor.fill("ctldatatrancurr", "978");
    EXPECT_THAT(sentNotes, ElementsAre("UPDATERULEDOBJECTS ctldatatrancurr", "VALUECHANGED ctldatatrancurr"));
}

TEST_F(ImportControls, ANationalUnitIsTakenAsItsTaricUnit) {
    auto editor = start("aislinehost");
    // A national code counts only when it is complete: "22" becomes "KGM", but "2" stays "2"
    // without a name. In the same way "KG" is not taken for the beginning of "KGM", and it clears
    // the name "Kilogram" left by the step before.
    const struct {
        QString typed, stored, name;
    } steps[] = {{"22", "KGM", "Kilogram"}, {"KG", "KG", ""}, {"KGM", "KGM", "Kilogram"}, {"2", "2", ""}, {"", "", ""}};
    for (const auto& [typed, stored, name] : steps) {
        editor.fill("ctlinvitemgoodsmea", typed);
        // Trimmed, so that blanks around the code in the box do not count.
        EXPECT_EQ(editor.text("ctlinvitemgoodsmea").trimmed(), stored) << typed.toStdString();
        EXPECT_EQ(editor.text("goodsmeadesc"), name) << typed.toStdString();
    }
}

TEST_F(ImportControls, GridsKeepTheirCodesAndRefuseUnlistedDocuments) {
    auto editor = start("aisheadhost").page("pgother");
    auto packages = editor.within("ctlpackagesgrid");
    // Row 1 gets a listed kind first and then "QQ" over it, so that a description left behind by
    // "4g" would show up in the stored row.
    packages.select(0).fillCell("Šifra", "ba").select(1).fillCell("Šifra", "4g").fillCell("Šifra", "QQ");
    editor.within("ctlproddoccert").select(0).fillCell("Vrsta", "N271").select(1).fillCell("Vrsta", "ZZZZ");
    // Nothing is stored yet, so an empty record proves that "ZZZZ" held the save back. The
    // unlisted package kind "QQ" is no obstacle: correcting the document alone lets the next save
    // through.
    EXPECT_TRUE(save(editor).isEmpty()) << "an unlisted document was saved";
    editor.within("ctlproddoccert").select(1).fillCell("Vrsta", "N235");

    const Record stored = save(editor);
    const auto rows = rowsFromXml(stored[h.packages], aisgdheadpackages);
    ASSERT_EQ(rows.size(), 2);
    // A kind from outside the list keeps no description of the kind typed before it.
    EXPECT_EQ(rows[0][aisgdheadpackages.complinf], "Bačva");
    EXPECT_EQ(rows[1][aisgdheadpackages.packageskind], "QQ");
    EXPECT_EQ(rows[1][aisgdheadpackages.complinf], "");
    EXPECT_EQ(rowsFromXml(stored[h.proddoccert], aisgdheadproddoccert).size(), 2);
}

TEST_F(ImportControls, EveryNationalDocumentThatTheChecksAskForCanBeListed) {
    // One row for each code. An unlisted document holds back the whole save, so a code missing
    // from the list would lose all ten and not just its own row.
    const QStringList codes = {"40G1", "40G2", "40K1", "40Z1", "40PS", "40T1", "40T2", "40T3", "40T4", "N990"};
    auto documents = start("aisheadhost").page("pgother").within("ctlproddoccert");
    for (int row = 0; row < codes.size(); ++row)
        documents.select(row).fillCell("Vrsta", codes[row]);
    QStringList stored;
    for (const Record& row : rowsFromXml(save(documents)[h.proddoccert], aisgdheadproddoccert))
        stored << row[aisgdheadproddoccert.doctype];
    // Compares the order as well as the codes.
    EXPECT_EQ(stored, codes);
}

TEST_F(ImportControls, APartnerFillsTheBlockWithTheTaxNumberOfTheCountryFound) {
    // The partners reach country and tax number in different ways. "Domaća" has a letter code,
    // which goes before the oib: HR47182059363. "Eorijska" also has an eori, and that is taken
    // instead of a number made from "123". "Kineska" has just the country number 156, which
    // becomes CN and gives CN9144. The number 999 of "Nepoznata" leads to no country code, so its
    // tax number stays the bare 777.
    const Record partners[] = {
        {{"naziv", "Domaća"},
         {"skr_naziv", "D"},
         {"sjedmje", "Zagreb"},
         {"sif_drza2", "HR"},
         {"drzava", "Hrvatska"},
         {"oib", "47182059363"}},
        {{"naziv", "Eorijska"},
         {"skr_naziv", "E"},
         {"sjedmje", "Celje"},
         {"sif_drza2", "SI"},
         {"drzava", "Slovenija"},
         {"oib", "123"},
         {"eori", "SI55512345"}},
        {{"naziv", "Kineska"},
         {"skr_naziv", "K"},
         {"sjedmje", "Shenzhen"},
         {"sif_drzave", "156"},
         {"drzava", "Kina"},
         {"oib", "9144"}},
        {{"naziv", "Nepoznata"},
         {"skr_naziv", "N"},
         {"sjedmje", "Negdje"},
         {"sif_drzave", "999"},
         {"drzava", "Kina"},
         {"oib", "777"}},
    };
    for (const Record& partner : partners)
        insertRow(db(), imenik, partner);
    auto editor = start("aisheadhost").page("pgparties");
    EXPECT_EQ(editor.within("ctlexporter").text(h.exporter.name), "");
    // Under this type the name has to be that of a known partner, and choosing one fills the rest
    // of the block.
    editor.fill(h.exporter.type, "Domaći");

    const struct {
        QString name, country, countryName, tin;
    } picks[] = {{"Domaća", "HR", "Hrvatska", "HR47182059363"},
                 {"Eorijska", "SI", "Slovenija", "SI55512345"},
                 {"Kineska", "CN", "Kina", "CN9144"},
                 {"Nepoznata", "", "Kina", "777"}}; // not the code of the party before, but its own country's name
    for (const auto& [name, country, countryName, tin] : picks) {
        editor.fill(h.exporter.name, name);
        EXPECT_EQ(editor.text(h.exporter.ctycode), country) << name.toStdString();
        EXPECT_EQ(editor.text(h.exporter.ctyname), countryName) << name.toStdString();
        EXPECT_EQ(editor.text(h.exporter.tin), tin) << name.toStdString();
    }

    // No partner has this name. It is refused under "Domaći" and accepted under "Sl. unos", where
    // the city can also be typed by hand.
    editor.fill(h.exporter.name, "Nitko");
    EXPECT_EQ(editor.colour(h.exporter.name), Qt::red);
    // The type has to change first, so that the name filled after it is judged under the new type.
    editor.fill(h.exporter.type, "Sl. unos").fill(h.exporter.name, "Nitko");
    EXPECT_NE(editor.colour(h.exporter.name), Qt::red);
    EXPECT_TRUE(editor.enabled(h.exporter.city));
}

// The lists of the declaration editors show each entry's code first: typed, the code chooses its own entry, from
// whichever entry was chosen before, also where it repeats a digit ("00") or begins as a longer code does ("T2").
TEST(CodeLists, TypingAnEntrysCodeChoosesThatEntryInTheDeclarationEditors) {
    const struct {
        QString edition;
        QStringList editors;
    } offices[] = {
        {"VESTAR", {"AIS - pregled", "NCTS"}},
        {"MIRDAN", {"Intrastat obrasci", "Računi za INTRASTAT obrazac"}},
    };
    // The interval is a setting of the whole application, so it is kept here and put back at the
    // end.
    const int interval = QApplication::keyboardInputInterval();
    // Keys that follow each other within this time are joined into one search text by Qt. A short
    // interval keeps the pauses below short.
    QApplication::setKeyboardInputInterval(100);
    // Kept across editors and editions, so a list that comes up again with the same texts is not
    // typed through twice.
    QList<QStringList> tried;
    QStringList named;
    for (const auto& [edition, editors] : offices) {
        Office office{{.edition = edition}};
        // Each list once, with the codes that it shows.
        std::vector<std::pair<ComboField*, QList<Choice>>> lists;
        // The pointers in lists are not owned; they lead into the widgets of these screens and are
        // of use only while those exist.
        std::vector<Screen> opened;
        for (const QString& editorOf : editors) {
            opened.push_back(office.open(editorOf).press("cmdnew"));
            for (ComboField* list : opened.back().widget().findChildren<ComboField*>()) {
                QStringList texts;
                for (const Choice& choice : list->items())
                    texts << choice.text;
                // A list passed over for being disabled or not editable is not noted in tried, so
                // another one with the same texts can still have its turn.
                if (tried.contains(texts) || !list->isEnabled() || !list->isEditable())
                    continue;
                tried << texts;
                named << list->objectName();
                QList<Choice> coded;
                for (const Choice& choice : list->items()) {
                    // An entry takes part if its code is a non-blank text and its shown text
                    // begins with that code; otherwise typing the code could not be expected to
                    // lead to it.
                    if (choice.code.isText() && !choice.code.text().trimmed().isEmpty() &&
                        choice.text.startsWith(choice.code.text().trimmed()))
                        coded << choice;
                }
                lists.emplace_back(list, coded);
            }
        }
        // One code into each list at a time, and then a pause that ends each typing.
        for (qsizetype entry = 0;
             std::ranges::any_of(lists, [&](const auto& list) { return entry < list.second.size(); }); ++entry) {
            // Longer than the interval of 100 set above. Without it the codes of two rounds would
            // run together in a list, "T1" and "T2" as "T1T2".
            QTest::qWait(110);
            for (const auto& [list, coded] : lists) {
                if (entry >= coded.size())
                    continue;
                // Trimmed like the code in the filter above, so that the keys typed are the ones
                // the shown text begins with.
                QTest::keyClicks(list, coded[entry].code.text().trimmed());
                EXPECT_EQ(list->currentText(), coded[entry].text)
                    << list->objectName().toStdString() << " " << coded[entry].code.text().toStdString();
            }
        }
    }
    // Without this, later tests in the same process would run with the short interval.
    QApplication::setKeyboardInputInterval(interval);
    // The conditions above pass over lists silently, so this makes sure that at least these were
    // really tried.
    EXPECT_THAT(named, testing::IsSupersetOf({"fldreqproc", "fldprevproc", "fldvalue1", "fldvalue2", "ctltaxmethpay",
                                              "typeofdecl", "refpermonth"}));
}

} // namespace
} // namespace vestar
