/*
 * Checks the item rules by changing a sound header and a sound item a little and comparing the
 * findings, in order, with the expected list. Small helpers turn short strings into the XML of the
 * item's embedded lists, and expectFindings runs a table of changes through checkDeclaration in
 * the Item scope. Setting a list replaces its whole memo, so a row states the complete list it
 * wants. The last test pins the clock to either side of the day on which some rules end, and
 * clears it afterwards.
 */
#include "import/declaration/declarations.h"
#include "platform/environment/clock.h"

namespace vestar {
namespace {

using ItemRules = ImportDeclarations;
const auto& h = aisgdhead;
const auto& i = aisgditem;

/// The item's attached documents, each "C601" or "C601:R07/12345": the invoice that a sound item has, and these.
QString documents(const QStringList& more) {
    // The invoice is put in first because the new memo replaces the sound item's list. A row that
    // wants no document at all sets the memo to "" instead, which gives NP4077.
    QList<Record> rows{{{aisgditemproddoccert.doctype, "N380"}}};
    // The part before the first colon is the type and all the rest the reference: "40G1:R08/1"
    // gives 40G1 and R08/1, while "Y041" gives an empty reference.
    for (const QString& document : more)
        rows << Record{{aisgditemproddoccert.doctype, document.section(':', 0, 0)},
                       {aisgditemproddoccert.docref, document.section(':', 1)}};
    return ImportDeclarations::rows(aisgditemproddoccert, rows);
}
/// Other special mentions, each "DT003" or "DT003:2013-07-01".
QString mentions(const QStringList& codes) {
    QList<Record> rows;
    // Without a colon the date text is empty and parses to a null date, which is how "OST00" or
    // "DT005" stands undated.
    for (const QString& code : codes)
        rows << Record{{aisgditemspecmentoth.addinfocode, code.section(':', 0, 0)},
                       {aisgditemspecmentoth.addinfodate, QDate::fromString(code.section(':', 1), Qt::ISODate)}};
    return ImportDeclarations::rows(aisgditemspecmentoth, rows);
}
// Only codes are given, and the other columns stay blank. Unlike documents, this adds no row of
// its own, so the list holds exactly the codes passed.
QString participants(const QStringList& codes) {
    QList<Record> rows;
    for (const QString& code : codes)
        rows << Record{{aisgditemspecmentpip.addinfocode, code}};
    return ImportDeclarations::rows(aisgditemspecmentpip, rows);
}

// One table row: changes to the item, changes to the header, and the findings that both must
// produce together. Fields not named keep their sound value, and a field is emptied by setting it
// to "" or 0.
struct Fault {
    Record item, head = {};
    QStringList found; ///< codes, or the beginning of the text of a finding without one
};

// The sound records are copied for each row, so changes do not add up from one row to the next.
void expectFindings(const Record& soundHead, const Record& soundItem, const std::vector<Fault>& faults) {
    for (const Fault& fault : faults) {
        // Both sets of changes are printed, because the rows have no names. A failed row does not
        // stop the ones after it.
        SCOPED_TRACE(testing::PrintToString(fault.item) + testing::PrintToString(fault.head));
        // One item is passed although the sound header counts two. The unchanged first row of the
        // procedures table expects no finding, so the Item scope does not object to that. The
        // header's changes are merged as well, since many item rules read both records.
        const Findings findings = checkDeclaration(CheckScope::Item, Record(soundHead).merge(fault.head),
                                                   {Record(soundItem).merge(fault.item)});
        // The lists must agree in order and in duplicates: an empty commodity code, for example,
        // is expected to give "Tarifni broj" twice.
        EXPECT_EQ(ImportDeclarations::found(findings), fault.found);
    }
}

// The empty first row shows that the sound pair has no findings, so whatever the later rows list
// comes from their changes. One change can break several rules: reqproc 71 with warehtype1 A gives
// five codes. When the values, the commodity code and the destination are emptied as well, NP4034
// and NP4041 stay, NP4030, NP4087 and NP4107 go, and NP4178 and three texts appear.
TEST_F(ItemRules, ProceduresWarehousesAndValues) {
    // Neighbouring rows mark the edge of a rule: quota 092004 gives NP4318 with C06 and nothing
    // with C05, and 40T1 alone passes for 1PT while 40T4 beside it gives NP4160. The last row has
    // the documents and participants with which procedure 42 passes elsewhere, so its NP4343 comes
    // from nataddcode T990.
    expectFindings(
        soundHead(), soundItem(1),
        {
            {{}, {}, {}},
            {Record().set(i.reqproc, "71"),
             Record().set(h.warehtype1, "A"),
             {"NP4030", "NP4034", "NP4041", "NP4087", "NP4107"}},
            {Record().set(i.reqproc, "71").set(i.goodsvalue, 0).set(i.commodcode, "").set(i.statvalue, 0),
             Record().set(h.warehtype1, "A").set(h.ctydestcode, ""),
             {"Tarifni broj", "Tarifni broj", "ne postoji t", "NP4034", "NP4041", "NP4178"}},
            {Record().set(i.goodsvalue, 0), Record().set(h.warehtype1, "D"), {"NP4050", "NP4054"}},
            {Record().set(i.reqproc, "71").set(i.preferential, ""),
             Record().set(h.warehtype1, "B"),
             {"ne postoji t", "NP4030", "NP4041", "NP4087", "NP4107"}},
            {Record().set(i.reqproc, "54").set(i.comnatproc, "9NI"), {}, {"NP4035", "NP4164"}},
            {Record().set(i.prevproc, "45"), Record().set(h.warehtype1, "C"), {"NP4036"}},
            {Record().set(i.reqproc, "45").set(i.comnatproc, "1TS"), Record().set(h.warehtype1, "C"), {"NP4157"}},
            {Record().set(i.reqproc, "45"), Record().set(h.warehtype1, "C"), {"NP4038"}},
            {Record().set(i.prevproc, "71"), {}, {"NP4041", "NP4096"}},
            {Record().set(i.prevproc, "40"), {}, {"NP4036"}},
            {Record().set(i.comnatproc, "1ND"), {}, {"NP4304", "NP4333"}},
            {Record().set(i.comnatproc, "1UP"), {}, {"NP4302"}},
            {{}, Record().set(h.typeofdecl2, "O"), {"NP4152"}},
            {Record().set(i.comnatproc, "D51"), Record().set(h.typeofdecl2, "O").set(h.gdssbmtcode, "3"), {}},
            {Record().set(i.comnatproc, "1UP").set(i.prevproc, "53").set(i.proddoccert, documents({"40G1"})),
             Record().set(h.typeofdecl2, "O").set(h.gdssbmtcode, "3"),
             {"NP4163", "NP4181", "NP4302"}},
            {Record().set(i.commodcode, "1701000000").set(i.comnatproc, "2PO").set(i.prevproc, "51"),
             {},
             {"Tarifni broj", "ne postoji t", "NP4190", "NP4319", "NP4321"}},
            {Record().set(i.comnatproc, "C06").set(i.quotacode, "092004"), {}, {"NP4318"}},
            {Record().set(i.comnatproc, "C05").set(i.quotacode, "092004"), {}, {}},
            {Record().set(i.comnatproc, "C22").set(i.preferential, "120"), {}, {"ne postoji t"}},
            {Record().set(i.reqproc, "68"), Record().set(h.warehtype1, "C"), {"NP4328"}},
            {Record().set(i.reqproc, "53").set(i.comnatproc, "D07").set(i.proddoccert, documents({"40G1:R08/1"})),
             {},
             {}},
            {Record().set(i.reqproc, "53").set(i.proddoccert, documents({"40G1:R08/1"})), {}, {"NP4329"}},
            {Record().set(i.comnatproc, "E02"), {}, {"NP4331"}},
            {Record().set(i.comnatproc, "E01"), Record().set(h.transactcode, "12").set(h.methdetval, "4"), {}},
            {Record().set(i.comnatproc, "E01"), {}, {"NP4332"}},
            {Record().set(i.reqproc, "07").set(i.comnatproc, "1PT").set(i.proddoccert, documents({"40T1:R50/1"})),
             Record().set(h.warehtype1, "C"),
             {}},
            {Record()
                 .set(i.reqproc, "07")
                 .set(i.comnatproc, "1PT")
                 .set(i.proddoccert, documents({"40T1:R50/1", "40T4"})),
             Record().set(h.warehtype1, "C"),
             {"NP4160"}},
            {Record().set(i.reqproc, "07"), Record().set(h.warehtype1, "C"), {"NP4340"}},
            {Record().set(i.comnatproc, "3PS").set(i.proddoccert, documents({"40PS:R99/1"})), {}, {"NP4342"}},
            {Record()
                 .set(i.reqproc, "42")
                 .set(i.nataddcode, "T990")
                 .set(i.proddoccert, documents({"Y041", "N730", "Y040:HR1", "Y044"}))
                 .set(i.specmentpip, participants({"SP008", "SP006"})),
             Record().set(h.ctydestcode, "DE"),
             {"NP4343"}},
        });
}

// The exporter belongs on the header or on the item, not on both: the named item gives NP4002
// beside the header's exporter and nothing once that is emptied. With neither, the text for Polje
// 2 appears. Quota 092001 is reported at 999 items but not at 998, and 094001 passes even at 999.
// A su1quantity of 0 is reported only while su1code is filled.
TEST_F(ItemRules, PartiesCountriesCodesAndMandatoryData) {
    // These five fields make an exporter that passes without a tin. The name alone gives the
    // "Pošiljatelj " text, and adding the tin CN1 gives NP4004.
    const Record named = Record()
                             .set(i.exporter.name, "Ningbo Tools")
                             .set(i.exporter.strandnum, "Haishu 1")
                             .set(i.exporter.postcode, "315000")
                             .set(i.exporter.city, "Ningbo")
                             .set(i.exporter.ctycode, "CN");
    // Empties both exporter fields that the sound header fills, so that only the item can supply
    // one.
    const Record withoutExporter = Record().set(h.exporter.name, "").set(h.exporter.tin, "");
    // The last row empties seven fields and expects exactly one text for each, without any coded
    // rule joining in.
    expectFindings(soundHead(), soundItem(1),
                   {
                       {named, {}, {"NP4002"}},
                       {named, withoutExporter, {}},
                       {Record(named).set(i.exporter.tin, "CN1"), withoutExporter, {"NP4004"}},
                       {Record().set(i.exporter.aeoind, "1"), withoutExporter, {"NP4003", "NP4126", "Polje 2 - Po"}},
                       {Record().set(i.exporter.name, "Ningbo Tools"), withoutExporter, {"Pošiljatelj "}},
                       {{}, withoutExporter, {"Polje 2 - Po"}},
                       {Record().set(i.ctydispexpcode, "HR"), {}, {"NP4013", "NP4335"}},
                       {Record().set(i.ctydispexpcode, "EU"), Record().set(h.ctydispexpcode, ""), {"NP4169"}},
                       {Record().set(i.containers, ""), Record().set(h.containerisedind, true), {"NP4027"}},
                       {Record().set(i.quotacode, "094001"), Record().set(h.totalnumitems, 999), {}},
                       {Record().set(i.quotacode, "092001"), Record().set(h.totalnumitems, 999), {"Ako postoji "}},
                       {Record().set(i.quotacode, "092001"), Record().set(h.totalnumitems, 998), {}},
                       {Record().set(i.ctyorigcode, "AT"), {}, {"NP4170"}},
                       {Record().set(i.ctyorigcode, "QU"), {}, {"NP4337"}},
                       {Record().set(i.ctyorigcode, ""), {}, {"Polje 34a - "}},
                       {Record().set(i.statvalue, 0), {}, {"NP4178"}},
                       {Record().set(i.nataddcode, "A100"), {}, {"NP4996"}},
                       {Record().set(i.euaddcode, "Q100"), {}, {"NP4996"}},
                       {Record().set(i.su1quantity, 0), {}, {"NP4334"}},
                       {Record().set(i.su1code, "").set(i.su1quantity, 0), {}, {}},
                       {Record()
                            .set(i.reqproc, "63")
                            .set(i.proddoccert, documents({"Y041", "N730", "Y040:HR1", "Y044"}))
                            .set(i.specmentpip, participants({"SP008", "SP006"})),
                        {},
                        {"NP4336"}},
                       {Record()
                            .set(i.packages, "")
                            .set(i.goodsdesc, "")
                            .set(i.reqproc, "")
                            .set(i.prevproc, "")
                            .set(i.nettomass, 0)
                            .set(i.prevadmref, "")
                            .set(i.itemnum, ""),
                        {},
                        {"Polje 31 - P", "Polje 31/2 -", "Polje 37/1 -", "Polje 37/2 -", "Polje 38 - N", "Polje 40 Skr",
                         "Polje 32 - R"}},
                   });
}

// Authorisation references are recognised by their beginning in either case: "r70/1" passes for
// C601 and "r09/1" for C019, whereas R06 gives NP4080 and R08 gives NP4078. The reference of Y040
// is stricter, as HR1 passes and hr1 gives NP4130. The number of documents can matter too:
// procedure 51 after 51 passes with two C601 rows, and with one it gives NP4305.
TEST_F(ItemRules, DocumentsAndAuthorisations) {
    // With these documents and the participants SP008 and SP006, procedure 42 to DE passes. The
    // rows below take parts away: without SP008 come NP4131 and NP4344, and without any of the
    // documents and participants NP4129, NP4344 and NP4346.
    const QStringList ownGoods{"Y041", "N730", "Y040:HR1", "Y044"};
    // The date of a mention can decide: with prevproc 54, DT003 passes when dated 2013-06-30 and
    // gives NP4043 when dated 2013-07-01. The row with Y042 and SP012 gives NP4132 until the
    // mention OST00 is added.
    expectFindings(
        soundHead(), soundItem(1),
        {
            {Record().set(i.reqproc, "48"), {}, {"NP4039"}},
            {Record().set(i.reqproc, "53").set(i.comnatproc, "D07"), {}, {"NP4040", "NP4082"}},
            {Record()
                 .set(i.reqproc, "53")
                 .set(i.comnatproc, "D07")
                 .set(i.commodcode, "8903000000")
                 .set(i.proddoccert, documents({"40G2:R08"})),
             {},
             {"Tarifni broj", "ne postoji t", "NP4082"}},
            {Record().set(i.prevproc, "54").set(i.specmentoth, mentions({"DT003:2013-07-01"})), {}, {"NP4043"}},
            {Record().set(i.prevproc, "54").set(i.specmentoth, mentions({"DT003:2013-06-30"})), {}, {}},
            {Record().set(i.reqproc, "61").set(i.prevproc, "21"), {}, {"NP4044"}},
            {Record().set(i.reqproc, "61").set(i.prevproc, "21").set(i.proddoccert, documents({"C019:r09/1"})), {}, {}},
            {Record().set(i.reqproc, "61").set(i.prevproc, "21").set(i.proddoccert, documents({"C019:R08/1"})),
             {},
             {"NP4078"}},
            {Record().set(i.reqproc, "91").set(i.preferential, "120"),
             {},
             {"ne postoji t", "NP4046", "NP4083", "NP4153"}},
            {Record().set(i.proddoccert, ""), {}, {"NP4077"}},
            {Record().set(i.proddoccert, documents({"C600"})), Record().set(h.warehtype1, "C"), {"NP4079"}},
            {Record().set(i.proddoccert, documents({"C600"})), {}, {"NP4079", "NP4098"}},
            {Record().set(i.reqproc, "51").set(i.proddoccert, documents({"C601:r70/1"})), {}, {}},
            {Record().set(i.reqproc, "51").set(i.proddoccert, documents({"C601:R06/1"})), {}, {"NP4080"}},
            {Record().set(i.reqproc, "51").set(i.prevproc, "51").set(i.proddoccert, documents({"C601:R07/1", "C601"})),
             {},
             {}},
            {Record().set(i.reqproc, "51").set(i.prevproc, "51").set(i.proddoccert, documents({"C601:R07/1"})),
             {},
             {"NP4305"}},
            {Record().set(i.reqproc, "41").set(i.prevproc, "00"), {}, {"NP4081"}},
            {Record().set(i.comnatproc, "1KU").set(i.proddoccert, documents({"N990:R98"})), {}, {"NP4084"}},
            {{}, Record().set(h.typeofdecl2, "Y"), {"NP4122"}},
            {Record().set(i.proddoccert, documents({"40Z1:p03/1"})), Record().set(h.typeofdecl2, "Z"), {}},
            {{}, Record().set(h.typeofdecl2, "Z").set(h.gdssbmtcode, "2"), {"NP4123"}},
            {{}, Record().set(h.consignee.aeoind, "1"), {"NP4127"}},
            {{}, Record().set(h.declarant.aeoind, "1"), {"NP4128"}},
            {Record().set(i.proddoccert, documents({"Y025"})), Record().set(h.declarant.aeoind, "1"), {}},
            {Record()
                 .set(i.reqproc, "42")
                 .set(i.proddoccert, documents(ownGoods))
                 .set(i.specmentpip, participants({"SP008", "SP006"})),
             Record().set(h.ctydestcode, "DE"),
             {}},
            {Record()
                 .set(i.reqproc, "42")
                 .set(i.proddoccert, documents({"Y041", "N730", "Y040:hr1", "Y044"}))
                 .set(i.specmentpip, participants({"SP008", "SP006"})),
             Record().set(h.ctydestcode, "DE"),
             {"NP4130"}},
            {Record().set(i.reqproc, "42"), Record().set(h.ctydestcode, "DE"), {"NP4129", "NP4344", "NP4346"}},
            {Record()
                 .set(i.reqproc, "42")
                 .set(i.proddoccert, documents({"Y041", "N730", "Y040:HR1", "Y044"}))
                 .set(i.specmentpip, participants({"SP006"})),
             Record().set(h.ctydestcode, "DE"),
             {"NP4131", "NP4344"}},
            {Record()
                 .set(i.reqproc, "42")
                 .set(i.proddoccert, documents({"Y041", "Y041", "N730", "Y042", "Y044"}))
                 .set(i.specmentpip, participants({"SP008", "SP006", "SP012"})),
             Record().set(h.ctydestcode, "DE"),
             {"NP4132"}},
            {Record()
                 .set(i.reqproc, "42")
                 .set(i.proddoccert, documents({"Y041", "Y041", "N730", "Y042", "Y044"}))
                 .set(i.specmentpip, participants({"SP008", "SP006", "SP012"}))
                 .set(i.specmentoth, mentions({"OST00"})),
             Record().set(h.ctydestcode, "DE"),
             {}},
            {Record().set(i.reqproc, "45").set(i.comnatproc, "1PS"), Record().set(h.warehtype1, "C"), {"NP4149"}},
            {Record().set(i.reqproc, "71").set(i.prevproc, "71").set(i.proddoccert, documents({"C600:R15/1", "C600"})),
             Record().set(h.warehtype1, "D").set(h.ctydestcode, ""),
             {}},
            {Record()
                 .set(i.reqproc, "71")
                 .set(i.prevproc, "71")
                 .set(i.preferential, "")
                 .set(i.proddoccert, documents({"C600:R15/1"})),
             Record().set(h.warehtype1, "D").set(h.ctydestcode, ""),
             {"ne postoji t", "NP4046", "NP4155"}},
            {Record()
                 .set(i.reqproc, "42")
                 .set(i.comnatproc, "1TS")
                 .set(i.proddoccert, documents({"40T3:R54/1", "Y041", "N730", "Y040:HR1", "Y044"}))
                 .set(i.specmentpip, participants({"SP008", "SP006"})),
             Record().set(h.ctydestcode, "DE"),
             {}},
            {Record()
                 .set(i.reqproc, "42")
                 .set(i.comnatproc, "1TS")
                 .set(i.proddoccert, documents({"40T2:R53/1", "Y041", "N730", "Y040:HR1", "Y044"}))
                 .set(i.specmentpip, participants({"SP008", "SP006"})),
             Record().set(h.ctydestcode, "DE"),
             {"NP4158"}},
            {Record().set(i.reqproc, "45").set(i.comnatproc, "3TS"), Record().set(h.warehtype1, "C"), {"NP4157"}},
            {Record().set(i.preferential, "400").set(i.ctyorigcode, "TR").set(i.proddoccert, documents({"C612"})),
             {},
             {"ne postoji t", "NP4167"}},
        });
}

// Mentions can depend on each other: PON00 and DT004 pass together, but alone they give NP4317 and
// NP4309. DT002 depends on its date and on comnatproc: with 1AE it passes at 2013-06-30 and gives
// NP4311 a day later, while with D51 it passes at 2013-07-01. Without the mention, the D51 row
// gives NP4145 and NP4163.
TEST_F(ItemRules, OtherSpecialMentions) {
    // Both rows with commodity code 1701000000 begin with "Tarifni broj" and "ne postoji t", which
    // come from changing the code and not from the mentions. DT012 gives NP4301 on the sound
    // header but not with typeofdecl2 Y and gdssbmtcode 2, where NP4122 is the only finding.
    expectFindings(
        soundHead(), soundItem(1),
        {
            {Record()
                 .set(i.reqproc, "53")
                 .set(i.prevproc, "51")
                 .set(i.comnatproc, "D07")
                 .set(i.proddoccert, documents({"40G1:R08/1"}))
                 .set(i.specmentoth, mentions({"10300"})),
             {},
             {}},
            {Record()
                 .set(i.reqproc, "53")
                 .set(i.prevproc, "51")
                 .set(i.comnatproc, "D07")
                 .set(i.proddoccert, documents({"40G1:R08/1"})),
             {},
             {"NP4062"}},
            {Record().set(i.reqproc, "51").set(i.prevproc, "53").set(i.proddoccert, documents({"C601:R07"})),
             {},
             {"NP4064"}},
            {Record().set(i.prevproc, "53").set(i.comnatproc, "D51").set(i.specmentoth, mentions({"DT002:2013-07-01"})),
             Record().set(h.typeofdecl2, "O").set(h.gdssbmtcode, "3"),
             {}},
            {Record().set(i.prevproc, "53").set(i.comnatproc, "D51"),
             Record().set(h.typeofdecl2, "O").set(h.gdssbmtcode, "3"),
             {"NP4145", "NP4163"}},
            {{}, Record().set(h.typeofdecl2, "B"), {"NP4146"}},
            {Record().set(i.specmentoth, mentions({"DT005"})), {}, {"NP4300"}},
            {Record().set(i.specmentoth, mentions({"DT012"})), {}, {"NP4301"}},
            {Record().set(i.specmentoth, mentions({"DT012"})),
             Record().set(h.typeofdecl2, "Y").set(h.gdssbmtcode, "2"),
             {"NP4122"}},
            {Record().set(i.comnatproc, "2PU").set(i.specmentoth, mentions({"DT003"})), {}, {"NP4316"}},
            {Record().set(i.specmentoth, mentions({"PON00", "DT004"})), {}, {}},
            {Record().set(i.specmentoth, mentions({"PON00"})), {}, {"NP4317"}},
            {Record().set(i.specmentoth, mentions({"DT004"})), {}, {"NP4309"}},
            {Record()
                 .set(i.comnatproc, "1AE")
                 .set(i.prevproc, "53")
                 .set(i.specmentoth, mentions({"DT002:2013-06-30", "OST00"})),
             Record().set(h.typeofdecl2, "O").set(h.gdssbmtcode, "3"),
             {}},
            {Record()
                 .set(i.comnatproc, "1AE")
                 .set(i.prevproc, "53")
                 .set(i.specmentoth, mentions({"DT002:2013-07-01", "OST00"})),
             Record().set(h.typeofdecl2, "O").set(h.gdssbmtcode, "3"),
             {"NP4311"}},
            {Record().set(i.specmentoth, mentions({"DT001"})), {}, {"NP4312"}},
            {Record().set(i.specmentoth, mentions({"DT002"})), {}, {"NP4313"}},
            {Record().set(i.prevproc, "51"), {}, {"NP4314"}},
            {Record().set(i.prevproc, "40").set(i.specmentoth, mentions({"DT003"})), {}, {"NP4036", "NP4316"}},
            {Record().set(i.commodcode, "1701000000").set(i.prevproc, "51").set(i.specmentoth, mentions({"DT005"})),
             {},
             {"Tarifni broj", "ne postoji t", "NP4320"}},
            {Record()
                 .set(i.commodcode, "1701000000")
                 .set(i.prevproc, "51")
                 .set(i.comnatproc, "1UP")
                 .set(i.specmentoth, mentions({"DT005", "PUPHR"})),
             {},
             {"Tarifni broj", "ne postoji t", "NP4302", "NP4319"}},
        });
}

// These rules go by the clock and not by the declaration date: the header is dated 2026-12-14 in
// both rounds, yet the findings differ. The tables above leave the clock alone and list none of
// these codes.
TEST_F(ItemRules, RulesRetiredOn22March2016HoldUntilThen) {
    // The first four that are expected below come from one item and the other two from a second. A
    // rule ending on the same day has to be added here too, or the filter hides it.
    const QStringList retiredCodes{"NP4063", "NP4135", "NP4166", "NP4186", "NP4187", "NP4315"};
    // Keeps only the listed codes, so other rules that the same changes may break do not disturb
    // the comparison.
    const auto retiredAmong = [&](const Record& changes) {
        QStringList codes =
            found(checkDeclaration(CheckScope::Item, soundHead(), {Record(soundItem(1)).merge(changes)}));
        // Removing entries leaves the rest in order, so the expected lists follow the order of the
        // findings.
        codes.removeIf([&](const QString& code) { return !retiredCodes.contains(code); });
        return codes;
    };
    // A single item that breaks NP4063, NP4166, NP4186 and NP4187 together on the last day they
    // hold.
    const Record retiring = Record()
                                .set(i.reqproc, "53")
                                .set(i.prevproc, "02")
                                .set(i.comnatproc, "D07")
                                .set(i.ctyorigcode, "EU")
                                .set(i.preferential, "300")
                                .set(i.proddoccert, documents({"40G1:R08/1", "Y021"}));
    // Gives NP4135 and NP4315. It needs an item of its own, because its reqproc is 42 where the
    // item above has 53.
    const Record inwards = Record().set(i.reqproc, "42").set(i.prevproc, "53");
    // The last day on which the rules hold and the first on which they do not, so a comparison
    // that is off by one day fails in one of the rounds.
    const struct {
        QDate day;
        QStringList retiring, inwards;
    } days[] = {
        {{2016, 3, 21}, {"NP4063", "NP4166", "NP4186", "NP4187"}, {"NP4135", "NP4315"}},
        {{2016, 3, 22}, {}, {}},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(day.day.toString(Qt::ISODate).toStdString());
        // The clock must be set before the checks of this round. Noon leaves the day unchanged if
        // the time is shifted by a few hours. The function refers to day instead of copying it, so
        // it must not stay in place after the test.
        setClock([&] { return QDateTime(day.day, QTime(12, 0)); });
        EXPECT_EQ(retiredAmong(retiring), day.retiring);
        EXPECT_EQ(retiredAmong(inwards), day.inwards);
    }
    // Reached even when a round fails, because EXPECT_EQ does not leave the test. Without it,
    // later tests would go on using a function that refers to data of this one.
    setClock({});
}

} // namespace
} // namespace vestar
