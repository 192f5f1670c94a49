/*
 * Drives the declaration editor by control name, as a user would, and compares what its controls
 * show with the record that a save returns. A test opens an editor with start(), fills or chooses
 * values and, where storage matters, reads fields of the saved record through head. Both test
 * groups are aliases of DeclarationOffice and so share its set-up.
 */
#include "guarantees/declaration_module.h"

namespace vestar {
namespace {

using testing::ElementsAre;

using DeclarationFields = DeclarationOffice;

TEST_F(DeclarationFields, TakeTheirLookFromTheCatalogueAndStoreCodes) {
    auto editor = start();
    editor.fill("LRN", "1234567890123456789012345");
    editor.choose("Deklaracija", "T2F - T2 kroz razlličita fiskalna područja");
    editor.choose("trchgmethpay", "A - Gotovinsko plaćanje");
    EXPECT_THAT(editor.control("office").toolTip(), Holds("otpremna carinarnica"));

    const Record stored = save(editor);
    // The 25 typed digits are stored as their first 22: the excess is cut off, not refused.
    EXPECT_EQ(stored[head.locrefnum], "1234567890123456789012");
    // The list shows code and description, but the record holds the code alone, "T2F" here and "A"
    // below.
    EXPECT_EQ(stored[head.typeofdecl], "T2F");
    EXPECT_EQ(stored[head.trchgmethpay], "A");
}

TEST_F(DeclarationFields, ANameBelongsToTheCodeBesideIt) {
    auto editor = start();
    // The steps share one editor, so each starts from what the last one left: the empty mode has
    // to clear "Željeznički promet", and XX000000 has to clear "Koper".
    const struct {
        QString field, code, name;
    } steps[] = {{"mode", "2", "Željeznički promet"}, {"mode", "", ""},
                 {"office", "si006044", "Koper"},     {"office", "XX000000", ""},     // accepted, though not listed
                 {"country", "hr", "Hrvatska"},       {"country", "QQ", "Hrvatska"}}; // refused
    for (const auto& [field, code, name] : steps)
        EXPECT_EQ(editor.fill(field, code).text(field + "name"), name) << code.toStdString();
    // The name still reads "Hrvatska" after "QQ", so the colour is what shows the refusal.
    EXPECT_EQ(editor.colour("country"), Qt::red);
}

TEST_F(DeclarationFields, OfficeListOpensOnTheTypedBeginning) {
    auto editor = start();
    auto offices = editor.type("office", "hr04").key("F5");
    const QString numbers = offices.headers().first();
    EXPECT_THAT(offices.column(numbers), testing::Each(Holds("HR04")));
    offices.select(numbers, "HR040126").key("Return");
    EXPECT_EQ(editor.text("office"), "HR040126");
    EXPECT_EQ(editor.text("officename"), "Pula");
}

TEST_F(DeclarationFields, UnloadingStatusRewritesRemarkAndConformity) {
    auto editor = start();
    const struct {
        QString status, remark;
        bool conform;
    } steps[] = {{"Postoje razlike", "Postoje razlike između prijavljenog i stvarnog stanja.", false},
                 {"Ispravno (nema razlika)", "", true},
                 {"Pošiljka nije dopremljena", "Prijavljena pošiljka nije dopremljena.", false},
                 {"Ostale nepravilnosti", "", true}};
    for (const auto& [status, remark, conform] : steps) {
        editor.choose("shpstatcode", status);
        EXPECT_EQ(editor.text("unlrem"), remark);
        EXPECT_EQ(editor.checked("Usklađeno"), conform) << status.toStdString();
    }

    // The last status left an empty remark and a ticked box. Passing through the status field with
    // Tab, without a new choice, must not bring those back over the values entered by hand.
    editor.fill({{"conform", false}, {"unlrem", "Oštećena cerada"}}).focus("shpstatcode").key("Tab");
    const Record stored = save(editor);
    EXPECT_EQ(stored[head.conform], false);
    EXPECT_EQ(stored[head.unlrem], "Oštećena cerada");
}

using DeclaredGuarantees = DeclarationOffice;

TEST_F(DeclaredGuarantees, AReferenceBringsItsCodesAndAnotherCurrencyZeroesTheAmount) {
    auto editor = start();
    // The second line's controls carry the first line's names with "2" appended, such as guacurr2.
    for (const QString suffix : {"", "2"}) {
        const auto line = [&] {
            QStringList shown;
            for (const char* field : {"guatype", "guacurr", "guaamtconc"})
                shown << editor.text(field + suffix);
            return shown;
        };
        editor.fill("guaamtconc" + suffix, "900");
        EXPECT_THAT(line(), ElementsAre("", "HRK", "900,00"));
        editor.fill("guarefnum" + suffix, "KUNA");
        EXPECT_THAT(line(), ElementsAre("1", "HRK", "900,00"));
        // Emptying the reference does not take back the type "1" that it brought.
        editor.fill("guarefnum" + suffix, "");
        EXPECT_THAT(line(), ElementsAre("1", "HRK", "900,00"));
        // KUNA kept the currency HRK and so the 900,00; this reference changes it to EUR, and the
        // amount falls to 0,00.
        editor.type("guarefnum" + suffix, "EU").key("F5").key("Return");
        EXPECT_THAT(line(), ElementsAre("0", "EUR", "0,00"));
    }
    const Record stored = save(editor);
    // The access code was never typed; it comes with the reference.
    EXPECT_EQ(stored[head.gua1.acccode], "E222");
    EXPECT_EQ(stored[head.gua2.acccode], "E222");
}

TEST_F(DeclaredGuarantees, ACarnetsReferenceIsFreeText) {
    auto editor = start();
    editor.fill("guarefnum", "XB81234567");
    EXPECT_EQ(editor.colour("guarefnum"), Qt::red);
    editor.fill("guatype", "B");
    EXPECT_NE(editor.colour("guarefnum"), Qt::red);
    EXPECT_EQ(save(editor)[head.gua1.refnum], "XB81234567");

    // Type "B" survives a listed reference, which gave an untyped line the type "1" above. The
    // second line has no "B", so the same free text is refused there.
    editor.fill({{"guarefnum", "KUNA"}, {"guarefnum2", "XB81234567"}});
    EXPECT_EQ(editor.text("guatype"), "B");
    EXPECT_EQ(editor.colour("guarefnum2"), Qt::red);
}

TEST_F(DeclaredGuarantees, AreFilledLineByLine) {
    auto editor = start().focus("guarefnum");
    QStringList stops;
    // Ten steps cross the four remaining controls of the first line and the five of the second,
    // then leave for sealsnum.
    for (int step = 0; step < 10; ++step)
        stops << editor.key("Tab").focused();
    EXPECT_THAT(stops, ElementsAre("guaacccode", "guaamtconc", "guacurr", "guatype", "guarefnum2", "guaacccode2",
                                   "guaamtconc2", "guacurr2", "guatype2", "sealsnum"));
}

} // namespace
} // namespace vestar
